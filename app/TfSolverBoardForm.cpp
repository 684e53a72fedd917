// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's form: its components, where they stand and which handler each event calls. The
// handlers are TfSolverBoard.cpp.

#include "app/BlankScreen.h"
#include "app/BoardHost.h"
#include "app/Components.h"
#include "app/ProgramName.h"
#include "app/TfSolverBoard.h"
#include "app/TitleNote.h"
#include "lesson/BoardLayout.h"

using namespace app;
using namespace lesson;
using worksheet::toQColor;

namespace {

// Builds the board's widget tree once, at fixed pixel positions with no Qt layouts, and connects
// its signals to the handlers. Parents are made before their children, and Qt deletes the children
// with them. Among siblings, one made later lies on top, so the order of creation is also the
// stacking order. Presses go to TfSolverBoard's handlers, several of which pass an Action to
// runAction(), while img, Splitter1 and note_ also get callbacks that ask the window or the model
// for values when needed.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                        const QFont& font)
{
    // The app:: is needed: inside this namespace the local makeButton hides the four-argument one.
    QPushButton* b = app::makeButton(parent, QLatin1String(name), caption, font);
    b->setGeometry(geometry);
    return b;
}

}  // namespace

void TfSolverBoard::buildLayout()
{
    setObjectName(QStringLiteral("fSolverBoard"));
    // The task bar shows the program by the name its menu entry gives it.
    setWindowTitle(programName());
    setFixedSize(kWindowSize);
    setFont(defaultFont());
    QPalette windowPalette = palette();
    // The window takes the button face as its background. The automatic fill matters when the
    // board is not a top-level window, as Qt leaves a plain child widget's background unpainted.
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    const QColor frame = toQColor(kFrameBlue);
    paneBase = makeArea(this, "paneBase", kPaneBase, toQColor(kLightGreen));
    Shape1 = makeArea(this, "Shape1", kShape1, frame);
    Shape2 = makeArea(this, "Shape2", kShape2, frame);
    Shape3 = makeArea(this, "Shape3", kShape3, frame);
    Shape4 = makeArea(this, "Shape4", kShape4, frame);

    // The title strip.
    Panel2 = makeArea(paneBase, "Panel2", kPanel2, toQColor(kNavy));
    Shape6 = makeArea(Panel2, "Shape6", kShape6, frame);
    txtTitle = new QLabel(boardText(kTitleText), Panel2);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setGeometry(kTxtTitle);
    txtTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtTitle->setFont(titleFont());
    QPalette titlePalette = txtTitle->palette();
    titlePalette.setColor(QPalette::WindowText, toQColor(kAqua));
    txtTitle->setPalette(titlePalette);
    // As a direct child of Panel2 to the title's right, this button is also what TitleNote::room()
    // measures against: a note or long title ends before its left edge.
    btnExit = makeButton(Panel2, "btnExit", boardText(kExitText), kBtnExit, titleFont());
    connect(btnExit, &QPushButton::clicked, this, &TfSolverBoard::btnExitClick);

    // The question column.
    Panel1 = makeArea(paneBase, "Panel1", kPanel1, toQColor(kLightCyan));
    Shape5 = makeArea(Panel1, "Shape5", kShape5, frame);
    Panel3 = makeArea(Panel1, "Panel3", kPanel3, QColor());
    const QFont buttonFont = questionFont();
    // Addresses of the members, indexed by handler number less one, so that the loop can fill them
    // in table order. Each number from 1 to 12 has to occur once in the table: a missing one
    // leaves its member unset, and one outside the range would write past the array.
    QPushButton** const byHandler[] = {&btnQ01, &btnQ02, &btnQ03, &btnQ04, &btnQ05, &btnQ06,
                                       &btnQ07, &btnQ08, &btnQ09, &btnQ10, &btnQ11, &btnQ12};
    int row = 0;
    for (const auto& binding : questions::questionTable()) {
        const int n = binding.handlerNumber;
        // Handler 7 becomes "btnQ07" and 12 stays "btnQ12". Were handler 7 bound in the table's
        // third row, btnQ07 would stand at y = 2 * kQuestionButtonHeight.
        const QByteArray name = "btnQ" + QByteArray::number(n).rightJustified(2, '0');
        const QRect geometry(0, row * kQuestionButtonHeight, kQuestionButtonWidth, kQuestionButtonHeight);
        QPushButton* button =
            makeButton(Panel3, name.constData(), QLatin1String(binding.caption), geometry, buttonFont);
        *byHandler[n - 1] = button;
        // n is captured by value because the loop's variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, n] { callHandler(n); });
        ++row;
    }
    Label1 = new QLabel(Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kLabel1);
    btnQall = makeButton(Panel3, "btnQall", boardText(kRandomText), kBtnQall, randomFont());
    connect(btnQall, &QPushButton::clicked, this, &TfSolverBoard::btnQallClick);
    btnEquation = makeButton(Panel3, "btnEquation", boardText(kEquationText), kBtnEquation, buttonFont);
    connect(btnEquation, &QPushButton::clicked, this, &TfSolverBoard::btnEquationClick);
    imgLogo = new LogoImage(Panel3);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(kImgLogo);
    imgLogo->setPixmap(LogoImage::picture().scaled(kImgLogo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setToolTip(boardText(kLogoHint));
    connect(imgLogo, &LogoImage::clicked, this, &TfSolverBoard::imgLogoClick);

    Panel4 = makeArea(paneBase, "Panel4", kPanel4, toQColor(kLightCyan));

    // The worksheet area.
    paneImage = makeArea(paneBase, "paneImage", kPaneImage, toQColor(kLightGreen));
    img = new WorksheetView(paneImage);
    img->setObjectName(QStringLiteral("img"));
    // Hosted, the worksheet shows at the host's screen density times the board's scale.
    img->scaleSource = [this] {
        const BoardHost* h = host();
        return h ? h->devicePixelRatio() * h->boardScale() : img->devicePixelRatio();
    };
    connect(img, &WorksheetView::mouseDown, this, &TfSolverBoard::imgMouseDown);
    connect(img, &WorksheetView::mouseMove, this, &TfSolverBoard::imgMouseMove);
    connect(img, &WorksheetView::mouseUp, this, &TfSolverBoard::imgMouseUp);
    Splitter1 = new RevealBar(paneImage);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    connect(Splitter1, &RevealBar::heightChosen, this, &TfSolverBoard::setVisibleHeight);
    // This goes through runAction() like a later drag of the bar, so it comes after img and
    // Splitter1 exist. The swatches, ink buttons, blank_ and note_ do not exist yet, so handling a
    // Height action must not rely on them here.
    setVisibleHeight(kImgHeight);

    FinalColor = new Swatch(kFirstPenColor, paneImage);
    FinalColor->setObjectName(QStringLiteral("FinalColor"));
    FinalColor->setGeometry(kFinalColor);
    // kSwatches is read by the same index, so it needs an entry for each element of swatches, in
    // the same order. One handler serves them all and learns from its argument which was pressed.
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const SwatchLayout& swatch = kSwatches[i];
        swatches[i] = new Swatch(swatch.color, paneImage);
        swatches[i]->setObjectName(QLatin1String(swatch.name));
        swatches[i]->setGeometry(QRect(swatch.pos, kSwatchSize));
        connect(swatches[i], &Swatch::mouseDown, this, &TfSolverBoard::Shape7MouseDown);
    }
    Button15 = makeButton(paneImage, "Button15", boardText(kRandomText), kButton15, randomFont());
    Button15->setEnabled(false);

    // The ink buttons, styled like the question column's.
    const struct {
        QPushButton** button;
        const char* name;
        const char16_t* caption;
        QRect geometry;
        // The slots take no argument; connect() drops the checked flag that clicked carries.
        void (TfSolverBoard::*handler)();
    } inkButtons[] = {
        {&btnUndo, "btnUndo", kUndoText, kBtnUndo, &TfSolverBoard::btnUndoClick},
        {&btnRedo, "btnRedo", kRedoText, kBtnRedo, &TfSolverBoard::btnRedoClick},
        {&btnClear, "btnClear", kClearText, kBtnClear, &TfSolverBoard::btnClearClick},
    };
    for (const auto& b : inkButtons) {
        *b.button = makeButton(Panel4, b.name, boardText(b.caption), b.geometry, buttonFont);
        connect(*b.button, &QPushButton::clicked, this, b.handler);
    }

    // The grip along the top of the cover under the worksheet takes the bar, and a drag that
    // stops near a step's edge lands on it.
    Splitter1->takePressesFrom(paneImage);
    // The model is asked at the time of the call rather than handed over as a list, because the
    // steps change with the question on the board.
    Splitter1->restingHeight = [this](int h) { return model_.restingHeight(h); };

    // Made after the panes so that it is stacked above them when shown.
    blank_ = new BlankScreen(this);
    // The note belongs to txtTitle and is deleted with it. It measures text with the label's font
    // and restores the label's own text and width, so the label is fully set up first.
    note_ = new TitleNote(txtTitle);
    // A press on the title strip names the lines the lesson plan left out again.
    note_->clicked = [this] { runAction({KeyAction::PlanWarning}); };
}
