// Solutions: plain text, one command a line at the level of the player's intent, "#" to the end of a
// line a comment. The commands:
//   select N              click soldier N of the squad (counted from 1)
//   walk +N | walk -N     the walk marker N cells to the right or left
//   jump left|right       climb left|right       push left|right
//   shoot DX DY           the gun target at that cell offset (the gun is chosen first when needed)
//   dig DX DY | rocket DX DY | block DX DY       the same with the pickaxe, rocket and block tools
//   tool gun|pickaxe|rocket|block               the tool's button only
//   next | restart | menu the buttons of the bottom bar
//   key F6 | key Escape   a key let go
//   drag DX DY            press on empty space, move by (DX, DY) pixels with the button held, release
//   click X Y             a press and release at a client point (the screens outside play)
//   wait N                N ticks exactly
//   settle                ticks until the game stands still
// A click on the level first closes the mission panel, as the player's first click does. After
// each command but "wait" the replay settles, unless the command ends in "nowait": then the next
// command follows in the next tick, so that a player's quick hand can act while things are still
// moving (a rocket fired while a chain reaction burns and blocks fall).
#pragma once

#include <string>
#include <vector>

#include "tools/replay/replay_session.h"

struct SolutionCommand {
    int line = 0;
    std::string text;               // the command as written, without its comment
    std::vector<std::string> words; // the text split at blanks, without a closing "nowait"
    bool settle = true;             // false when the command ends in "nowait"
};

// Splits the text into commands and checks each one's words; false with a message that names the
// solution (name), the line and the fault.
bool ParseSolution(const std::string& name, const std::string& text, std::vector<SolutionCommand>& commands,
                   std::string& error);
bool ReadSolutionFile(const std::string& path, std::vector<SolutionCommand>& commands, std::string& error);

struct SolutionResult {
    Outcome outcome = OUTCOME_UNFINISHED;
    int ticks = 0;
    // A command that could not be played: its file and line and what was offered instead.
    std::string error;
};

// Plays the commands on a started level until the first win or failure or the last command.
SolutionResult PlaySolution(ReplaySession& session, const std::string& name,
                            const std::vector<SolutionCommand>& commands);

// "won in N ticks", "failed at tick N" or "unfinished after N ticks".
std::string DescribeResult(const SolutionResult& result);
