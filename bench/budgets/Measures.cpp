/*
 * Gathers timing and memory figures for the running Linux process, from the C library and from
 * text under /proc. Start-up timing hangs on one environment variable: timeFromExec stores the
 * current steady-clock instant there and replaces the process with a fresh run of the same
 * program, where execInstant reads it back. Without the variable, execInstant falls back on an
 * estimate from the kernel's records. Anything a program does before timeFromExec is done again
 * after the exec, so the call belongs first. The memory functions take a new reading at each call
 * and keep no state.
 */
#include "Measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

namespace budgets {

double Samples::total() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }

double Samples::percentile(double fraction) const {
    if (values_.empty()) return 0.0;
    std::vector<double> sorted = values_;
    // Ranks count from 1: with 10 samples, 0.5 gives rank 5 and index 4, the fifth smallest, so an
    // even count yields the lower middle value and not an average. Fraction 0 would give rank 0
    // and is held to the smallest sample.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    const size_t index = std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

namespace {
constexpr const char* kExecEnvironment = "STUNTHAUL_BUDGETS_EXEC_NS";

double kernelAgeSeconds() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name in
    // field 2 may hold spaces, so count from its closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Skipping the parenthesis and the space after it makes the first word read field 3, which is
    // why the count starts at 3 and leaves field 22 in the string.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}
}  // namespace

std::chrono::steady_clock::time_point execInstant() {
    using Clock = std::chrono::steady_clock;
    // The steady clock's count carries over an exec on Linux, so nanoseconds written before it
    // still name the same instant here.
    if (const char* noted = std::getenv(kExecEnvironment))
        return Clock::time_point(std::chrono::nanoseconds(std::strtoll(noted, nullptr, 10)));
    // Static, so the estimate is made once and later calls measure from the same instant.
    static const Clock::time_point estimate =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kernelAgeSeconds()));
    return estimate;
}

std::string execInstantNote() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::string(kExecEnvironment) + "=" + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void timeFromExec(char** argv) {
    // The variable is already set in the re-executed program, which ends the cycle after one exec.
    if (std::getenv(kExecEnvironment)) return;
    std::string note = execInstantNote();
    // putenv keeps this very buffer, not a copy, so the string must live until the exec succeeds
    // or the variable is removed below.
    putenv(note.data());
    execv("/proc/self/exe", argv);
    unsetenv(kExecEnvironment);
}

double processAgeSeconds() { return secondsSince(execInstant()); }

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

HeapUse heapUse() {
    const struct mallinfo2 info = mallinfo2();
    constexpr double kMegabyte = 1024.0 * 1024.0;
    return {static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte, static_cast<double>(info.fordblks) / kMegabyte};
}

std::vector<ResidentArea> residentByMapping() {
    std::vector<ResidentArea> areas;
    const auto add = [&areas](const std::string& name, double kilobytes) {
        // A library is usually mapped in several pieces; their sizes add up in one row.
        for (ResidentArea& a : areas)
            if (a.name == name) return void(a.megabytes += kilobytes / 1024.0);
        areas.push_back({name, kilobytes / 1024.0});
    };
    std::ifstream smaps("/proc/self/smaps");
    std::string area = "anonymous";
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind("Rss:", 0) == 0) {
            add(area, std::stod(line.substr(4)));
            continue;
        }
        // A mapping's header: "start-end perms offset dev inode [path]"; its fields follow, each "Name: ...".
        const auto dash = line.find('-');
        // In a header the dash of the address range comes before any colon, while a field line has
        // its colon first or no dash at all.
        if (dash == std::string::npos || dash == 0 || line.find(':') < dash) continue;
        std::istringstream header(line);
        std::string range, perms, offset, device, inode, path;
        header >> range >> perms >> offset >> device >> inode;
        std::getline(header >> std::ws, path);
        if (path.empty() || path == "[heap]") area = "heap and anonymous";
        else if (path.rfind("[stack", 0) == 0) area = "stacks";
        else if (path[0] == '[') area = path;
        else area = std::filesystem::path(path).filename().string();
    }
    std::sort(areas.begin(), areas.end(), [](const ResidentArea& a, const ResidentArea& b) { return a.megabytes > b.megabytes; });
    return areas;
}

}  // namespace budgets
