#pragma once
// Input as one frame sees it, built from the events queued since the frame before. Pure logic: the SDL
// backend and the injection functions only post events.
//
// Per frame a finger or key changes its phase at most once: a press and release inside one frame read as
// pressed this frame and released the next, so no tap is ever lost between two frames.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Input.h"

namespace engine::input {

// Who holds a key: a key reads down while any source holds it, so letting go of the keyboard's Up does
// not release a controller trigger that also means gas.
enum KeySource : uint8_t { kKeyboard = 1, kController = 2, kScript = 4 };

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, PointerMove, Key, MouseButton, Stick, Acceleration };
    Kind kind = Kind::TouchMove;
    int id = 0;          // finger id, Key, mouse button (1, 2) or stick axis (0 horizontal, 1 vertical)
    Vec3 value{0.0f};    // position (x, y), stick value (x) or acceleration
    bool down = false;   // keys and mouse buttons
    uint8_t source = kScript;
};

// What the platform backend remembers between its events, kept per engine like the rest: which
// platform finger is which touch, whether the mouse holds touch 0, what the game pads last said.
struct BackendMemory {
    std::map<int64_t, int> fingers;
    bool mouseDown = false;
    bool padKeys[4] = {false, false, false, false};  // Up, Down, Left, Right
    bool padEscape = false;
    float stick[2] = {0.0f, 0.0f};
};

class InputState {
public:
    static constexpr float kPointerAxisPerPixel = 0.1f;
    static constexpr float kStandInTiltDegrees = 30.0f;
    static constexpr int kDefaultWindowWidth = 1280;
    static constexpr int kDefaultWindowHeight = 720;

    void post(const InputEvent& event) { queue_.push_back(event); }
    // Applies the queued events: this frame's input.
    void beginFrame();
    // Lifts every finger, key and stick at once (scene change, focus lost); read as ended next frame.
    void releaseAll();

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int fingerId) const;
    bool key(Key k) const { return keySources_[index(k)] != 0; }
    bool keyDown(Key k) const { return keyDown_[index(k)]; }
    bool keyUp(Key k) const { return keyUp_[index(k)]; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    Vec2 pointer() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    // "Mouse X", "Mouse Y", "Horizontal", "Vertical"; other names 0.
    float axis(std::string_view name) const;
    Vec3 acceleration() const;

    BackendMemory& backend() { return backend_; }

    glm::ivec2 windowSize() const { return windowSize_; }
    void setWindowSize(glm::ivec2 size) { windowSize_ = size; }

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static size_t index(Key k) { return static_cast<size_t>(k); }
    // false when the event must wait for the next frame.
    bool applyTouch(const InputEvent& e);
    bool applyKey(const InputEvent& e);
    bool applyMouseButton(const InputEvent& e);
    Touch* findTouch(int fingerId);
    float keyAxis(Key negative, Key positive, Key negativeAlt, Key positiveAlt) const;

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> deferred_;
    std::vector<Touch> touches_;  // ordered by finger id
    std::array<uint8_t, kKeys> keySources_{};
    std::array<bool, kKeys> keyDown_{};
    std::array<bool, kKeys> keyUp_{};
    std::array<bool, 3> buttons_{};  // index 0 unused: button 0 is the touch of id 0
    std::array<bool, 3> buttonDown_{};
    std::array<bool, 3> buttonUp_{};
    Vec2 pointer_{0.0f};
    Vec2 pointerDelta_{0.0f};
    std::array<float, 2> stick_{};
    Vec3 sensor_{0.0f, 0.0f, -1.0f};
    bool hasSensor_ = false;
    glm::ivec2 windowSize_{kDefaultWindowWidth, kDefaultWindowHeight};
    BackendMemory backend_;
};

}  // namespace engine::input
