/*
 * Passes the first touch's drag on to subscribers of a static event: update settles at the touch's
 * start whether it may swing the view, then sends the mouse axes on while it moves.
 */
#include "driving/InputManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

int MouseMovedEvent::subscribe(MouseMovedHandler handler) {
    // Handlers are std::function objects, which cannot be compared with each other, so a rising
    // number identifies each one for removal.
    const int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void MouseMovedEvent::unsubscribe(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void MouseMovedEvent::invoke(float x, float y) const {
    // A copy: a handler may unsubscribe while it runs.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) handler(x, y);
}

void InputManager::OnMouseMoved(float xmovement, float ymovement) { MouseMoved.invoke(xmovement, ymovement); }

void InputManager::update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        const auto* ui = engine::ui::UiSystem::of(engine::Engine::current());
        // Tested only when the touch begins, so a drag keeps its role even if the finger later
        // slides onto or off a button.
        dragsView_ = !ui || !ui->raycast(touch.position);
    }
    if (touch.phase != engine::TouchPhase::Moved || !dragsView_) return;
    _xMovement = engine::Input::getAxis("Mouse X");
    _yMovement = engine::Input::getAxis("Mouse Y");
    OnMouseMoved(_xMovement, _yMovement);
}
