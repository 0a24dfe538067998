#pragma once
// The record of every request made to the advertising service: kept in memory for checks and
// appended to ads.jsonl in the data folder, one JSON object a line:
//   {"op": "showInterstitial", "placement": 4, "time": 12.5}
// (placement null for requests without one; time: seconds of real time since start-up). An
// availability question adds the answer ("available": true), the start adds its "consent" flag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

struct AdRequest {
    std::string op;
    std::optional<int> placement;
    double time = 0.0;
    std::optional<bool> answer;
    std::optional<bool> consent;
};

class AdRequestLog {
public:
    void record(std::string_view op, std::optional<int> placement = std::nullopt,
                std::optional<bool> answer = std::nullopt, std::optional<bool> consent = std::nullopt);
    const std::vector<AdRequest>& requests() const { return requests_; }
    // How many requests of that operation were made.
    int count(std::string_view op) const;

private:
    std::vector<AdRequest> requests_;
};

}  // namespace ads
