/*
 * Collects the rows of a budget report and prints them as an aligned table on stdout. The checking
 * methods turn a value and its limit into text and a verdict and pass both to add, which stores
 * the row and echoes it to stderr. A row's verdict has three states: passed, failed, or none for
 * plain information. print and allPassed read the stored rows, so they cover only what was added
 * before the call.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>

namespace budgets {

namespace {
std::string figure(double value, const std::string& unit) {
    char buffer[64];
    // Fewer decimals as the value grows: 3.14159 prints as 3.142, 42.26 as 42.3 and 1234.5 without
    // decimals.
    std::snprintf(buffer, sizeof buffer, value < 10 ? "%.3f %s" : value < 1000 ? "%.1f %s" : "%.0f %s", value, unit.c_str());
    return buffer;
}
}  // namespace

void Report::add(const std::string& scene, const std::string& what, double value, const std::string& unit,
                 const std::string& budget, std::optional<bool> passed) {
    rows_.push_back({scene, what, figure(value, unit), budget, passed});
    // Each row as it comes, so a long run shows its progress.
    std::fprintf(stderr, "  measured: %s, %s: %s\n", scene.c_str(), what.c_str(), rows_.back().value.c_str());
}

void Report::atMost(const std::string& scene, const std::string& what, double value, double limit, const std::string& unit) {
    // The verdict compares the unrounded numbers, so 10.04 against a limit of 10 fails although
    // both print as 10.0.
    add(scene, what, value, unit, "<= " + figure(limit, unit), value <= limit);
}

void Report::atLeast(const std::string& scene, const std::string& what, double value, double limit, const std::string& unit) {
    add(scene, what, value, unit, ">= " + figure(limit, unit), value >= limit);
}

void Report::beyondFloor(const std::string& scene, const std::string& what, double value, double floor,
                         double allowance, const std::string& unit) {
    // With a floor of 40, an allowance of 15 and a value of 52, the row shows 12 as the game's
    // share and passes, since 52 is within 55.
    add(scene, what + " = floor " + figure(floor, unit) + " + the game's " + figure(value - floor, unit), value, unit,
        "<= floor + " + figure(allowance, unit), value <= floor + allowance);
}

void Report::info(const std::string& scene, const std::string& what, double value, const std::string& unit) {
    add(scene, what, value, unit, "", std::nullopt);
}

void Report::notMeasured(const std::string& scene, const std::string& what, const std::string& why) {
    // Stored as failed, so a missing measurement fails the whole report.
    rows_.push_back({scene, what, "not measured: " + why, "", false});
}

void Report::print() const {
    // The widths start at the lengths of the column titles and grow to the longest cell.
    size_t scene = 5, what = 4, value = 5, budget = 6;
    for (const Row& r : rows_) {
        scene = std::max(scene, r.scene.size());
        what = std::max(what, r.what.size());
        value = std::max(value, r.value.size());
        budget = std::max(budget, r.budget.size());
    }
    const auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                          const std::string& e) {
        std::printf("%-*s  %-*s  %*s  %-*s  %s\n", static_cast<int>(scene), a.c_str(), static_cast<int>(what), b.c_str(),
                    static_cast<int>(value), c.c_str(), static_cast<int>(budget), d.c_str(), e.c_str());
    };
    line("scene", "what", "value", "budget", "result");
    for (const Row& r : rows_) line(r.scene, r.what, r.value, r.budget, !r.passed ? "" : *r.passed ? "PASS" : "FAIL");
    std::printf("%s\n", allPassed() ? "every budget met" : "SOME BUDGETS FAILED");
    std::fflush(stdout);
}

bool Report::allPassed() const {
    // Rows without a verdict don't count, and an empty report passes.
    return std::none_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.passed && !*r.passed; });
}

}  // namespace budgets
