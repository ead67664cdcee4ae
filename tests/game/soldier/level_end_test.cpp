// The end of a level for squads of one to four, played out: soldiers walk out through exits and
// die, and the level is won, lost and loaded afresh, or goes on. Also what is left of the tick in
// which a level ends or is loaded again.
#include <gtest/gtest.h>

#include <string>

#include <boost/weak_ptr.hpp>

#include "tests/game/soldier/squad_fixture.h"

using LevelEnd = SquadTest;

namespace {
enum Outcome { PLAYING, COMPLETE, FAILED };

const char* NameOf(Outcome outcome) {
    return outcome == COMPLETE ? "complete" : outcome == FAILED ? "failed" : "playing";
}
} // namespace

TEST_F(LevelEnd, OutcomesBySquadSize) {
    const struct {
        int squad, out, dead;
        Outcome outcome;
    } cases[] = {
        {1, 1, 0, COMPLETE}, {1, 0, 1, FAILED},

        {2, 2, 0, COMPLETE}, {2, 1, 0, PLAYING},  {2, 1, 1, FAILED},  {2, 0, 1, FAILED},

        {3, 2, 0, COMPLETE}, {3, 2, 1, COMPLETE}, {3, 1, 0, PLAYING}, {3, 1, 1, PLAYING},
        {3, 0, 1, PLAYING},  {3, 0, 2, FAILED},   {3, 1, 2, FAILED},

        {4, 3, 0, COMPLETE}, {4, 3, 1, COMPLETE}, {4, 2, 1, PLAYING}, {4, 2, 0, PLAYING},
        {4, 1, 2, PLAYING},  {4, 2, 2, FAILED},   {4, 0, 3, FAILED},  {4, 1, 3, FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.squad) + " soldiers, " + std::to_string(c.out) + " out, " +
                     std::to_string(c.dead) + " dead");
        // One soldier a column pair: those to leave stand beside an exit, the others on plain ground.
        std::string top, ground;
        for (int i = 0; i < c.squad; ++i) {
            top += i < c.out ? "SE" : "S.";
            ground += "##";
        }
        Load({top.c_str(), ground.c_str()});
        const std::string text = world->LevelText;
        for (int i = 0; i < c.out; ++i)
            Soldier(i)->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
        for (int i = c.out; i < c.out + c.dead; ++i)
            Soldier(i)->SetAction(SOLDIER_DYING, 1, 0);
        // Deaths come after 21 ticks, the last soldier out after 12 + 26.
        Tick(38);
        const Outcome outcome = g_game.Mode == MODE_MISSION_COMPLETE ? COMPLETE
                                : g_game.Mode == MODE_FADE_IN && g_game.ModeAfterFade == MODE_MISSION_FAILED
                                    ? FAILED
                                    : PLAYING;
        EXPECT_EQ(NameOf(outcome), NameOf(c.outcome));
        if (outcome == FAILED) {
            // Loaded afresh: the whole squad stands again.
            EXPECT_EQ(world->LevelText, text);
            for (size_t i = 0; i < world->Soldiers.size(); ++i)
                EXPECT_EQ(Soldier(i)->GetState(), SOLDIER_IDLE_RIGHT);
        }
        if (outcome == PLAYING) {
            EXPECT_EQ(g_game.Mode, MODE_PLAYING);
        }
    }
}

TEST_F(LevelEnd, TheLastSoldierOutWinsTwentySixTicksAfterItStartedLeaving) {
    Load({"SE.", "###"});
    const auto soldier = Soldier();
    soldier->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    // The walk ends on the exit in its 12th tick, and leaving starts in the same tick.
    Tick(12);
    EXPECT_EQ(soldier->GetState(), SOLDIER_EXITING);
    Tick(25);
    EXPECT_EQ(soldier->GetState(), SOLDIER_EXITING);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    Tick();
    EXPECT_EQ(soldier->GetState(), SOLDIER_OUT);
    EXPECT_TRUE(soldier->HasExited());
    EXPECT_FALSE(soldier->IsSelected());
    EXPECT_EQ(g_game.Mode, MODE_MISSION_COMPLETE);
    // The level stays as it is, and nothing of it moves from now on.
    Tick(5);
    EXPECT_EQ(Soldier(), soldier);
}

