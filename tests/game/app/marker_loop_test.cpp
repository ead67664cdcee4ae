// Releases in play on markers, buttons and soldiers: the first-hit rule, the tool buttons, restart
// and menu in every mode, next soldier, the selection by click, markers rebuilt
// once a release changed anything, nothing done for a soldier out of play, and the release after
// the press that closed the mission panel.
#include "tests/game/ui/play_fixture.h"

#include <algorithm>

#include "game/app/game_messages.h"

namespace {

// Three soldiers on a floor 20 columns wide, the first selected.
const std::initializer_list<const char*> kSquad = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "..*...S...S........E", "####################",
};

class MarkerLoopTest : public PlayTest {};

TEST_F(MarkerLoopTest, OnASharedEdgeTheFirstMarkerInListOrderActs) {
    Load(kFloorLevel);
    // Walk markers +1 and +2 touch at the world x 128; the nearer one comes first in the list.
    const CImageBox& near = *Marker(HUD_WALK_RIGHT, 1, 0);
    const CImageBox& far = *Marker(HUD_WALK_RIGHT, 2, 0);
    ASSERT_EQ(near.GetRight(), far.GetLeft());
    session.Press(near.GetScreenRight(), CentreY(near));
    session.Release(near.GetScreenRight(), CentreY(near));
    session.Tick();
    EXPECT_EQ(Soldier().GetState(), SOLDIER_WALK_RIGHT);
    EXPECT_EQ(Soldier().GetDx(), 1);
}

TEST_F(MarkerLoopTest, MovementMarkersGiveTheirColumnOffsetAndNoRowOffset) {
    struct Case {
        int id;
        int state;
        int dx;
    };
    for (const Case& c :
         {Case{HUD_WALK_RIGHT, SOLDIER_WALK_RIGHT, 3}, Case{HUD_WALK_LEFT, SOLDIER_WALK_LEFT, -2},
          Case{HUD_JUMP_RIGHT, SOLDIER_JUMP_RIGHT, 2}, Case{HUD_JUMP_LEFT, SOLDIER_JUMP_LEFT, -2}}) {
        Load(kFloorLevel);
        const CImageBox* marker =
            c.id == HUD_WALK_RIGHT || c.id == HUD_WALK_LEFT ? Marker(c.id, c.dx, 0) : Marker(c.id);
        ASSERT_NE(marker, nullptr) << c.id;
        QueueClick(*marker);
        session.Deliver();
        EXPECT_EQ(Soldier().GetState(), c.state) << c.id;
        EXPECT_EQ(Soldier().GetDx(), c.dx) << c.id;
        EXPECT_EQ(Soldier().GetDy(), 0) << c.id;
    }
    Load({"..............", "..............", "..............", "..............", "..............",
          "..............", "..............", "..............", "..............", "..*#.........E",
          "##############"});
    ClickMarker(HUD_CLIMB_RIGHT);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_CLIMB_RIGHT);
    EXPECT_EQ(Soldier().GetDx(), 1);
    EXPECT_EQ(Soldier().GetDy(), 0);
}

TEST_F(MarkerLoopTest, ToolButtonsChooseATool) {
    Load(WithAmmo(LevelOf(kFloorLevel), 1, 1, 1, 1));
    const int buttons[] = {HUD_DIG, HUD_SHOOT, HUD_ROCKET, HUD_BLOCK};
    const int tools[] = {TOOL_PICKAXE, TOOL_GUN, TOOL_ROCKET, TOOL_BLOCK};
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            g_interface.ToolMode = tools[from];
            g_interface.UpdateHud();
            ClickMarker(buttons[to]);
            // Another tool's button switches; a tool's own button does nothing.
            EXPECT_EQ(g_interface.ToolMode, tools[to]) << from << " -> " << to;
        }
    }
    g_interface.ToolMode = TOOL_MOVE;
    g_interface.UpdateHud();
    ClickMarker(HUD_SHOOT);
    EXPECT_EQ(g_interface.ToolMode, TOOL_GUN);
}

