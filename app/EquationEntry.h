// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-line entry where the teacher types the class's own equation, over the title strip.
//
// Enter reads the equation: a question is handed on (and the entry closes); a refusal keeps the
// entry open with the text as typed, shows its sentence under the strip and puts the caret on
// the value at fault. Escape closes it and leaves everything as it was. While it is open every
// key is the entry's: none reaches the board, so the step keys cannot move the reveal.
// Input methods work as in any line edit (composition, then commit).

#include "questions/EquationReader.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace app {

class EquationEntry final : public QWidget {
    Q_OBJECT
public:
    // `sentenceParent` holds the refusal's label, below the strip, at `sentenceArea`.
    EquationEntry(QWidget* parent, QWidget* sentenceParent, const QRect& sentenceArea);

    void open();
    void close();
    bool isOpen() const { return isVisible(); }

    QLineEdit* edit() const { return edit_; }
    // The refusal sentence shown; hidden while there is none.
    QLabel* sentence() const { return sentence_; }

    // Reads the text as Enter does.
    void submit();

signals:
    void accepted(const questions::Question& question);
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* edit_;
    QLabel* sentence_;
};

}  // namespace app
