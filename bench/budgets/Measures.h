#pragma once
// What the budget report measures with: samples of durations and their order statistics, the
// process's CPU time, its age and its peak resident memory.

#include <chrono>
#include <string>
#include <vector>

namespace budgets {

// Durations in seconds.
class Samples {
public:
    void add(double seconds) { values_.push_back(seconds); }
    bool empty() const { return values_.empty(); }
    size_t size() const { return values_.size(); }
    double total() const;
    // The value below which `fraction` of the samples lie (nearest rank), 0 when empty.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }

private:
    std::vector<double> values_;
};

// Wall time since `start`, in seconds.
double secondsSince(std::chrono::steady_clock::time_point start);
// CPU time of the whole process (every thread, user and system), in seconds.
double processCpuSeconds();
// The instant this program was executed: to the microsecond once `timeFromExec` has run, else from the
// kernel's start time of the process (10 ms resolution).
std::chrono::steady_clock::time_point execInstant();
// Executes this program again with the instant of that exec noted in its environment, so that the
// start-up is timed from a known exec; returns when it has been done already (or cannot be).
void timeFromExec(char** argv);
// "NAME=VALUE" for a program's environment that notes the instant now as its exec (for a program
// started at once, timed as this one is by `timeFromExec`).
std::string execInstantNote();
// Seconds since this program was executed.
double processAgeSeconds();
// The most resident memory this process has held, in megabytes.
double peakResidentMegabytes();

// What the process holds resident now, in megabytes, by what its pages are: each shared library's
// code and data (by file name), the heap and anonymous mappings, the stacks, shared memory.
struct ResidentArea {
    std::string name;
    double megabytes = 0.0;
};
std::vector<ResidentArea> residentByMapping();
// The heap's bytes handed out and those it holds free, in megabytes (part of "heap and anonymous").
struct HeapUse {
    double inUse = 0.0;
    double heldFree = 0.0;
};
HeapUse heapUse();

}  // namespace budgets
