// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/PageParts.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace lesson {

// JSON inside a script element: no "<" may end the element early and no "&" or ">" starts
// anything, so the three are written as \u escapes, which only strings can hold.
QByteArray scriptSafeJson(const QJsonObject& object)
{
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    json.replace('<', "\\u003c").replace('>', "\\u003e").replace('&', "\\u0026");
    return json;
}

QByteArray cspHash(const QByteArray& text)
{
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The template's markers, each replaced once, in order, by splitting: nothing inserted is
// searched for markers again.
QByteArray fillTemplate(const QByteArray& page, const QList<QPair<QByteArray, QByteArray>>& parts)
{
    QByteArray out;
    qsizetype from = 0;
    for (const auto& [marker, value] : parts) {
        const qsizetype at = page.indexOf(marker, from);
        if (at < 0)
            continue;
        out += page.mid(from, at - from);
        out += value;
        from = at + marker.size();
    }
    out += page.mid(from);
    return out;
}

}  // namespace lesson
