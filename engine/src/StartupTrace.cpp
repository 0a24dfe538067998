#include "engine/core/StartupTrace.h"

#include <algorithm>
#include <mutex>

namespace engine::startup {

namespace {
// Marks may come from the audio device's opener as well as the main thread.
std::mutex& guard() {
    static std::mutex m;
    return m;
}
std::vector<Step>& all() {
    static std::vector<Step> s;
    return s;
}
bool has(const std::vector<Step>& s, std::string_view what) {
    return std::any_of(s.begin(), s.end(), [&](const Step& step) { return step.what == what; });
}
}  // namespace

void mark(std::string_view what) {
    const Instant now = std::chrono::steady_clock::now();
    std::lock_guard lock(guard());
    if (!has(all(), what)) all().push_back({std::string(what), now});
}

std::vector<Step> steps() {
    std::lock_guard lock(guard());
    return all();
}

}  // namespace engine::startup
