/*
 * Turns the queued input events into one consistent picture per frame. Posted events wait in a
 * queue until beginFrame() clears the last frame's edges and applies them in order, through one
 * apply step each for touches, keys and mouse buttons. An apply step that returns false puts its
 * event off to the next frame, along with whatever follows for that finger, key or button. The
 * query methods then read the result, so their answers hold still until the next beginFrame().
 */
#include "input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine::input {

namespace {
bool isOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
bool isTouchEvent(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::TouchDown || kind == InputEvent::Kind::TouchMove ||
           kind == InputEvent::Kind::TouchUp;
}
// Events of one finger, key or button must keep their order, so they are blocked together.
int channelOf(const InputEvent& e) {
    // The offsets keep the id ranges of keys, mouse buttons and touches apart in one number. Kinds
    // without a press and release get -1, which is never blocked.
    if (isTouchEvent(e.kind)) return 1000 + e.id;
    if (e.kind == InputEvent::Kind::Key) return e.id;
    if (e.kind == InputEvent::Kind::MouseButton) return 500 + e.id;
    return -1;
}
}  // namespace

void InputState::beginFrame() {
    // Last frame's ended touches leave; those that stay are still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return isOver(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    // The edge flags last one frame and must be cleared before any event is applied, because the
    // apply steps read them to see what has already happened in this frame.
    keyDown_.fill(false);
    keyUp_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    pointerDelta_ = Vec2(0.0f);

    // Events put off earlier go ahead of new ones, so each finger or key still sees its own
    // history in order. The swap also empties deferred_, which the loop below fills again. Down,
    // up, down, up of one finger in a single frame therefore plays out over four frames, one phase
    // change in each.
    std::vector<InputEvent> pending;
    pending.swap(deferred_);
    pending.insert(pending.end(), queue_.begin(), queue_.end());
    queue_.clear();
    std::vector<int> blocked;
    for (const InputEvent& e : pending) {
        const int channel = channelOf(e);
        // Once one event of a channel has to wait, later ones must too, or a second press could
        // overtake the release before it.
        if (channel >= 0 && std::find(blocked.begin(), blocked.end(), channel) != blocked.end()) {
            deferred_.push_back(e);
            continue;
        }
        bool applied = true;
        switch (e.kind) {
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp: applied = applyTouch(e); break;
        case InputEvent::Kind::Key: applied = applyKey(e); break;
        case InputEvent::Kind::MouseButton: applied = applyMouseButton(e); break;
        case InputEvent::Kind::PointerMove:
            // Adds up over several moves in one frame, and needs the old pointer_, so the delta
            // comes before the assignment.
            pointerDelta_ += Vec2(e.value) - pointer_;
            pointer_ = Vec2(e.value);
            break;
        case InputEvent::Kind::Stick:
            if (e.id == 0 || e.id == 1) stick_[static_cast<size_t>(e.id)] = std::clamp(e.value.x, -1.0f, 1.0f);
            break;
        case InputEvent::Kind::Acceleration:
            sensor_ = e.value;
            hasSensor_ = true;
            break;
        }
        if (!applied) {
            deferred_.push_back(e);
            blocked.push_back(channel);
        }
    }
}

// Returns false only when the finger has already begun or ended in this frame and the event would
// change that phase again. An event that has no effect returns true, so it is dropped rather than
// kept waiting.
bool InputState::applyTouch(const InputEvent& e) {
    const Vec2 position(e.value);
    Touch* t = findTouch(e.id);
    if (e.kind == InputEvent::Kind::TouchDown) {
        if (t && isOver(t->phase)) return false;  // lifted this frame: the new press is next frame's
        if (!t) {
            Touch fresh;
            fresh.fingerId = e.id;
            fresh.position = position;
            fresh.phase = TouchPhase::Began;
            // Inserting before the first larger id keeps touches_ sorted by finger.
            auto at = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& o) { return o.fingerId > e.id; });
            touches_.insert(at, fresh);
            // A press elsewhere on the screen is a jump of the pointer, not a movement of it.
            if (e.id == 0) pointer_ = position;
            return true;
        }
        // A second press of a finger that is down is a movement.
    } else if (!t || isOver(t->phase)) {
        return true;  // nothing to move or lift
    } else if (e.kind == InputEvent::Kind::TouchUp && t->phase == TouchPhase::Began) {
        return false;  // pressed this frame: it reads Began now and Ended next frame
    }
    // Finger 0 doubles as the mouse pointer, so its movement feeds the pointer delta as well.
    if (e.id == 0) {
        pointerDelta_ += position - pointer_;
        pointer_ = position;
    }
    const Vec2 moved = position - t->position;
    t->position = position;
    // A touch that began in this frame takes the new position but stays Began with a zero delta,
    // so the press is still seen.
    if (t->phase != TouchPhase::Began) {
        t->deltaPosition += moved;
        // Judged on the frame's total: a move of +5 and then -5 pixels ends as Stationary.
        t->phase = t->deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // Set last, so that a lift at a new position still counts its final movement in deltaPosition.
    if (e.kind == InputEvent::Kind::TouchUp) t->phase = TouchPhase::Ended;
    return true;
}

