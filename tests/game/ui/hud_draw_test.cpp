// The HUD over a level, read back pixel by pixel: the HUD icons come from a flat-coloured sheet in
// place of the second tile sheet, so each icon's colour and opacity can be told from what lies
// under it. Only the interface is drawn, not the level.
#include "game/app/game.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/ui/screen_fixture.h"
#include "tests/support/test_sheets.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

namespace {

// The HUD icon of id k is cell 13 + k of the sheet.
constexpr int IconCell(int id) {
    return 13 + id;
}

class HudDrawing : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        world->TileGrid2.LoadPictureGridFile(WriteSheet("tiles2.tga", TS_PLAIN, 8, 8, 32, 32));
        world->TileGrid2.SetCellSize(32, 32);
        g_game.Mode = MODE_PLAYING;
        MovePointer(400, 40); // over no marker or button
    }

    // A 7 x 3 level with its soldier on the floor at (1, 0); counts as a level text gives them.
    void Load(const std::string& counts, int levelIndex = 5) {
        ASSERT_TRUE(world->LoadLevel(Level({".......", "S.....E", "#######"}, counts)));
        world->LevelIndex = levelIndex;
        g_interface.ShowMissionInfo = false;
    }
    // One tick's HUD rebuild and one frame, as the main loop runs them.
    static void Frame() {
        g_interface.UpdateHud();
        DrawFrame();
    }
    // A tile drawn at an opacity over what lay beneath it.
    static void ExpectOver(const ScreenPixel& pixel, int cell, float alpha, const ScreenPixel& under) {
        const auto c = CellColour(TS_PLAIN, cell);
        EXPECT_NEAR(pixel.r, c.r * alpha + under.r * (1 - alpha), 3);
        EXPECT_NEAR(pixel.g, c.g * alpha + under.g * (1 - alpha), 3);
        EXPECT_NEAR(pixel.b, c.b * alpha + under.b * (1 - alpha), 3);
    }
    // What a slot shows with the HUD icons of the ids drawing nothing.
    static ScreenPixel Beneath(std::initializer_list<int> ids, int x, int y) {
        const std::vector<boost::shared_ptr<CTile>> icons = g_interface.HudIcons;
        for (int id : ids)
            g_interface.HudIcons[id].reset(new CTile(nullptr, 0));
        Frame();
        const ScreenPixel pixel = ReadPixel(x, y);
        g_interface.HudIcons = icons;
        return pixel;
    }
    static ScreenPixel Beneath(int id, int x, int y) { return Beneath({id}, x, y); }
};

TEST_F(HudDrawing, APickUpFlashesItsButtonFor65FramesOfPlay) {
    Load("axes=1&bullets=0&rockets=0&blocks=0");
    g_digFlash = 65;
    const ScreenPixel bar = Beneath(HUD_DIG, 24, 399);
    g_digFlash = 65;
    for (int frame = 1; frame <= 65; ++frame) {
        Frame();
        ExpectOver(ReadPixel(24, 399), IconCell(HUD_DIG), 1.0f, bar);
        if (HasFailure()) {
            FAIL() << "frame " << frame;
        }
        if (frame == 30) {
            // The in-game menu keeps the flash where it stands.
            g_game.Mode = MODE_GAME_MENU;
            DrawFrame();
            EXPECT_EQ(g_digFlash, 35);
            g_game.Mode = MODE_PLAYING;
        }
    }
    EXPECT_EQ(g_digFlash, 0);
    Frame();
    ExpectOver(ReadPixel(24, 399), IconCell(HUD_DIG), 0.7f, bar);
    // Under the pointer the button is whole again.
    MovePointer(24, 399);
    Frame();
    ExpectOver(ReadPixel(24, 399), IconCell(HUD_DIG), 1.0f, bar);
}

TEST_F(HudDrawing, AnEmptyToolShowsItsTargetDimmedAndAFullOneItsButtonAndCount) {
    Load("axes=0&bullets=0&rockets=-1&blocks=0");
    const ScreenPixel bar = Beneath(HUD_ROCKET_TARGET, 108, 399);
    const std::vector<ScreenPixel> bare = ReadPixels(92, 383, 32, 32);
    Frame();
    EXPECT_EQ(ReadPixels(92, 383, 32, 32), bare) << "a negative count shows neither picture";
    g_interface.Rockets = 0;
    Frame();
    ExpectOver(ReadPixel(108, 399), IconCell(HUD_ROCKET_TARGET), 0.3f, bar);
    g_interface.Rockets = 1;
    Frame();
    ExpectOver(ReadPixel(108, 399), IconCell(HUD_ROCKET), 0.7f, bar);
    EXPECT_GT(CountPixels(120, 404, 14, 11, IsWhite), 5) << "x1";
}