// A use puts the tool away, so the marker after it on a shared edge is met in movement, where it
// ends the release: the markers are rebuilt all the same, and the used target is gone at once.
TEST_F(MarkerLoopTest, AToolUsedOnTheEdgeOfTheSelfMarkerRebuildsTheMarkers) {
    Load(WithAmmo(LevelOf({"..............", "..............", "..............", "..............",
                           "..............", "..............", "..............", "..............",
                           "..............", "..*=.........E", "##############"}),
                  2, 0, 0, 0));
    ClickMarker(HUD_DIG);
    const CImageBox* target = Marker(HUD_PICKAXE_TARGET, 1, 0);
    const CImageBox* self = Marker(HUD_SELF);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(self, nullptr);
    ASSERT_EQ(target->GetLeft(), self->GetRight());
    const int x = target->GetScreenLeft();
    const int y = (std::max(target->GetScreenTop(), self->GetScreenTop()) + self->GetScreenBottom()) / 2;
    ASSERT_TRUE(self->ContainsScreenPoint(x, y));
    const int builds = g_interface.MarkerBuilds;
    session.Press(x, y);
    session.Release(x, y);
    session.Deliver();
    EXPECT_EQ(Soldier().GetState(), SOLDIER_DIG);
    EXPECT_EQ(Kind(9, 3), CELL_EMPTY);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
    EXPECT_EQ(g_interface.MarkerBuilds, builds + 1);
    EXPECT_FALSE(Has(HUD_PICKAXE_TARGET));
    EXPECT_FALSE(Has(HUD_SELF));
}

TEST_F(MarkerLoopTest, RestartReloadsTheLevelOnlyInMovementOrUnderThePanel) {
    for (int tool : {TOOL_MOVE, TOOL_GUN, TOOL_PICKAXE, TOOL_BLOCK, TOOL_ROCKET}) {
        for (bool panel : {false, true}) {
            Load(WithAmmo(LevelOf(kFloorLevel), 1, 1, 1, 1));
            g_interface.ToolMode = tool;
            g_interface.UpdateHud();
            const CSoldier* before = &Soldier();
            g_interface.ShowMissionInfo = panel;
            ClickMarker(HUD_RESTART);
            const bool restarted = &Soldier() != before;
            EXPECT_EQ(restarted, tool == TOOL_MOVE || panel) << "tool " << tool << " panel " << panel;
            if (restarted) {
                EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
                EXPECT_EQ(g_game.ModeAfterFade, MODE_PLAYING);
                EXPECT_EQ(g_interface.ToolMode, tool) << "a restart keeps the tool";
            }
            EXPECT_FALSE(g_interface.ShowMissionInfo);
        }
    }
}

TEST_F(MarkerLoopTest, MenuSlidesTheInGameMenuIn) {
    Load(kFloorLevel);
    QueueClick(*Marker(HUD_MENU));
    session.Deliver();
    EXPECT_EQ(g_game.Mode, MODE_GAME_MENU_SLIDE_IN);
    EXPECT_EQ(g_interface.PanelY, 417);
}

TEST_F(MarkerLoopTest, AClickOnASoldierSelectsItAloneAndPutsTheToolAway) {
    Load(WithAmmo(LevelOf(kSquad), 0, 3, 0, 0));
    g_game.SetCamera(0, -16);
    g_interface.ToolMode = TOOL_GUN;
    g_interface.UpdateHud();
    QueueClick(Soldier(1).GetBox());
    session.Deliver();
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(g_interface.SelectedSoldier.get(), &Soldier(1));
    EXPECT_FALSE(Soldier(0).IsSelected());
    EXPECT_TRUE(Soldier(1).IsSelected());
    EXPECT_FALSE(Soldier(2).IsSelected());
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
    EXPECT_EQ(g_game.TargetX, std::max(Soldier(1).GetBox().GetLeft() - 240, -16));
    // The markers stand around the soldier just chosen.
    EXPECT_EQ(Marker(HUD_WALK_RIGHT, 1, 0)->GetLeft(), 7 * 32);
}

TEST_F(MarkerLoopTest, ASoldierUnderAUsedTargetIsSelectedByTheSameClick) {
    // The gun target up and to the right of the first soldier lies over the second one's head.
    Load(WithAmmo(LevelOf({"..............", "..............", "..............", "..............",
                           "..............", "..............", "..............", "..............",
                           "...=..........", "..*S.........E", "##############"}),
                  0, 2, 0, 0));
    g_interface.ToolMode = TOOL_GUN;
    g_interface.UpdateHud();
    const CImageBox* target = Marker(HUD_GUN_TARGET, 1, -1);
    ASSERT_NE(target, nullptr);
    const int x = 3 * 32 + 16 - g_game.CameraX;
    const int y = 8 * 32 + 26 - g_game.CameraY;
    ASSERT_TRUE(target->ContainsScreenPoint(x, y));
    ASSERT_TRUE(Soldier(1).GetBox().ContainsScreenPoint(x, y));
    session.Press(x, y);
    session.Release(x, y);
    session.Deliver();
    EXPECT_EQ(Kind(8, 3), CELL_EMPTY);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(Soldier(0).GetState(), SOLDIER_SHOOT);
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(g_interface.ToolMode, TOOL_MOVE);
}

