// The screens outside play with the shipped pictures: the title's length, the panels' slides and
// resting places, the level list's columns and locks, the options' check boxes and the rows kept on
// the field when the panel has been left below it.
#include "game/app/game.h"
#include "game/app/screen_messages.h"
#include "game/common/field.h"
#include "game/ui/interface.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"
#include "tests/support/test_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Screens = ScreenTest;

CBox& Row(int row) {
    CBox* boxes[] = {&g_interface.MenuItem1Box, &g_interface.MenuItem2Box, &g_interface.MenuItem3Box};
    return *boxes[row];
}

// The screen tops of the three row boxes.
std::vector<int> RowTops() {
    return {Row(0).GetScreenTop(), Row(1).GetScreenTop(), Row(2).GetScreenTop()};
}

// Red pixels of a centred menu row's text.
int RedInRow(int y) {
    return ScreenTest::CountPixels(140, y, 200, 19, ScreenTest::IsRed);
}

TEST_F(Screens, TitleLasts131FramesAndAClickEndsItAtTheNextFrame) {
    // The entry function draws the first frame; the main loop the other 130.
    for (int frame = 1; frame <= 130; ++frame) {
        DrawFrame();
        ASSERT_EQ(g_game.Mode, MODE_TITLE) << "frame " << frame;
    }
    DrawFrame();
    EXPECT_EQ(g_game.Mode, MODE_MENU_SLIDE_IN);
    EXPECT_EQ(g_interface.PanelY, 417);
    DrawFrame();
    EXPECT_EQ(g_interface.PanelY, 397);
    OnScreenRelease(240, 200); // a slide takes no clicks
    EXPECT_EQ(g_game.Mode, MODE_MENU_SLIDE_IN);

    g_game.Mode = MODE_TITLE;
    g_interface.TitleCounter = 0;
    DrawFrame();
    OnScreenRelease(3, 3);
    EXPECT_EQ(g_game.Mode, MODE_TITLE);
    DrawFrame();
    EXPECT_EQ(g_game.Mode, MODE_MENU_SLIDE_IN);
}

TEST_F(Screens, MainMenuPanelRestsWithItsRowsOnTheField) {
    struct Case {
        const char* panel; // null: the shipped picture, 200 x 100
        int width;
        int rest;
    };
    for (const Case& c : {Case{nullptr, 200, 157}, Case{"panel90.tga", 180, 157}}) {
        SCOPED_TRACE(c.panel ? c.panel : "shipped panel");
        if (c.panel) {
            g_interface.MainDialog.Clear();
            g_interface.MainDialog.AddFrame(WriteSheet(c.panel, TS_PLAIN, 1, 1, 180, 90));
        }
        g_game.Mode = MODE_MENU_SLIDE_IN;
        g_interface.PanelY = 417;
        ASSERT_TRUE(DrawWhile(MODE_MENU_SLIDE_IN));
        EXPECT_EQ(g_game.Mode, MODE_MAIN_MENU);
        EXPECT_EQ(g_interface.PanelY, c.rest);
        EXPECT_EQ(RowTops(), (std::vector<int>{c.rest + 20, c.rest + 40, c.rest + 60}));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(Row(row).GetScreenLeft(), 240 - c.width / 2);
            EXPECT_EQ(Row(row).GetWidth(), c.width);
            EXPECT_EQ(Row(row).GetHeight(), 19);
        }
    }
}

TEST_F(Screens, TheRowUnderThePointerTurnsRed) {
    g_game.Mode = MODE_MENU_SLIDE_IN;
    g_interface.PanelY = 417;
    ASSERT_TRUE(DrawWhile(MODE_MENU_SLIDE_IN));
    MovePointer(240, 197 + 9); // on "level"
    DrawFrame();
    EXPECT_EQ(RedInRow(177), 0);
    EXPECT_GT(RedInRow(197), 20);
    EXPECT_EQ(RedInRow(217), 0);
    // While the panel slides, no row takes the pointer.
    g_game.Mode = MODE_MENU_SLIDE_IN;
    g_interface.PanelY = 177;
    DrawFrame();
    EXPECT_EQ(RedInRow(177), 0);
}

