#include "engine/core/BackgroundWork.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

void lowerThisThreadsPriority() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // On Linux a nice value belongs to a thread: the calling thread's id names just this one.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace engine
