// Loading level texts into the real world: level 1 and 35, selection, counts, restart, and texts
// that break the format (full grids, no soldier, no stale selection). What each map value makes:
// map_values_test.cpp.
#include <gtest/gtest.h>

#include "game/ui/hud_ids.h"
#include "game/world/builtin_levels.h"
#include "game/world/grid.h"
#include "tests/game/world/world_fixture.h"

using LevelLoaderTest = WorldTest;

namespace {
// A failed ASSERT leaves only this helper, not the test that called it. The sizes are checked
// first because the loop indexes both Cells and ReservedBits by the same row.
void ExpectFullGrid(const CWorld& world) {
    ASSERT_EQ(static_cast<int>(world.Cells.size()), world.Rows);
    ASSERT_EQ(world.ReservedBits.size(), world.Cells.size());
    for (size_t r = 0; r < world.Cells.size(); ++r) {
        ASSERT_EQ(static_cast<int>(world.Cells[r].size()), world.Columns) << "row " << r;
        ASSERT_EQ(world.ReservedBits[r].size(), world.Cells[r].size());
        for (const auto& cell : world.Cells[r])
            ASSERT_NE(cell, nullptr);
    }
}
} // namespace

TEST_F(LevelLoaderTest, LevelOneLoads) {
    FillTable();
    ASSERT_TRUE(world->LoadLevel(BuiltinLevelTexts()[0]));
    EXPECT_EQ(world->Columns, 14);
    EXPECT_EQ(world->Rows, 11);
    ExpectFullGrid(*world);
    ASSERT_EQ(world->Soldiers.size(), 1u);
    const CSoldier& soldier = *world->Soldiers[0];
    // The box is 50 wide and centred on its 32 pixel column: 0 * 32 + 16 - 25 = -9. The top is 13
    // pixels above row 6: 6 * 32 - 13 = 179.
    EXPECT_EQ(soldier.GetBox().GetLeft(), -9);
    EXPECT_EQ(soldier.GetBox().GetTop(), 179);
    EXPECT_EQ(soldier.GetBox().GetWidth(), 50);
    EXPECT_EQ(At(5, 13)->GetKind(), CELL_EXIT);
    EXPECT_EQ(At(7, 11)->GetKind(), CELL_SPIKES);
    EXPECT_EQ(At(6, 0)->GetKind(), CELL_EMPTY);
    EXPECT_EQ(g_interface.Axes + g_interface.Bullets + g_interface.Rockets + g_interface.Blocks, 0);
    EXPECT_EQ(world->InfoLines, std::vector<std::string>{"Learn how to walk, climb, and jump"});
    EXPECT_TRUE(soldier.IsSelected());
    EXPECT_EQ(g_interface.SelectedSoldier, world->Soldiers[0]);
    EXPECT_EQ(g_interface.SelectedIndex, 0);
    // The soldier's box less half the field would give -9 - 240 = -249 and 179 - 207 = -28; both
    // are clamped to -16, the left and top limit.
    EXPECT_EQ(g_game.TargetX, -16);
    EXPECT_EQ(g_game.TargetY, -16);
    EXPECT_EQ(g_game.CameraX, -16);
    EXPECT_EQ(world->LevelText, BuiltinLevelTexts()[0]);
    EXPECT_TRUE(world->Effects.empty());
}

TEST_F(LevelLoaderTest, CountsComeFromTheTextAndRestartRestoresThem) {
    FillTable();
    const std::string text = BuiltinLevelTexts()[35]; // Rescue Pyramid: 1 axe, 4 bullets
    ASSERT_TRUE(world->LoadLevel(text));
    EXPECT_EQ(g_interface.Axes, 1);
    EXPECT_EQ(g_interface.Bullets, 4);
    const int cornerKind = At(0, 0)->GetKind();
    // The restart has to set the counts, not add to them: 4 - 3 leaves 1 bullet, and adding the
    // text's 4 would give 5. The 2 blocks must likewise drop back to 0.
    g_interface.AddBullets(-3);
    g_interface.AddBlocks(2);
    world->PutPlatform(0, 0);
    world->ReservedBits[1][1] = true;
    // A restart is an ordinary load of the text the world kept from the last one, passed from the
    // very member that a load fills.
    ASSERT_TRUE(world->LoadLevel(world->LevelText));
    EXPECT_EQ(g_interface.Axes, 1);
    EXPECT_EQ(g_interface.Bullets, 4);
    EXPECT_EQ(g_interface.Blocks, 0);
    EXPECT_EQ(At(0, 0)->GetKind(), cornerKind);
    // If the corner had been a platform from the start, PutPlatform would have changed nothing and
    // the comparison above would prove nothing.
    EXPECT_NE(cornerKind, CELL_PLATFORM);
    EXPECT_FALSE(world->ReservedBits[1][1]);

    ASSERT_TRUE(world->LoadLevel(BuiltinLevelTexts()[2])); // Chain Reaction's empty counts
    // The level before had 1 axe, so an empty count has to be read as 0 and not leave the old
    // number in place.
    EXPECT_EQ(g_interface.Axes, 0);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(g_interface.Rockets, 0);
    EXPECT_EQ(g_interface.Blocks, 0);
}

