#include "DependencyCheck.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace analytics {

namespace {
std::atomic<bool> appReady{false};
std::mutex checkMutex;
// Joined on replacement and at exit, so no check outlives the program's statics it uses.
std::jthread& checkThread() {
    static std::jthread thread;
    return thread;
}

DependencyStatus probe(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return DependencyStatus::Available;
    // Opening for append creates nothing new when it exists, and the file is what events need.
    std::ofstream out(dataDir / "events.jsonl", std::ios::app);
    return out ? DependencyStatus::Available : DependencyStatus::EventLogUnwritable;
}
}  // namespace

std::string_view describe(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::EventLogUnwritable: return "event log not writable";
    }
    return "unknown";
}

void checkDependencies(std::filesystem::path dataDir, std::function<void(DependencyStatus)> continuation) {
    std::lock_guard lock(checkMutex);
    std::jthread& thread = checkThread();
    if (thread.joinable()) thread.join();
    thread = std::jthread([dir = std::move(dataDir), next = std::move(continuation)] {
        const DependencyStatus status = probe(dir);
        if (next) next(status);
    });
}

void waitForDependencyCheck() {
    std::lock_guard lock(checkMutex);
    std::jthread& thread = checkThread();
    if (thread.joinable()) thread.join();
}

void readyDefaultApp() { appReady = true; }
bool defaultAppReady() { return appReady; }

}  // namespace analytics
