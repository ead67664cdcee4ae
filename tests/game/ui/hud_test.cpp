// The HUD markers around the selected soldier, on small levels drawn as text pictures and loaded by
// the world's own loader. Positions are (row, column) of the marker's cell. The window is there
// because soldiers load their pictures.
#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

#include "engine/input_state.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/gl_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Marker = std::tuple<int, int, int>; // id, row, column

// One character per cell: . empty, # hard, s soft, L loose, X map value 10, E exit, P platform,
// a axe pick-up, ^ spikes, S soldier, * soldier selected at the start.
int MapValue(char c) {
    // A character without a case of its own becomes 0 like the dot, so a mistyped letter in a
    // picture loads as an empty cell instead of failing.
    switch (c) {
    case '#':
        return 1;
    case 's':
        return 2;
    case 'L':
        return 5;
    case 'X':
        return 10;
    case 'E':
        return 2500;
    case 'P':
        return 2501;
    case 'a':
        return 2502;
    case '^':
        return 2506;
    case 'S':
        return 5000;
    case '*':
        return 5001;
    default:
        return 0;
    }
}

// The width comes from the first row alone, so there must be a first row and the others must be as
// long: a shorter one would shift the cells after it. The rows {"S.", "##"} give width=2, height=2
// and map=5000,0,1,1.
std::string LevelText(const std::vector<std::string>& rows, int axes = 0, int bullets = 0) {
    std::string map;
    for (const std::string& row : rows) {
        for (char c : row) {
            // The text is empty only before the first number, so the comma goes between numbers
            // and never in front.
            map += (map.empty() ? "" : ",") + std::to_string(MapValue(c));
        }
    }
    return "width=" + std::to_string(rows[0].size()) + "&height=" + std::to_string(rows.size()) +
           "&map=" + map + "&axes=" + std::to_string(axes) + "&bullets=" + std::to_string(bullets) +
           "&rockets=0&blocks=0&pushes=0&kamikazes=0&info=test&moves=-1&name=Test";
}

// The tests load a level into the world, let g_interface rebuild its marker list and read that
// list back through the helpers below. The list is a snapshot: after changing the camera, the
// selection or a reserved cell, a test has to call UpdateHud again before it looks.
class HudTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        world = MakeTestWorld();
        // The loader needs a tile-picture table; pictures without sheets draw nothing.
        for (int i = 0; i < 132; ++i) {
            world->PictureTable.emplace_back(&world->TileGrid1, i);
        }
    }
    void TearDown() override { DestroyTestWorld(); }

    // The tool is set between the load and the update because the update picks the markers by it.
    // A failed load leaves only this function, not the calling test, which goes on with whatever
    // list is there.
    void Load(const std::vector<std::string>& rows, int tool = TOOL_MOVE, int axes = 0, int bullets = 0) {
        ASSERT_TRUE(world->LoadLevel(LevelText(rows, axes, bullets)));
        g_interface.ToolMode = tool;
        g_interface.UpdateHud();
    }

    // The markers in the level (not the buttons), in list order.
    std::vector<Marker> LevelMarkers() const {
        std::vector<Marker> markers;
        for (const auto& m : g_interface.Markers) {
            if (!IsHudButton(m->GetId())) {
                // Integer division turns pixels into cells and drops the remainder: a left edge of
                // 96 is column 3. A marker that is not aligned to its cell can land in the row
                // above, as the self marker does.
                markers.emplace_back(m->GetId(), m->GetTop() / 32, m->GetLeft() / 32);
            }
        }
        return markers;
    }
    // The ids keep the order of the list, and the tests compare them as a whole, so a button that
    // moves in the order fails as a missing one does.
    std::vector<int> Buttons() const {
        std::vector<int> ids;
        for (const auto& m : g_interface.Markers) {
            if (IsHudButton(m->GetId())) {
                ids.push_back(m->GetId());
            }
        }
        return ids;
    }
    // Searches the level markers only, so a button's id is never found here. Used where other
    // markers may stand beside the one in question.
    bool Has(int id, int row, int col) const {
        for (const Marker& m : LevelMarkers()) {
            if (m == Marker(id, row, col)) {
                return true;
            }
        }
        return false;
    }

    CWorld* world = nullptr;
};

