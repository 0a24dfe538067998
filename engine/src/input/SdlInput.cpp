/*
 * Translates SDL events into input events for the engine that is running. handleSdlEvent() picks
 * the handler by event type, and the handlers post to that engine's InputState, which applies them
 * at its next frame. Open controllers and the accelerometer are kept once for the process, while
 * the memory of which finger, mouse button or pad state was last reported lives in each engine's
 * state. Controller events first update the stored pad, and then all pads are merged and only the
 * differences posted.
 */
#include "input/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/input/InputSystem.h"
#include "input/InputState.h"

namespace engine {

namespace {

using Kind = input::InputEvent::Kind;

// Deflection below this share of full range counts as rest, since sticks seldom return to exactly
// zero.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.5f;

// Last known state of one controller. It has to be stored because SDL reports one button or axis
// at a time, while postPads() needs the whole pad.
struct Pad {
    SDL_GameController* handle = nullptr;
    // Stick values are already past the dead zone and lie in -1 to 1; triggers are scaled only.
    float leftX = 0.0f, leftY = 0.0f, leftTrigger = 0.0f, rightTrigger = 0.0f;
    bool a = false, b = false, up = false, down = false, left = false, right = false, start = false, back = false;
};

// The devices are the process's, not an engine's: they stay open across engines and scenes.
struct Devices {
    // Keyed by SDL's instance id, which stays with a controller while it is connected, unlike its
    // device index.
    std::map<SDL_JoystickID, Pad> pads;
    SDL_Sensor* accelerometer = nullptr;
};

Devices& devices() {
    static Devices d;
    return d;
}

input::InputState* target() {
    InputSystem* system = InputSystem::current();
    return system ? &system->state() : nullptr;
}

// The source defaults to the keyboard and matters only for keys, so controller keys must pass
// their own.
void post(input::InputState& state, Kind kind, int id, Vec3 value = Vec3(0.0f), bool down = false,
          uint8_t source = input::kKeyboard) {
    state.post({kind, id, value, down, source});
}

// Returns false and leaves `key` untouched for a key the engine does not know. Scancodes name
// physical positions, so W, A, S and D keep their place on other keyboard layouts.
bool keyOf(SDL_Scancode code, Key& key) {
    switch (code) {
    case SDL_SCANCODE_UP: key = Key::Up; return true;
    case SDL_SCANCODE_DOWN: key = Key::Down; return true;
    case SDL_SCANCODE_LEFT: key = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: key = Key::Right; return true;
    case SDL_SCANCODE_W: key = Key::W; return true;
    case SDL_SCANCODE_A: key = Key::A; return true;
    case SDL_SCANCODE_S: key = Key::S; return true;
    case SDL_SCANCODE_D: key = Key::D; return true;
    case SDL_SCANCODE_SPACE: key = Key::Space; return true;
    // The phone's back button pauses or leaves, as escape does on desktop.
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: key = Key::Escape; return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: key = Key::Enter; return true;
    case SDL_SCANCODE_P: key = Key::P; return true;
    case SDL_SCANCODE_R: key = Key::R; return true;
    case SDL_SCANCODE_F11: key = Key::F11; return true;
    default: return false;
    }
}

// The negative range reaches -32768, which would give slightly less than -1 without the clamp. A
// raw value of 0.575 of full range becomes (0.575 - 0.15) / 0.85 = 0.5, and full deflection still
// gives 1.
float stickValue(Sint16 raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < kStickDeadZone) return 0.0f;
    // Rescaled past the dead zone so a gentle push starts from zero rather than jumping to 0.15.
    return std::copysign((std::abs(v) - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

// The pads together: a key is held while any pad holds it, a stick axis is the one pushed furthest.
void postPads(input::InputState& state) {
    const Devices& devs = devices();
    // What the pads together last told this engine's input, so only changes are posted.
    input::BackendMemory& d = state.backend();
    // Starts from nothing held, so with no pads left everything they held is released below.
    bool keys[4] = {false, false, false, false};
    bool escape = false;
    float stick[2] = {0.0f, 0.0f};
    for (const auto& [id, pad] : devs.pads) {
        // Trigger, face button and d-pad share one key. Merging them before the comparison means
        // that releasing A while the trigger is still pulled posts no release.
        keys[0] = keys[0] || pad.rightTrigger > kTriggerPressed || pad.a || pad.up;
        keys[1] = keys[1] || pad.leftTrigger > kTriggerPressed || pad.b || pad.down;
        keys[2] = keys[2] || pad.left;
        keys[3] = keys[3] || pad.right;
        escape = escape || pad.start || pad.back;
        // Compared by size so that a push to the left can win; on a tie the earlier pad in the map
        // keeps the axis.
        if (std::abs(pad.leftX) > std::abs(stick[0])) stick[0] = pad.leftX;
        // SDL's stick y grows downward; "Vertical" grows upward.
        if (std::abs(pad.leftY) > std::abs(stick[1])) stick[1] = -pad.leftY;
    }
    const Key mapped[4] = {Key::Up, Key::Down, Key::Left, Key::Right};
    for (int i = 0; i < 4; ++i)
        if (keys[i] != d.padKeys[i]) {
            // The memory is updated together with the post, or the same change would be posted
            // again on the next controller event.
            d.padKeys[i] = keys[i];
            post(state, Kind::Key, static_cast<int>(mapped[i]), Vec3(0.0f), keys[i], input::kController);
        }
    if (escape != d.padEscape) {
        d.padEscape = escape;
        post(state, Kind::Key, static_cast<int>(Key::Escape), Vec3(0.0f), escape, input::kController);
    }
    // An exact comparison is enough, because an untouched stick keeps the very same stored value.
    for (int axis = 0; axis < 2; ++axis)
        if (stick[axis] != d.stick[axis]) {
            d.stick[axis] = stick[axis];
            post(state, Kind::Stick, axis, Vec3(stick[axis], 0.0f, 0.0f));
        }
}

// Only records the state; the caller runs postPads() afterwards. Buttons without a meaning here
// are ignored.
void padButton(Pad& pad, Uint8 button, bool down) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: pad.a = down; break;
    case SDL_CONTROLLER_BUTTON_B: pad.b = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.up = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.down = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.left = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.right = down; break;
    case SDL_CONTROLLER_BUTTON_START: pad.start = down; break;
    case SDL_CONTROLLER_BUTTON_BACK: pad.back = down; break;
    default: break;
    }
}

void padAxis(Pad& pad, Uint8 axis, Sint16 raw) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.leftX = stickValue(raw); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pad.leftY = stickValue(raw); break;
    // No dead zone is needed, as a trigger is only compared with kTriggerPressed.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.leftTrigger = static_cast<float>(raw) / 32767.0f; break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.rightTrigger = static_cast<float>(raw) / 32767.0f; break;
    default: break;
    }
}

