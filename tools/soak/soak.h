// The soak: random legal clicks on a level for a long time, through the replay session, with the
// game's state checked after every tick. What the player could click at that tick is chosen from
// at random (markers, tool buttons and their targets, soldiers, the next-soldier button, now and
// then the restart button); a won or lost level starts again.
#pragma once

#include <cstdint>
#include <string>

#include "tools/replay/replay_session.h"

struct SoakOptions {
    int ticks = 20000;
    // An effect list that has not emptied for this many ticks while nothing new was started is stuck.
    int stuckTicks = 10000;
    std::uint32_t seed = 1;
};

struct SoakFigures {
    int ticks = 0;
    int clicks = 0;
    int restarts = 0; // the restart button
    int wins = 0;
    int failures = 0;
    int longestEffects = 0; // the most ticks the effect list stood without emptying or growing
    double seconds = 0;
    // The first broken rule, with the tick it was found at; empty when none.
    std::string finding;
};

// The first soldier in play standing in a cell that closes against it (ground, a block, a boulder, an
// explosive), or sharing its cell with another in play; empty when there is none. A soldier standing
// on another is in the cell above it, so none of them share a cell.
std::string SquadFault();

// Soaks one level of the store (counted from 1) in an open session.
SoakFigures SoakLevel(ReplaySession& session, int level, const SoakOptions& options);
