// The interface object's pictures and the drawing of its HUD markers over a level, on the real game
// window. The HUD icons come from a flat-coloured sheet in place of the second tile sheet.
#include "game/app/game.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/image_box.h"
#include "game/ui/interface.h"
#include "game/world/world.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/test_sheets.h"

#include <gtest/gtest.h>

namespace {

const ScreenPixel kBlack{0, 0, 0, 255};

// The left half of a cell of the test sheet drawn with the given opacity over black.
void ExpectBlended(const ScreenPixel& pixel, int cell, float alpha) {
    const SheetColour c = CellColour(TS_TILES2, cell);
    EXPECT_NEAR(pixel.r, c.r * alpha, 3);
    EXPECT_NEAR(pixel.g, c.g * alpha, 3);
    EXPECT_NEAR(pixel.b, c.b * alpha, 3);
}

class InterfaceTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        world->LoadPictures();
        world->TileGrid2.LoadPictureGridFile(WriteSheet("tiles2.tga", TS_TILES2, 8, 8, 32, 32));
        world->TileGrid2.SetCellSize(32, 32);
        g_interface.LoadPictures();
    }
    void TearDown() override { DestroyTestWorld(); }
    CWorld* world = nullptr;
};

TEST_F(InterfaceTest, PicturesAreBuiltOnceHoweverOftenTheyAreLoaded) {
    for (int call = 0; call < 2; ++call) {
        if (call == 1) {
            g_interface.LoadPictures();
        }
        ASSERT_EQ(g_interface.HudIcons.size(), 21u);
        EXPECT_EQ(g_interface.HudIcons[20]->GetCell(), 34);
        EXPECT_EQ(g_interface.HudIcons[19]->GetCell(), 32);
        EXPECT_EQ(g_interface.HudIcons[0]->GetCell(), 13);
        EXPECT_EQ(g_interface.HudIcons[20]->GetGrid(), &world->TileGrid2);
        EXPECT_EQ(g_interface.ClickHereArrow.GetFrameCount(), 4);
        EXPECT_EQ(g_interface.Portraits.GetFrameCount(), 3);
        EXPECT_EQ(g_interface.CheckBox.GetFrameCount(), 2);
        EXPECT_EQ(g_interface.WallTiles.GetFrameCount(), 3);
        EXPECT_TRUE(g_interface.Pointer.IsMirrored());
        EXPECT_EQ(g_interface.Pointer.GetCellCount(), 2);
    }
    // Sized while the tile size still held its load-time 42.
    EXPECT_EQ(g_interface.MissionInfoBox.GetWidth(), 354);
    EXPECT_EQ(g_interface.MissionInfoBox.GetHeight(), 147);
}

TEST_F(InterfaceTest, BoxesSharingATileKeepTheirOwnOpacity) {
    CImageBox dim, full;
    for (CImageBox* box : {&dim, &full}) {
        box->SetWidth(32);
        box->SetHeight(32);
        box->SetPicture(g_interface.HudIcons[HUD_WALK_LEFT]);
    }
    dim.MoveTo(0, 0);
    full.MoveTo(100, 0);
    dim.SetAlpha(0.5f);
    dim.Draw();
    full.Draw();
    EXPECT_FLOAT_EQ(g_interface.HudIcons[HUD_WALK_LEFT]->GetAlpha(), 1.0f);
    ExpectBlended(ReadPixel(16 + 10, 16 + 10), 13, 0.5f); // the camera is at (-16, -16)
    ExpectBlended(ReadPixel(116 + 10, 16 + 10), 13, 1.0f);
}

TEST_F(InterfaceTest, MarkersShowOnlyWhileTheSoldierIsSelectedButtonsAlways) {
    g_game.Mode = MODE_PLAYING;
    // Without the border the markers and buttons are drawn over black.
    g_interface.WallTiles.Clear();
    g_interface.TitleSmall.Clear();
    ASSERT_TRUE(world->LoadLevel("width=7&height=3&map=0,0,0,0,0,0,0,5000,0,0,0,0,0,0,1,1,1,1,1,1,1"
                                 "&axes=0&bullets=0&rockets=0&blocks=0&pushes=0&kamikazes=0&info=x"));
    g_interface.UpdateHud();
    g_interface.Draw();
    // The walk marker on cell (1, 1) and the restart button, drawn twice at 0.7.
    ExpectBlended(ReadPixel(16 + 32 + 5, 16 + 32 + 5), 13 + HUD_WALK_RIGHT, 0.7f);
    ExpectBlended(ReadPixel(302 + 5, 383 + 5), 13 + HUD_RESTART, 1.0f - 0.3f * 0.3f);

    ClearField();
    g_interface.SelectedSoldier->SetSelected(false);
    g_interface.UpdateHud();
    g_interface.Draw();
    EXPECT_EQ(ReadPixel(16 + 32 + 5, 16 + 32 + 5), kBlack);
    ExpectBlended(ReadPixel(302 + 5, 383 + 5), 13 + HUD_RESTART, 1.0f - 0.3f * 0.3f);

    // Without any soldier the buttons are still drawn and nothing reads a soldier.
    ClearField();
    ASSERT_TRUE(world->LoadLevel("width=3&height=1&map=0,0,0&axes=0&bullets=0&rockets=0&blocks=0"));
    ASSERT_FALSE(g_interface.SelectedSoldier);
    g_interface.Draw();
    ExpectBlended(ReadPixel(344 + 5, 383 + 5), 13 + HUD_MENU, 1.0f - 0.3f * 0.3f);
}

} // namespace
