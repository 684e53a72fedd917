// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The legend "?" shows, on the board and on the teacher's view alike: the key table's rows, in
// its order, the keys and their meaning.

#include "lesson/BoardLayout.h"
#include "lesson/KeyTable.h"

#include <QString>

namespace app {

inline QString keyLegendHtml()
{
    QString html = QStringLiteral("<b>%1</b>").arg(lesson::boardText(lesson::kKeyLegendTitle));
    for (const lesson::LegendRow& row : lesson::legendRows())
        html += QStringLiteral("<p style='margin-top:8px; margin-bottom:0px'><b>%1</b><br>%2</p>")
                    .arg(lesson::boardText(row.keys).toHtmlEscaped(), lesson::boardText(row.meaning).toHtmlEscaped());
    return html;
}

}  // namespace app
