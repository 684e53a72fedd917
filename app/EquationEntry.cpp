// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EquationEntry.h"

#include "lesson/BoardLayout.h"
#include "worksheet/Color.h"
#include "worksheet/Fonts.h"

#include <QKeyEvent>

namespace app {

using namespace lesson;

EquationEntry::EquationEntry(QWidget* parent, QWidget* sentenceParent, const QRect& sentenceArea)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("equationEntry"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, worksheet::toQColor(kNavy));
    setPalette(p);

    // As large as the question buttons' captions, to be read from the back of the room.
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("equationEdit"));
    edit_->setFont(questionFont());
    edit_->setMaxLength(questions::kMaxEquationLength);
    edit_->setPlaceholderText(QStringLiteral("輸入方程式，例如 3/4 x = 12，按 Enter"));
    edit_->setAttribute(Qt::WA_InputMethodEnabled);
    connect(edit_, &QLineEdit::returnPressed, this, &EquationEntry::submit);
    // A new try hides the last refusal.
    connect(edit_, &QLineEdit::textEdited, this, [this] { sentence_->hide(); });

    sentence_ = new QLabel(sentenceParent);
    sentence_->setObjectName(QStringLiteral("equationRefusal"));
    sentence_->setGeometry(sentenceArea);
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sentence_->setFont(refusalFont());
    sentence_->setAutoFillBackground(true);
    QPalette sp = sentence_->palette();
    sp.setColor(QPalette::Window, QColor(255, 255, 224));
    sp.setColor(QPalette::WindowText, worksheet::toQColor(0x0000C0));
    sentence_->setPalette(sp);
    sentence_->setMargin(4);
    sentence_->hide();
    hide();
}

void EquationEntry::resizeEvent(QResizeEvent*)
{
    edit_->setGeometry(rect().adjusted(2, 2, -2, -2));
}

void EquationEntry::open()
{
    show();
    raise();
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
}

void EquationEntry::close()
{
    if (!isVisible())
        return;
    hide();
    sentence_->hide();
    emit closed();
}

void EquationEntry::submit()
{
    const questions::EquationReading r = questions::readEquation(edit_->text());
    if (r.question) {
        const questions::Question question = *r.question;
        close();
        emit accepted(question);
        return;
    }
    sentence_->setText(r.refusal);
    sentence_->show();
    sentence_->raise();
    // The caret at the value at fault, the value selected; at the end where the whole equation
    // is at fault.
    if (r.faultStart >= 0)
        edit_->setSelection(r.faultStart, r.faultLength);
    else
        edit_->setCursorPosition(static_cast<int>(edit_->text().size()));
    edit_->setFocus(Qt::OtherFocusReason);
}

void EquationEntry::keyPressEvent(QKeyEvent* event)
{
    // What the line edit leaves (Escape, PageDown, the arrows up and down, F-keys) stops here.
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

}  // namespace app
