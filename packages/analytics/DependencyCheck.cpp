#include "DependencyCheck.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/BackgroundWork.h"

namespace analytics {

namespace {
std::atomic<bool> appReady{false};
std::mutex checkMutex;
// Joined on replacement and at exit, so no check outlives the program's statics it uses.
struct CheckThread {
    std::thread thread;
    void join() {
        if (thread.joinable()) thread.join();
    }
    ~CheckThread() { join(); }
};
CheckThread& checkThread() {
    static CheckThread check;
    return check;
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
    auto check = [dir = std::move(dataDir), next = std::move(continuation)] {
        const DependencyStatus status = probe(dir);
        if (next) next(status);
    };
    // Without threads the check is one file opened for append: it completes before this returns.
    if constexpr (!engine::kHasThreads) {
        check();
        return;
    }
    std::lock_guard lock(checkMutex);
    CheckThread& current = checkThread();
    current.join();
    current.thread = std::thread(std::move(check));
}

void waitForDependencyCheck() {
    std::lock_guard lock(checkMutex);
    checkThread().join();
}

void readyDefaultApp() { appReady = true; }
bool defaultAppReady() { return appReady; }

}  // namespace analytics
