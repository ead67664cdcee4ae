// Where things are on disk: the program's own file and the user's documents folder.
#pragma once

#include <string>

namespace platform {
// The full path of the running program; empty when it cannot be read.
std::string ExecutablePath();
// The XDG documents folder ($XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Documents), created when
// missing; empty when there is none or it cannot be made.
std::string DocumentsFolder();
} // namespace platform
