// The coordinator of the search: it plays nothing itself. It keeps the tree of states, the hashes
// seen and the depth in hand, and hands the moves of each depth to the state processes, a few at a
// time, so that the cores are busy and no state is searched twice.
#include "tools/solver/search.h"

#include "tools/solver/channel.h"
#include "tools/solver/state_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void Stop(int) {
    g_stop = 1;
}

struct Node {
    int parent = -1;
    std::string command; // the move from the parent
    int depth = 0;
    std::uint64_t hash = 0;
    bool known = false;   // reported once: its hash stands
    bool listed = false;  // its moves are known
    bool counted = false; // its process counts among those kept
    int pending = 0;      // its moves not yet played to the end
    std::unique_ptr<Channel> channel;
};

// What a state process reports once its commands are played.
struct Report {
    int node = -1;
    int outcome = OUTCOME_UNFINISHED;
    int ticks = 0;
    std::uint64_t hash = 0;
    bool settled = false;
    std::string error;
};

bool ReadReport(const std::string& message, Report& report) {
    std::istringstream words(message);
    std::string word, hash;
    int settled = 0;
    if (!(words >> word >> report.node >> report.outcome >> report.ticks >> hash >> settled) ||
        word != "STATE")
        return false;
    report.hash = std::stoull(hash, nullptr, 16);
    report.settled = settled != 0;
    std::getline(words, report.error);
    if (!report.error.empty() && report.error[0] == ' ')
        report.error.erase(0, 1);
    return true;
}

class Coordinator {
public:
    Coordinator(ReplaySession& session, const SearchBudget& budget)
        : session(session), budget(budget), epoll(::epoll_create1(EPOLL_CLOEXEC)) {}
    ~Coordinator() {
        if (epoll >= 0)
            ::close(epoll);
    }
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;
    SearchResult Run();

private:
    enum Job { JOB_NONE, JOB_MOVE, JOB_REPLAY, JOB_LIST };

    bool StartRoot();
    bool Watch(int fd);
    void Dispatch();
    bool Wait();
    void OnMessage(Channel& from, const std::string& message);
    void OnClosed(int fd);
    void OnReport(const Report& report);
    void OnActions(int node, const std::string& message);
    void MoveDone(int node);
    void Retire(int node);
    void Drop(int node);
    Channel* ChannelOf(int fd);
    bool NextDepth();
    std::vector<std::string> PathTo(int node) const;
    double Elapsed() const;
    bool OverBudget() const;

    ReplaySession& session;
    const SearchBudget budget;
    SearchResult result;
    Channel listener;
    // Every connection is watched from the moment it is accepted; closing it ends the watch.
    int epoll = -1;
    std::vector<Node> nodes;
    // Connections not yet born, and the node each born connection speaks for.
    std::vector<std::unique_ptr<Channel>> newcomers;
    std::unordered_map<int, int> nodeOfFd;
    std::unordered_map<int, Job> jobOfNode; // what each node's process is doing for us now
    std::unordered_set<std::uint64_t> seen;
    std::vector<int> depthNodes, nextNodes; // the states of this depth and the next
    std::deque<int> toList;                 // this depth's states whose moves are still to be asked
    std::deque<std::pair<int, std::string>> moves;
    int running = 0;
    int alive = 0; // state processes kept, the start not counted
    int depth = 0; // of the states whose moves are played now
    int aliveCap = budget.alive;
    int winner = -1;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

double Coordinator::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Coordinator::OverBudget() const {
    return Elapsed() >= budget.seconds || result.states >= budget.states;
}

std::vector<std::string> Coordinator::PathTo(int node) const {
    std::vector<std::string> path;
    for (int n = node; n > 0; n = nodes[n].parent)
        path.insert(path.begin(), nodes[n].command);
    return path;
}

bool Coordinator::StartRoot() {
    if (!listener.Listen() || epoll < 0 || !Watch(listener.GetFd())) {
        result.error = "no socket for the state processes";
        return false;
    }
    nodes.emplace_back();
    // The start stays for the whole search: states that had no room are played again from it.
    if (!ForkStateProcess(session, listener.GetAddress(), 0, {}, {listener.GetFd(), epoll})) {
        result.error = "the first state process could not be forked";
        return false;
    }
    jobOfNode[0] = JOB_REPLAY;
    running = 1;
    while (!nodes[0].known && running > 0 && Elapsed() < budget.seconds && Wait()) {
    }
    if (!nodes[0].known) {
        result.error = "the first state process did not report";
        return false;
    }
    return true;
}

bool Coordinator::Watch(int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) == 0;
}

