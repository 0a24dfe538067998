#pragma once
// The analytics service: records an event with one named text parameter. It keeps everything local:
// each event is a line of events.jsonl in the data folder (sink "service"). No network.

#include <string_view>

namespace analytics {

void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);

}  // namespace analytics