TEST_F(LevelEnd, ASoldierKilledAfterLeavingCountsAsOutAndDead) {
    // A squad of three: one out and killed, then a second out wins (out 2 > 1, dead 1 <= 2).
    Load({"SE.SE.S.", "########"});
    Soldier(0)->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    Tick(38);
    ASSERT_EQ(Soldier(0)->GetState(), SOLDIER_OUT);
    // An explosion at the exit still reaches it.
    Soldier(0)->SetAction(SOLDIER_DYING, 1, 0);
    EXPECT_EQ(Soldier(0)->GetState(), SOLDIER_DYING);
    Tick(21);
    EXPECT_EQ(Soldier(0)->GetState(), SOLDIER_DEAD);
    EXPECT_TRUE(Soldier(0)->HasExited());
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    Soldier(1)->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
    Tick(38);
    EXPECT_EQ(g_game.Mode, MODE_MISSION_COMPLETE);
}

TEST_F(LevelEnd, AWinIsNotOverturnedLaterInTheSameTick) {
    // Squad order: B, then A. A leaves first, and an explosion at its exit kills it after; its death
    // would end in the tick in which B gets out, but B's exit has won the level by then.
    Load({"SE.ES", "#####"});
    const auto b = Soldier(0);
    const auto a = Soldier(1);
    a->SetAction(SOLDIER_WALK_LEFT, -1, 0);
    Tick(21);
    b->SetAction(SOLDIER_WALK_RIGHT, 1, 0); // out 38 ticks later
    Tick(17);
    ASSERT_EQ(a->GetState(), SOLDIER_OUT);
    ASSERT_EQ(g_game.Mode, MODE_PLAYING);
    a->SetAction(SOLDIER_DYING, 1, 0); // dead 21 ticks later: the same tick
    Tick(20);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    Tick();
    EXPECT_EQ(b->GetState(), SOLDIER_OUT);
    EXPECT_EQ(g_game.Mode, MODE_MISSION_COMPLETE);
    EXPECT_EQ(a->GetState(), SOLDIER_DYING);
    EXPECT_EQ(Soldier(1), a);
}

TEST_F(LevelEnd, ASquadOfTwoWithOneOutAndOneDeadIsLoadedAfreshOnce) {
    // Each load rebuilds the HUD: the tick that loses the level rebuilds it as often with one soldier
    // out as with none.
    const auto buildsOfTheLosingTick = [&](bool oneOut) {
        Load({"SE.S", "####"});
        if (oneOut) {
            Soldier(0)->SetAction(SOLDIER_WALK_RIGHT, 1, 0);
            Tick(38);
            EXPECT_TRUE(Soldier(0)->HasExited());
        }
        Soldier(1)->SetAction(SOLDIER_DYING, 1, 0);
        Tick(20);
        EXPECT_EQ(g_game.Mode, MODE_PLAYING);
        const int before = g_interface.MarkerBuilds;
        Tick();
        EXPECT_EQ(g_game.ModeAfterFade, MODE_MISSION_FAILED);
        EXPECT_FALSE(Soldier(0)->HasExited());
        return g_interface.MarkerBuilds - before;
    };
    const int noneOut = buildsOfTheLosingTick(false);
    EXPECT_GT(noneOut, 0);
    EXPECT_EQ(buildsOfTheLosingTick(true), noneOut);
}

TEST_F(LevelEnd, ALostLevelLoadedAfreshGetsNoTickOfTheOldOne) {
    // The second soldier stands over a gap: in its fresh level it has not started to fall yet.
    Load({"S.S.", "##.#", "####"});
    // Only the tick holds the soldier whose update loads the level again; once the tick is over
    // nothing of the old squad is left.
    const boost::weak_ptr<CSoldier> first = Soldier(0);
    Soldier(0)->SetAction(SOLDIER_DYING, 1, 0);
    EXPECT_EQ(TicksUntil([&] { return first.expired(); }), 21);
    EXPECT_EQ(g_game.Mode, MODE_FADE_IN);
    EXPECT_EQ(g_game.ModeAfterFade, MODE_MISSION_FAILED);
    EXPECT_EQ(Soldier(1)->GetState(), SOLDIER_IDLE_RIGHT);
    EXPECT_FALSE(Soldier(1)->IsBusy());
}

TEST_F(LevelEnd, ALevelLoadedAgainByAFallEndsTheTickThere) {
    // The first soldier sinks below the lowest row; the second, over a gap in its fresh level, is
    // not updated in the tick of the reload.
    Load({"S..S", "#...", "...."});
    const boost::weak_ptr<CSoldier> first = Soldier(0);
    Soldier(0)->SetAction(SOLDIER_FALL_RIGHT, 0, 5);
    EXPECT_EQ(TicksUntil([&] { return first.expired(); }), 12);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
    EXPECT_EQ(Soldier(1)->GetState(), SOLDIER_IDLE_RIGHT);
    EXPECT_FALSE(Soldier(1)->IsBusy());
    // The next tick plays the fresh level.
    Tick();
    EXPECT_EQ(Soldier(1)->GetState(), SOLDIER_FALL_RIGHT);
}
