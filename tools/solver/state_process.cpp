// The state process's life: born by fork, plays its commands through the replay's solution player,
// reports the settled state, then lists moves and forks successors on request.
#include "tools/solver/state_process.h"

#include "tools/replay/solution.h"
#include "tools/solver/actions.h"
#include "tools/solver/channel.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Successors that have left are reaped while this process waits for its next message.
void ReapChildren() {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Plays the commands exactly as the replay plays a solution file of them.
SolutionResult PlayCommands(ReplaySession& session, const std::vector<std::string>& lines) {
    SolutionResult result;
    std::vector<SolutionCommand> commands;
    if (!ParseSolution("solver", Join(lines), commands, result.error))
        return result;
    return PlaySolution(session, "solver", commands);
}

std::string DescribeState(ReplaySession& session, int node, const SolutionResult& result) {
    char line[160];
    std::snprintf(line, sizeof line, "STATE %d %d %d %016" PRIx64 " %d", node,
                  static_cast<int>(result.outcome), session.GetTicks(), session.StateHash(),
                  session.IsSettled() ? 1 : 0);
    return result.error.empty() ? line : std::string(line) + " " + result.error;
}

[[noreturn]] void Serve(ReplaySession& session, const std::string& address, int node,
                        const std::vector<std::string>& commands) {
    Channel channel;
    if (!channel.Connect(address) || !channel.Send("BORN " + std::to_string(node)))
        ::_exit(1);
    const SolutionResult result = PlayCommands(session, commands);
    if (!channel.Send(DescribeState(session, node, result)))
        ::_exit(1);
    for (std::string message; channel.Receive(message);) {
        ReapChildren();
        if (message == "LIST") {
            if (!channel.Send("ACTIONS\n" + Join(ListActions(session))))
                break;
        } else if (message.rfind("FORK ", 0) == 0) {
            std::istringstream lines(message.substr(5));
            int child = -1;
            lines >> child;
            std::vector<std::string> next;
            for (std::string line; std::getline(lines, line);)
                if (!line.empty())
                    next.push_back(line);
            ForkStateProcess(session, address, child, next, {channel.GetFd()});
        } else {
            break;
        }
    }
    ::_exit(0);
}

} // namespace

bool ForkStateProcess(ReplaySession& session, const std::string& address, int node,
                      const std::vector<std::string>& commands, const std::vector<int>& closeInChild) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid > 0;
    // The copy speaks on a connection of its own, never on its parent's. It waits for its own
    // children, and a signal to stop ends it.
    for (int fd : closeInChild)
        ::close(fd);
    for (int signal : {SIGCHLD, SIGINT, SIGTERM})
        std::signal(signal, SIG_DFL);
    Serve(session, address, node, commands);
}
