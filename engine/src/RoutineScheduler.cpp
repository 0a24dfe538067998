#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Waits are measured against the clock of the scheduler that is running a routine: a routine only
// ever runs (and so only ever makes a wait) inside RoutineScheduler::step, which sets it for the step
// and puts back the one before, so an engine made and dropped inside another leaves the outer one's
// clock in place. The engine runs on one thread.
const Clock* g_clock = nullptr;
// Allows for the rounding of summed frame times: 120 frames of 1/60 s must satisfy a 2 s wait.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

namespace detail {
Wake makeWake(const WaitSeconds& w) {
    assert(g_clock && "a routine waited with no engine running");
    return {Wake::Kind::GameTime, g_clock->time() + w.seconds, g_clock->frameCount(), {}};
}
Wake makeWake(const WaitRealtime& w) {
    assert(g_clock && "a routine waited with no engine running");
    return {Wake::Kind::RealTime, g_clock->realtime() + w.seconds, g_clock->frameCount(), {}};
}
Wake makeWake(const NextFrame&) {
    assert(g_clock && "a routine waited with no engine running");
    return {Wake::Kind::Frame, 0.0, g_clock->frameCount(), {}};
}
Wake makeWake(WaitUntil&& w) {
    assert(g_clock && "a routine waited with no engine running");
    return {Wake::Kind::Condition, 0.0, g_clock->frameCount(), std::move(w.condition)};
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    failed = true;
    Log::error("a timed routine ended with an exception");
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) e.frame.destroy();
}

RoutineHandle RoutineScheduler::start(ObjectId owner, Routine routine) {
    if (!routine.valid()) return {};
    const RoutineHandle handle{nextId_++};
    entries_.push_back({handle, owner, routine.release(), false});
    step(entries_.size() - 1);
    return isRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::step(size_t index) {
    // Resuming may start routines (growing entries_), so never hold a reference across it.
    Routine::Handle frame = entries_[index].frame;
    const Clock* outer = g_clock;
    g_clock = &clock_;
    ++resumeDepth_;
    frame.resume();
    --resumeDepth_;
    g_clock = outer;
    Entry& e = entries_[index];
    if (frame.done() || e.stopped) e.stopped = true;
    if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (Entry& e : entries_)
        if (e.handle == handle) e.stopped = true;
    if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::stopAllOwnedBy(ObjectId owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.stopped = true;
    if (resumeDepth_ == 0) compact();
}

void RoutineScheduler::stopAll() {
    for (Entry& e : entries_) e.stopped = true;
    if (resumeDepth_ == 0) compact();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.handle == handle && !e.stopped; });
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::ready(const Wake& wake) const {
    if (clock_.frameCount() <= wake.afterFrame) return false;
    switch (wake.kind) {
        case Wake::Kind::Frame: return true;
        case Wake::Kind::GameTime: return clock_.time() + kTimeTolerance >= wake.until;
        case Wake::Kind::RealTime: return clock_.realtime() + kTimeTolerance >= wake.until;
        case Wake::Kind::Condition: return !wake.condition || wake.condition();
    }
    return false;
}

void RoutineScheduler::resumeReady() {
    ++resumeDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (!ready(entries_[i].frame.promise().wake)) continue;
        step(i);
    }
    --resumeDepth_;
    compact();
}

void RoutineScheduler::compact() {
    // A stopped routine's frame is destroyed here, outside any resume, so a routine may stop itself
    // (or deactivate its own object) safely.
    auto end = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (!e.stopped) return false;
        e.frame.destroy();
        return true;
    });
    entries_.erase(end, entries_.end());
}

}  // namespace engine
