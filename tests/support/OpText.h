// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Recorded operations as short lines, so that a test can state a whole row exactly:
//   text  "T 48,24 解下列方程 標楷體 24 #000000"
//   line  "L 292,276 348,276 #000000 1"
//   fill  "F 0,0 775,725 #ffffff"

#include "worksheet/Canvas.h"

#include <string>
#include <vector>

namespace testsupport {

std::string opText(const worksheet::DrawOp& op);
std::vector<std::string> opTexts(const std::vector<worksheet::DrawOp>& ops);

// The texts of all text operations, in drawing order.
std::vector<std::string> textsOf(const std::vector<worksheet::DrawOp>& ops);

}  // namespace testsupport