void Coordinator::Dispatch() {
    while (running < budget.jobs && winner < 0) {
        if (!moves.empty()) {
            const auto [parent, command] = moves.front();
            moves.pop_front();
            if (!nodes[parent].channel) {
                ++result.faults;
                MoveDone(parent);
                continue;
            }
            const int child = static_cast<int>(nodes.size());
            nodes.emplace_back();
            nodes[child].parent = parent;
            nodes[child].command = command;
            nodes[child].depth = nodes[parent].depth + 1;
            if (!nodes[parent].channel->Send("FORK " + std::to_string(child) + "\n" + command + "\n")) {
                ++result.faults;
                MoveDone(parent);
                continue;
            }
            jobOfNode[child] = JOB_MOVE;
        } else if (!toList.empty()) {
            const int node = toList.front();
            toList.pop_front();
            if (nodes[node].channel) {
                if (!nodes[node].channel->Send("LIST")) {
                    ++result.faults;
                    continue;
                }
                jobOfNode[node] = JOB_LIST;
            } else {
                // No process kept it: the start plays the whole way to it again.
                std::string text = "FORK " + std::to_string(node) + "\n";
                for (const std::string& command : PathTo(node))
                    text += command + "\n";
                if (!nodes[0].channel || !nodes[0].channel->Send(text)) {
                    ++result.faults;
                    continue;
                }
                ++result.replayed;
                jobOfNode[node] = JOB_REPLAY;
            }
        } else {
            return;
        }
        ++running;
    }
}

// One round of waiting for messages; false when nothing can come any more.
bool Coordinator::Wait() {
    epoll_event events[64];
    const int ready = ::epoll_wait(epoll, events, 64, 100);
    if (ready < 0)
        return errno == EINTR;
    bool connecting = false;
    std::vector<int> closed;
    for (int i = 0; i < ready; ++i) {
        const int fd = events[i].data.fd;
        if (fd == listener.GetFd()) {
            connecting = true;
            continue;
        }
        // A message before may have let this channel go: it is looked up afresh.
        Channel* channel = ChannelOf(fd);
        std::string message;
        if (!channel)
            continue;
        if ((events[i].events & EPOLLIN) && channel->Receive(message))
            OnMessage(*channel, message);
        else
            closed.push_back(fd);
    }
    for (int fd : closed)
        OnClosed(fd);
    // New connections last, so that no descriptor of this round is taken over before it is handled.
    if (connecting) {
        Channel accepted = listener.Accept();
        if (accepted.IsOpen() && Watch(accepted.GetFd()))
            newcomers.push_back(std::make_unique<Channel>(std::move(accepted)));
    }
    return true;
}

void Coordinator::OnMessage(Channel& from, const std::string& message) {
    if (message.rfind("BORN ", 0) == 0) {
        const int node = std::atoi(message.c_str() + 5);
        for (auto it = newcomers.begin(); it != newcomers.end(); ++it) {
            if (it->get() != &from)
                continue;
            if (node >= 0 && node < static_cast<int>(nodes.size()) && !nodes[node].channel) {
                nodeOfFd[from.GetFd()] = node;
                nodes[node].channel = std::move(*it);
            }
            newcomers.erase(it);
            return;
        }
        return;
    }
    const auto found = nodeOfFd.find(from.GetFd());
    if (found == nodeOfFd.end())
        return;
    Report report;
    if (message.rfind("ACTIONS", 0) == 0)
        OnActions(found->second, message);
    else if (ReadReport(message, report) && report.node == found->second)
        OnReport(report);
}

void Coordinator::OnClosed(int fd) {
    for (auto it = newcomers.begin(); it != newcomers.end(); ++it) {
        if ((*it)->GetFd() == fd) {
            newcomers.erase(it);
            return;
        }
    }
    const auto found = nodeOfFd.find(fd);
    if (found == nodeOfFd.end())
        return;
    const int node = found->second;
    const Job job = jobOfNode[node];
    Drop(node);
    if (job != JOB_NONE) {
        // Lost in the middle of its work: a fault, and never a state.
        --running;
        ++result.faults;
        if (job == JOB_MOVE)
            MoveDone(nodes[node].parent);
    }
}

Channel* Coordinator::ChannelOf(int fd) {
    if (fd == listener.GetFd())
        return &listener;
    for (const auto& newcomer : newcomers)
        if (newcomer->GetFd() == fd)
            return newcomer.get();
    const auto found = nodeOfFd.find(fd);
    return found == nodeOfFd.end() ? nullptr : nodes[found->second].channel.get();
}

// Lets the node's process go, if it has one.
void Coordinator::Drop(int node) {
    Node& n = nodes[node];
    jobOfNode.erase(node);
    if (!n.channel)
        return;
    n.channel->Send("QUIT");
    nodeOfFd.erase(n.channel->GetFd());
    n.channel.reset();
    if (n.counted)
        --alive;
    n.counted = false;
}

