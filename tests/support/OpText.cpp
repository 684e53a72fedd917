// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpText.h"

#include <sstream>

namespace testsupport {

// Turns draw operations into strings that a test can compare, one line for an operation, built
// from its kind, position, colour and kind-specific fields. The list functions keep the drawing
// order.
std::string opText(const worksheet::DrawOp& op)
{
    using worksheet::DrawOp;
    std::ostringstream s;
    const std::string color = worksheet::toHex(op.color).toStdString();
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        s << "F " << op.a << ',' << op.b << ' ' << op.c << ',' << op.d << ' ' << color;
        break;
    case DrawOp::Kind::Text:
        // The measured width, height and ascent are left out, so texts that differ only in these
        // give the same line.
        s << "T " << op.a << ',' << op.b << ' ' << op.text.toStdString() << ' ' << op.font.toStdString() << ' '
          << op.size << ' ' << color;
        break;
    case DrawOp::Kind::Line:
        s << "L " << op.a << ',' << op.b << ' ' << op.c << ',' << op.d << ' ' << color << ' ' << op.width;
        break;
    }
    return s.str();
}

std::vector<std::string> opTexts(const std::vector<worksheet::DrawOp>& ops)
{
    std::vector<std::string> out;
    out.reserve(ops.size());
    for (const auto& op : ops)
        out.push_back(opText(op));
    return out;
}

// Fills and lines leave no gap, so an index here is not an index into ops.
std::vector<std::string> textsOf(const std::vector<worksheet::DrawOp>& ops)
{
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == worksheet::DrawOp::Kind::Text)
            out.push_back(op.text.toStdString());
    return out;
}

}  // namespace testsupport
