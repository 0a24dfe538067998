#pragma once
// The engine's analytics: a custom event with a bare name. Events of every sink go to one local log,
// events.jsonl in the data folder, one JSON object a line:
//   {"sink": "engine", "name": ..., "time": ...}   (time: seconds of real time since start-up)
// No network. Other sinks (the analytics service) append through appendEvent.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Analytics {
void customEvent(std::string_view name);
}  // namespace Analytics

struct AnalyticsRecord {
    std::string sink;
    std::string name;
    std::optional<std::string> parameter;
    std::optional<std::string> value;
};
// Appends one line to the current engine's events.jsonl (nothing without a data folder) and tells
// the listener, if any (tests, the script runner's checks).
void appendAnalyticsEvent(const AnalyticsRecord& record);

}  // namespace engine
