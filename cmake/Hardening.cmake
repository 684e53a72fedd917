# SPDX-FileCopyrightText: 2026 The solverboard authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The hardening every Debian package gets, for the optimised builds (Release and RelWithDebInfo,
# which `make build` and `make package` use): stack protector (strong), stack clash protection,
# control-flow protection, fortified libc calls (_FORTIFY_SOURCE=2), position independent
# executables, read-only relocations and immediate binding (-z relro -z now).
#
# The flags come from dpkg-buildflags with every hardening feature asked for, where it exists;
# what it does not give (Debian 12's dpkg leaves out stack clash and control-flow protection, a
# machine without dpkg gives nothing) is added here, each flag only when the compiler and the
# linker take it, so that clang builds get what clang has.
#
# The source tree's path is mapped to "." in debug information and in __FILE__, so that the
# same sources built in two folders give the same programs, byte for byte.
#
# solverboard_harden() adds them all to every target defined after it.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Flags of dpkg-buildflags that the build type, not the hardening, decides, or that carry the
# folder dpkg-buildflags was run from.
function(_solverboard_keep_hardening_flags in out)
  separate_arguments(flags UNIX_COMMAND "${in}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O|ffile-prefix-map=|fdebug-prefix-map=|fmacro-prefix-map=)")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

function(_solverboard_dpkg_buildflags what out)
  set(${out} "" PARENT_SCOPE)
  find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS_EXECUTABLE)
    return()
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${what}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed)
    _solverboard_keep_hardening_flags("${flags}" kept)
    set(${out} "${kept}" PARENT_SCOPE)
  endif()
endfunction()

function(solverboard_harden)
  _solverboard_dpkg_buildflags(CPPFLAGS cppflags)
  _solverboard_dpkg_buildflags(CXXFLAGS cxxflags)
  _solverboard_dpkg_buildflags(LDFLAGS ldflags)
  set(compile ${cppflags} ${cxxflags})
  set(link ${ldflags})

  # What Debian asks for, added where dpkg-buildflags did not give it. A flag is looked for by
  # the start of its name, so that dpkg's own choice (-fcf-protection=full, say) stands.
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2)
    string(REGEX REPLACE "=.*" "" name "${flag}")
    if(NOT "${compile}" MATCHES "(^|;)${name}(=|;|$)")
      string(MAKE_C_IDENTIFIER "SOLVERBOARD_HAS${flag}" has)
      check_cxx_compiler_flag(${flag} ${has})
      if(${has})
        list(APPEND compile ${flag})
      endif()
    endif()
  endforeach()
  foreach(flag -Wl,-z,relro -Wl,-z,now)
    if(NOT flag IN_LIST link)
      string(MAKE_C_IDENTIFIER "SOLVERBOARD_HAS${flag}" has)
      check_linker_flag(CXX ${flag} ${has})
      if(${has})
        list(APPEND link ${flag})
      endif()
    endif()
  endforeach()
  check_cxx_compiler_flag(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. SOLVERBOARD_HAS_FILE_PREFIX_MAP)
  if(SOLVERBOARD_HAS_FILE_PREFIX_MAP)
    list(APPEND compile -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  endif()

  # Position independent executables: -fPIE when compiling, -pie when linking.
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)

  set(optimised "$<CONFIG:Release,RelWithDebInfo>")
  add_compile_options("$<${optimised}:${compile}>")
  add_link_options("$<${optimised}:${link}>")
  list(JOIN compile " " compile_text)
  list(JOIN link " " link_text)
  message(STATUS "Hardening for Release and RelWithDebInfo: ${compile_text} ${link_text}")
endfunction()
