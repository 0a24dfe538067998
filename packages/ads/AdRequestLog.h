#pragma once
// The record of every request made to the advertising service: kept in memory for checks and
// appended to ads.jsonl in the data folder, one JSON object a line:
//   {"op": "showInterstitial", "placement": 4, "time": 12.5}
// (placement null for requests without one; time: seconds of real time since start-up). An
// availability question adds the answer ("available": true); it and a request to show add what the
// service made of it ("outcome": "ready", "shown", "capped", "not-configured", "quiet", "nofill",
// "loading", "busy", "starting", "off"); the start and each consent update add the "consent" flag.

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
    std::string outcome;  // empty where the request has none
};

class AdRequestLog {
public:
    void record(std::string_view op, std::optional<int> placement = std::nullopt,
                std::optional<bool> answer = std::nullopt, std::optional<bool> consent = std::nullopt,
                std::string_view outcome = {});
    const std::vector<AdRequest>& requests() const { return requests_; }
    // How many requests of that operation were made.
    int count(std::string_view op) const;
    // How many requests of that operation had that outcome.
    int count(std::string_view op, std::string_view outcome) const;

private:
    std::vector<AdRequest> requests_;
};

}  // namespace ads
