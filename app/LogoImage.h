// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's logo: a picture scaled to fit, with a hint, that reports a click.

#include <QLabel>

namespace app {

class LogoImage final : public QLabel {
    Q_OBJECT
public:
    explicit LogoImage(QWidget* parent = nullptr);

    // The program's logo, decoded at its first use and shared from then on (the window's icon
    // and the question column's picture are the same pixels).
    static QPixmap picture();
    // Starts decoding the logo on a thread of its own, for picture() to take up when it is
    // first asked for (needs a QGuiApplication).
    static void decodeAhead();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace app