TEST_F(HudTest, MovementMarkersFollowTheFloor) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<Marker> markers;
    };
    // The lists are compared whole and in order: a surplus marker fails too. From S at (1, 0) a
    // jump lands two columns over and one row up, at (0, 2), and a climb one column over and one
    // row up, at (0, 1). From row 0 a jump stays in row 0.
    const std::vector<Case> cases = {
        {"a walk to a wall three cells away",
         {".......", "S...#..", "#######"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 1, 1}, {HUD_WALK_RIGHT, 1, 2}, {HUD_WALK_RIGHT, 1, 3}}},
        {"a walk that ends on the first cell without floor",
         {".......", "S.....#", "###.###"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 1, 1}, {HUD_WALK_RIGHT, 1, 2}, {HUD_WALK_RIGHT, 1, 3}}},
        {"a walk that ends over spikes",
         {"......", "S....#", "##^###"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 1, 1}, {HUD_WALK_RIGHT, 1, 2}}},
        {"a loose block beside with room behind: a push, no walk",
         {".....", "SL...", "#####"},
         {{HUD_PUSH_RIGHT, 1, 1}, {HUD_CLIMB_RIGHT, 0, 1}}},
        {"a loose block beside against a wall: nothing but the climb",
         {".....", "SL#..", "#####"},
         {{HUD_CLIMB_RIGHT, 0, 1}}},
        {"a loose block beside against a soldier", {".....", "SLS..", "#####"}, {{HUD_CLIMB_RIGHT, 0, 1}}},
        {"a loose block two cells away: a walk, no push",
         {".....", "S.L..", "#####"},
         {{HUD_WALK_RIGHT, 1, 1}}},
        {"walks and jumps to both sides, climbs onto both columns",
         {".......", "#..S..#", "#######"},
         {{HUD_JUMP_RIGHT, 0, 5},
          {HUD_JUMP_LEFT, 0, 1},
          {HUD_WALK_RIGHT, 1, 4},
          {HUD_WALK_RIGHT, 1, 5},
          {HUD_WALK_LEFT, 1, 2},
          {HUD_WALK_LEFT, 1, 1}}},
        {"a climb on either side",
         {".....", ".#S#.", "#####"},
         {{HUD_CLIMB_RIGHT, 0, 3}, {HUD_CLIMB_LEFT, 0, 1}}},
        {"no climb with a ceiling above the soldier", {"..#..", ".#S#.", "#####"}, {}},
        {"a soldier walks over another soldier's head",
         {"....", "S...", "PS..", "####"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 1, 1}, {HUD_WALK_RIGHT, 1, 2}}},
        {"row 0: a jump only over a gap in row 1",
         {"S....", "#.###"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 0, 1}}},
        {"row 0: a jump over spikes in row 1",
         {"S....", "#^###"},
         {{HUD_JUMP_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 0, 1}}},
        {"row 0: no jump over a floor",
         {"S....", "#####"},
         {{HUD_WALK_RIGHT, 0, 1}, {HUD_WALK_RIGHT, 0, 2}, {HUD_WALK_RIGHT, 0, 3}, {HUD_WALK_RIGHT, 0, 4}}},
        {"row 0: no climb", {"S#...", "#####"}, {}},
        {"row 0 of a one-row level: one walk cell, no jump", {"S...."}, {{HUD_WALK_RIGHT, 0, 1}}},
        {"the bottom row: one walk cell on each side",
         {".....", ".....", "..S.."},
         {{HUD_JUMP_RIGHT, 1, 4}, {HUD_JUMP_LEFT, 1, 0}, {HUD_WALK_RIGHT, 2, 3}, {HUD_WALK_LEFT, 2, 1}}},
    };
    for (const Case& c : cases) {
        Load(c.rows);
        // The check does not end the loop, so the name is what tells which of the pictures failed.
        EXPECT_EQ(LevelMarkers(), c.markers) << c.what;
    }
}

TEST_F(HudTest, AReservedCellBehindABlockStopsThePush) {
    ASSERT_TRUE(world->LoadLevel(LevelText({".....", "SL...", "#####"})));
    // Row first, then column: the cell behind the block at (1, 1). The table above expects a push
    // on this same level, so the reservation alone makes the difference.
    world->ReservedBits[1][2] = true;
    g_interface.UpdateHud();
    EXPECT_FALSE(Has(HUD_PUSH_RIGHT, 1, 1));
}

TEST_F(HudTest, GunRaysTargetTheFirstCellThatGivesWayInSearchOrder) {
    Load({"#...#", ".a...", "a.S.s", ".....", "#####"}, TOOL_GUN);
    // Right, left (stopped by a pick-up), up (to the edge), down, then the diagonals; the up-left one
    // passes the pick-up at (1, 1).
    const std::vector<Marker> expected = {
        {HUD_GUN_TARGET, 2, 4}, {HUD_GUN_TARGET, 4, 2}, {HUD_GUN_TARGET, 0, 4}, {HUD_GUN_TARGET, 0, 0},
        {HUD_GUN_TARGET, 4, 4}, {HUD_GUN_TARGET, 4, 0}, {HUD_SELF, 2, 2},
    };
    // A copy, because the row of its last entry is adjusted below before the comparison.
    std::vector<Marker> markers = LevelMarkers();
    // The self marker is centred on the soldier, 4 pixels above its cell.
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(g_interface.Markers.back()->GetTop(), 2 * 32 - 4);
    // The top is 2 * 32 - 4 = 60, and 60 / 32 gives row 1. The exact pixel has just been checked,
    // so the soldier's row is put in to let the whole list be compared at once.
    std::get<1>(markers.back()) = 2;
    EXPECT_EQ(markers, expected);
}

