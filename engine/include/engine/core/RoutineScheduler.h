#pragma once
// Owns every running routine and resumes those whose wait is over, once per frame after the update
// phase. Routines started while others are being resumed run at once to their first wait and are
// first checked for resumption in the next frame's pass.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The handle is empty if the routine is invalid or
    // finished without waiting.
    RoutineHandle start(ObjectId owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAllOwnedBy(ObjectId owner);
    void stopAll();
    bool isRunning(RoutineHandle handle) const;
    size_t runningCount() const;

    void resumeReady();

private:
    struct Entry {
        RoutineHandle handle;
        ObjectId owner;
        Routine::Handle frame;
        bool stopped = false;
    };
    bool ready(const Wake& wake) const;
    // Runs one step of the routine at `index`; ends it if it finished or was stopped meanwhile.
    void step(size_t index);
    void compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
