// Reading solutions and playing them: each command becomes the clicks, drags or keys a player would
// make, on the markers, buttons and soldiers the game offers at that moment.
#include "tools/replay/solution.h"

#include "game/app/game.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A whole number with an optional sign.
bool ReadInt(const std::string& text, int& value) {
    // The nine-character limit, sign included, keeps the value at most 999999999, which fits an
    // int, so atoi below cannot overflow.
    if (text.empty() || text.size() > 9)
        return false;
    size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
    // A lone "+" or "-" puts start at the end of the text and is refused; a sign further in, as in
    // "3-4", fails the digit search.
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos)
        return false;
    // Written only on success: a refused word leaves the caller's value as it was, and Play counts
    // on that.
    value = std::atoi(text.c_str());
    return true;
}

// A tool by its word: the button that chooses it, the tool mode and the id of its targets.
struct Tool {
    const char* word;
    // The argument of the "tool" command, where word is a verb of its own: "dig 1 0" chooses the
    // pickaxe if needed and clicks a target, "tool pickaxe" only clicks the button.
    const char* name;
    int button;
    int mode;
    int target;
};
constexpr Tool kTools[] = {
    {"shoot", "gun", HUD_SHOOT, TOOL_GUN, HUD_GUN_TARGET},
    {"dig", "pickaxe", HUD_DIG, TOOL_PICKAXE, HUD_PICKAXE_TARGET},
    {"rocket", "rocket", HUD_ROCKET, TOOL_ROCKET, HUD_ROCKET_TARGET},
    {"block", "block", HUD_BLOCK, TOOL_BLOCK, HUD_BLOCK_TARGET},
};

// Null doubles as the answer "not a tool verb", which CheckWords and Play both use to pick their
// branch.
const Tool* ToolOfWord(const std::string& word) {
    for (const Tool& tool : kTools)
        if (word == tool.word)
            return &tool;
    return nullptr;
}

const Tool* ToolOfName(const std::string& name) {
    for (const Tool& tool : kTools)
        if (name == tool.name)
            return &tool;
    return nullptr;
}

bool IsSide(const std::string& word) {
    return word == "left" || word == "right";
}

// Why the words make no command; empty when they make one.
std::string CheckWords(const std::vector<std::string>& words) {
    // Needs at least one word; ParseSolution skips blank and comment lines before it calls this.
    const std::string& verb = words[0];
    const size_t args = words.size() - 1;
    int a = 0, b = 0;
    if (verb == "select")
        return args == 1 && ReadInt(words[1], a) && a >= 1 ? "" : "select takes a soldier number from 1";
    // Zero is refused because Play takes the direction from the sign of the number.
    if (verb == "walk")
        return args == 1 && ReadInt(words[1], a) && a != 0 ? "" : "walk takes a number of cells, +N or -N";
    if (verb == "jump" || verb == "climb" || verb == "push")
        return args == 1 && IsSide(words[1]) ? "" : verb + " takes left or right";
    if (ToolOfWord(verb) || verb == "drag" || verb == "click")
        return args == 2 && ReadInt(words[1], a) && ReadInt(words[2], b) ? "" : verb + " takes two numbers";
    // Play dereferences ToolOfName without a test, so this check must keep refusing unknown names.
    if (verb == "tool")
        return args == 1 && ToolOfName(words[1]) ? "" : "tool takes gun, pickaxe, rocket or block";
    if (verb == "next" || verb == "restart" || verb == "menu" || verb == "settle")
        return args == 0 ? "" : verb + " takes nothing";
    if (verb == "key")
        return args == 1 && (words[1] == "F6" || words[1] == "Escape") ? "" : "key takes F6 or Escape";
    if (verb == "wait")
        return args == 1 && ReadInt(words[1], a) && a >= 0 ? "" : "wait takes a number of ticks";
    return "unknown command \"" + verb + "\"";
}

// Turns one command at a time into session calls. It keeps references to the session and the name,
// so both must outlive it; a temporary string as the name would dangle.
class Player {
public:
    Player(ReplaySession& session, const std::string& name) : session(session), name(name) {}

    // Plays one command; false with the error set when it cannot be played.
    bool Play(const SolutionCommand& command);

