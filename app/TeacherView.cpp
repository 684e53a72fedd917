// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherView.h"

#include "app/BoardFit.h"
#include "app/EquationEntry.h"
#include "app/Components.h"
#include "app/KeyLegend.h"
#include "app/ProgramName.h"
#include "app/RevealBar.h"
#include "app/Swatch.h"
#include "lesson/BoardLayout.h"
#include "questions/QuestionTable.h"
#include "worksheet/Fonts.h"
#include "worksheet/RevealSteps.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace app {

using namespace lesson;

namespace {

// Shows the teacher the whole worksheet, tints the rows the class cannot see yet, and turns
// buttons, swatches and edge drags into lesson actions sent through action(). Pen strokes take
// another path: pen_ writes them to the board, and picture_ reports the changed area for
// repainting. layOut() works out sheet_, the worksheet's place in the view; painting, hit tests
// and both coordinate conversions rest on it, so it must run again whenever the size changes. The
// pen colour and the question's time are asked for through callbacks when needed, not stored here.
constexpr int kStripHeight = 44;    // the strip with the type, the step and the clock
constexpr int kColumnWidth = 120;   // the question buttons
constexpr int kGap = 8;             // around the worksheet
constexpr int kMaxButtonHeight = 48;
constexpr int kSwatchPitch = 28;     // the pen colours, four to a row under the buttons
constexpr int kInkButtonHeight = 40;
// Comes to 2 * 28 + 8 + 3 * 40 = 184 pixels: two swatch rows, the gaps above and below them, and
// undo, redo and clear. layOut() must use the same sum, or the column no longer ends where the
// button height assumes.
constexpr int kDeskHeight = 2 * kSwatchPitch + 8 + 3 * kInkButtonHeight;  // under the buttons
constexpr int kRefusalHeight = 58;
constexpr int kLegendWidth = 260;
const QColor kBackground(24, 24, 24);  // as the board's own margins
// Over what the class cannot see yet: the rows stay readable, the difference plain.
const QColor kTint(40, 70, 160, 72);
const QColor kNextEdge(220, 0, 0);
const QColor kProposed(0, 0, 128);
// The grip's shade over the rows under the edge, light enough that they stay readable.
constexpr int kGripAlpha = 40;

// A scale the worksheet can be painted at, however small the view is.
qreal tidyScale(qreal scale) { return std::max(1.0 / 16, scale); }

}  // namespace

