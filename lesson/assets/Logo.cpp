// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/assets/Logo.h"

namespace lesson {

QString logoResource() { return QStringLiteral(":/logo.png"); }

}  // namespace lesson
