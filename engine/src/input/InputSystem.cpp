/*
 * Connects the free Input functions to the input state of the engine that is running. Each
 * InputSystem owns one state and enters itself in a registry, where the functions look up the
 * current one on every call. Reads fall back to neutral values when there is none, while writes
 * require one. Injected events are only queued, and show in the reads after beforeUpdate() has
 * run.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/input/Input.h"
#include "input/InputState.h"

namespace engine {

namespace {
// Input systems alive, newest last; each answers for its own engine.
std::vector<InputSystem*>& registry() {
    // Built on first use, so it exists before the first system registers, whatever the order of
    // static initialization.
    static std::vector<InputSystem*> systems;
    return systems;
}

// Null when no engine is running or the running one has no input system; callers must check.
const input::InputState* reading() {
    InputSystem* system = InputSystem::current();
    return system ? &system->state() : nullptr;
}

// Precondition: a current input system exists. An injected event has nowhere to wait without one,
// so there is no fallback as there is for reading.
input::InputState& writing() {
    InputSystem* system = InputSystem::current();
    assert(system && "no input system: create an engine::InputSystem for the running engine first");
    return system->state();
}

void postTouch(input::InputEvent::Kind kind, int fingerId, Vec2 position) {
    writing().post({kind, fingerId, Vec3(position, 0.0f)});
}
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(&engine), state_(std::make_unique<input::InputState>()) {
    engine.addSystem(*this);
    registry().push_back(this);
}

InputSystem::~InputSystem() {
    // Must leave the registry here, or of() would go on to dereference a destroyed system.
    std::erase(registry(), this);
}

// Searches from the back, so if an engine has several input systems the newest answers.
InputSystem* InputSystem::of(const Engine& engine) {
    auto& systems = registry();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (&(*it)->engine() == &engine) return *it;
    return nullptr;
}

// Engine::current() is asked for only once Engine::running() has said yes.
InputSystem* InputSystem::current() { return Engine::running() ? of(Engine::current()) : nullptr; }

// Advances the input by one frame. Calling it twice in a frame would wipe that frame's down and up
// edges before game code could read them.
void InputSystem::beforeUpdate() { state_->beginFrame(); }

namespace Input {

int touchCount() {
    const auto* s = reading();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

// The index is a place in the list, not a finger id: with only finger 2 down, index 0 returns it.
// The touch is returned by value, so it does not follow later frames.
Touch getTouch(int index) {
    const auto* s = reading();
    assert(s && index >= 0 && index < touchCount() && "getTouch: index must be below touchCount()");
    return s->touches()[static_cast<size_t>(index)];
}

float getAxis(std::string_view name) {
    const auto* s = reading();
    return s ? s->axis(name) : 0.0f;
}

bool getKey(Key key) {
    const auto* s = reading();
    return s && s->key(key);
}
bool getKeyDown(Key key) {
    const auto* s = reading();
    return s && s->keyDown(key);
}
bool getKeyUp(Key key) {
    const auto* s = reading();
    return s && s->keyUp(key);
}

// Button 0 is touch 0; 1 and 2 are the other mouse buttons, and any other number reads false.
bool getMouseButton(int button) {
    const auto* s = reading();
    return s && s->mouseButton(button);
}
bool getMouseButtonDown(int button) {
    const auto* s = reading();
    return s && s->mouseButtonDown(button);
}
bool getMouseButtonUp(int button) {
    const auto* s = reading();
    return s && s->mouseButtonUp(button);
}

Vec2 mousePosition() {
    const auto* s = reading();
    return s ? s->pointer() : Vec2(0.0f);
}

Vec3 acceleration() {
    const auto* s = reading();
    // The same value the state gives with no sensor and no tilt key held: lying flat, gravity
    // along -z.
    return s ? s->acceleration() : Vec3(0.0f, 0.0f, -1.0f);
}

// Positions are in the pixels of windowSize(). A move or lift of a finger that is not down has no
// effect.
void injectTouchDown(int fingerId, Vec2 position) { postTouch(input::InputEvent::Kind::TouchDown, fingerId, position); }
void injectTouchMove(int fingerId, Vec2 position) { postTouch(input::InputEvent::Kind::TouchMove, fingerId, position); }
void injectTouchUp(int fingerId, Vec2 position) { postTouch(input::InputEvent::Kind::TouchUp, fingerId, position); }

// Posted as the script's own hold, so injecting a release does not let go of a key that the
// keyboard or a controller still holds.
void injectKey(Key key, bool down) {
    writing().post({input::InputEvent::Kind::Key, static_cast<int>(key), Vec3(0.0f), down, input::kScript});
}

// The first injected value also switches off the tilt by keys, just as a real sensor reading does.
void injectAcceleration(Vec3 acceleration) {
    writing().post({input::InputEvent::Kind::Acceleration, 0, acceleration, false, input::kScript});
}

void setWindowSize(int width, int height) {
    assert(width > 0 && height > 0 && "setWindowSize: a window has a positive size");
    writing().setWindowSize({width, height});
}

// The default size lets layout code run before any input system exists.
glm::ivec2 windowSize() {
    const auto* s = reading();
    return s ? s->windowSize() : glm::ivec2(input::InputState::kDefaultWindowWidth, input::InputState::kDefaultWindowHeight);
}

}  // namespace Input

}  // namespace engine
