// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The logo's web page, the program's one setting, for the window and the lesson page alike.
//
// Built in from the CMake cache variable SOLVERBOARD_LOGO_URL; the environment variable of the
// same name overrides it at run time. Only http and https addresses with a host are opened:
// anything else (a file, a program, a malformed text) is not handed to the desktop.

#include <QString>
#include <QUrl>
#include <optional>

namespace lesson {

// The address as configured, before any check.
QString configuredLogoAddress();

// The address as a URL the desktop may open, or nothing.
std::optional<QUrl> openableLogoUrl(const QString& address);

// The logo's link as the lesson page carries it: the openable address, fully encoded, or empty
// (the logo then links nowhere).
QString logoHref(const QString& address);

}  // namespace lesson
