// The soldier's actions beside the real effects they come with: the debris of a shot or a blow, a
// rocket with its explosion, a pushed block, and the explosion that kills.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/effects/rocket.h"
#include "game/effects/sliding_block.h"
#include "game/ui/interface.h"
#include "tests/game/soldier/squad_fixture.h"

using WithEffects = SquadTest;

TEST_F(WithEffects, AToolActionEndsOnceTheEffectsItStartedAreGone) {
    const struct {
        const char* what;
        std::initializer_list<const char*> rows;
        int action, dx, dy;
        bool rocket;
    } cases[] = {
        {"a shot at soft ground", {"S.=.", "####"}, SOLDIER_SHOOT, 2, 0, false},
        {"a blow at soft ground", {"S=..", "####"}, SOLDIER_DIG, 1, 0, false},
        {"a rocket into a wall", {"S...#", "#####"}, SOLDIER_ROCKET, 4, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        const auto soldier = Soldier();
        // As the click does it: the action, then the cell destroyed or the rocket launched.
        soldier->SetAction(c.action, c.dx, c.dy);
        if (c.rocket) {
            auto rocket = std::make_unique<CRocket>();
            rocket->SetDirection(soldier->GetDirection());
            rocket->SetPosition(0, 0);
            world->AddEffect(std::move(rocket));
        } else {
            g_interface.DestroyCell(c.dy, c.dx);
        }
        int emptied = -1;
        int stood = -1;
        for (int tick = 1; tick <= 300 && stood < 0; ++tick) {
            Tick();
            if (emptied < 0 && world->Effects.empty())
                emptied = tick;
            if (!soldier->IsBusy())
                stood = tick;
        }
        ASSERT_GT(emptied, 0);
        // The list empties at the end of a tick's effect pass: the soldier sees it in the next.
        EXPECT_EQ(stood, std::max(22, emptied + 1));
        EXPECT_EQ(soldier->GetState(), SOLDIER_IDLE_RIGHT);
        EXPECT_EQ(Kind(0, c.dx), CELL_EMPTY);
    }
}

TEST_F(WithEffects, DiggingThroughTheFloorDropsTheSoldierToTheNextOne) {
    Load({".S.", "#=#", "#.#", "###"});
    const auto soldier = Soldier();
    soldier->SetAction(SOLDIER_DIG, 0, 1);
    g_interface.DestroyCell(1, 1);
    // The debris outlasts the blow: the fall starts in the tick after it has gone.
    EXPECT_GE(TicksUntil([&] { return world->Effects.empty(); }), 21);
    EXPECT_EQ(soldier->GetState(), SOLDIER_DIG);
    Tick();
    EXPECT_EQ(soldier->GetState(), SOLDIER_FALL_RIGHT);
    EXPECT_EQ(soldier->GetDy(), 2);
    EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), 10 + 12);
    EXPECT_EQ(soldier->GetRow(), 2);
}

TEST_F(WithEffects, APushFollowsTheBlockIntoTheCellItLeaves) {
    Load({"SL..", "####"});
    const auto soldier = Soldier();
    // As the click does it.
    soldier->SetAction(SOLDIER_PUSH_RIGHT, 1, 0);
    auto block = std::make_unique<CSlidingBlock>(SLIDE_RIGHT);
    block->SetPicture(GetCell(0, 1)->GetPicture());
    block->SetPosition(32, 0);
    world->AddEffect(std::move(block));
    world->ClearCell(0, 1);
    SetCellReserved(0, 1, true);
    EXPECT_EQ(TicksUntil([&] { return !soldier->IsBusy(); }), 12);
    EXPECT_EQ(soldier->GetColumn(), 1);
    Tick(10);
    EXPECT_EQ(Kind(0, 2), CELL_LOOSE);
    EXPECT_EQ(soldier->GetColumn(), 1);
}

TEST_F(WithEffects, AnExplosionKillsTheSoldiersInItsArea) {
    // The rocket launched against the wall beside the soldier explodes on the soldier's cell too.
    Load({"S#....S..S", "##########"});
    const auto soldier = Soldier();
    soldier->SetAction(SOLDIER_ROCKET, 1, 0);
    auto rocket = std::make_unique<CRocket>();
    rocket->SetDirection(DIR_RIGHT);
    rocket->SetPosition(0, 0);
    world->AddEffect(std::move(rocket));
    EXPECT_GT(TicksUntil([&] { return soldier->GetState() == SOLDIER_DYING; }), 0);
    EXPECT_EQ(TicksUntil([&] { return soldier->GetState() == SOLDIER_DEAD; }), 21);
    // The selection went on to the next soldier, and the level goes on with two of three.
    EXPECT_EQ(g_interface.SelectedIndex, 1);
    EXPECT_EQ(g_game.Mode, MODE_PLAYING);
}
