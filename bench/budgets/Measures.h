#pragma once
// What the budget report measures with: samples of durations and their order statistics, the
// process's CPU time, its age and its peak resident memory.

#include <chrono>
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
// Seconds since the kernel started this process (10 ms resolution).
double processAgeSeconds();
// The most resident memory this process has held, in megabytes.
double peakResidentMegabytes();

}  // namespace budgets
