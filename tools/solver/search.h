// The solver's search: breadth first over the squad's moves at settled states, each state a forked
// process of the game (see state_process.h), states told apart by the replay's state hash.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/replay/replay_session.h"

struct SearchBudget {
    double seconds = 300;
    int states = 1000000;
    // Moves played side by side, each on a core of its own.
    int jobs = 8;
    // State processes kept at once; a state beyond them is played again from the start when its
    // turn comes, which costs time but no memory.
    int alive = 4000;
    // One line a finished depth on stderr.
    bool progress = true;
};

struct SearchResult {
    bool won = false;
    // Every state reachable by the moves has been searched, and none wins.
    bool exhausted = false;
    bool interrupted = false;          // by SIGINT or SIGTERM
    std::vector<std::string> solution; // the commands of the shortest win, in the replay's format
    int ticks = 0;                     // the ticks of the win as the search played it
    int states = 0;                    // different settled states reached, the start among them
    int moves = 0;                     // moves played
    int depth = 0;                     // the depth searched to the end, without a win
    int unplayable = 0;                // offered moves that the replay cannot click alone
    int faults = 0;                    // moves whose process was lost
    int replayed = 0;                  // states played again from the start for want of room
    double seconds = 0;
    std::string error; // why the search could not run; empty when it ran
};

// Searches from the session's state: a level started and settled, nothing clicked yet. The session's
// own process is left at that state. The process must have no other thread (see ThreadNames).
SearchResult SearchShortestWin(ReplaySession& session, const SearchBudget& budget);

// The names of this process's threads: a fork copies only the calling one.
std::vector<std::string> ThreadNames();