TEST_F(Screens, LevelListStandsInColumnsOfFifteenAndLocksPastTheProgress) {
    world->Progress = 4;
    g_game.Mode = MODE_LEVEL_SELECT;
    DrawFrame();
    const std::vector<CLevelButton>& buttons = g_interface.LevelButtons;
    ASSERT_EQ(buttons.size(), 36u);
    int perColumn[3] = {0, 0, 0};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].GetScreenLeft(), 20 + 115 * static_cast<int>(i / 15)) << i;
        EXPECT_EQ(buttons[i].GetScreenTop(), 20 + 20 * static_cast<int>(i % 15)) << i;
        EXPECT_EQ(buttons[i].GetHeight(), 16);
        EXPECT_EQ(buttons[i].Label, world->LevelNames[i]);
        ++perColumn[(buttons[i].GetScreenLeft() - 20) / 115];
    }
    EXPECT_EQ(perColumn[0], 15);
    EXPECT_EQ(perColumn[1], 15);
    EXPECT_EQ(perColumn[2], 6);
    EXPECT_EQ(g_interface.BackBox.GetScreenTop(), 319);

    // Labels: white while open, grey once locked.
    const auto label = [&](int i, bool (*test)(const ScreenPixel&)) {
        return CountPixels(buttons[i].GetScreenLeft() + 20, buttons[i].GetScreenTop(), 60, 16, test);
    };
    const auto grey = [](const ScreenPixel& p) { return p.r > 150 && p.r < 190 && p.g > 150 && p.g < 190; };
    EXPECT_GT(label(4, IsWhite), 10);
    EXPECT_EQ(label(5, IsWhite), 0);
    EXPECT_GT(label(5, grey), 10);

    // Under the pointer the round picture turns green for an open level, red for a locked one.
    const auto radio = [&](int i, bool (*test)(const ScreenPixel&)) {
        return CountPixels(buttons[i].GetScreenLeft(), buttons[i].GetScreenTop(), 16, 16, test);
    };
    const auto green = [](const ScreenPixel& p) { return p.g > 120 && p.r < 100 && p.b < 100; };
    for (int i : {4, 5}) {
        EXPECT_EQ(radio(i, IsRed), 0);
        EXPECT_EQ(radio(i, green), 0);
    }
    MovePointer(buttons[4].GetScreenLeft() + 40, buttons[4].GetScreenTop() + 8);
    DrawFrame();
    EXPECT_GT(radio(4, green), 5);
    MovePointer(buttons[5].GetScreenLeft() + 40, buttons[5].GetScreenTop() + 8);
    DrawFrame();
    EXPECT_GT(radio(5, IsRed), 5);
    EXPECT_EQ(radio(4, green), 0);
}

TEST_F(Screens, OptionsShowEachSwitchInItsCheckBox) {
    g_game.Mode = MODE_MENU_SLIDE_IN;
    g_interface.PanelY = 417;
    ASSERT_TRUE(DrawWhile(MODE_MENU_SLIDE_IN));
    g_game.Mode = MODE_OPTIONS;
    const auto box = [](int row) { return ReadPixels(Row(row).GetScreenLeft(), 177 + 20 * row, 18, 18); };
    DrawFrame();
    const std::vector<ScreenPixel> sound = box(0);
    const std::vector<ScreenPixel> music = box(1);

    g_soundOn = 0;
    DrawFrame();
    EXPECT_NE(box(0), sound);
    EXPECT_EQ(box(1), music);

    g_soundOn = 1;
    g_musicOn = 0;
    DrawFrame();
    EXPECT_EQ(box(0), sound);
    EXPECT_NE(box(1), music);
}

// The mission-failed dialog holds its three rows inside its inner rule, with paper to spare, wherever
// the sliding panel left the rows: found from the drawn pixels, the dialog by its olive border and
// inner rule, the rows by their black letters.
TEST_F(Screens, MissionFailedDialogHoldsItsRowsWithMargin) {
    struct Case {
        const char* after;
        int panelY;
        std::vector<int> rowTops;
    };
    const Case cases[] = {
        {"the main menu", 157, {177, 197, 217}},
        {"the in-game menu", 147, {167, 187, 207}},
        {"the in-game menu slid out", 417, {177, 197, 217}},
    };
    const auto olive = [](const ScreenPixel& p) {
        return std::abs(p.r - 75) < 8 && std::abs(p.g - 83) < 8 && std::abs(p.b - 32) < 8;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        g_interface.PanelY = c.panelY;
        g_game.Mode = MODE_MISSION_FAILED;
        DrawFrame();
        EXPECT_EQ(RowTops(), c.rowTops);
        const std::vector<ScreenPixel> frame = ReadPixels(0, 0, kFieldWidth, kFieldHeight);
        const auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * kFieldWidth + x]; };
        // The border's outer edges, down a column beside the rows' text and across the middle.
        int top = -1, bottom = -1, left = -1, right = -1;
        for (int y = 100; y < kFieldHeight - 50; ++y)
            if (olive(at(150, y)))
                (top < 0 ? top : bottom) = y;
        ASSERT_GT(bottom, top + 50);
        for (int x = 100; x < 380; ++x)
            if (olive(at(x, (top + bottom) / 2)))
                (left < 0 ? left : right) = x;
        ASSERT_GT(right, left + 100);
        // The inner rule: the darkest row of the paper just inside the border, above and below.
        const auto rule = [&](int from, int step) {
            int darkest = from, least = 1000;
            for (int y = from; y != from + 10 * step; y += step) {
                const ScreenPixel p = at(150, y);
                if (!olive(p) && p.r + p.g + p.b < least) {
                    least = p.r + p.g + p.b;
                    darkest = y;
                }
            }
            return darkest;
        };
        const int ruleTop = rule(top + 2, 1), ruleBottom = rule(bottom - 2, -1);
        int inkTop = kFieldHeight, inkBottom = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (IsDark(at(x, y))) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        ASSERT_GE(inkBottom, inkTop + 40) << "three rows of text";
        EXPECT_GE(inkTop - ruleTop, 6) << "dialog " << top << " to " << bottom << ", rule at " << ruleTop;
        EXPECT_GE(ruleBottom - inkBottom, 6)
            << "dialog " << top << " to " << bottom << ", rule at " << ruleBottom;
    }
}

