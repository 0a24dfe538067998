#pragma once
// The system behind the Input facade (engine/input/Input.h). It belongs to one engine: created with it, it
// adds itself to that engine's systems and serves the Input calls while that engine is the current one,
// so every engine (each test makes its own) starts from no touches, no keys and the default window size.
//
// Platform events and injected ones wait in a queue; beforeUpdate() turns what arrived since the last
// frame into this frame's touches, keys and axes. Add it before any system that reads input in its own
// beforeUpdate (the UI), so they see the same frame's input.
//
// Without an InputSystem the Input reads are neutral (no touches, no keys, zero axes, the default window
// size) and injecting asserts.

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace input {
class InputState;
}

class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of that engine, or nullptr.
    static InputSystem* of(const Engine& engine);
    // The current engine's, or nullptr when no engine runs or it has none.
    static InputSystem* current();

    Engine& engine() const { return *engine_; }
    input::InputState& state() { return *state_; }
    const input::InputState& state() const { return *state_; }

    void beforeUpdate() override;

private:
    Engine* engine_;
    std::unique_ptr<input::InputState> state_;
};

}  // namespace engine
