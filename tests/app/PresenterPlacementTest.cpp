// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Presenter mode's screens: which screen the board fills and where the teacher's view opens,
// for the desktops a classroom has, and where the board goes when a screen is unplugged.

#include "app/PresenterPlacement.h"

#include <gtest/gtest.h>

using app::PresenterPlacement;
using app::ScreenArea;

namespace {

// A screen of its size at (x, y), with a 40-pixel panel along its bottom.
ScreenArea screen(const char* name, int x, int y, int w, int h)
{
    return {QString::fromLatin1(name), QRect(x, y, w, h), QRect(x, y, w, h - 40)};
}

const ScreenArea kLaptop = screen("eDP-1", 0, 0, 1280, 1024);
const ScreenArea kProjector = screen("HDMI-1", 1280, 0, 1920, 1080);
const ScreenArea kLeftTv = screen("DP-1", -1024, 0, 1024, 768);
const ScreenArea kAbove = screen("DP-2", 0, -1080, 1920, 1080);  // stacked over the laptop

struct Case {
    const char* what;
    std::vector<ScreenArea> screens;  // in the platform's order
    const char* primary;              // the desktop's primary screen; "" for none
    bool swapped;
    const char* board;                // "" when presenter mode is not possible
    const char* teacher;
};

}  // namespace

TEST(PresenterPlacementTest, TheTeacherGetsThePrimaryScreenAndTheBoardTheNext)
{
    const Case cases[] = {
        {"one screen", {kLaptop}, "eDP-1", false, "", ""},
        {"no screen", {}, "", false, "", ""},
        {"laptop and projector", {kLaptop, kProjector}, "eDP-1", false, "HDMI-1", "eDP-1"},
        {"listed right to left", {kProjector, kLaptop}, "eDP-1", false, "HDMI-1", "eDP-1"},
        {"the projector primary", {kLaptop, kProjector}, "HDMI-1", false, "eDP-1", "HDMI-1"},
        {"swapped", {kLaptop, kProjector}, "eDP-1", true, "eDP-1", "HDMI-1"},
        {"swapped back from a projector primary", {kLaptop, kProjector}, "HDMI-1", true, "HDMI-1", "eDP-1"},
        {"a screen stacked above", {kLaptop, kAbove}, "eDP-1", false, "DP-2", "eDP-1"},
        {"three, primary in the middle", {kLaptop, kProjector, kLeftTv}, "eDP-1", false, "HDMI-1", "eDP-1"},
        {"three, primary on the right comes round", {kLaptop, kProjector, kLeftTv}, "HDMI-1", false, "DP-1", "HDMI-1"},
        // Without a primary screen the smaller one is the teacher's, wherever it is listed.
        {"no primary: the smaller", {kProjector, kLaptop}, "", false, "HDMI-1", "eDP-1"},
        {"a primary not listed: the smaller", {kLaptop, kProjector}, "gone", false, "HDMI-1", "eDP-1"},
        {"no primary, three: the smallest", {kLaptop, kProjector, kLeftTv}, "", false, "eDP-1", "DP-1"},
        {"no primary, equal sizes: the leftmost", {kLaptop, screen("HDMI-2", 1280, 0, 1280, 1024)}, "", false,
         "HDMI-2", "eDP-1"},
    };
    for (const Case& c : cases) {
        const PresenterPlacement p = app::placePresenter(c.screens, QString::fromLatin1(c.primary), c.swapped);
        EXPECT_EQ(p.boardScreen, QString::fromLatin1(c.board)) << c.what;
        EXPECT_EQ(p.possible(), *c.board != '\0') << c.what;
        if (!p.possible())
            continue;
        EXPECT_EQ(p.teacherScreen, QString::fromLatin1(c.teacher)) << c.what;
        // Full screen on the board's screen; the teacher's view within its screen's panels.
        for (const ScreenArea& s : c.screens) {
            if (s.name == p.boardScreen) {
                EXPECT_EQ(p.board, s.geometry) << c.what;
            }
            if (s.name == p.teacherScreen) {
                EXPECT_EQ(p.teacher, s.available) << c.what;
            }
        }
    }
}

TEST(PresenterPlacementTest, AnUnpluggedScreenBringsTheBoardBackWhereOneRemains)
{
    const PresenterPlacement two = app::placePresenter({kLaptop, kProjector}, QStringLiteral("eDP-1"));
    const PresenterPlacement three = app::placePresenter({kLaptop, kProjector, kLeftTv}, QStringLiteral("eDP-1"));
    ASSERT_EQ(three.boardScreen, QStringLiteral("HDMI-1"));
    struct Removal {
        const char* what;
        const PresenterPlacement& placement;
        std::vector<QString> remaining;
        const char* removed;
        const char* board;  // "" while presenter mode goes on
    };
    const Removal cases[] = {
        {"the projector, back on the laptop", two, {"eDP-1"}, "HDMI-1", "eDP-1"},
        {"the laptop's own, the board stays on the projector", two, {"HDMI-1"}, "eDP-1", "HDMI-1"},
        {"a third screen holding neither view", three, {"eDP-1", "HDMI-1"}, "DP-1", ""},
        {"the projector of three, back on the laptop", three, {"eDP-1", "DP-1"}, "HDMI-1", "eDP-1"},
        {"the laptop of three, the board stays", three, {"HDMI-1", "DP-1"}, "eDP-1", "HDMI-1"},
        {"both gone at once, the first that remains", three, {"DP-1"}, "HDMI-1", "DP-1"},
    };
    for (const Removal& c : cases)
        EXPECT_EQ(app::boardScreenAfterRemoval(c.placement, c.remaining, QString::fromLatin1(c.removed)),
                  QString::fromLatin1(c.board))
            << c.what;
}