void Coordinator::OnReport(const Report& report) {
    Node& node = nodes[report.node];
    const Job job = jobOfNode[report.node];
    jobOfNode[report.node] = JOB_NONE;
    --running;
    if (job == JOB_REPLAY) {
        if (report.node == 0) {
            node.hash = report.hash;
            node.known = true;
            seen.insert(report.hash);
            result.states = 1;
            depthNodes = {0};
            return;
        }
        // Played again from the start, it must be the state it was.
        if (report.hash != node.hash || !report.error.empty()) {
            std::fprintf(stderr, "solver: a state played again from the start came out different\n");
            ++result.faults;
            Drop(report.node);
            return;
        }
        ++alive;
        node.counted = true;
        toList.push_front(report.node);
        return;
    }
    ++result.moves;
    const int parent = node.parent;
    node.hash = report.hash;
    node.known = true;
    bool keep = false;
    if (!report.error.empty()) {
        // Offered, but the replay finds no point that clicks it alone (a target under a soldier).
        ++result.unplayable;
    } else if (report.outcome == OUTCOME_WON) {
        winner = report.node;
        result.ticks = report.ticks;
        keep = true;
    } else if (seen.insert(report.hash).second) {
        ++result.states;
        if (report.outcome == OUTCOME_UNFINISHED) {
            nextNodes.push_back(report.node);
            keep = alive < aliveCap;
            if (keep)
                ++alive;
            node.counted = keep;
        }
    }
    if (!keep)
        Drop(report.node);
    MoveDone(parent);
}

void Coordinator::OnActions(int node, const std::string& message) {
    jobOfNode[node] = JOB_NONE;
    --running;
    Node& n = nodes[node];
    n.listed = true;
    std::istringstream lines(message);
    std::string line;
    std::getline(lines, line); // the word ACTIONS
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        moves.emplace_back(node, line);
        ++n.pending;
    }
    if (n.pending == 0)
        Retire(node);
}

void Coordinator::MoveDone(int node) {
    if (--nodes[node].pending == 0 && nodes[node].listed)
        Retire(node);
}

// A state whose moves have all been played is needed no more; the start stays.
void Coordinator::Retire(int node) {
    if (node != 0)
        Drop(node);
}

bool Coordinator::NextDepth() {
    // Every move from this depth played, and none won.
    result.depth = depth + 1;
    if (budget.progress)
        std::fprintf(stderr, "solver: depth %d done: %d states, %d moves played, %.1f s\n", result.depth,
                     result.states, result.moves, Elapsed());
    if (nextNodes.empty())
        return false;
    ++depth;
    depthNodes.swap(nextNodes);
    nextNodes.clear();
    toList.assign(depthNodes.begin(), depthNodes.end());
    return true;
}

SearchResult Coordinator::Run() {
    // States that leave are reaped at once; orphans come to this process to be reaped.
    std::signal(SIGCHLD, SIG_IGN);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // The state processes die of it by default; this one stops and says how far it came.
    g_stop = 0;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // One connection a kept state: as many as the descriptors allow, a few spare.
    rlimit files;
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
        const long spare = static_cast<long>(files.rlim_cur) - 64 - 2 * budget.jobs;
        aliveCap = static_cast<int>(std::max(0L, std::min<long>(budget.alive, spare)));
    }
    if (StartRoot()) {
        toList.assign(depthNodes.begin(), depthNodes.end());
        while (winner < 0 && !OverBudget() && !g_stop) {
            Dispatch();
            if (running == 0 && moves.empty() && toList.empty()) {
                if (!NextDepth()) {
                    result.exhausted = true;
                    break;
                }
                continue;
            }
            if (!Wait())
                break;
        }
    }
    if (winner >= 0) {
        result.won = true;
        result.solution = PathTo(winner);
        result.depth = nodes[winner].depth;
    }
    // Every state process sees its connection end and leaves.
    nodes.clear();
    newcomers.clear();
    listener.Close();
    std::signal(SIGCHLD, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    result.interrupted = g_stop != 0;
    result.seconds = Elapsed();
    return result;
}

} // namespace

SearchResult SearchShortestWin(ReplaySession& session, const SearchBudget& budget) {
    const std::vector<std::string> threads = ThreadNames();
    if (threads.size() != 1) {
        SearchResult result;
        result.error = "the game runs " + std::to_string(threads.size()) + " threads (";
        for (size_t i = 0; i < threads.size(); ++i)
            result.error += (i ? ", " : "") + threads[i];
        result.error += "), and a fork copies only one";
        return result;
    }
    Coordinator coordinator(session, budget);
    return coordinator.Run();
}

std::vector<std::string> ThreadNames() {
    std::vector<std::string> names;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return names;
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::string name;
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::getline(comm, name);
        names.push_back(name);
    }
    ::closedir(tasks);
    return names;
}
