#pragma once
// Work that may run beside the game's thread (the sounds made at start-up). Where the platform has
// threads it runs on one of its own; the web build's page has only its main thread (threads there need
// cross-origin isolation, and Web Audio lives on the main thread anyway), so the work runs there, at
// the first get() of its result. Either way the caller reads the same result.
//
//   auto music = engine::startWork([] { return makeMusicLoop(); });
//   ...
//   clips.music = music.get();

#include <future>
#include <utility>

namespace engine {

#if defined(__EMSCRIPTEN__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

template <class Work>
auto startWork(Work&& work) {
    return std::async(kHasThreads ? std::launch::async : std::launch::deferred, std::forward<Work>(work));
}

// Makes the calling thread the last to get a core when cores are short (the threads it starts
// inherit that); does nothing where threads have no priorities of their own.
void lowerThisThreadsPriority();

// The same for work nobody waits for yet (the sounds, made after the first frame is shown): it takes
// only the time the game's own threads and the GL driver's leave over.
template <class Work>
auto startIdleWork(Work work) {
    return startWork([work = std::move(work)]() mutable {
        lowerThisThreadsPriority();
        return work();
    });
}

}  // namespace engine