TEST_F(LevelLoaderTest, KeysDoNotMatterOnlyPositions) {
    FillTable();
    std::string renamed;
    // The first key has no '&' before it, so the scan starts inside a key.
    bool inKey = true;
    for (char c : BuiltinLevelTexts()[0]) {
        if (c == '&')
            inKey = true;
        if (c == '=')
            inKey = false;
        // Separators and values are kept and each letter of a key becomes 'k':
        // "width=14&height=11" turns into "kkkkk=14&kkkkkk=11". The loader must therefore find its
        // fields by their order.
        renamed += inKey && c != '&' ? 'k' : c;
    }
    ASSERT_TRUE(world->LoadLevel(renamed));
    EXPECT_EQ(world->Columns, 14);
    EXPECT_EQ(world->Rows, 11);
    EXPECT_EQ(At(5, 13)->GetKind(), CELL_EXIT);
    ASSERT_EQ(world->Soldiers.size(), 1u);
    EXPECT_EQ(world->Soldiers[0]->GetBox().GetTop(), 179);
}

TEST_F(LevelLoaderTest, TunnelsSelectsItsStartSoldier) {
    FillTable();
    ASSERT_TRUE(world->LoadLevel(BuiltinLevelTexts()[34]));
    ASSERT_EQ(world->Soldiers.size(), 3u);
    EXPECT_FALSE(world->Soldiers[0]->IsSelected());
    EXPECT_TRUE(world->Soldiers[1]->IsSelected());
    EXPECT_FALSE(world->Soldiers[2]->IsSelected());
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(g_interface.SelectedSoldier, world->Soldiers[1]);
    // Not snapped: 5 pixels higher than the snapped soldier two columns to its right.
    EXPECT_EQ(world->Soldiers[2]->GetY() - world->Soldiers[1]->GetY(), 5);
    // The start soldier stands in row 18, column 3, with its top 18 pixels above the row, at 558.
    // A snapped soldier is only 13 above it, at 563, hence the difference of 5.
    EXPECT_EQ(world->Soldiers[1]->GetY(), 32 * 18 - 18);
    EXPECT_EQ(world->Soldiers[1]->GetX(), 32 * 3 - 9);
}

TEST_F(LevelLoaderTest, TwoStartSoldiersBothFlaggedTheLaterSelected) {
    FillTable();
    // Each '*' is a start soldier and 'S' an ordinary one, so the soldiers with index 1 and 2 both
    // ask to be selected.
    ASSERT_TRUE(Load({"S*.*", "####"}));
    EXPECT_FALSE(world->Soldiers[0]->IsSelected());
    EXPECT_TRUE(world->Soldiers[1]->IsSelected());
    // More than one soldier can carry the selected flag after a load; the interface holds a single
    // soldier and index, and the last start soldier in map order takes them.
    EXPECT_TRUE(world->Soldiers[2]->IsSelected());
    EXPECT_EQ(g_interface.SelectedIndex, 2);
    EXPECT_EQ(g_interface.SelectedSoldier, world->Soldiers[2]);
}

