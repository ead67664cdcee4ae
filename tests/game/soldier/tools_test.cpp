// The soldier's tool actions, which wait for the effects, the exits and pick-ups on its way, the
// spike deaths, and the hand-over of the selection when a soldier dies or leaves.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/ui/interface.h"
#include "tests/game/soldier/squad_fixture.h"

using Tools = SquadTest;

TEST_F(Tools, AToolActionLastsTwentyTwoTicksAndAsLongAsEffectsLive) {
    const struct {
        const char* what;
        int action, dx, dy;
        int effectLife; // 0: none
        int ticks;
        int state; // facing the side of the target
    } cases[] = {
        {"shot to the right", SOLDIER_SHOOT, 3, 0, 0, 22, SOLDIER_IDLE_RIGHT},
        {"shot up and to the left", SOLDIER_SHOOT, -2, -2, 0, 22, SOLDIER_IDLE_LEFT},
        {"rocket up", SOLDIER_ROCKET, 0, -4, 0, 22, SOLDIER_IDLE_RIGHT},
        {"dig to the left", SOLDIER_DIG, -1, 0, 0, 22, SOLDIER_IDLE_LEFT},
        {"dig down and to the left", SOLDIER_DIG, -1, 1, 0, 22, SOLDIER_IDLE_LEFT},
        {"dig down, the cell still there", SOLDIER_DIG, 0, 1, 0, 22, SOLDIER_IDLE_RIGHT},
        {"an effect shorter than the action", SOLDIER_SHOOT, 1, 0, 10, 22, SOLDIER_IDLE_RIGHT},
        // The list empties in the effect's last tick; the soldier sees it empty in the next.
        {"an effect of 40 ticks", SOLDIER_ROCKET, 2, 0, 40, 41, SOLDIER_IDLE_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"..S..", "#####"});
        const auto soldier = Soldier();
        soldier->SetAction(c.action, c.dx, c.dy);
        if (c.effectLife > 0)
            world->AddEffect(std::make_unique<CTimedEffect>(c.effectLife));
        EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), c.ticks);
        EXPECT_EQ(soldier->GetState(), c.state);
    }
}

TEST_F(Tools, AToolAimedDownLetsTheSoldierFallWhenItsCellIsGone) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int state;
        int fallRows;
    } cases[] = {
        // The target was destroyed at the click; the soldier falls to the next floor, facing right.
        {"a floor two rows lower", {".S.", "...", "...", "###"}, SOLDIER_FALL_RIGHT, 2},
        {"a floor in the lowest row", {".S.", "...", "###"}, SOLDIER_FALL_RIGHT, 1},
        // Nothing carries the column: it stays in its tool state, free for a new action. The tool
        // search stops short of the lowest row's lower edge, so an empty cell there carries nothing.
        {"nothing below", {".S.", "...", "#.#"}, SOLDIER_DIG, 0},
        {"an empty cell of the lowest row below", {".S.", "#.#"}, SOLDIER_DIG, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        soldier->SetAction(SOLDIER_DIG, 0, 1);
        const int ticks =
            TicksUntil([&] { return soldier->GetState() != SOLDIER_DIG || !soldier->IsBusy(); });
        EXPECT_EQ(ticks, 22);
        EXPECT_EQ(soldier->GetState(), c.state);
        if (c.state == SOLDIER_FALL_RIGHT) {
            EXPECT_TRUE(soldier->IsBusy());
            EXPECT_EQ(soldier->GetDy(), c.fallRows);
        } else {
            Tick(10);
            EXPECT_EQ(soldier->GetState(), SOLDIER_DIG);
            soldier->SetAction(SOLDIER_WALK_LEFT, -1, 0);
            EXPECT_EQ(soldier->GetState(), SOLDIER_WALK_LEFT);
        }
    }
}