TEST_F(Screens, RowsLeftBelowTheFieldComeBackOnItAndTakeClicks) {
    // After the in-game panel has slid out it waits at 417, under the field.
    struct Case {
        const char* what;
        int mode;
        int cameraY;
        int after; // the mode a click on the first row leads to
    };
    const Case cases[] = {
        {"mission failed", MODE_MISSION_FAILED, -16, MODE_FADE_IN},
        {"main menu by Escape", MODE_MAIN_MENU, -16, MODE_PLAYING},
        {"main menu by Escape from a scrolled level", MODE_MAIN_MENU, 300, MODE_PLAYING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->LevelIndex = 0; // a level is loaded: "play" goes back to it
        g_interface.PanelY = 417;
        g_game.CameraY = c.cameraY;
        g_game.Mode = c.mode;
        DrawFrame();
        EXPECT_EQ(g_interface.PanelY, 157);
        EXPECT_EQ(RowTops(), (std::vector<int>{177, 197, 217}));
        EXPECT_GT(CountPixels(150, 177, 180, 60, IsDark), 50); // the rows' text
        OnScreenRelease(240, 177 + 9);
        EXPECT_EQ(g_game.Mode, c.after);
        g_game.ModeAfterFade = MODE_NONE;
    }
}

TEST_F(Screens, InGamePanelSlidesInByEighteenAndOutAgain) {
    g_game.Mode = MODE_GAME_MENU_SLIDE_IN;
    g_interface.PanelY = 417;
    for (int frame = 1; frame <= 15; ++frame) {
        DrawFrame();
        ASSERT_EQ(g_game.Mode, MODE_GAME_MENU_SLIDE_IN) << frame;
    }
    EXPECT_EQ(g_interface.PanelY, 147); // the first 417 - 18k not above 157
    DrawFrame();
    EXPECT_EQ(g_game.Mode, MODE_GAME_MENU);
    EXPECT_EQ(RowTops(), (std::vector<int>{167, 187, 207}));

    g_game.Mode = MODE_GAME_MENU_SLIDE_OUT;
    for (int frame = 1; frame <= 15; ++frame) {
        DrawFrame();
        ASSERT_EQ(g_game.Mode, MODE_GAME_MENU_SLIDE_OUT) << frame;
    }
    EXPECT_EQ(g_interface.PanelY, 417);
    DrawFrame();
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
}

TEST_F(Screens, CreditsStandOnTwoLinesLeftOfTheSmallTitle) {
    g_interface.DrawCredits();
    for (int line : {384, 394}) {
        EXPECT_GT(CountPixels(8, line, 180, 10, IsWhite), 50) << line;
    }
    EXPECT_EQ(CountPixels(0, 384, 8, 22, IsWhite), 0);
    EXPECT_EQ(CountPixels(190, 370, 290, 45, IsWhite), 0) << "clear of the small title at 190";
}

TEST_F(Screens, WithoutAnyPictureTheBackdropIsAGradientAndTheTextStays) {
    for (CFrameAnim* anim : {&g_interface.Background, &g_interface.Logo, &g_interface.WallTiles,
                             &g_interface.TitleSmall, &g_interface.CornerNotice, &g_interface.MainDialog}) {
        anim->Clear();
    }
    g_game.Mode = MODE_MAIN_MENU;
    g_interface.PanelY = 157;
    DrawFrame();
    // Black at the top, (60, 60, 30) at the bottom, in between by height.
    EXPECT_EQ(ReadPixel(240, 0), (ScreenPixel{0, 0, 0, 255}));
    const ScreenPixel bottom = ReadPixel(240, 414);
    EXPECT_NEAR(bottom.r, 60, 2);
    EXPECT_NEAR(bottom.b, 30, 2);
    EXPECT_NEAR(ReadPixel(20, 207).r, 30, 2);
    // The credits, and the rows, which still take the pointer.
    EXPECT_GT(CountPixels(8, 384, 180, 24, IsWhite), 50);
    MovePointer(240, 177 + 9);
    DrawFrame();
    EXPECT_GT(RedInRow(177), 20);
}

} // namespace