TEST_F(LevelLoaderTest, WithoutTheTableNothingIsBuilt) {
    ASSERT_TRUE(world->PictureTable.empty());
    EXPECT_FALSE(world->LoadLevel(BuiltinLevelTexts()[0]));
    EXPECT_TRUE(world->Soldiers.empty());
    // The failure comes after the grid has been given the text's 11 rows but before any cell is
    // made, so a failed load leaves rows of length 0 behind.
    EXPECT_EQ(world->Cells.size(), 11u);
    for (const auto& row : world->Cells)
        EXPECT_TRUE(row.empty());
    EXPECT_TRUE(IsBlocked(6, 0, 2)); // the rows without cells are never read
}

TEST_F(LevelLoaderTest, BadTextsStillGiveAFullGrid) {
    FillTable();
    // These cover too few map values (1 for 6 cells), too many (10 for 4), sizes below 1, numbers
    // too large for an int, keys without values and bare separators. One world loads them in turn,
    // so each also replaces what the one before left.
    const std::string texts[] = {
        "",
        "garbage",
        "width=3&height=2&map=1",
        "width=2&height=2&map=1,1,1,1,1,1,1,1,5000,5000",
        "width=-7&height=0&map=5000",
        "width=99999999999999999999&height=2&map=5000",
        "width=4&height=3&map=5000&axes=99999999999&bullets=-99999999999",
        "width&height&map&axes&bullets&rockets&blocks&pushes&kamikazes&info",
        "width=1&height=1&map=5000&info=" + std::string(5000, 'x'),
        "&&&&&&&&&&&&&&&&&&&&&&&&&&&&===&=&==",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // A malformed text is not a failed load: fields that cannot be used are replaced or
        // clamped, and the result is still true.
        ASSERT_TRUE(world->LoadLevel(text));
        EXPECT_GE(world->Columns, 1);
        EXPECT_LE(world->Columns, 255);
        EXPECT_GE(world->Rows, 1);
        EXPECT_LE(world->Rows, 255);
        ExpectFullGrid(*world);
        // At least one info line exists even when the text has no info field.
        EXPECT_FALSE(world->InfoLines.empty());
    }
}

TEST_F(LevelLoaderTest, LevelWithoutSoldiersKeepsNoSelection) {
    FillTable();
    ASSERT_TRUE(world->LoadLevel(BuiltinLevelTexts()[0]));
    // Level 1 is loaded first so that there is a selection that the next load has to drop.
    ASSERT_TRUE(g_interface.SelectedSoldier);
    ASSERT_TRUE(Load({"..E", "###"}));
    EXPECT_TRUE(world->Soldiers.empty());
    EXPECT_FALSE(g_interface.SelectedSoldier);
    EXPECT_EQ(g_interface.SelectedIndex, -1);
    EXPECT_EQ(At(0, 2)->GetKind(), CELL_EXIT);
    // Only the HUD buttons, no markers in the level.
    for (const auto& marker : g_interface.Markers) {
        const int id = marker->GetId();
        EXPECT_TRUE(IsHudButton(id)) << id;
    }
    // Nothing is asserted about these two calls; they have to get through with no soldier
    // selected.
    g_interface.UpdateHud();
    world->Draw(-16, -16);
}

TEST_F(LevelLoaderTest, TheCameraTargetCentresTheSelectedSoldierInTheField) {
    FillTable();
    // A soldier in the middle of a 40 x 30 level: nothing of the clamp comes into play. The target
    // is clamped with the size of the level before, so the level is loaded twice.
    std::vector<std::string> rows(30, std::string(40, '.'));
    rows[15][20] = '*';
    rows[16] = std::string(40, '#');
    const struct {
        const char* what;
        std::string text;
        int targetX, targetY;
    } cases[] = {
        {"the middle of a large level: box (631, 462) less half the field", LevelOf(rows), 631 - 240,
         462 - 207},
        {"Tunnels: clamped to the level's left and bottom edges", BuiltinLevelTexts()[34], -16, 273},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(world->LoadLevel(c.text)) << c.what;
        ASSERT_TRUE(world->LoadLevel(c.text)) << c.what;
        EXPECT_EQ(g_game.TargetX, c.targetX) << c.what;
        // The target is taken from the box's top left corner. Tunnels would give 87 - 240 = -153
        // and 558 - 207 = 351, which the clamp turns into -16 and 273.
        EXPECT_EQ(g_game.TargetY, c.targetY) << c.what;
        // A load sets where the camera is to go, not where it is: it stands at -16 even when the
        // target is 391.
        EXPECT_EQ(g_game.CameraX, -16) << c.what;
    }
}