TeacherView::TeacherView(worksheet::Board& board, QWidget* parent)
    : QWidget(parent, Qt::Window), board_(board), picture_(board), pen_(board)
{
    setObjectName(QStringLiteral("teacherView"));
    setWindowTitle(programName() + QStringLiteral(" 教師畫面"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background, so paintEvent() has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // For the cursor over the edge of what the class sees.
    setMouseTracking(true);
    // The picture reports worksheet pixels, the view repaints in its own; toAlignedRect() rounds
    // outwards so that no touched pixel is missed.
    picture_.onChanged = [this](const QRect& r) { update(toView(r).toAlignedRect()); };
    // A new visible height moves the tint, the grip and the next step's line and changes the step
    // count in the strip, so the whole view is repainted.
    connect(&board_, &worksheet::Board::visibleHeightChanged, this, [this] { update(); });

    const QFont buttonFont = worksheet::fontWithEm(QStringLiteral("Times New Roman"), 22);
    for (const questions::QuestionBinding& binding : questions::questionTable()) {
        QPushButton* b = makeButton(this, QStringLiteral("teacher") + QLatin1String(binding.caption),
                                    QLatin1String(binding.caption), buttonFont);
        // Copied out of the table entry, so the lambda holds the number itself and no reference to
        // the loop's variable.
        const int n = binding.handlerNumber;
        connect(b, &QPushButton::clicked, this, [this, n] { emit action({KeyAction::Question, n}); });
        buttons_.push_back(b);
    }
    QPushButton* random = makeButton(this, QStringLiteral("teacherRandom"), QStringLiteral("RANDOM"), buttonFont);
    connect(random, &QPushButton::clicked, this, [this] { emit action({KeyAction::Random}); });
    buttons_.push_back(random);

    // The teacher's desk.
    const auto deskButton = [this](const char* name, const char16_t* caption) {
        return makeButton(this, QLatin1String(name), boardText(caption), titleFont());
    };
    equationButton_ = deskButton("teacherEquation", kEquationText);
    connect(equationButton_, &QPushButton::clicked, this, &TeacherView::openEntry);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        swatches_[i] = new Swatch(kSwatches[i].color, this);
        swatches_[i]->setObjectName(QStringLiteral("teacher") + QLatin1String(kSwatches[i].name));
        connect(swatches_[i], &Swatch::mouseDown, this, [this](Swatch* swatch) {
            // The colour travels as the action's number. The view does not record it: the ring
            // follows what penColor() answers at the next paint.
            emit action({KeyAction::Pen, static_cast<int>(swatch->color())});
            update();  // the ring round the colour the pen draws in
        });
    }
    undoButton_ = deskButton("teacherUndo", kUndoText);
    connect(undoButton_, &QPushButton::clicked, this, [this] { emit action({KeyAction::Undo}); });
    redoButton_ = deskButton("teacherRedo", kRedoText);
    connect(redoButton_, &QPushButton::clicked, this, [this] { emit action({KeyAction::Redo}); });
    clearButton_ = deskButton("teacherClear", kClearText);
    connect(clearButton_, &QPushButton::clicked, this, [this] { emit action({KeyAction::ClearInk}); });
    exitButton_ = deskButton("teacherExit", kExitText);
    connect(exitButton_, &QPushButton::clicked, this, [this] { emit action({KeyAction::Exit}); });

    // The entry over the strip, its refusal under it.
    entry_ = new EquationEntry(this, this, QRect());
    connect(entry_, &EquationEntry::accepted, this,
            [this](const questions::Question& q) { emit action({KeyAction::TypedEquation, 0, q}); });
    // Without the focus back on the view, keys would not reach keyPressEvent() and so not the key
    // target either.
    connect(entry_, &EquationEntry::closed, this, [this] { setFocus(Qt::OtherFocusReason); });

    // The timer only repaints the strip once a second; the time itself is read from questionTime()
    // during the paint, so a late tick shows no wrong time. It runs from the first setQuestion().
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, [this] { update(QRect(0, 0, width(), kStripHeight)); });
    // Last, because layOut() uses the buttons, the swatches and the entry without checking that
    // they exist.
    layOut();
}

TeacherView::~TeacherView() = default;

void TeacherView::setQuestion(const QString& caption, const std::vector<int>& steps)
{
    caption_ = caption;
    steps_ = steps;
    clock_->start();
    update();
}

void TeacherView::setPlan(const lesson::StripLine& plan)
{
    plan_ = plan;
    update(QRect(0, 0, width(), kStripHeight));
}

QString TeacherView::stepText() const
{
    if (caption_.isEmpty())
        return {};
    const int shown = board_.visibleHeight();
    // A step counts once its end is uncovered: with steps ending at 100, 200 and 300 and 250 rows
    // visible, this gives 2 of 3.
    const auto k = std::count_if(steps_.begin(), steps_.end(), [shown](int step) { return step <= shown; });
    return QStringLiteral("第 %1 步／共 %2 步").arg(k).arg(steps_.size());
}

