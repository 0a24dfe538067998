/*
 * Builds each request twice from one clock reading: as a struct for the list in memory, and as a
 * JSON line for the file. Counting looks at the list alone, so it works without a data folder.
 */
#include "AdRequestLog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace ads {

void AdRequestLog::record(std::string_view op, std::optional<int> placement, std::optional<bool> answer,
                          std::optional<bool> consent, std::string_view outcome) {
    engine::Engine& engine = engine::Engine::current();
    AdRequest request{std::string(op), placement, engine.clock().realtime(), answer, consent, std::string(outcome)};
    nlohmann::ordered_json line = {{"op", request.op}};
    // Placement is written even when absent, as null, while the other optional fields are left
    // out. The ordered JSON type keeps the keys in the order they are added.
    line["placement"] = placement ? nlohmann::ordered_json(*placement) : nlohmann::ordered_json(nullptr);
    line["time"] = request.time;
    if (answer) line["available"] = *answer;
    if (!outcome.empty()) line["outcome"] = request.outcome;
    if (consent) line["consent"] = *consent;
    // Moved from last, because the line above still reads the request's fields.
    requests_.push_back(std::move(request));
    // Without a data folder the request is still kept in memory.
    if (engine.dataDir().empty()) return;
    // Opened per request: requests are rare, and each is on disk when the call returns.
    std::ofstream out(engine.dataDir() / "ads.jsonl", std::ios::app);
    if (out) out << line.dump() << '\n';
}

int AdRequestLog::count(std::string_view op) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [op](const AdRequest& r) { return r.op == op; }));
}

int AdRequestLog::count(std::string_view op, std::string_view outcome) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [op, outcome](const AdRequest& r) {
        return r.op == op && r.outcome == outcome;
    }));
}

}  // namespace ads
