// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Fonts.h"

#include "worksheet/SheetPainter.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace worksheet {

namespace {

const char* const kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

std::future<void> readFontConfigurationAhead()
{
    // Qt reads the configuration through the same call when it first needs a font: it then
    // finds it read. Should Qt ask first, fontconfig keeps one of the two and drops the other.
    // Wine's Tahoma, outside fontconfig's folders, joins the configuration's fonts here too
    // (Qt lists them all when it first needs a font), as reading a font file takes a while.
    return std::async(std::launch::async, [] {
        if (FcInit() && QFile::exists(QString::fromLatin1(kWineTahoma)))
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(kWineTahoma));
    });
}

void installFontStandIns()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    // Liberation Serif must come first: a list led by the Ming face draws Latin text in it.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("AR PL UMing TW")});
    const QStringList kai = {QStringLiteral("AR PL UKai TW")};
    QFont::insertSubstitutions(QStringLiteral("標楷體"), kai);
    QFont::insertSubstitutions(QStringLiteral("DFKai-SB"), kai);
    // Wine ships Tahoma outside fontconfig's folders: added here unless it came with the
    // configuration read ahead.
    const QString tahoma = QString::fromLatin1(kWineTahoma);
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) && QFile::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
}

QStringList missingFontPackages()
{
    // The face the layout names, the family it must come from, and the package that has it.
    const struct {
        const char* face;
        const char* family;
        const char* package;
    } expected[] = {
        {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
        {"標楷體", "AR PL UKai TW", "fonts-arphic-ukai"},
        {"DFKai-SB", "AR PL UKai TW", "fonts-arphic-ukai"},
        // Chinese glyphs in Times New Roman text come from the Ming face.
        {"AR PL UMing TW", "AR PL UMing TW", "fonts-arphic-uming"},
        {"Tahoma", "Tahoma", "fonts-wine"},
    };
    // Read off the list of installed families rather than by matching each face: a match
    // opens the font files at start-up, before the window shows, for no pixel of it. A face
    // comes from its family when that family is installed and no font of the face's own name
    // is (Qt would take that one first).
    const QStringList families = QFontDatabase::families();
    const auto installed = [&families](const QString& family) {
        return families.contains(family, Qt::CaseInsensitive);
    };
    QStringList missing;
    for (const auto& e : expected) {
        const QString face = QString::fromUtf8(e.face);
        const QString family = QLatin1String(e.family);
        const bool comes = installed(family) && (face.compare(family, Qt::CaseInsensitive) == 0 || !installed(face));
        const QString package = QLatin1String(e.package);
        if (!comes && !missing.contains(package))
            missing << package;
    }
    return missing;
}

QString missingFontsSentence()
{
    const QStringList missing = missingFontPackages();
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("Fonts missing, so the layout is off: install the Debian package%1 %2.")
        .arg(missing.size() > 1 ? QStringLiteral("s") : QString(), missing.join(QStringLiteral(", ")));
}

QFont fontWithEm(const QString& face, int pixels)
{
    QFont font(face);
    font.setPixelSize(pixels);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

struct FontMetrics::Entry {
    Entry(const QString& face, int points)
        : face(face), points(points), metrics(worksheetFont(face, points)), height(metrics.height()),
          ascent(metrics.ascent())
    {
    }
    bool is(const QString& f, int p) const { return p == points && f == face; }
    QString face;
    int points;
    QFontMetrics metrics;
    // Asked of the font once: each asking takes the font cache's lock.
    int height;
    int ascent;
    QHash<QString, int> widths;
};

FontMetrics::FontMetrics() = default;

FontMetrics::~FontMetrics() = default;

TextBox FontMetrics::measure(const QString& face, int points, const QString& text)
{
    if (!last_ || !last_->is(face, points)) {
        const auto it = std::find_if(cache_.begin(), cache_.end(), [&](const auto& e) { return e->is(face, points); });
        if (it != cache_.end()) {
            last_ = it->get();
        } else {
            cache_.push_back(std::make_unique<Entry>(face, points));
            last_ = cache_.back().get();
        }
    }
    Entry& entry = *last_;
    auto w = entry.widths.find(text);
    if (w == entry.widths.end())
        w = entry.widths.insert(text, entry.metrics.horizontalAdvance(text));
    return {*w, entry.height, entry.ascent};
}

void paintOp(QPainter& painter, const DrawOp& op)
{
    OpPainter(painter).paint(op);
}

}  // namespace worksheet
