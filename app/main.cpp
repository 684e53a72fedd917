// solverboard: the classroom board for linear equations with decimal, percentage and
// fraction coefficients.

#include "app/TfSolverBoard.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort; say what is needed instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "solverboard needs a desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are "
                     "unset).\nRun it on a desktop, or under a virtual one: xvfb-run -s '-screen 0 "
                     "1280x1024x24' solverboard\nTo draw questions without a display, use "
                     "solverboard-render.\n");
        return 1;
    }

    // The one generator of the program, seeded before the window exists.
    auto random = worksheet::SeededRandom::fromClock();

    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    TfSolverBoard fSolverBoard(random);
    fSolverBoard.show();
    fSolverBoard.activateWindow();
    return app.exec();
}