// An edge is recorded only when the set of sources goes from empty to held or back. With the
// keyboard (1) holding, a controller press gives 1 | 2 = 3 and no keyDown; letting go of the
// keyboard leaves 2 and no keyUp. Ids outside the key range are ignored.
bool InputState::applyKey(const InputEvent& e) {
    if (e.id < 0 || e.id >= static_cast<int>(kKeys)) return true;
    const size_t k = static_cast<size_t>(e.id);
    const uint8_t before = keySources_[k];
    const uint8_t after = e.down ? (before | e.source) : (before & ~e.source);
    if (before == 0 && after != 0) {
        // Pressed again in the frame of its release: wait, and leave keySources_ as it was so the
        // retry sees the same transition.
        if (keyUp_[k]) return false;
        keyDown_[k] = true;
    } else if (before != 0 && after == 0) {
        if (keyDown_[k]) return false;
        keyUp_[k] = true;
    }
    keySources_[k] = after;
    return true;
}

bool InputState::applyMouseButton(const InputEvent& e) {
    if (e.id < 1 || e.id > 2) return true;
    const size_t b = static_cast<size_t>(e.id);
    // A repeated state makes no edge, which lets releaseAll() post releases for buttons that are
    // not held.
    if (buttons_[b] == e.down) return true;
    // The opposite edge has already been used in this frame, so this one waits for the next.
    if (e.down ? buttonUp_[b] : buttonDown_[b]) return false;
    (e.down ? buttonDown_ : buttonUp_)[b] = true;
    buttons_[b] = e.down;
    return true;
}

// Only posts events; nothing changes until beginFrame() applies them. Each source gets its own
// release because a key stays down while any source bit is left.
void InputState::releaseAll() {
    for (const Touch& t : touches_) {
        if (isOver(t.phase)) continue;
        InputEvent up{InputEvent::Kind::TouchUp, t.fingerId, Vec3(t.position, 0.0f)};
        post(up);
    }
    for (size_t k = 0; k < kKeys; ++k)
        for (uint8_t source : {kKeyboard, kController, kScript})
            if (keySources_[k] & source)
                post({InputEvent::Kind::Key, static_cast<int>(k), Vec3(0.0f), false, source});
    for (int b = 1; b <= 2; ++b) post({InputEvent::Kind::MouseButton, b, Vec3(0.0f), false});
    for (int axis = 0; axis < 2; ++axis) post({InputEvent::Kind::Stick, axis, Vec3(0.0f)});
}

Touch* InputState::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* InputState::touch(int fingerId) const {
    return const_cast<InputState*>(this)->findTouch(fingerId);
}

// Button 0 has no entry in buttons_; it is answered from touch 0, so a finger and the left mouse
// button look the same to the caller.
bool InputState::mouseButton(int button) const {
    if (button == 0) {
        const Touch* t = touch(0);
        return t && !isOver(t->phase);
    }
    return button > 0 && button <= 2 && buttons_[static_cast<size_t>(button)];
}

bool InputState::mouseButtonDown(int button) const {
    if (button == 0) {
        const Touch* t = touch(0);
        return t && t->phase == TouchPhase::Began;
    }
    return button > 0 && button <= 2 && buttonDown_[static_cast<size_t>(button)];
}

// A canceled touch counts as a release too.
bool InputState::mouseButtonUp(int button) const {
    if (button == 0) {
        const Touch* t = touch(0);
        return t && isOver(t->phase);
    }
    return button > 0 && button <= 2 && buttonUp_[static_cast<size_t>(button)];
}

// Opposite keys cancel to 0, and holding both a key and its alternative still counts once.
float InputState::keyAxis(Key negative, Key positive, Key negativeAlt, Key positiveAlt) const {
    float value = 0.0f;
    if (key(negative) || key(negativeAlt)) value -= 1.0f;
    if (key(positive) || key(positiveAlt)) value += 1.0f;
    return value;
}

float InputState::axis(std::string_view name) const {
    // Screen y grows downward; the axis grows upward, as a camera swing expects.
    if (name == "Mouse X") return pointerDelta_.x * kPointerAxisPerPixel;
    // With 0.1 per pixel, a pointer that moved 20 pixels down gives -2.
    if (name == "Mouse Y") return -pointerDelta_.y * kPointerAxisPerPixel;
    // Keys and stick are added and then clamped, so a held key plus a pushed stick cannot exceed
    // full deflection.
    if (name == "Horizontal") return std::clamp(keyAxis(Key::Left, Key::Right, Key::A, Key::D) + stick_[0], -1.0f, 1.0f);
    if (name == "Vertical") return std::clamp(keyAxis(Key::Down, Key::Up, Key::S, Key::W) + stick_[1], -1.0f, 1.0f);
    return 0.0f;
}

// Until a first sensor event arrives, the keys stand in for tilting the device: right held gives
// 30 degrees, so about (0.5, 0, -0.87), and no key gives (0, 0, -1). After that event the keys no
// longer matter here.
Vec3 InputState::acceleration() const {
    if (hasSensor_) return sensor_;
    const float tilt = glm::radians(kStandInTiltDegrees) * keyAxis(Key::Left, Key::Right, Key::A, Key::D);
    return Vec3(std::sin(tilt), 0.0f, -std::cos(tilt));
}

}  // namespace engine::input
