// Releases on the screens outside play, at the boxes the screens' own drawing placed: where each
// leads, what it loads and what it leaves alone.
#include "engine/audio.h"
#include "game/app/game.h"
#include "game/app/screen_messages.h"
#include "game/cells/cell.h"
#include "game/ui/interface.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"

#include <gtest/gtest.h>

namespace {

class ScreenReleases : public ScreenTest {
protected:
    // The main menu at rest, as the title's slide leaves it.
    void ShowMainMenu() {
        g_game.Mode = MODE_MENU_SLIDE_IN;
        g_interface.PanelY = 417;
        ASSERT_TRUE(DrawWhile(MODE_MENU_SLIDE_IN));
    }
    // A release at the middle of a box.
    static void Release(const CBox& box) {
        OnScreenRelease(box.GetScreenLeft() + box.GetWidth() / 2, box.GetScreenTop() + box.GetHeight() / 2);
    }
    static void EndFade() {
        ASSERT_EQ(g_game.Mode, MODE_FADE_IN);
        g_game.Mode = g_game.ModeAfterFade;
        g_game.ModeAfterFade = MODE_NONE;
    }
};

TEST_F(ScreenReleases, PlayLoadsTheFirstLevelOnceAndThenGoesBackToTheLevelLeft) {
    ShowMainMenu();
    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(world->LevelIndex, 0);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
    EndFade();
    const CCell* cell = world->Cells[0][0].get();

    // Escape to the menu: "play" goes on with the same level at once.
    g_game.Mode = MODE_MAIN_MENU;
    DrawFrame();
    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(world->LevelIndex, 0);
    EXPECT_EQ(world->Cells[0][0].get(), cell);
}

TEST_F(ScreenReleases, OptionsSwitchTheMasterVolumesAndBackLeadsToTheMenu) {
    ShowMainMenu();
    Release(g_interface.MenuItem3Box);
    EXPECT_EQ(g_game.Mode, MODE_OPTIONS);
    DrawFrame();

    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_soundOn, 0);
    EXPECT_EQ(KAudio::GetSampleMaster(), 0);
    EXPECT_EQ(KAudio::GetMusicMaster(), 100);
    Release(g_interface.MenuItem2Box);
    EXPECT_EQ(g_musicOn, 0);
    EXPECT_EQ(KAudio::GetMusicMaster(), 0);
    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_soundOn, 1);
    EXPECT_EQ(KAudio::GetSampleMaster(), 100);
    EXPECT_EQ(KAudio::GetMusicMaster(), 0);

    Release(g_interface.MenuItem3Box);
    EXPECT_EQ(g_game.Mode, MODE_MAIN_MENU); // no fade
}

TEST_F(ScreenReleases, LevelListOpensUpToTheProgressAndBackFadesToTheMenu) {
    world->Progress = 4;
    ShowMainMenu();
    Release(g_interface.MenuItem2Box);
    EndFade();
    EXPECT_EQ(g_game.Mode, MODE_LEVEL_SELECT);
    DrawFrame();
    const std::vector<CLevelButton>& buttons = g_interface.LevelButtons;
    ASSERT_EQ(buttons.size(), world->LevelTexts.size());

    Release(buttons[5]); // locked
    EXPECT_EQ(g_game.Mode, MODE_LEVEL_SELECT);
    EXPECT_EQ(world->LevelIndex, -1);

    Release(g_interface.BackBox);
    EndFade();
    EXPECT_EQ(g_game.Mode, MODE_MAIN_MENU);

    g_game.Mode = MODE_LEVEL_SELECT;
    Release(buttons[4]); // the progress itself
    EXPECT_EQ(world->LevelIndex, 4);
    EXPECT_EQ(world->LevelText, world->LevelTexts[4]);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
}

TEST_F(ScreenReleases, OverlappingLevelButtonsStartOnlyTheFirst) {
    world->Progress = 10;
    g_game.Mode = MODE_LEVEL_SELECT;
    DrawFrame();
    std::vector<CLevelButton>& buttons = g_interface.LevelButtons;
    // Button 3 over button 1: both are open, each would load its level.
    buttons[3].MoveTo(buttons[1].GetLeft(), buttons[1].GetTop());
    Release(buttons[1]);
    EXPECT_EQ(world->LevelIndex, 1);
    EXPECT_EQ(world->LevelText, world->LevelTexts[1]);
    // Locked buttons all come after the open ones, so the first holding the point is always the
    // one to open when any is.
}

TEST_F(ScreenReleases, InGameMenuReturnsOrLeavesTheLevelLoadedForPlay) {
    world->NextLevel();
    EndFade();
    const CCell* cell = world->Cells[0][0].get();
    g_game.CameraX = g_game.CameraY = 40;
    g_game.Mode = MODE_GAME_MENU_SLIDE_IN;
    g_interface.PanelY = 417;
    ASSERT_TRUE(DrawWhile(MODE_GAME_MENU_SLIDE_IN));

    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_game.Mode, MODE_GAME_MENU_SLIDE_OUT);

    g_game.Mode = MODE_GAME_MENU;
    g_interface.LevelButtons.resize(3);
    Release(g_interface.MenuItem2Box);
    EXPECT_EQ(g_game.Mode, MODE_MENU_SLIDE_IN);
    EXPECT_EQ(g_game.CameraX, -16);
    EXPECT_EQ(g_game.CameraY, -16);
    EXPECT_TRUE(g_interface.LevelButtons.empty());
    // The panel is already at rest: the main menu is there with the next frame.
    DrawFrame();
    EXPECT_EQ(g_game.Mode, MODE_MAIN_MENU);
    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(world->Cells[0][0].get(), cell);
}

TEST_F(ScreenReleases, RetryGoesBackToTheLevelAlreadyReloaded) {
    world->NextLevel();
    EndFade();
    const CCell* cell = world->Cells[0][0].get();
    g_interface.PanelY = 157;
    g_game.Mode = MODE_MISSION_FAILED;
    DrawFrame();
    Release(g_interface.MenuItem1Box);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
    EXPECT_EQ(world->Cells[0][0].get(), cell);

    g_game.Mode = MODE_MISSION_FAILED;
    DrawFrame();
    Release(g_interface.MenuItem2Box);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_MAIN_MENU);
    EXPECT_EQ(world->Cells[0][0].get(), cell);
}

TEST_F(ScreenReleases, MissionCompleteGoesOnToTheNextLevelAndStaysOnTheLast) {
    world->LevelIndex = 0;
    g_game.Mode = MODE_MISSION_COMPLETE;
    OnScreenRelease(1, 1);
    EXPECT_EQ(world->LevelIndex, 1);
    EXPECT_EQ(world->Progress, 1);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);

    const int last = static_cast<int>(world->LevelTexts.size()) - 1;
    world->LevelIndex = last;
    g_game.Mode = MODE_MISSION_COMPLETE;
    OnScreenRelease(400, 300);
    EXPECT_EQ(world->LevelIndex, last);
    EXPECT_EQ(world->LevelText, world->LevelTexts[last]);
    EXPECT_EQ(world->Progress, last);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
}

} // namespace
