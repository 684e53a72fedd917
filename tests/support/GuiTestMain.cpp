// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main of the GoogleTest binaries: fonts and painting need a QGuiApplication, which runs
// on the offscreen platform so that no display is needed.

#include "worksheet/Fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv)
{
    // Outside a desktop session there is no runtime folder, and Qt warns of it at every start,
    // the build's own listing of each binary's tests included. A folder of the run's own (made
    // private, as Qt asks) keeps the output to the tests'.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    worksheet::installFontStandIns();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
