#pragma once
// How far the program has got in starting: named steps in the order they finished, each with the
// instant it finished. The engine marks its own steps (video started, window, GL context, shaders,
// preference store, first frame drawn and swapped); the program that starts the game adds its own
// (its menu built, shown). Only the first
// mark of a name counts, so a second window or a scene loaded again leaves the trace as it was.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace engine::startup {

using Instant = std::chrono::steady_clock::time_point;

struct Step {
    std::string what;
    Instant finished;
};

void mark(std::string_view what);
// The steps marked so far, oldest first.
std::vector<Step> steps();

}  // namespace engine::startup
