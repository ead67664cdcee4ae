// Listing the moves: the markers of the selected soldier, "next", the soldiers a click selects, and
// each tool's targets as the HUD offers them once its button has been clicked.
#include "tools/solver/actions.h"

#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/world.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The target marker that each tool button leads to.
int TargetOfButton(int id) {
    switch (id) {
    case HUD_SHOOT:
        return HUD_GUN_TARGET;
    case HUD_DIG:
        return HUD_PICKAXE_TARGET;
    case HUD_ROCKET:
        return HUD_ROCKET_TARGET;
    case HUD_BLOCK:
        return HUD_BLOCK_TARGET;
    default:
        return -1;
    }
}

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The tool the button chooses, its targets read from the markers the HUD builds in its mode, and
// the HUD built again as it was: the same markers a click on the button would give.
std::vector<std::string> TargetsInPlace(const ReplaySession& session, const Offer& button) {
    const int mode = g_interface.ToolMode;
    g_interface.ToolMode = ToolOfButton(button.id);
    g_interface.UpdateHud();
    std::vector<std::string> targets;
    for (const Offer& offer : session.Offers())
        if (offer.kind == OFFER_MARKER && offer.id == TargetOfButton(button.id))
            targets.push_back(DescribeOffer(offer));
    g_interface.ToolMode = mode;
    g_interface.UpdateHud();
    return targets;
}

// The lines that the function writes, one command a line, run in a copy of this process so that
// what it clicks leaves this state as it is.
std::vector<std::string> RunInCopy(ReplaySession& session, std::string (*lines)(ReplaySession& session)) {
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        const bool written = WriteAll(ends[1], lines(session));
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; pid > 0 && (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno != EINTR)
            break;
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    if (pid > 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    std::vector<std::string> commands;
    if (pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return commands;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        commands.push_back(text.substr(start, end - start));
    return commands;
}

// A soldier whose click would change nothing but the view: the one already selected.
bool IsSelectedAlready(int index) {
    const auto& squad = g_world->Soldiers;
    return index == g_interface.SelectedIndex && index >= 0 && index < static_cast<int>(squad.size()) &&
           squad[index]->IsSelected();
}

// Whether "next" gives what a click on a soldier gives: the soldier after the selected one (as the
// button counts, out and dead ones too) is the selected one itself, or one that a click on the field
// selects now.
bool NextIsASelect(const ReplaySession& session) {
    const int n = static_cast<int>(g_world->Soldiers.size());
    const int i = g_interface.SelectedIndex;
    const int next = i >= n - 1 || i < 0 ? 0 : i + 1;
    if (IsSelectedAlready(next))
        return true;
    int x, y;
    for (const Offer& offer : session.Offers())
        if (offer.kind == OFFER_SOLDIER && offer.id == next)
            return session.FindClickPoint(offer, x, y);
    return false;
}

// The moves once the mission panel is closed, as the first click of any command closes it.
std::string ActionsAfterPanel(ReplaySession& session) {
    if (!session.ClosePanel())
        return "";
    std::string lines;
    for (const std::string& action : ListActions(session))
        lines += action + "\n";
    return lines;
}

} // namespace

std::vector<std::string> ListActions(ReplaySession& session) {
    // What the HUD offers under the panel is not what it offers once the panel is gone.
    if (g_interface.ShowMissionInfo)
        return RunInCopy(session, ActionsAfterPanel);
    std::vector<std::string> actions;
    const auto add = [&](const std::string& command) {
        if (std::find(actions.begin(), actions.end(), command) == actions.end())
            actions.push_back(command);
    };
    for (const Offer& offer : session.Offers()) {
        switch (offer.kind) {
        case OFFER_SOLDIER:
            if (!IsSelectedAlready(offer.id))
                add(DescribeOffer(offer));
            break;
        case OFFER_BUTTON:
            if (offer.id == HUD_NEXT_SOLDIER && !NextIsASelect(session))
                add(DescribeOffer(offer));
            else if (TargetOfButton(offer.id) >= 0)
                for (const std::string& target : TargetsInPlace(session, offer))
                    add(target);
            break;
        case OFFER_MARKER:
            // The soldier's own marker in a tool mode only puts the tool away: no move of its own.
            if (offer.id != HUD_SELF)
                add(DescribeOffer(offer));
            break;
        }
    }
    return actions;
}
