#pragma once
// Player input as the game reads it, sampled once per frame before the update phase.
//
// Touches carry an id, a position in window pixels (origin top-left, y down), the movement since the
// last frame and a phase. On desktop the left mouse button acts as the first touch (id 0). In headless
// runs the script injects touches and keys through the same path as real events, so the game cannot
// tell the two apart.
//
// THIS HEADER IS THE CONTRACT between the input system and its users (UI hit testing, the vehicle's
// controls, the camera swing). Its implementation lives in engine/src/input/.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // window pixels, top-left origin
    Vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game and its packages use; the SDL backend maps physical keys onto them.
enum class Key {
    Up, Down, Left, Right, W, A, S, D, Space, Escape, Enter, P, R, F11, Count
};

namespace Input {

int touchCount();
// 0 <= index < touchCount(); touches are ordered by id.
Touch getTouch(int index);

// The pointer axes "Mouse X" and "Mouse Y": pointer movement this frame, scaled as a game expects (about
// 0.1 per pixel); other names read 0. Also "Horizontal"/"Vertical" from arrows/WASD and controllers.
float getAxis(std::string_view name);

bool getKey(Key key);
bool getKeyDown(Key key);  // pressed this frame
bool getKeyUp(Key key);    // released this frame

// Mouse button 0 = left, which is the touch of id 0 (also on touch screens); 1 = right, 2 = middle.
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);
// The pointer (the mouse, or the touch of id 0) in window pixels, top-left origin like touches.
Vec2 mousePosition();

// The accelerometer in g (x right, y up, z out of the screen), measuring gravity: a phone lying screen
// up reads (0, 0, -1), lowering its right edge makes x positive. Without a sensor (desktop) the
// keyboard stands in: Left/Right (or A/D) lower the left/right edge by 30 degrees.
Vec3 acceleration();

// Injection used by the script runner and tests: the same path as platform events. Positions in window
// pixels. A finger that is down and not moved in a frame reads Stationary.
void injectTouchDown(int fingerId, Vec2 position);
void injectTouchMove(int fingerId, Vec2 position);
void injectTouchUp(int fingerId, Vec2 position);
void injectKey(Key key, bool down);
// An accelerometer reading as acceleration() returns it (the screen's frame; tilt reads its direction).
void injectAcceleration(Vec3 acceleration);

// The window's size in the pixels that touch and mouse positions use; 1280x720 until the window loop
// sets it (headless runs keep the default).
void setWindowSize(int width, int height);
glm::ivec2 windowSize();

}  // namespace Input

}  // namespace engine
