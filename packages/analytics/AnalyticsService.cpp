/*
 * Copies the three views into owned strings and passes them to the engine's event log under one
 * sink name.
 */
#include "AnalyticsService.h"

#include <string>

#include "engine/core/Analytics.h"

namespace analytics {

void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    engine::appendAnalyticsEvent(
        {"service", std::string(name), std::string(parameterName), std::string(parameterValue)});
}

}  // namespace analytics
