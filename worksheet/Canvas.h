// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet canvas: the only drawing operations that question logic may use.
//
// Coordinates are pixels of the 775 x 577 worksheet bitmap, origin top-left, y downward.
// Font sizes are points at 96 dpi (24 pt = a 32 px em). The canvas keeps its state (font,
// pen, brush, current point) until it is changed, like a device context.

#include "worksheet/Color.h"

#include <QSize>
#include <QString>
#include <vector>

namespace worksheet {

constexpr int kImageWidth = 775;
constexpr int kImageHeight = 577;
constexpr int kPaneWidth = 775;
constexpr int kPaneHeight = 725;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFontFace(const QString& face) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(TColor color) = 0;
    virtual void setPenColor(TColor color) = 0;
    virtual void setPenWidth(int pixels) = 0;
    virtual void setBrushColor(TColor color) = 0;

    // Paints [left, right) x [top, bottom) with the brush colour.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    // Fills the text's cell (advance width x cell height) with the brush, then draws the text
    // with the cell's top-left at (x, y). The current point becomes (x + width, y).
    virtual void textOut(int x, int y, const QString& text) = 0;
    // Advance width in pixels in the current face and size.
    virtual int textWidth(const QString& text) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A line from the current point in the pen's colour and width; (x, y) becomes current.
    virtual void lineTo(int x, int y) = 0;

    // How many pixel rows of the worksheet the window shows.
    virtual void setVisibleHeight(int pixels) = 0;
    virtual QSize imageSize() const = 0;
    virtual QSize paneSize() const = 0;
};

// A measured text: advance width, cell height and the font's ascent (from the cell's top to the
// baseline) in pixels.
struct TextBox {
    int w = 0;
    int h = 0;
    int ascent = 0;
};

// Where widths come from: the real fonts, or a deterministic table in tests.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual TextBox measure(const QString& face, int points, const QString& text) = 0;
};

// One painted operation, with everything needed to paint it again.
struct DrawOp {
    enum class Kind { Fill, Text, Line };
    Kind kind = Kind::Fill;
    // Fill: left, top, right, bottom (right and bottom excluded). Line: x1, y1, x2, y2.
    // Text: a, b are the cell's top-left.
    int a = 0, b = 0, c = 0, d = 0;
    TColor color = kBlack;  // brush for a fill, font colour for a text, pen colour for a line
    QString text;           // Text only
    QString font;           // Text only
    int size = 0;           // Text: points
    int w = 0, h = 0;       // Text: measured advance width and cell height
    int ascent = 0;         // Text: the baseline lies at b + ascent
    int width = 1;          // Line: pen width
    TColor brush = kWhite;  // Text: the colour its cell is filled with
};

// A fill over the whole bitmap (the wipe every question starts with): nothing painted before it
// shows any more.
inline bool coversSheet(const DrawOp& op)
{
    return op.kind == DrawOp::Kind::Fill && op.a <= 0 && op.b <= 0 && op.c >= kImageWidth && op.d >= kImageHeight;
}

// Holds the state shared by every canvas and turns each painting call into a DrawOp.
// Subclasses decide what to do with an op and where widths come from.
class BasicCanvas : public Canvas {
public:
    void setFontFace(const QString& face) override { face_ = face; }
    void setFontSize(int points) override { size_ = points; }
    void setFontColor(TColor color) override { fontColor_ = color; }
    void setPenColor(TColor color) override { penColor_ = color; }
    void setPenWidth(int pixels) override { penWidth_ = pixels; }
    void setBrushColor(TColor color) override { brush_ = color; }

    void fillRect(int left, int top, int right, int bottom) override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    void setVisibleHeight(int pixels) override { visibleHeight_ = pixels; }
    int visibleHeight() const { return visibleHeight_; }
    QSize imageSize() const override { return {kImageWidth, kImageHeight}; }
    QSize paneSize() const override { return {kPaneWidth, kPaneHeight}; }

    const QString& fontFace() const { return face_; }
    int fontSize() const { return size_; }
    TColor fontColor() const { return fontColor_; }
    TColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }

protected:
    explicit BasicCanvas(TextMetrics& metrics) : metrics_(metrics) {}
    virtual void draw(const DrawOp& op) = 0;

private:
    TextMetrics& metrics_;
    QString face_ = QStringLiteral("Times New Roman");
    int size_ = 24;
    TColor fontColor_ = kBlack;
    TColor penColor_ = kBlack;
    int penWidth_ = 1;
    TColor brush_ = kWhite;
    int penX_ = 0;
    int penY_ = 0;
    int visibleHeight_ = kImageHeight;
};

}  // namespace worksheet
