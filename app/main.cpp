// solverboard: the classroom board for linear equations with decimal, percentage and
// fraction coefficients.

#include "app/TfSolverBoard.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"

#include <QApplication>
#include <QLibrary>
#include <cstdio>

namespace {

// Whether the X display in DISPLAY answers. Qt aborts when it cannot reach the display it was
// told to use, so ask first, through the X client library Qt itself loads. When the library
// cannot be loaded, let Qt try.
bool xDisplayAnswers()
{
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return true;
    void* connection = connect(nullptr, nullptr);
    const bool ok = connection && hasError(connection) == 0;
    if (connection)
        disconnect(connection);
    return ok;
}

const char* const kHowToRun =
    "Run it on a desktop, or under a virtual one: xvfb-run -s '-screen 0 1280x1024x24' solverboard\n"
    "To draw questions without a display, use solverboard-render.\n";

}  // namespace

int main(int argc, char* argv[])
{
    // Without a display Qt would abort; say what is needed instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "solverboard needs a desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are "
                             "unset).\n%s", kHowToRun);
        return 1;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool onX = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform.startsWith("xcb");
    if (onX && !qEnvironmentVariableIsEmpty("DISPLAY") && !xDisplayAnswers()) {
        std::fprintf(stderr, "solverboard needs a desktop: the display %s does not answer.\n%s",
                     qgetenv("DISPLAY").constData(), kHowToRun);
        return 1;
    }

    // The one generator of the program, seeded before the window exists.
    auto random = worksheet::SeededRandom::fromClock();

    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    TfSolverBoard fSolverBoard(random);
    // --fullscreen: the board fills the screen from the start (F11 toggles it later).
    fSolverBoard.showBoard(QCoreApplication::arguments().contains(QStringLiteral("--fullscreen")));
    fSolverBoard.activateWindow();
    return app.exec();
}