// Each slot answers to its own tool's count and, empty, shows its own tool's target: every other
// tool holds one, and the button's own picture draws nothing, so only the right picture can show.
TEST_F(HudDrawing, AnEmptySlotShowsItsOwnToolsTargetDimmed) {
    const struct {
        const char* counts;
        int button, target;
    } cases[] = {
        {"axes=0&bullets=1&rockets=1&blocks=1", HUD_DIG, HUD_PICKAXE_TARGET},
        {"axes=1&bullets=0&rockets=1&blocks=1", HUD_SHOOT, HUD_GUN_TARGET},
        {"axes=1&bullets=1&rockets=0&blocks=1", HUD_ROCKET, HUD_ROCKET_TARGET},
        {"axes=1&bullets=1&rockets=1&blocks=0", HUD_BLOCK, HUD_BLOCK_TARGET},
    };
    for (int k = 0; k < 4; ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.counts);
        Load(c.counts);
        // The middle of slot k, (8 + 42k, 383) to 32 x 32.
        const int x = 8 + 42 * k + 16;
        ExpectOver(Beneath(c.button, x, 399), IconCell(c.target), 0.3f,
                   Beneath({c.button, c.target}, x, 399));
    }
}

TEST_F(HudDrawing, CountsShowOnlyWhilePlayingAndStayInTheirSlots) {
    Load("axes=0&bullets=0&rockets=7&blocks=0");
    const auto ink = [] { return CountPixels(120, 404, 14, 11, IsWhite); };
    Frame();
    EXPECT_GT(ink(), 5);
    g_game.Mode = MODE_FADE_IN;
    g_game.ModeAfterFade = MODE_PLAYING;
    Frame();
    EXPECT_EQ(ink(), 0) << "fading into the level";
    g_game.Mode = MODE_GAME_MENU;
    Frame();
    EXPECT_EQ(ink(), 0) << "in-game menu";

    // A count of any size is cut to its slot: nothing of it reaches the count two slots on.
    g_game.Mode = MODE_PLAYING;
    g_interface.Axes = INT_MIN;
    g_interface.Rockets = -1;
    Frame();
    EXPECT_GT(CountPixels(36, 404, 42, 11, IsWhite), 20);
    EXPECT_EQ(CountPixels(92, 404, 27, 11, IsWhite), 0);
}

TEST_F(HudDrawing, MissionPanelShowsEveryToolDimmedWhenEmpty) {
    Load("axes=0&bullets=0&rockets=0&blocks=2");
    g_interface.ShowMissionInfo = true;
    // The panel's box: 354 x 147 from (88, 383 - portrait height); tools 48 above its bottom edge.
    const int bottom = g_interface.MissionInfoBox.GetHeight() + 383 - g_interface.Portraits.GetFrameHeight(0);
    const int y = bottom - 48 + 16;
    const ScreenPixel under = Beneath(HUD_DIG, 168 + 16, y);
    Frame();
    ExpectOver(ReadPixel(168 + 16, y), IconCell(HUD_DIG), 0.3f, under);
    const auto c = CellColour(TS_PLAIN, IconCell(HUD_BLOCK));
    EXPECT_EQ(ReadPixel(168 + 3 * 62 + 16, y), (ScreenPixel{c.r, c.g, c.b, 255}));
    // The level's title, "6. Test", white over its shadow.
    EXPECT_GT(CountPixels(200, 138, 80, 18, IsWhite), 20);
}

TEST_F(HudDrawing, MarkersHideWhileThePanelIsUpOrTheSoldierIsBusyButButtonsStay) {
    Load("axes=1&bullets=0&rockets=0&blocks=0");
    // The walk marker at (1, 1) shows at screen (48, 48).
    const auto walk = CellColour(TS_PLAIN, IconCell(HUD_WALK_RIGHT));
    const auto walkShown = [&] {
        const ScreenPixel p = ReadPixel(64, 64);
        return std::abs(p.r - walk.r * 0.7f) < 4 && std::abs(p.g - walk.g * 0.7f) < 4;
    };
    Frame();
    EXPECT_TRUE(walkShown());
    g_interface.ShowMissionInfo = true;
    Frame();
    EXPECT_FALSE(walkShown());
    g_interface.ShowMissionInfo = false;
    world->Soldiers[0]->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    Frame();
    EXPECT_FALSE(walkShown());
    const auto dig = CellColour(TS_PLAIN, IconCell(HUD_DIG));
    EXPECT_NEAR(ReadPixel(24, 399).r, dig.r * 0.7f, 60) << "the pickaxe button is drawn";
    EXPECT_GT(ReadPixel(318, 399).r, 0) << "restart is drawn";
}

TEST_F(HudDrawing, TooltipsNameTheMovesOnlyInTheFirstTwoLevelsAndTheButtonsAlways) {
    MovePointer(64, 64); // on the walk marker at (1, 1)
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        Load("axes=0&bullets=0&rockets=0&blocks=0", level);
        Frame();
        const int ink = CountPixels(20, 38, 100, 10, IsWhite);
        if (level < 2) {
            EXPECT_GT(ink, 5) << "walk";
        } else {
            EXPECT_EQ(ink, 0);
        }
    }
    MovePointer(318, 399); // on "restart", with the mission panel up
    g_interface.ShowMissionInfo = true;
    Frame();
    EXPECT_GT(CountPixels(290, 373, 60, 10, IsWhite), 10);
}

} // namespace
