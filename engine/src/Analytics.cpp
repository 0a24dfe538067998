#include "engine/core/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void appendAnalyticsEvent(const AnalyticsRecord& record) {
    Engine& engine = Engine::current();
    nlohmann::ordered_json line = {{"sink", record.sink}, {"name", record.name}};
    if (record.parameter) line["parameter"] = *record.parameter;
    if (record.value) line["value"] = *record.value;
    line["time"] = engine.clock().realtime();
    engine.recordAnalyticsEvent(record);
    if (engine.dataDir().empty()) return;
    // Opened per event: events are rare (a few per level) and each must be on disk when sent.
    std::ofstream out(engine.dataDir() / "events.jsonl", std::ios::app);
    if (!out) return;
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

namespace Analytics {
void customEvent(std::string_view name) { appendAnalyticsEvent({"engine", std::string(name), {}, {}}); }
}  // namespace Analytics

}  // namespace engine
