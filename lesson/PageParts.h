// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the self-contained pages (the lesson page, the practice page) are put together with: their
// data as JSON inside a script element, the content policy's hashes of their own script and style,
// and a template's markers filled.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

namespace lesson {

// JSON inside a script element: no "<" may end the element early and no "&" or ">" starts
// anything, so the three are written as \u escapes, which only strings can hold.
QByteArray scriptSafeJson(const QJsonObject& object);

// 'sha256-…' of a script's or a style's text, as a content policy allows it.
QByteArray cspHash(const QByteArray& text);

// The template's markers, each replaced once, in order, by splitting: nothing inserted is
// searched for markers again.
QByteArray fillTemplate(const QByteArray& page, const QList<QPair<QByteArray, QByteArray>>& parts);

}  // namespace lesson
