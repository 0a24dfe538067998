#pragma once
// The analytics service's dependency check: can it record events? It runs on a worker thread and
// hands its status to a continuation on that thread, so the continuation must not touch game state.
// Without threads (the web build) it runs, continuation included, before checkDependencies returns.
//
//     analytics::checkDependencies(dataDir, [](analytics::DependencyStatus status) {
//         if (status == analytics::DependencyStatus::Available) analytics::readyDefaultApp();
//         else engine::Log::error(...);   // the log is safe from any thread
//     });

#include <filesystem>
#include <functional>
#include <string_view>

namespace analytics {

enum class DependencyStatus : int {
    Available = 0,
    // The event log in the data folder cannot be appended to.
    EventLogUnwritable = 1,
};

std::string_view describe(DependencyStatus status);

// `dataDir` empty: events are kept in memory only, which needs nothing. A check started while
// another runs waits for that one first.
void checkDependencies(std::filesystem::path dataDir, std::function<void(DependencyStatus)> continuation);
// Blocks until the last check (and its continuation) has finished.
void waitForDependencyCheck();

// Readies the service's default app; safe from any thread.
void readyDefaultApp();
bool defaultAppReady();

}  // namespace analytics
