// The solver's moves at a settled state: every offer of the HUD as the solution command a player
// would write for it, a tool button together with each target it leads to. Restart and the menu
// are never moves.
#pragma once

#include <string>
#include <vector>

#include "tools/replay/replay_session.h"

// The commands in the HUD's order. A tool's targets are those the HUD builds in its mode, the HUD
// built again as it was afterwards. Under the mission panel the moves are read in a forked copy of
// the process that closes it, so the state itself is left as it is; the process must have no other
// thread.
std::vector<std::string> ListActions(ReplaySession& session);
