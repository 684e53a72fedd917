// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/StripLine.h"

#include <QFontMetrics>
#include <algorithm>

namespace lesson {

namespace {

int widthOf(const StripLine& line, const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(joined(line));
}

}  // namespace

QString joined(const StripLine& line)
{
    QString all;
    for (const StripPart& part : line)
        all += part.text;
    return all;
}

QString fitted(const StripLine& line, const QFontMetrics& metrics, int room)
{
    StripLine out = line;
    int maxGive = 0;
    for (const StripPart& part : out)
        maxGive = std::max(maxGive, part.give);
    // Each part down to its least in turn; where that is not enough (a narrow teacher's view),
    // each down to "…" in the same order, so that the place still shows whole.
    const int least[] = {kStripPartLeastEms * metrics.height(), metrics.horizontalAdvance(QString(QChar(0x2026)))};
    for (const int kept : least) {
        for (int give = 1; give <= maxGive; ++give) {
            for (StripPart& part : out) {
                const int excess = widthOf(out, metrics) - room;
                if (excess <= 0)
                    return joined(out);
                if (part.give != give)
                    continue;
                const int width = metrics.horizontalAdvance(part.text);
                if (width <= kept)
                    continue;
                part.text = metrics.elidedText(part.text, Qt::ElideMiddle, std::max(kept, width - excess));
            }
        }
    }
    // Still too long with every part at "…" (a strip narrower than the parts that never give):
    // the sentence as a whole loses its middle.
    return metrics.elidedText(joined(out), Qt::ElideMiddle, room);
}

QString quotable(const QString& line)
{
    QString out = line;
    for (QChar& ch : out) {
        const QChar::Category c = ch.category();
        if (c == QChar::Other_Control || c == QChar::Other_Format || c == QChar::Separator_Line ||
            c == QChar::Separator_Paragraph)
            ch = QChar(0xFFFD);
    }
    return out;
}

}  // namespace lesson
