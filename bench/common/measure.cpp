// The clocks, the statistics and the /proc readers of the benchmarks.
#include "bench/common/measure.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <numeric>
#include <sstream>

namespace bench {
namespace {
// The seconds are widened to 64 bits before the multiplication, so the product cannot overflow
// where time_t is narrower: 3 s and 250 ns give 3000000250.
std::int64_t Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::string ProcFolder(int pid) {
    return pid == 0 ? std::string("/proc/self") : "/proc/" + std::to_string(pid);
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}
} // namespace

std::int64_t WallNs() {
    return Read(CLOCK_MONOTONIC);
}

std::int64_t ThreadCpuNs() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double Min(const std::vector<double>& samples) {
    return *std::min_element(samples.begin(), samples.end());
}

double Max(const std::vector<double>& samples) {
    return *std::max_element(samples.begin(), samples.end());
}

// Taken by value because sorting reorders the samples, and the caller's vector must keep its run
// order. For {4, 1, 3, 2}, n is 4 and the sorted elements 1 and 2 give (2 + 3) / 2 = 2.5.
double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

double Mean(const std::vector<double>& samples) {
    // The 0.0 makes the running sum a double; an integer 0 would drop the fraction at each
    // addition.
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

long ResidentKb(int pid) {
    std::ifstream in(ProcFolder(pid) + "/status");
    std::string line;
    // std::stol skips the blanks after the label and stops before the unit. A status without this
    // line ends in -1, just like one that cannot be opened.
    while (std::getline(in, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stol(line.substr(6));
    return -1;
}

std::vector<ThreadTime> ThreadTimes(int pid) {
    std::vector<ThreadTime> threads;
    const std::string tasks = ProcFolder(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return threads;
    while (const dirent* entry = readdir(folder)) {
        // Thread folders are named by their number, so this passes over "." and "..".
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        // The first number of schedstat is the time on a processor in nanoseconds.
        std::istringstream stat(FirstLine(task + "/schedstat"));
        ThreadTime thread;
        // A thread can end between the listing and this read; its line is then empty, the
        // extraction fails and the thread is left out.
        if (!(stat >> thread.cpuNs))
            continue;
        thread.tid = std::stoi(entry->d_name);
        thread.name = FirstLine(task + "/comm");
        threads.push_back(thread);
    }
    closedir(folder);
    // readdir promises no order.
    std::sort(threads.begin(), threads.end(),
              [](const ThreadTime& a, const ThreadTime& b) { return a.tid < b.tid; });
    return threads;
}
} // namespace bench
