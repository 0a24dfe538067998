#pragma once
// The table the budget command prints: each figure beside its budget, PASS or FAIL.

#include <optional>
#include <string>
#include <vector>

namespace budgets {

class Report {
public:
    // A figure that must stay at or below `limit` (atMost) or at or above it.
    void atMost(const std::string& scene, const std::string& what, double value, double limit, const std::string& unit);
    void atLeast(const std::string& scene, const std::string& what, double value, double limit, const std::string& unit);
    // A figure of the game that holds the machine's floor (what a program doing next to nothing pays
    // here, the driver above all): within budget when it adds at most `allowance` to `floor`.
    void beyondFloor(const std::string& scene, const std::string& what, double value, double floor, double allowance,
                     const std::string& unit);
    // A figure shown for context, without a budget of its own.
    void info(const std::string& scene, const std::string& what, double value, const std::string& unit);
    // A budget that could not be measured counts as failed.
    void notMeasured(const std::string& scene, const std::string& what, const std::string& why);

    void print() const;
    bool allPassed() const;

private:
    struct Row {
        std::string scene, what, value, budget;
        std::optional<bool> passed;
    };
    void add(const std::string& scene, const std::string& what, double value, const std::string& unit,
             const std::string& budget, std::optional<bool> passed);
    std::vector<Row> rows_;
};

}  // namespace budgets