QString TeacherView::clockText() const
{
    if (caption_.isEmpty() || !questionTime)
        return {};
    // Milliseconds to whole seconds, with a negative time shown as 00:00. 125000 ms become 125 s,
    // shown as 02:05; the minutes run on past 59, so 3725 s read 62:05.
    const qint64 seconds = std::max<qint64>(0, questionTime()) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TeacherView::stripText() const
{
    // One ideographic space between the parts: on a laptop's width the plan's usual sentence
    // then fits whole after the question's.
    QString line;
    if (!caption_.isEmpty())
        line = caption_ + QStringLiteral("　") + stepText() + QStringLiteral("　") + clockText();
    if (plan_.empty())
        return line;
    if (!line.isEmpty())
        line += QStringLiteral("　");
    // Measured in the font paintEvent() draws the strip with; another font here would let the plan
    // run too long or be cut too early. The plan gets the width the question's part leaves.
    const QFontMetrics metrics(titleFont(), this);
    return line + lesson::fitted(plan_, metrics, stripTextRect().width() - metrics.horizontalAdvance(line));
}

// Keeps 12 pixels free on both sides and stops before the column, where the exit button lies over
// the strip: a view 1000 wide gives the text 12 to 868, with the column starting at 880.
QRect TeacherView::stripTextRect() const { return QRect(12, 0, std::max(1, width() - kColumnWidth - 24), kStripHeight); }

void TeacherView::openEntry()
{
    // The legend stands where the entry's refusal appears, just under the strip, and would overlap
    // it.
    if (legend_)
        legend_->hide();
    entry_->open();
}

void TeacherView::closeEntry() { entry_->close(); }

void TeacherView::toggleLegend()
{
    // Made at its first use. The constructor's layOut() passed it over, so it is laid out once
    // here before it is shown.
    if (!legend_) {
        legend_ = makeKeyLegend(this, "teacherKeyLegend");
        legend_->setAutoFillBackground(true);
        QPalette p = legend_->palette();
        p.setColor(QPalette::Window, worksheet::toQColor(kLightCyan));
        p.setColor(QPalette::WindowText, Qt::black);
        legend_->setPalette(p);
        legend_->setMargin(8);
        layOut();
    }
    toggleShown(legend_);
}

void TeacherView::showSwapQuestion(bool shown)
{
    // Hiding a question that was never asked creates nothing; the label is made the first time it
    // has to be shown and then kept.
    if (!swapQuestion_ && shown) {
        swapQuestion_ = new QLabel(QStringLiteral("再按一次 S 交換螢幕"), this);
        swapQuestion_->setObjectName(QStringLiteral("teacherSwapQuestion"));
        swapQuestion_->setAlignment(Qt::AlignCenter);
        swapQuestion_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = titleFont();
        font.setBold(true);
        swapQuestion_->setFont(font);
        // The colours of a refusal under the entry: read at a glance, over any worksheet.
        swapQuestion_->setAutoFillBackground(true);
        QPalette p = swapQuestion_->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 224));
        p.setColor(QPalette::WindowText, Qt::black);
        swapQuestion_->setPalette(p);
        swapQuestion_->setMargin(10);
        layOut();
    }
    if (!swapQuestion_)
        return;
    swapQuestion_->setVisible(shown);
    // The legend may be open at the same height; the question has to lie above it to be read
    // within its few seconds.
    if (shown)
        swapQuestion_->raise();
}

void TeacherView::layOut()
{
    const int columnLeft = width() - kColumnWidth;
    std::vector<QPushButton*> column = buttons_;
    column.push_back(equationButton_);
    const int count = static_cast<int>(column.size());
    // The question buttons, the random one and the equation button share what the strip and the
    // desk leave. With 16 buttons, a height of 900 gives (900 - 44 - 8 - 184) / 16 = 41 each, and
    // 1080 gives 52, cut to 48. The floor of 16 also covers a view so low that the remainder is
    // negative.
    const int buttonHeight = std::max(
        16, std::min(kMaxButtonHeight, (height() - kStripHeight - kGap - kDeskHeight) / std::max(1, count)));
    for (int i = 0; i < count; ++i)
        column[static_cast<std::size_t>(i)]->setGeometry(columnLeft + 4, kStripHeight + kGap / 2 + i * buttonHeight,
                                                         kColumnWidth - 8, buttonHeight);
    int y = kStripHeight + kGap / 2 + count * buttonHeight + 4;
    // Four to a row: swatch 5 lands in column 1 of row 1. Each is 24 pixels in a pitch of 28, and
    // the 2 pixels left on each side take the ring, which is painted on the view around the swatch
    // because a child widget covers its own area.
    for (std::size_t i = 0; i < swatches_.size(); ++i)
        swatches_[i]->setGeometry(columnLeft + 4 + static_cast<int>(i % 4) * kSwatchPitch + 2,
                                  y + static_cast<int>(i / 4) * kSwatchPitch + 2, kSwatchPitch - 4, kSwatchPitch - 4);
    y += 2 * kSwatchPitch + 4;
    for (QPushButton* b : {undoButton_, redoButton_, clearButton_}) {
        b->setGeometry(columnLeft + 4, y, kColumnWidth - 8, kInkButtonHeight);
        y += kInkButtonHeight;
    }
    exitButton_->setGeometry(columnLeft + 4, 2, kColumnWidth - 8, kStripHeight - 4);
    // The entry lies over the strip's text but stops at the column, so the exit button stays
    // within reach while an equation is typed.
    entry_->setGeometry(0, 0, std::max(1, columnLeft), kStripHeight);
    entry_->sentence()->setGeometry(kGap, kStripHeight, std::max(1, columnLeft - 2 * kGap), kRefusalHeight);
    if (legend_) {
        // The width comes first, so that adjustSize() works out the height for that width.
        legend_->setFixedWidth(kLegendWidth);
        legend_->adjustSize();
        legend_->move(kGap, kStripHeight + kGap);
    }
    if (swapQuestion_) {
        swapQuestion_->adjustSize();
        swapQuestion_->move(std::max(0, (columnLeft - swapQuestion_->width()) / 2), kStripHeight + kGap);
    }
    const QRectF area(kGap, kStripHeight + kGap, std::max(1, columnLeft - 2 * kGap),
                      std::max(1, height() - kStripHeight - 2 * kGap));
    const QSizeF sheet(kImgWidth, kImgHeight);
    const qreal scale = fitScale(sheet, area.size());
    // Whole pixels at the top-left, so that one picture pixel falls on one screen pixel.
    const QPointF at(std::floor(area.x() + (area.width() - kImgWidth * scale) / 2), area.y());
    // Set from the unrounded scale, so the far edges may fall between pixels; only the top-left
    // corner is whole.
    sheet_ = QRectF(at, sheet * scale);
}