TEST_F(MarkerLoopTest, ADeadSoldierCannotBeSelectedByClickButADyingOneCan) {
    Load(kSquad);
    Soldier(1).SetAction(SOLDIER_DEAD, 0, 0);
    Soldier(2).SetAction(SOLDIER_DYING, 1, 0);
    QueueClick(Soldier(1).GetBox());
    session.Deliver();
    EXPECT_EQ(g_interface.SelectedIndex, 0);
    QueueClick(Soldier(2).GetBox());
    session.Deliver();
    EXPECT_EQ(g_interface.SelectedIndex, 2);
}

TEST_F(MarkerLoopTest, NextSoldierGoesRoundTheSquadSkippingNobody) {
    Load(kSquad);
    Soldier(1).SetAction(SOLDIER_DEAD, 0, 0);
    for (int expected : {1, 2, 0, 1}) {
        ClickMarker(HUD_NEXT_SOLDIER);
        EXPECT_EQ(g_interface.SelectedIndex, expected);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Soldier(i).IsSelected(), i == expected);
    }
}

TEST_F(MarkerLoopTest, NextSoldierInASquadOfOneCentresTheSameSoldier) {
    Load({"....................", "....................", "....................", "....................",
          "....................", "....................", "....................", "....................",
          "....................", "............*......E", "####################"});
    g_game.SetCamera(-16, -16);
    ClickMarker(HUD_NEXT_SOLDIER);
    EXPECT_EQ(g_interface.SelectedIndex, 0);
    EXPECT_TRUE(Soldier().IsSelected());
    EXPECT_EQ(g_game.TargetX, Soldier().GetBox().GetLeft() - 240);
}

TEST_F(MarkerLoopTest, MarkersOfTheSoldierBeforeANextSoldierAreNotUsedByTheNewOne) {
    // The second soldier stands in the last column: the first one's walk +12 would take it past
    // the edge.
    Load({"..............", "..............", "..............", "..............", "..............",
          "..............", "..............", "..............", "..............", "*............S",
          "##############"});
    const CImageBox& far = *Marker(HUD_WALK_RIGHT, 12, 0);
    const int x = CentreX(far);
    const int y = CentreY(far);
    QueueClick(*Marker(HUD_NEXT_SOLDIER));
    session.Press(x, y);
    session.Release(x, y);
    session.Deliver();
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(Soldier(1).GetState(), SOLDIER_WALK_LEFT) << "the click took the new soldier's own marker";
    EXPECT_EQ(Soldier(1).GetDx(), -1);
    EXPECT_FALSE(Soldier(0).IsBusy());
}

TEST_F(MarkerLoopTest, ASoldierOutOfPlayGetsNoMarkersAndItsOldOnesDoNothing) {
    // Dead (as the spikes kill) or dying (as an effect kills) between the rebuild and the click.
    for (int state : {SOLDIER_DEAD, SOLDIER_DYING}) {
        SCOPED_TRACE(state);
        Load(WithAmmo(LevelOf({"..............", "..............", "..............", "..............",
                               "..............", "..............", "..............", "..............",
                               "..............", "..*=.....S...E", "##############"}),
                      0, 2, 0, 0));
        g_interface.ToolMode = TOOL_GUN;
        g_interface.UpdateHud();
        ASSERT_TRUE(Has(HUD_GUN_TARGET));
        const CImageBox& target = *Marker(HUD_GUN_TARGET, 1, 0);
        const int x = CentreX(target);
        const int y = CentreY(target);
        Soldier().SetAction(state, 1, 0);
        session.Press(x, y);
        session.Release(x, y);
        session.Deliver();
        EXPECT_EQ(Kind(9, 3), CELL_SOFT);
        EXPECT_EQ(g_interface.Bullets, 2);

        // Next soldier and back: it is selected again, but only the buttons are offered.
        g_interface.ToolMode = TOOL_MOVE;
        g_interface.UpdateHud();
        ClickMarker(HUD_NEXT_SOLDIER);
        ClickMarker(HUD_NEXT_SOLDIER);
        EXPECT_EQ(g_interface.SelectedIndex, 0);
        for (const auto& marker : g_interface.Markers)
            EXPECT_TRUE(IsHudButton(marker->GetId())) << "marker " << marker->GetId();
    }
}