TEST_F(HudTest, ADiagonalRayPassesACornerClosedOnOneSideOnly) {
    struct Case {
        std::vector<std::string> rows;
        bool target;
    };
    // The soldier is at (2, 2) and the soft target at (1, 1), so the corner is formed by (1, 2)
    // above and (2, 1) beside. Those cells can draw straight rays of their own, which is why only
    // the diagonal target is looked up.
    const std::vector<Case> cases = {
        {{"....", ".s#.", "..S."}, true},  // only the cell above is closed
        {{"....", ".s..", ".#S."}, true},  // only the cell beside is closed
        {{"....", ".s#.", ".#S."}, false}, // both: the corner stops the ray
    };
    for (const Case& c : cases) {
        Load(c.rows, TOOL_GUN);
        EXPECT_EQ(Has(HUD_GUN_TARGET, 1, 1), c.target) << c.rows[1] << "/" << c.rows[2];
    }
}

TEST_F(HudTest, RaysStopAtTheGridsEdge) {
    // Soldiers in the corners: every search that would leave the grid ends there.
    Load({"S..", "...", "..."}, TOOL_GUN);
    // In row 0 the self marker's top is -4, and division rounds towards zero, so it reads as row 0
    // without adjusting.
    EXPECT_EQ(LevelMarkers(), (std::vector<Marker>{{HUD_SELF, 0, 0}}));
    Load({"...", "...", "..S"}, TOOL_ROCKET);
    // One marker is the self marker alone. Only the count is checked, since in row 2 its position
    // would read as row 1.
    EXPECT_EQ(LevelMarkers().size(), 1u);
    Load({"S"}, TOOL_PICKAXE);
    EXPECT_EQ(LevelMarkers().size(), 1u);
}

TEST_F(HudTest, ToolTargetsBySpecies) {
    struct Case {
        const char* what;
        int tool;
        std::vector<std::string> rows;
        std::vector<Marker> markers; // without the self marker
    };
    // Some cells are there to be refused: the rocket's soldier has a soft cell right below him,
    // and the gun's has soft cells at (0, 2) and (2, 0) behind the spikes and the X. In the first
    // block case the left cell (1, 0) has nothing under it, so the target drops to (2, 0), while
    // (1, 2) has floor and stays.
    const std::vector<Case> cases = {
        {"the pickaxe reaches the four neighbours, not a pick-up",
         TOOL_PICKAXE,
         {".s.", "aS#", ".X."},
         {{HUD_PICKAXE_TARGET, 1, 2}, {HUD_PICKAXE_TARGET, 0, 1}}},
        {"the rocket flies right, left and up only",
         TOOL_ROCKET,
         {"..s..", "s.S.s", "..s.."},
         {{HUD_ROCKET_TARGET, 1, 4}, {HUD_ROCKET_TARGET, 1, 0}, {HUD_ROCKET_TARGET, 0, 2}}},
        {"a straight ray stops without a target at spikes and map value 10",
         TOOL_GUN,
         {"..s..", "..^..", "sXS.."},
         {}},
        {"a block goes one row lower over a gap",
         TOOL_BLOCK,
         {".....", ".S...", ".####"},
         {{HUD_BLOCK_TARGET, 2, 0}, {HUD_BLOCK_TARGET, 1, 2}}},
        {"no block into a solid cell", TOOL_BLOCK, {".....", "#S...", "#####"}, {{HUD_BLOCK_TARGET, 1, 2}}},
        {"in the bottom row blocks stay in the soldier's row",
         TOOL_BLOCK,
         {".....", ".S..."},
         {{HUD_BLOCK_TARGET, 1, 0}, {HUD_BLOCK_TARGET, 1, 2}}},
    };
    for (const Case& c : cases) {
        Load(c.rows, c.tool);
        std::vector<Marker> markers = LevelMarkers();
        // Reading or removing the last entry of an empty vector is undefined, so an empty list
        // ends the test here.
        ASSERT_FALSE(markers.empty()) << c.what;
        EXPECT_EQ(std::get<0>(markers.back()), HUD_SELF) << c.what;
        // With a tool in hand the self marker closes the list, and it is taken off so that the
        // cases name targets only.
        markers.pop_back();
        EXPECT_EQ(markers, c.markers) << c.what;
    }
}

