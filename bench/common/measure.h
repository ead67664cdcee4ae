// What the benchmarks measure with: the clocks, order statistics over repeated runs, and what the
// kernel keeps on a process (its resident set, the CPU time of each of its threads).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// The monotonic clock and the calling thread's CPU time, in nanoseconds.
std::int64_t WallNs();
std::int64_t ThreadCpuNs();

// Of a non-empty set of samples; the median of an even count is the mean of the middle two.
double Min(const std::vector<double>& samples);
double Median(std::vector<double> samples);
double Max(const std::vector<double>& samples);
double Mean(const std::vector<double>& samples);

// The resident set of a process in kilobytes (0 for the calling process); -1 when it has ended.
long ResidentKb(int pid = 0);

struct ThreadTime {
    int tid = 0;
    std::string name;
    std::int64_t cpuNs = 0; // time spent running since the thread started
};
// Every thread of a process (0 for the calling process) with its CPU time so far.
std::vector<ThreadTime> ThreadTimes(int pid = 0);
} // namespace bench