TEST_F(MarkerLoopTest, ASoldierThatHasLeftCanBeSelectedButNotCommanded) {
    // Out of two: the level goes on, and the selection has passed to the other soldier.
    Load(WithAmmo(LevelOf({"..............", "..............", "..............", "..............",
                           "..............", "..............", "..............", "..............",
                           "..............", "..*E.=...S....", "##############"}),
                  0, 2, 0, 0));
    ClickMarker(HUD_WALK_RIGHT, 1, 0);
    session.Settle();
    ASSERT_TRUE(Soldier().HasExited());
    ASSERT_EQ(g_game.Mode, MODE_PLAYING);
    ASSERT_EQ(g_interface.SelectedIndex, 1);
    ClickMarker(HUD_NEXT_SOLDIER);
    ASSERT_EQ(g_interface.SelectedIndex, 0);
    // The gun can be taken up, but it offers no target from the exit, and a click where the soft
    // ground would be one does nothing.
    ClickMarker(HUD_SHOOT);
    EXPECT_EQ(g_interface.ToolMode, TOOL_GUN);
    for (const auto& marker : g_interface.Markers)
        EXPECT_TRUE(IsHudButton(marker->GetId())) << "marker " << marker->GetId();
    session.Click(5 * 32 + 16 - g_game.CameraX, 9 * 32 + 16 - g_game.CameraY);
    session.Settle();
    EXPECT_EQ(Kind(9, 5), CELL_SOFT);
    EXPECT_EQ(g_interface.Bullets, 2);
    EXPECT_EQ(Soldier().GetState(), SOLDIER_OUT);
}

TEST_F(MarkerLoopTest, ASoldierKilledBySpikesCanBeSelectedButNotCommanded) {
    Load({"..............", "..............", "..............", "..............", "..............",
          "..............", "..............", "..............", "..............", "*....S...S...E",
          "#^############"});
    ClickMarker(HUD_WALK_RIGHT, 1, 0);
    session.Settle();
    ASSERT_EQ(Soldier().GetState(), SOLDIER_DEAD);
    ASSERT_EQ(g_game.Mode, MODE_PLAYING) << "one dead of three goes on";
    // The selection went on to another soldier; "next soldier" comes round to the dead one.
    for (int i = 0; i < 3 && g_interface.SelectedIndex != 0; ++i)
        ClickMarker(HUD_NEXT_SOLDIER);
    ASSERT_EQ(g_interface.SelectedIndex, 0);
    for (const auto& marker : g_interface.Markers)
        EXPECT_TRUE(IsHudButton(marker->GetId())) << "marker " << marker->GetId();
    // Where its walk marker stood, a click does nothing.
    session.Click(2 * 32 + 16 - g_game.CameraX, 9 * 32 + 16 - g_game.CameraY);
    session.Settle();
    EXPECT_EQ(Soldier().GetState(), SOLDIER_DEAD);
    EXPECT_EQ(Soldier().GetColumn(), 1);
}

TEST_F(MarkerLoopTest, TheReleaseAfterThePressThatClosedThePanelOnlyRestartsOrOpensTheMenu) {
    Load(kFloorLevel);
    const CImageBox& walk = *Marker(HUD_WALK_RIGHT, 2, 0);
    g_interface.ShowMissionInfo = true;
    session.Press(CentreX(walk), CentreY(walk));
    session.Deliver();
    EXPECT_FALSE(g_interface.ShowMissionInfo);
    session.Release(CentreX(walk), CentreY(walk));
    session.Deliver();
    EXPECT_FALSE(Soldier().IsBusy()) << "the walk the player could not see";

    // The next click walks.
    QueueClick(walk);
    session.Deliver();
    EXPECT_EQ(Soldier().GetDx(), 2);

    // A release while the panel is still up (pressed before it came) acts only on the two buttons.
    Load(kFloorLevel);
    g_interface.ShowMissionInfo = true;
    session.Release(CentreX(*Marker(HUD_WALK_RIGHT, 2, 0)), CentreY(*Marker(HUD_WALK_RIGHT, 2, 0)));
    session.Deliver();
    EXPECT_FALSE(g_interface.ShowMissionInfo);
    EXPECT_FALSE(Soldier().IsBusy());
    g_interface.ShowMissionInfo = true;
    QueueClick(*Marker(HUD_MENU));
    session.Deliver();
    EXPECT_EQ(g_game.Mode, MODE_GAME_MENU_SLIDE_IN);
}

TEST_F(MarkerLoopTest, ALevelWithoutSoldiersTakesButtonClicks) {
    Load({"..............", "..............", "..............", "..............", "..............",
          "..............", "..............", "..............", "..............", ".............E",
          "##############"});
    session.Click(200, 200);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    ClickMarker(HUD_RESTART);
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
}

} // namespace