void controllerEvent(input::InputState& state, const SDL_Event& event) {
    Devices& d = devices();
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device `which` is a device index, good only for opening it; the later
        // events carry the instance id, so that is looked up next and used as the key.
        SDL_GameController* handle = SDL_GameControllerOpen(event.cdevice.which);
        if (!handle) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
        if (d.pads.count(id)) {
            SDL_GameControllerClose(handle);  // opened before: SDL counts opens, keep one
            return;
        }
        // The new pad starts with everything at rest and so cannot change the merged state, which
        // is why postPads() is not needed here.
        d.pads[id].handle = handle;
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = d.pads.find(event.cdevice.which);
        if (it == d.pads.end()) return;
        SDL_GameControllerClose(it->second.handle);
        // Once the pad is erased, postPads() below finds its keys and stick no longer held and
        // posts their release, so unplugging a controller does not leave the gas on.
        d.pads.erase(it);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        auto it = d.pads.find(event.cbutton.which);
        // Events of a controller that is not open here are dropped.
        if (it == d.pads.end()) return;
        padButton(it->second, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
    } else {
        auto it = d.pads.find(event.caxis.which);
        if (it == d.pads.end()) return;
        padAxis(it->second, event.caxis.axis, event.caxis.value);
    }
    postPads(state);
}

// SDL reports the sensor in the device's natural (portrait) frame and as the push against gravity;
// the game reads gravity in the frame of the screen as it is shown.
Vec3 screenAcceleration(const float* data) {
    // Negated to turn the push against gravity into gravity itself, then divided so that a device
    // at rest reads a length of about 1 instead of 9.8.
    Vec3 g(-data[0], -data[1], -data[2]);
    g /= SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
    // Turns x and y with the screen; z points out of it and stays. In this orientation gravity
    // lies along the device's -x, and (-1, 0, 0) becomes (0, -1, 0), down the screen as shown.
    case SDL_ORIENTATION_LANDSCAPE: return Vec3(-g.y, g.x, g.z);
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Vec3(g.y, -g.x, g.z);
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Vec3(-g.x, -g.y, g.z);
    // Portrait is the device's natural frame, and an unknown orientation is treated the same way.
    default: return g;
    }
}

// Lowest id not in use, with 0 taken while the mouse is down. With touches 0 and 2 active the next
// finger gets 1. The loop ends because only finitely many ids are in use.
int freeTouchId(const input::BackendMemory& d) {
    for (int id = 0;; ++id) {
        bool used = d.mouseDown && id == 0;
        for (const auto& [finger, touch] : d.fingers) used = used || touch == id;
        if (!used) return id;
    }
}