TEST_F(Tools, ToolActionsPlayTheirSounds) {
    if (!HasSounds())
        GTEST_SKIP() << "the build has no sound files";
    const struct {
        const char* what;
        int action;
        std::set<int> ticks;
        int slot;
    } cases[] = {
        {"shot", SOLDIER_SHOOT, {1}, SND_GUN},
        // Four chops, each started afresh.
        {"dig", SOLDIER_DIG, {1, 9, 13, 21}, SND_AXECHOP},
        {"rocket", SOLDIER_ROCKET, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({".S.", "###"});
        const auto soldier = Soldier();
        soldier->SetAction(c.action, 1, 0);
        std::set<int> ticks;
        for (int tick = 1; soldier->IsBusy(); ++tick) {
            const std::set<int> sounds = SoundsOfTick();
            if (!sounds.empty()) {
                EXPECT_EQ(sounds, std::set<int>{c.slot});
                ticks.insert(tick);
            }
        }
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST_F(Tools, AWalkTakesTheExitOnlyWhereItEnds) {
    const struct {
        const char* what;
        const char* row;
        int exitTicks; // -1: never
    } cases[] = {
        {"exit in the first cell", "SE...", -1},
        {"exit in the second cell", "S.E..", -1},
        {"exit in the third cell", "S..E.", 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({c.row, "#####"});
        const auto soldier = Soldier();
        soldier->SetAction(SOLDIER_WALK_RIGHT, 3, 0);
        EXPECT_EQ(TicksUntil([&] { return soldier->GetState() == SOLDIER_EXITING; }, 40), c.exitTicks);
    }
}

TEST_F(Tools, PickUpsAddAmmunitionFlashTheirButtonAndTurnIntoPlatforms) {
    const struct {
        const char* what;
        char pickup;
        bool glinting;
        int CInterface::*count;
        int* flash;
        int collection;
    } cases[] = {
        {"bullet", 'b', false, &CInterface::Bullets, &g_shootFlash, 4503},
        {"glinting bullet", 'b', true, &CInterface::Bullets, &g_shootFlash, 4503},
        {"axe", 'a', false, &CInterface::Axes, &g_digFlash, 4502},
        {"rocket", 'r', false, &CInterface::Rockets, &g_rocketFlash, 4504},
        {"glinting rocket", 'r', true, &CInterface::Rockets, &g_rocketFlash, 4504},
        {"block", 'k', false, &CInterface::Blocks, &g_blockFlash, 4505},
    };
    const bool sounds = HasSounds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string top = std::string("S.") + c.pickup + ".";
        Load({top.c_str(), "####"});
        g_digFlash = g_shootFlash = g_rocketFlash = g_blockFlash = 0;
        const int kind = Kind(0, 2);
        if (c.glinting)
            world->PutCellAnimFlags(0, 2, kind + 1000, FLAG_CARRIES);
        const auto soldier = Soldier();
        // The last cell of the walk: the idle checks of its last tick take it.
        soldier->SetAction(SOLDIER_WALK_RIGHT, 2, 0);
        Tick(23);
        EXPECT_EQ(g_interface.*c.count, 0);
        const std::set<int> heard = SoundsOfTick();
        EXPECT_EQ(g_interface.*c.count, 1);
        // Set to 65 by the pick-up, then counted down once by the frame of the same turn.
        EXPECT_EQ(*c.flash, 64);
        EXPECT_EQ(g_digFlash + g_shootFlash + g_rocketFlash + g_blockFlash, 64);
        EXPECT_EQ(Kind(0, 2), c.collection);
        if (sounds) {
            EXPECT_EQ(heard, std::set<int>{SND_AMMO});
        }
        // Nothing more to take while it stands there; the drawing ends the collection on its 46th
        // frame, the one drawn with the tick above among them.
        Tick(44);
        EXPECT_EQ(Kind(0, 2), c.collection);
        Tick();
        EXPECT_EQ(Kind(0, 2), CELL_PLATFORM);
        EXPECT_EQ(g_interface.*c.count, 1);
    }
}

TEST_F(Tools, AWalkCollectsEveryCellItReaches) {
    Load({"Sbarka", "######"});
    const auto soldier = Soldier();
    soldier->SetAction(SOLDIER_WALK_RIGHT, 5, 0);
    Tick(12);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(Kind(0, 2), CELL_PICKUP_AXE);
    Tick(48);
    EXPECT_EQ(g_interface.Bullets, 1);
    EXPECT_EQ(g_interface.Axes, 2);
    EXPECT_EQ(g_interface.Rockets, 1);
    EXPECT_EQ(g_interface.Blocks, 1);
    EXPECT_EQ(Kind(0, 5), 4502);
    // The second axe, taken in the last turn: 65, less that turn's frame.
    EXPECT_EQ(g_digFlash, 64);
}

TEST_F(Tools, SpikesKillAtOnceAtTheEndOfAFallOrOfAMove) {
    // A landing on spikes: dead in the tick the fall ends, with no dying action, and the level
    // end is asked in that tick (a squad of one: lost).
    Load({"S.", "..", "^#"});
    const auto faller = Soldier();
    EXPECT_EQ(TicksUntil([&] {
                  return faller->GetState() != SOLDIER_FALL_RIGHT && faller->GetState() != SOLDIER_IDLE_RIGHT;
              }),
              6);
    EXPECT_EQ(faller->GetState(), SOLDIER_DEAD);
    EXPECT_FALSE(faller->IsBusy());
    EXPECT_FALSE(faller->IsSelected());
    EXPECT_EQ(g_game.ModeAfterFade, MODE_MISSION_FAILED);

    // Passing over spikes in the middle of a walk is harmless; a walk that ends above them kills.
    // Three soldiers, so one death does not end the level.
    Load({"S...S.S", "#^#^###"});
    const auto walker = Soldier(0);
    walker->SetAction(SOLDIER_WALK_RIGHT, 2, 0);
    EXPECT_EQ(TicksUntil([&] { return !walker->IsBusy(); }), 24);
    EXPECT_EQ(walker->GetState(), SOLDIER_IDLE_RIGHT);
    walker->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    EXPECT_EQ(TicksUntil([&] { return walker->GetState() == SOLDIER_DEAD; }), 12);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    // Busy stays clear: it takes any action, and an effect that hits it kills it once more.
    EXPECT_FALSE(walker->IsBusy());
    Tick(5);
    EXPECT_EQ(walker->GetState(), SOLDIER_DEAD);
    walker->SetAction(SOLDIER_DYING, 1, 0);
    EXPECT_EQ(TicksUntil([&] { return walker->GetState() == SOLDIER_DEAD; }), 21);
    EXPECT_EQ(g_interface.SelectedIndex, 1);
}

TEST_F(Tools, TheSelectionGoesToTheFirstSoldierStillInTheLevel) {
    const struct {
        const char* what;
        const char* squad;                // A, B and C in squad order; "*" is selected
        std::initializer_list<int> dying; // in this order, each to the end
        int selected;                     // afterwards
        std::initializer_list<int> flagged;
    } cases[] = {
        // A is selected; B dying hands the selection to A again, A dying to B.
        {"B dies", "*.S.S.", {1}, 0, {0}},
        {"A dies", "*.S.S.", {0}, 1, {1}},
        // The soldier selected before keeps its flag when it was not the one that died.
        {"C is selected and A dies", "S.S.*.", {0}, 1, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({c.squad, "######"});
        for (int index : c.dying) {
            Soldier(index)->SetAction(SOLDIER_DYING, 1, 0);
            Tick(21);
        }
        EXPECT_EQ(g_interface.SelectedIndex, c.selected);
        EXPECT_EQ(g_interface.SelectedSoldier, Soldier(c.selected));
        std::set<int> flagged;
        for (int i = 0; i < 3; ++i)
            if (Soldier(i)->IsSelected())
                flagged.insert(i);
        EXPECT_EQ(flagged, std::set<int>(c.flagged));
    }
}

TEST_F(Tools, TheCameraCentresTheSoldierThatTakesOverTheSelection) {
    // Wide enough to scroll: A at column 0, B at column 14, C at column 20.
    std::string top(30, '.');
    top[0] = '*';
    top[14] = top[20] = 'S';
    Load({top.c_str(), std::string(30, '#').c_str()});
    Soldier(0)->SetAction(SOLDIER_DYING, 1, 0);
    Tick(21);
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    // B's box, 32 * 14 - 9 from the left, centred in the 480 pixels of the field.
    EXPECT_EQ(g_game.TargetX, 439 - 240);
    EXPECT_EQ(g_game.TargetY, -16); // as high as the camera goes
}

TEST_F(Tools, LeavingAndDyingKeepTheSoldierBusyForGood) {
    Load({"SE.S.S", "######"});
    const auto leaver = Soldier(0);
    leaver->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    Tick(38);
    EXPECT_EQ(leaver->GetState(), SOLDIER_OUT);
    EXPECT_TRUE(leaver->IsBusy());
    leaver->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    EXPECT_EQ(leaver->GetState(), SOLDIER_OUT);
    // Dying: dead on the 21st tick, and nothing starts it again.
    const auto dying = Soldier(1);
    dying->SetAction(SOLDIER_DYING, -1, 0);
    Tick(20);
    EXPECT_EQ(dying->GetState(), SOLDIER_DYING);
    Tick();
    EXPECT_EQ(dying->GetState(), SOLDIER_DEAD);
    EXPECT_TRUE(dying->IsBusy());
    dying->SetAction(SOLDIER_DYING, 1, 0);
    dying->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    EXPECT_EQ(dying->GetState(), SOLDIER_DEAD);
}