    // Set by Fail and not cleared by a later success, so it is meaningful only right after Play
    // returned false.
    std::string error;

private:
    bool ClickMarker(const SolutionCommand& command, int id, bool matchOffset, int dx, int dy);
    bool ClickSoldier(const SolutionCommand& command, int index);
    bool ClickTool(const SolutionCommand& command, const Tool& tool, int dx, int dy);
    bool Fail(const SolutionCommand& command, const std::string& what);
    std::string OfferedNow() const;

    ReplaySession& session;
    const std::string& name;
};

std::string Player::OfferedNow() const {
    std::string list;
    for (const Offer& offer : session.Offers())
        list += (list.empty() ? "" : ", ") + DescribeOffer(offer);
    return list.empty() ? "nothing" : list;
}

// Returns false in every case, so that callers can write "return Fail(...)" or "done ||
// Fail(...)".
bool Player::Fail(const SolutionCommand& command, const std::string& what) {
    error = name + ":" + std::to_string(command.line) + ": " + command.text + ": " + what;
    return false;
}

// Serves bar buttons as well as markers. Without matchOffset the first offer with the id is taken,
// whatever its cell offset; with it, dx and dy must both match exactly.
bool Player::ClickMarker(const SolutionCommand& command, int id, bool matchOffset, int dx, int dy) {
    // Comes before the offers are read, since closing the panel runs a tick and the list should
    // show the game after it.
    if (!session.ClosePanel())
        return Fail(command, "no empty point to close the mission panel");
    for (const Offer& offer : session.Offers()) {
        // Soldiers are left out because their id is a squad index, which could equal a HUD id.
        if (offer.kind == OFFER_SOLDIER || offer.id != id ||
            (matchOffset && (offer.dx != dx || offer.dy != dy)))
            continue;
        if (!session.ClickOffer(offer))
            return Fail(command, "offered but out of reach of the pointer on the field");
        return true;
    }
    return Fail(command, "not offered; offered: " + OfferedNow());
}

bool Player::ClickSoldier(const SolutionCommand& command, int index) {
    if (!session.ClosePanel())
        return Fail(command, "no empty point to close the mission panel");
    for (const Offer& offer : session.Offers())
        if (offer.kind == OFFER_SOLDIER && offer.id == index)
            return session.ClickOffer(offer) || Fail(command, "the soldier is out of reach of the pointer");
    return Fail(command, "not offered; offered: " + OfferedNow());
}

bool Player::ClickTool(const SolutionCommand& command, const Tool& tool, int dx, int dy) {
    // The tool's button first, unless the tool is in hand already.
    if (g_interface.ToolMode != tool.mode && !ClickMarker(command, tool.button, false, 0, 0))
        return false;
    // The offers are read afresh here, after the button's click has had its tick, so targets that
    // appear with the tool are found. Nothing settles between the two clicks.
    return ClickMarker(command, tool.target, true, dx, dy);
}

