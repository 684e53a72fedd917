// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The legend "?" shows, on the board and on the teacher's view alike: the key table's rows, in
// its order, the keys and their meaning.

#include "lesson/BoardLayout.h"
#include "lesson/KeyTable.h"

#include <QLabel>
#include <QString>

namespace app {

inline QString keyLegendHtml()
{
    QString html = QStringLiteral("<b>%1</b>").arg(lesson::boardText(lesson::kKeyLegendTitle));
    for (const lesson::LegendRow& row : lesson::legendRows())
        html += QStringLiteral("<p style='margin-top:6px; margin-bottom:0px'><b>%1</b><br>%2</p>")
                    .arg(lesson::boardText(row.keys).toHtmlEscaped(), lesson::boardText(row.meaning).toHtmlEscaped());
    return html;
}

// The legend as a label of `parent`, hidden: presses go through it to what lies under it.
inline QLabel* makeKeyLegend(QWidget* parent, const char* name)
{
    auto* legend = new QLabel(keyLegendHtml(), parent);
    legend->setObjectName(QLatin1String(name));
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    legend->setFont(lesson::legendFont());
    legend->hide();
    return legend;
}

// "?": shows the legend over everything, or hides it.
inline void toggleShown(QLabel* legend)
{
    legend->setVisible(!legend->isVisible());
    if (legend->isVisible())
        legend->raise();
}

}  // namespace app
