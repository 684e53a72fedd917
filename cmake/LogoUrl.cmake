# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The logo's web page is built into the program as a C++ string. Only an http or https address
# with a host, in the characters an address may hold, is taken: a quote, a backslash, a space or
# a control character would change the program's source, not just the address.
#
# solverboard_logo_url_problem(<url> <out-var>) sets <out-var> to what is wrong, or to "".
function(solverboard_logo_url_problem url out)
  set(problem "")
  if(NOT url MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^/?#]")
    set(problem "it is not an http or https address with a host")
  elseif(NOT url MATCHES "^[][A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
    set(problem "it holds characters an address may not hold (quotes, backslashes, spaces, control characters and the like)")
  endif()
  set(${out} "${problem}" PARENT_SCOPE)
endfunction()