QPoint TeacherView::toSheet(QPointF pos) const
{
    // The inverse of toView() without its margin, rounded to the nearest worksheet pixel. At scale
    // 0.5 with the sheet's left at 8, a view x of 108 gives 200. Points off the sheet are not held
    // in: they come out negative or past its size.
    const qreal s = sheetScale();
    return QPointF((pos.x() - sheet_.x()) / s, (pos.y() - sheet_.y()) / s).toPoint();
}

QRectF TeacherView::toView(const QRect& r) const
{
    const qreal s = sheetScale();
    // Widened by a pixel on each side, so that an update also covers pixels touched through
    // rounding. Whoever needs the exact area takes the margin off again, as the tint does.
    return QRectF(sheet_.x() + r.x() * s, sheet_.y() + r.y() * s, r.width() * s, r.height() * s).adjusted(-1, -1, 1, 1);
}

void TeacherView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kBackground);

    // The strip: the type, the step, the clock and the plan, as the window's title strip is
    // coloured.
    const QRect strip(0, 0, width(), kStripHeight);
    painter.fillRect(strip, worksheet::toQColor(kNavy));
    painter.setPen(worksheet::toQColor(kAqua));
    painter.setFont(titleFont());
    painter.drawText(stripTextRect(), Qt::AlignLeft | Qt::AlignVCenter, stripText());

    // The whole worksheet, painted at the resolution it is shown at.
    const qreal scale = tidyScale(sheetScale() * devicePixelRatio());
    // Drawn at the image's size divided by the device pixel ratio, one image pixel falls on one
    // device pixel: at a ratio of 1.5, an image 1200 pixels wide fills 800 logical ones. With
    // smoothing off, fine lines and text stay sharp.
    const QImage& image = picture_.at(scale);
    const QRectF target(sheet_.topLeft(), QSizeF(image.size()) / devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image, QRectF(QPointF(0, 0), QSizeF(image.size())));

    // The colour the pen draws in, ringed.
    const worksheet::TColor pen = penColor ? penColor() : kFirstPenColor;
    for (const Swatch* swatch : swatches_)
        if (swatch->color() == pen) {
            painter.setPen(QPen(worksheet::toQColor(kAqua), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(swatch->geometry()).adjusted(-2, -2, 2, 2));
        }

    // What the class cannot see yet, and where the next step would end.
    const int shown = std::clamp(board_.visibleHeight(), 0, kImgHeight);
    // toView() adds a pixel all round; it is taken off here so that the tint begins at the edge
    // itself and not over the last row the class sees.
    if (shown < kImgHeight)
        painter.fillRect(toView(QRect(0, shown, kImgWidth, kImgHeight - shown)).adjusted(1, 1, -1, -1), kTint);
    // The bar's grip under the edge, as on the board.
    paintBarGrip(painter, QPointF(sheet_.left(), sheet_.y() + (shown + worksheet::kBarHeight) * sheetScale()),
                 kImgWidth, sheetScale(), kGripAlpha);
    const int next = worksheet::nextStep(steps_, board_.visibleHeight());
    // Drawn only for a step that lies below the present edge and on the sheet, so no line appears
    // when there is nothing further to uncover.
    if (next > board_.visibleHeight() && next <= kImgHeight) {
        const qreal y = sheet_.y() + next * sheetScale();
        painter.setPen(QPen(kNextEdge, 2, Qt::DashLine));
        painter.drawLine(QPointF(sheet_.left(), y), QPointF(sheet_.right(), y));
    }
    // Where a drag of the edge would leave it.
    if (dragging_) {
        const qreal y = sheet_.y() + proposed_ * sheetScale();
        painter.setPen(QPen(kProposed, 3, Qt::DotLine));
        painter.drawLine(QPointF(sheet_.left(), y), QPointF(sheet_.right(), y));
    }
}

