#pragma once
// Timed routines: C++20 coroutines that run their steps in order and wait in between.
//
//   engine::Routine LevelComplete() {
//       co_await engine::WaitSeconds{2};        // game time: stops while the time scale is 0
//       co_await engine::WaitRealtime{0.1};     // real time: goes on during a pause
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[&] { return load->isDone(); }};
//   }
//   startRoutine(LevelComplete());
//
// A routine belongs to a component. It runs at once up to its first wait, is resumed by the engine
// after the update phase of each frame whose wait is over, and ends when its owner's object goes
// inactive or is destroyed (and so when its scene is left). Every wait names its clock.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/compat/Coroutine.h"

namespace engine {

struct WaitSeconds {
    double seconds;
};
struct WaitRealtime {
    double seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// What a suspended routine waits for.
struct Wake {
    enum class Kind { Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    double until = 0.0;         // GameTime, RealTime
    uint64_t afterFrame = 0;    // never resumes in the frame that suspended it
    std::function<bool()> condition;
};

namespace detail {
// Filled in by the scheduler, read by the awaitables at the moment of co_await.
Wake makeWake(const WaitSeconds&);
Wake makeWake(const WaitRealtime&);
Wake makeWake(const NextFrame&);
Wake makeWake(WaitUntil&&);
}  // namespace detail

class Routine {
public:
    struct promise_type {
        Wake wake;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class W>
        std::suspend_always await_transform(W&& wait) {
            wake = detail::makeWake(std::forward<W>(wait));
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine so it can be stopped. Empty when the start failed.
struct RoutineHandle {
    uint64_t id = 0;
    bool empty() const { return id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
