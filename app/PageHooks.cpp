// What the web page's own scripts (its tests, tests/web) may ask of the running game, called from
// JavaScript as Module.ccall('stunthaul_pref_int', 'number', ['string'], ['Coins']).

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "vehicle/TouchControl.h"
#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace {
const vehicle::VehicleController* playerTruck() {
    return engine::Engine::current().world().findObjectOfType<vehicle::VehicleController>();
}

bool isWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// The UI laid out as a finger meets it this frame (tweens may have moved things since the last), with
// the page's CSS pixels per window pixel; null before there is a UI and a canvas.
engine::ui::UiSystem* uiAsAFingerMeetsIt(double& sx, double& sy) {
    auto* ui = engine::ui::UiSystem::of(engine::Engine::current());
    const glm::ivec2 window = engine::Input::windowSize();
    double cssWidth = 0.0, cssHeight = 0.0;
    if (!ui || window.x <= 0 || window.y <= 0 ||
        emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS)
        return nullptr;
    ui->layout(window.x, window.y);
    sx = cssWidth / window.x;
    sy = cssHeight / window.y;
    return ui;
}

// A control that refuses presses (greyed, or not yet live) is not there for a finger.
bool refusesPresses(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* control = dynamic_cast<const engine::ui::Selectable*>(component.get()); control && control->enabled())
            return !control->interactable();
    return false;
}
}  // namespace

extern "C" {

// The saved whole number under `key` (0 when absent), as the game reads it.
EMSCRIPTEN_KEEPALIVE int stunthaul_pref_int(const char* key) { return engine::Engine::current().prefs().getInt(key); }

// Whether an object of that name is active in the scene (1) or not, or absent (0): "dialog", "pausePanel".
EMSCRIPTEN_KEEPALIVE int stunthaul_object_active(const char* name) {
    for (const engine::GameObject* object : engine::Engine::current().world().liveObjects())
        if (object->name() == name && object->activeInHierarchy()) return 1;
    return 0;
}

// The steering the player's truck applies this frame (-1 full left to 1 full right), NaN with no truck.
EMSCRIPTEN_KEEPALIVE float stunthaul_truck_steer() {
    const auto* truck = playerTruck();
    return truck ? truck->appliedInput().steer : NAN;
}

// The player's truck's speed along its heading in m/s (negative reversing), NaN with no truck.
EMSCRIPTEN_KEEPALIVE float stunthaul_truck_speed() {
    const auto* truck = playerTruck();
    return truck ? truck->forwardSpeed() : NAN;
}

// The player's truck's heading, degrees about the vertical as the engine reports it, NaN with no truck.
EMSCRIPTEN_KEEPALIVE float stunthaul_truck_heading() {
    const auto* truck = playerTruck();
    return truck ? truck->transform().eulerAngles().y : NAN;
}

// Every control a finger can reach on screen now (a button, a toggle, a driving control), in the page's
// CSS pixels, as a JSON array of {"name":..,"x":..,"y":..,"width":..,"height":..}, for the layout
// check: whether each is large enough for a thumb, clear of its neighbours and inside the safe area.
EMSCRIPTEN_KEEPALIVE const char* stunthaul_controls() {
    static std::string answer;
    answer = "[";
    double sx = 0.0, sy = 0.0;
    const engine::ui::UiSystem* ui = uiAsAFingerMeetsIt(sx, sy);
    if (!ui) return "[]";
    for (const auto& e : ui->elements()) {
        if (!e.object->activeInHierarchy()) continue;
        bool control = false;
        for (const auto& component : e.object->components()) {
            if (auto* s = dynamic_cast<const engine::ui::Selectable*>(component.get()); s && s->acceptsClicks())
                control = true;
            if (auto* t = dynamic_cast<const vehicle::TouchControl*>(component.get()); t && t->isActiveAndEnabled())
                control = true;
        }
        const engine::ui::UiRect& r = e.box.rect;
        if (!control || r.width <= 0.0f || r.height <= 0.0f) continue;
        const engine::ui::Graphic* top = ui->raycast(r.center());
        if (!top || !isWithin(&top->gameObject(), e.object)) continue;  // covered: not there for a finger
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, R"(%s{"name":"%s","x":%.1f,"y":%.1f,"width":%.1f,"height":%.1f})",
                      answer.size() > 1 ? "," : "", e.object->name().c_str(), r.x * sx, r.y * sy, r.width * sx,
                      r.height * sy);
        answer += buffer;
    }
    answer += "]";
    return answer.c_str();
}

// Where the topmost element of that name on screen is, in the page's CSS pixels (what a touch event
// gives), as JSON: {"x":..,"y":..,"width":..,"height":..,"reachable":true|false}; "" when no element
// of that name is laid out. `reachable`: a touch at its centre lands on it (nothing covers it there,
// and a control there takes presses), so a test taps what a player would see and reach.
EMSCRIPTEN_KEEPALIVE const char* stunthaul_element_rect(const char* name) {
    static std::string answer;
    answer.clear();
    double sx = 0.0, sy = 0.0;
    const engine::ui::UiSystem* ui = uiAsAFingerMeetsIt(sx, sy);
    if (!ui) return answer.c_str();
    const auto& elements = ui->elements();
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (e->object->name() != name || !e->object->activeInHierarchy()) continue;
        const engine::ui::UiRect& r = e->box.rect;
        const engine::ui::Graphic* top = ui->raycast(r.center());
        const bool reachable = top && isWithin(&top->gameObject(), e->object) && !refusesPresses(*e->object);
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, R"({"x":%.1f,"y":%.1f,"width":%.1f,"height":%.1f,"reachable":%s})",
                      r.x * sx, r.y * sy, r.width * sx, r.height * sy, reachable ? "true" : "false");
        answer = buffer;
        break;
    }
    return answer.c_str();
}
}