bool TeacherView::onEdge(QPointF pos) const
{
    // The board's rule, in worksheet rows below the edge: the bar's rows and its grip.
    const qreal below = (pos.y() - sheet_.y()) / sheetScale() - std::min(board_.visibleHeight(), kImgHeight);
    // Rounded down before the cast: half a row above the edge is -0.5 and becomes row -1, where
    // the cast alone would give 0, a row below the edge. The sideways limits keep presses beside
    // the sheet from taking the bar.
    return pos.x() >= sheet_.left() && pos.x() <= sheet_.right() &&
           worksheet::pressTakesBar(static_cast<int>(std::floor(below)));
}

void TeacherView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TeacherView::keyPressEvent(QKeyEvent* event)
{
    // While the entry is open every key is its own, as on the board.
    if (entry_->isOpen()) {
        // Escape goes to the entry itself, other keys to its line edit. The event is accepted
        // afterwards whatever they made of it, and the key target does not get it, so typing an
        // equation sets off no shortcuts.
        QCoreApplication::sendEvent(event->key() == Qt::Key_Escape ? static_cast<QObject*>(entry_) : entry_->edit(),
                                    event);
        event->accept();
        return;
    }
    if (keyTarget_)
        QCoreApplication::sendEvent(keyTarget_, event);
}

void TeacherView::keyReleaseEvent(QKeyEvent* event)
{
    // Releases are held back while the entry is open, as presses are.
    if (keyTarget_ && !entry_->isOpen())
        QCoreApplication::sendEvent(keyTarget_, event);
}

void TeacherView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (event->position().y() < kStripHeight) {
        emit action({KeyAction::PlanWarning});
        return;
    }
    // Tested before the pen, because the grip lies over the worksheet's rows: the other way round,
    // a press on it would start a stroke.
    if (onEdge(event->position())) {
        dragging_ = true;
        pressY_ = event->position().y();
        startHeight_ = board_.visibleHeight();
        // A press released without moving then asks for the height the board already has.
        proposed_ = startHeight_;
        update();
        return;
    }
    if (sheet_.contains(event->position()))
        pen_.begin(penColor ? penColor() : kFirstPenColor, kPenWidth, toSheet(event->position()));
}

void TeacherView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        // The distance from the press, in worksheet rows: at scale 0.5, 30 pixels down are 60
        // rows. It is always added to the height at the press, so rounding does not build up over
        // many small moves.
        const int dy = static_cast<int>(std::lround((event->position().y() - pressY_) / sheetScale()));
        proposed_ = worksheet::snapToStep(steps_, worksheet::proposedHeight(startHeight_, dy));
        update();
        return;
    }
    // Mouse tracking also brings moves with no button held; these only choose the cursor and must
    // not reach the pen.
    if (!(event->buttons() & Qt::LeftButton)) {
        if (onEdge(event->position()))
            setCursor(Qt::SplitVCursor);
        else
            unsetCursor();
        return;
    }
    // The picture follows the board, which tells it what the segment touched.
    pen_.extend(toSheet(event->position()));
}

void TeacherView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (dragging_) {
        dragging_ = false;
        update();
        // Only asks for the height. The tint and the grip move when the board reports its new
        // visible height, not here.
        emit action({KeyAction::Height, proposed_});
        return;
    }
    pen_.end();
}

void TeacherView::closeEvent(QCloseEvent* event)
{
    // The stroke is finished before anyone hears of the close. closed() comes last, and
    // PresenterMode answers it from the event loop, so the view is not taken down inside its own
    // handler.
    pen_.end();
    QWidget::closeEvent(event);
    emit closed();
}

void TeacherView::hideEvent(QHideEvent* event)
{
    // The view can be hidden in the middle of a drag or a stroke, as when its screen is unplugged,
    // and the release may then not arrive. The stroke is ended and the drag dropped without a
    // Height action, so neither is still going when the view is shown again.
    pen_.end();
    dragging_ = false;
    QWidget::hideEvent(event);
}

}  // namespace app