void fingerEvent(input::InputState& state, const SDL_TouchFingerEvent& f, Uint32 type) {
    // Touches SDL makes up from the mouse come in as the mouse already.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    input::BackendMemory& d = state.backend();
    const glm::ivec2 size = state.windowSize();
    // SDL gives finger positions as a share of the window, so 0.5 across a window 1280 wide is
    // pixel 640.
    const Vec3 position(f.x * static_cast<float>(size.x), f.y * static_cast<float>(size.y), 0.0f);
    if (type == SDL_FINGERDOWN) {
        // The platform's finger ids can be any 64-bit value; games get small ones, so the first
        // finger is touch 0 and also acts as the mouse pointer.
        const int id = freeTouchId(d);
        d.fingers[f.fingerId] = id;
        post(state, Kind::TouchDown, id, position);
        return;
    }
    auto it = d.fingers.find(f.fingerId);
    // A finger without an entry is ignored, such as one that was down when a focus loss cleared
    // the memory.
    if (it == d.fingers.end()) return;
    post(state, type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove, it->second, position);
    // Erased only after the post has read the touch id; from here on the id is free for another
    // finger.
    if (type == SDL_FINGERUP) d.fingers.erase(it);
}

void mouseEvent(input::InputState& state, const SDL_Event& event) {
    input::BackendMemory& d = state.backend();
    if (event.type == SDL_MOUSEMOTION) {
        // Mouse events that SDL makes from touches are skipped, as the finger events already
        // report them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec3 position(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), 0.0f);
        // With the left button held the mouse is touch 0 and drags it; otherwise only the pointer
        // moves.
        post(state, d.mouseDown ? Kind::TouchMove : Kind::PointerMove, 0, position);
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec3 position(static_cast<float>(b.x), static_cast<float>(b.y), 0.0f);
    if (b.button == SDL_BUTTON_LEFT) {
        // Ignores a release whose press is not remembered, for example after a focus loss, and a
        // press that is already known.
        if (down == d.mouseDown) return;
        d.mouseDown = down;
        post(state, down ? Kind::TouchDown : Kind::TouchUp, 0, position);
    } else if (b.button == SDL_BUTTON_RIGHT || b.button == SDL_BUTTON_MIDDLE) {
        // SDL numbers middle 2 and right 3; the engine uses 1 for right and 2 for middle.
        post(state, Kind::MouseButton, b.button == SDL_BUTTON_RIGHT ? 1 : 2, Vec3(0.0f), down);
    }
}

}  // namespace

// If SDL cannot start these subsystems, the function returns with no sensor opened and the other
// input keeps working. Controllers are not opened here but when their added event arrives.
void openSdlInputDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) return;
    Devices& d = devices();
    // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
    // and the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !d.accelerometer; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) d.accelerometer = SDL_SensorOpen(i);
}

void closeSdlInputDevices() {
    Devices& d = devices();
    // Handles are closed while their subsystem is still running, so this must come before
    // SDL_QuitSubSystem().
    for (auto& [id, pad] : d.pads) SDL_GameControllerClose(pad.handle);
    d.pads.clear();
    if (d.accelerometer) SDL_SensorClose(d.accelerometer);
    // Cleared so that sensor events are ignored from now on and a later open searches afresh.
    d.accelerometer = nullptr;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void handleSdlEvent(const SDL_Event& event) {
    input::InputState* state = target();
    if (!state) return;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Key key;
        // Auto-repeat is not a new press. `key` has no value until keyOf() returns true, so it
        // must not be read before this check.
        if (event.key.repeat || !keyOf(event.key.keysym.scancode, key)) return;
        post(*state, Kind::Key, static_cast<int>(key), Vec3(0.0f), event.type == SDL_KEYDOWN, input::kKeyboard);
        return;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseEvent(*state, event); return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: fingerEvent(*state, event.tfinger, event.type); return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: controllerEvent(*state, event); return;
    case SDL_SENSORUPDATE:
        // Other sensors may report too, and their data must not be taken for acceleration.
        if (devices().accelerometer && event.sensor.which == SDL_SensorGetInstanceID(devices().accelerometer))
            post(*state, Kind::Acceleration, 0, screenAcceleration(event.sensor.data));
        return;
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus never arrive: let go of everything now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The releases are queued and read as ended next frame. Resetting the memory forgets
            // fingers and the mouse button, so their late events are ignored, and a pad button
            // still held is posted as a new press at the next controller event.
            state->releaseAll();
            state->backend() = input::BackendMemory{};
        }
        return;
    default: return;
    }
}

}  // namespace engine