bool Player::Play(const SolutionCommand& command) {
    const std::vector<std::string>& w = command.words;
    const std::string& verb = w[0];
    int a = 0, b = 0;
    // The results are ignored on purpose: CheckWords has already vetted the numbers, and a word
    // such as "left" leaves 0, which its branch does not use.
    if (w.size() > 1)
        ReadInt(w[1], a);
    if (w.size() > 2)
        ReadInt(w[2], b);

    // Returns before the shared settle at the end, which would add ticks to the exact number asked
    // for.
    if (verb == "wait") {
        session.Wait(a);
        return true;
    }
    bool played = true;
    if (verb == "select") {
        // Solutions count soldiers from 1, offers from 0: "select 1" looks for index 0.
        played = ClickSoldier(command, a - 1);
    } else if (verb == "walk") {
        // The number gives both the marker's id and its offset: "walk -3" looks for HUD_WALK_LEFT
        // at (-3, 0).
        played = ClickMarker(command, a > 0 ? HUD_WALK_RIGHT : HUD_WALK_LEFT, true, a, 0);
    } else if (verb == "jump") {
        played = ClickMarker(command, w[1] == "left" ? HUD_JUMP_LEFT : HUD_JUMP_RIGHT, false, 0, 0);
    } else if (verb == "climb") {
        played = ClickMarker(command, w[1] == "left" ? HUD_CLIMB_LEFT : HUD_CLIMB_RIGHT, false, 0, 0);
    } else if (verb == "push") {
        played = ClickMarker(command, w[1] == "left" ? HUD_PUSH_LEFT : HUD_PUSH_RIGHT, false, 0, 0);
    } else if (const Tool* tool = ToolOfWord(verb)) {
        played = ClickTool(command, *tool, a, b);
    } else if (verb == "tool") {
        played = ClickMarker(command, ToolOfName(w[1])->button, false, 0, 0);
    } else if (verb == "next") {
        played = ClickMarker(command, HUD_NEXT_SOLDIER, false, 0, 0);
    } else if (verb == "restart") {
        played = ClickMarker(command, HUD_RESTART, false, 0, 0);
    } else if (verb == "menu") {
        played = ClickMarker(command, HUD_MENU, false, 0, 0);
    } else if (verb == "key") {
        session.KeyUp(w[1] == "F6" ? VK_F6 : VK_ESCAPE);
        // KeyUp only queues the message; this tick delivers it, so that even with "nowait" it does
        // not share a tick with the next command.
        session.Tick();
    } else if (verb == "drag") {
        played = session.Drag(a, b) || Fail(command, "no empty point on the field to drag from");
    } else if (verb == "click") {
        session.Click(a, b);
    }
    // "settle" has no branch above: it arrives here with played still true, and this call is all
    // its work. Reaching the session's tick cap is not treated as a failure.
    if (played && command.settle)
        session.Settle();
    return played;
}

} // namespace

bool ParseSolution(const std::string& name, const std::string& text, std::vector<SolutionCommand>& commands,
                   std::string& error) {
    commands.clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the numbers in messages match the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        SolutionCommand command;
        command.line = number;
        const std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        // Extraction skips all whitespace, including the carriage return that a file read in
        // binary mode keeps at a line's end.
        for (std::string word; words >> word;)
            command.words.push_back(word);
        if (command.words.empty())
            continue;
        // Joined before "nowait" is removed, so messages still show it: "walk  +3 nowait # go"
        // gives the text "walk +3 nowait" and the words "walk", "+3".
        for (const std::string& word : command.words)
            command.text += (command.text.empty() ? "" : " ") + word;
        // A "nowait" standing alone stays as the verb and is refused as unknown; removing it would
        // leave CheckWords no first word to read.
        if (command.words.size() > 1 && command.words.back() == "nowait") {
            command.words.pop_back();
            command.settle = false;
        }
        const std::string fault = CheckWords(command.words);
        if (!fault.empty()) {
            error = name + ":" + std::to_string(number) + ": " + fault;
            return false;
        }
        commands.push_back(command);
    }
    return true;
}

bool ReadSolutionFile(const std::string& path, std::vector<SolutionCommand>& commands, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the solution's name in messages. An empty file succeeds with no commands.
    return ParseSolution(path, text.str(), commands, error);
}

SolutionResult PlaySolution(ReplaySession& session, const std::string& name,
                            const std::vector<SolutionCommand>& commands) {
    SolutionResult result;
    Player player(session, name);
    // The level fades in first.
    session.Settle();
    for (const SolutionCommand& command : commands) {
        // Asked before each command, so whatever follows a win or failure is skipped without an
        // error.
        if (session.GetOutcome() != OUTCOME_UNFINISHED)
            break;
        if (!player.Play(command)) {
            result.error = player.error;
            break;
        }
    }
    // Filled in even after a command that could not be played, so the outcome alone does not tell
    // whether the solution ran through; error does.
    result.outcome = session.GetOutcome();
    result.ticks = session.GetTicks();
    return result;
}

std::string DescribeResult(const SolutionResult& result) {
    const std::string n = std::to_string(result.ticks);
    switch (result.outcome) {
    case OUTCOME_WON:
        return "won in " + n + " ticks";
    case OUTCOME_FAILED:
        return "failed at tick " + n;
    default:
        return "unfinished after " + n + " ticks";
    }
}
