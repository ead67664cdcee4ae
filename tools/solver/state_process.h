// The solver's state processes: each holds one settled state of the game, forked from the state
// before it, and answers the coordinator until it is told to go. A state is kept as the whole
// process, so that what comes next is exactly what the real game gives from it.
//
// The conversation, one packet a message over the coordinator's socket:
//   state -> "BORN NODE"                          at once after the fork
//   state -> "STATE NODE OUTCOME TICKS HASH SETTLED [error]"   once its commands are played
//   coord -> "LIST"        state -> "ACTIONS\ncommand\ncommand..."
//   coord -> "FORK NODE\ncommand\n..."            a new state process plays the commands from here
//   coord -> "QUIT"
// A process whose connection ends leaves too, so none outlives the coordinator.
#pragma once

#include <string>
#include <vector>

#include "tools/replay/replay_session.h"

// Forks a state process that plays the commands (solution lines) from the current state and
// reports to the coordinator at the address as the node; returns in the caller at once, false
// when the fork failed. The copy closes the caller's sockets given. The caller must have no other
// thread.
bool ForkStateProcess(ReplaySession& session, const std::string& address, int node,
                      const std::vector<std::string>& commands, const std::vector<int>& closeInChild);
