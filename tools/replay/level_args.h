// What the replay tools share about their command line: a level named by its number or by a line of
// a level file, and a home folder of their own so that the player's progress file is never touched.
#pragma once

#include <string>
#include <vector>

#include "tools/replay/replay_session.h"

// A whole positive number, or -1.
int ReadCount(const std::string& text);

// Starts the level the arguments name: NUMBER (a level of the store, counted from 1) or FILE LINE
// (a line of a level file, counted from 1). False with the reason when there is no such level or
// it cannot load.
bool StartNamedLevel(ReplaySession& session, const std::vector<std::string>& args, std::string& error);

// A temporary home folder, set as HOME and XDG_CONFIG_HOME for the world's progress file; removed
// with the object.
class OwnHome {
public:
    OwnHome();
    ~OwnHome();
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;
    bool Made() const { return !folder.empty(); }

private:
    std::string folder;
};
