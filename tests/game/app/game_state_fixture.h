// A test of the whole program in the test's own process: the game's state is as the program is
// loaded when the test begins, and again after it.
#pragma once

#include <gtest/gtest.h>

#include "game/app/game_state.h"

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};
