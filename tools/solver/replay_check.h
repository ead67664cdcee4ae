// The solver's win checked by the replay tool, a program of its own that draws every frame as the
// game does, while the search's copies of the game draw nothing.
#pragma once

#include <string>
#include <vector>

// Runs the replay beside this program on the level the arguments name (NUMBER or FILE LINE) with
// the solution text; its line ("won in N ticks", "failed at tick N" ...) or why it did not run
// goes to line. True only for a win.
bool ReplayWithTool(const std::vector<std::string>& levelArgs, const std::string& solution,
                    std::string& line);