TEST_F(HudTest, ButtonsDependOnCountsSizeAndSquad) {
    const std::vector<std::string> small = {".....", "S....", "#####"};
    Load(small);
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_RESTART, HUD_MENU}));

    Load({".....", "S..S.", "#####"});
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_RESTART, HUD_MENU, HUD_NEXT_SOLDIER}));

    // A single soldier again, but on a level fifteen columns wide: the width alone brings the
    // next-soldier button.
    Load({"...............", "S..............", "###############"});
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_RESTART, HUD_MENU, HUD_NEXT_SOLDIER}));

    // Counts come from the level; the gun mode survives a level without bullets.
    Load(small, TOOL_GUN, 2, 0);
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_DIG, HUD_RESTART, HUD_MENU}));
    // The self marker belongs to the tool modes and is absent when moving, so finding it last
    // shows that the gun is still in hand.
    EXPECT_EQ(std::get<0>(LevelMarkers().back()), HUD_SELF);

    // The slots on the screen, whatever the camera.
    Load(small, TOOL_MOVE, 1, 1);
    g_game.CameraX = 100;
    g_game.CameraY = 7;
    g_interface.UpdateHud();
    const int slotX[] = {8, 50, 302, 344};
    // The loop below indexes the four slots by a running count, so a fifth button would read past
    // the array.
    ASSERT_EQ(Buttons().size(), 4u);
    int k = 0;
    for (const auto& m : g_interface.Markers) {
        if (IsHudButton(m->GetId())) {
            EXPECT_EQ(m->GetScreenLeft(), slotX[k++]);
            EXPECT_EQ(m->GetScreenTop(), 383);
            EXPECT_EQ(m->GetWidth(), 32);
        }
    }
}

TEST_F(HudTest, MarkersCarryTheirOffsetFromTheSoldier) {
    Load({".......", "S...#..", "#######"});
    ASSERT_FALSE(g_interface.Markers.empty());
    const CImageBox& last = *g_interface.Markers.back();
    EXPECT_EQ(last.GetId(), HUD_WALK_RIGHT);
    // Offsets are counted in cells, not pixels: the last walk marker at (1, 3) is three columns
    // from the soldier at (1, 0) and in his row.
    EXPECT_EQ(last.GetOffsetX(), 3);
    EXPECT_EQ(last.GetOffsetY(), 0);
}

TEST_F(HudTest, AnUnselectedSoldierShowsOnlyTheButtons) {
    Load({".......", "S......", "#######"});
    // The interface still refers to the soldier; only his own flag is cleared, and that is enough
    // to hide the markers.
    g_interface.SelectedSoldier->SetSelected(false);
    g_interface.UpdateHud();
    EXPECT_TRUE(LevelMarkers().empty());
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_RESTART, HUD_MENU}));
}

TEST_F(HudTest, ALevelWithoutSoldiersShowsOnlyTheButtons) {
    // Loaded first so that a soldier is selected when the empty level arrives: the second load
    // must not leave markers around him.
    Load({".......", "S......", "#######"});
    Load({".......", ".......", "#######"});
    EXPECT_TRUE(LevelMarkers().empty());
    EXPECT_EQ(Buttons(), (std::vector<int>{HUD_RESTART, HUD_MENU}));
    g_interface.ToolMode = TOOL_GUN;
    // Called directly, without an update, to reach the ray search itself while no soldier is
    // selected.
    g_interface.AddRayTargets(HUD_GUN_TARGET, 100, 0);
    EXPECT_TRUE(LevelMarkers().empty());
}

TEST_F(HudTest, TheMarkerUnderThePointerIsOpaque) {
    Load({".......", "S......", "#######"});
    // Move the camera so that the walk marker at (1, 3) lies under the pointer, wherever it is.
    g_game.CameraX = 3 * 32 + 10 - KInputState::GetMouseX();
    g_game.CameraY = 1 * 32 + 10 - KInputState::GetMouseY();
    g_interface.UpdateHud();
    int opaque = 0;
    for (const auto& m : g_interface.Markers) {
        const bool under = m->GetId() == HUD_WALK_RIGHT && m->GetLeft() == 3 * 32;
        EXPECT_FLOAT_EQ(m->GetAlpha(), under ? 1.0f : 0.7f);
        opaque += under ? 1 : 0;
    }
    // Without this count the loop would also pass if no walk marker stood at that column.
    EXPECT_EQ(opaque, 1);
}

TEST_F(HudTest, SelectingChangesOnlyTheInterfacesReference) {
    Load({".......", "S.S....", "#######"});
    g_interface.SelectSoldier(1);
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(g_interface.SelectedSoldier, world->Soldiers[1]);
    // The soldier's own flag is separate from the interface's reference, and the markers depend on
    // it as well, so selecting through the interface alone does not bring them up.
    EXPECT_FALSE(world->Soldiers[1]->IsSelected());
    g_interface.SelectSoldier(5); // no such soldier: none stays selected
    EXPECT_EQ(g_interface.SelectedIndex, -1);
    EXPECT_FALSE(g_interface.SelectedSoldier);
}

} // namespace
