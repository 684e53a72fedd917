// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// solverboard: the classroom board for linear equations with decimal, percentage and
// fraction coefficients.

#include "app/TfSolverBoard.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace {

// Whether the X display in DISPLAY answers. Qt aborts when it cannot reach the display it was
// told to use, so ask first, through the X client library Qt itself loads next: it stays loaded,
// so Qt then finds it in place. When the library cannot be loaded, let Qt try.
bool xDisplayAnswers()
{
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool ok = true;
    if (connect && hasError && disconnect) {
        void* connection = connect(nullptr, nullptr);
        ok = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    return ok;
}

// Whether a Qt platform plugin whose file name starts with `prefix` ("libqwayland") is where
// Qt looks for one.
bool platformPluginInstalled(const char* prefix)
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QLatin1String(prefix) + QLatin1Char('*')}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// Whether the Wayland display in WAYLAND_DISPLAY has a socket to connect to.
bool waylandSocketExists()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString path = name.startsWith(QLatin1Char('/'))
                             ? name
                             : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    return QFileInfo(path).exists() && !QFileInfo(path).isDir();
}

const char* const kHowToRun =
    "Run it on a desktop, or under a virtual one (xvfb-run is in Debian's xvfb package): xvfb-run -s '-screen 0 1280x1024x24' solverboard\n"
    "To draw questions without a display, use solverboard-render.\n";

// The reason the display Qt is about to use cannot be used, or empty when it can (or when the
// platform is one the program does not know, which Qt then judges itself). Qt aborts on each of
// these; the program says what is needed instead.
std::string displayProblem()
{
    const bool haveX = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool haveWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        if (!haveX && !haveWayland)
            return "no display was found (DISPLAY and WAYLAND_DISPLAY are unset)";
        // Qt starts on X unless told otherwise; with only a Wayland display, point it there.
        if (!haveX) {
            if (!platformPluginInstalled("libqwayland"))
                return "only a Wayland display is set (WAYLAND_DISPLAY) and Qt's Wayland platform plugin is not "
                       "installed (Debian package qt6-wayland); DISPLAY is unset";
            if (!waylandSocketExists())
                return "the Wayland display " + qEnvironmentVariable("WAYLAND_DISPLAY").toStdString() +
                       " does not answer";
            qputenv("QT_QPA_PLATFORM", "wayland");
            return {};
        }
        platform = "xcb";
    }
    // The first of a list is the one Qt tries first; options follow a colon.
    const QByteArray first = platform.split(';').constFirst().split(':').constFirst();
    if (first == "xcb") {
        if (!haveX)
            return "the platform xcb was asked for (QT_QPA_PLATFORM) but DISPLAY is unset";
        if (!xDisplayAnswers())
            return "the display " + qEnvironmentVariable("DISPLAY").toStdString() + " does not answer";
    } else if (first.startsWith("wayland")) {
        if (!platformPluginInstalled("libqwayland"))
            return "the platform wayland was asked for (QT_QPA_PLATFORM) but Qt's Wayland platform plugin is not "
                   "installed (Debian package qt6-wayland)";
        if (!haveWayland || !waylandSocketExists())
            return "the platform wayland was asked for (QT_QPA_PLATFORM) but no Wayland display answers";
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string problem = displayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "solverboard needs a desktop: %s.\n%s", problem.c_str(), kHowToRun);
        return 1;
    }
    // Read while Qt connects to the display and the window is built.
    auto fontConfiguration = worksheet::readFontConfigurationAhead();

    // The one generator of the program, seeded before the window exists.
    auto random = worksheet::SeededRandom::fromClock();

    QApplication app(argc, argv);
    // Decoded while the fonts are set up and the window built.
    app::LogoImage::decodeAhead();
    // The desktop entry this program is started from.
    QGuiApplication::setDesktopFileName(QStringLiteral(SOLVERBOARD_APP_ID));
    fontConfiguration.wait();
    worksheet::installFontStandIns();
    TfSolverBoard fSolverBoard(random);
    // Its icon for the task bar: the logo the question column shows.
    QApplication::setWindowIcon(QIcon(app::LogoImage::picture()));
    // "離開" and the desktop's close end the program, however the board is shown.
    QObject::connect(&fSolverBoard, &TfSolverBoard::closed, &app, &QCoreApplication::quit);
    // Without the worksheet's fonts the program still works, but its rows may overlap: say so
    // where the teacher looks first.
    const QString missingFonts = worksheet::missingFontsSentence();
    if (!missingFonts.isEmpty()) {
        // Small enough, and wrapped, for the whole sentence to fit the strip.
        QFont font = fSolverBoard.txtTitle->font();
        font.setPixelSize(13);
        fSolverBoard.txtTitle->setFont(font);
        fSolverBoard.txtTitle->setWordWrap(true);
        fSolverBoard.txtTitle->setText(missingFonts);
        fSolverBoard.txtTitle->setToolTip(missingFonts);
        std::fprintf(stderr, "solverboard: %s\n", qPrintable(missingFonts));
    }
    // --fullscreen: the board fills the screen from the start (F11 toggles it later).
    fSolverBoard.showBoard(QCoreApplication::arguments().contains(QStringLiteral("--fullscreen")));
    fSolverBoard.activateWindow();
    // --equations FILE: the lesson plan, its questions drawn in order by PageDown.
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        QString plan;
        if (arguments[i] == QLatin1String("--equations") && i + 1 == arguments.size())
            std::fprintf(stderr, "solverboard: --equations needs a file: --equations FILE\n");
        else if (arguments[i] == QLatin1String("--equations"))
            plan = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("--equations=")))
            plan = arguments[i].mid(12);
        QString refusal;
        if (!plan.isEmpty() && !fSolverBoard.openPlan(plan, &refusal))
            std::fprintf(stderr, "solverboard: %s\n", qPrintable(refusal));
    }
    // --presenter: the board on the second screen for the class, the teacher's view on this one.
    if (QCoreApplication::arguments().contains(QStringLiteral("--presenter")))
        fSolverBoard.setPresenter(true);
    return app.exec();
}
