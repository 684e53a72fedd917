// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The logo, built in for the window's question column and the lesson page's alike.

#include <QString>

namespace lesson {

// Where the logo's PNG file is among the program's resources.
QString logoResource();

}  // namespace lesson
