#pragma once
// Turns the first touch's movement into the static MouseMoved event, once per frame in which that touch
// moved. A touch that began on the on-screen interface (a steering button, a panel) works that control
// and does not swing the view. The event outlives scenes; its subscribers come and go with their scenes.

#include <functional>
#include <vector>

#include "engine/core/Component.h"

using MouseMovedHandler = std::function<void(float xMovement, float yMovement)>;

// A list of handlers with tokens, so a subscriber can take its own handler out again.
class MouseMovedEvent {
public:
    int subscribe(MouseMovedHandler handler);
    void unsubscribe(int token);
    void invoke(float x, float y) const;
    size_t subscriberCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, MouseMovedHandler>> handlers_;
    int nextToken_ = 1;
};

class InputManager : public engine::Behaviour<InputManager> {
public:
    static inline MouseMovedEvent MouseMoved;

    static void OnMouseMoved(float xmovement, float ymovement);

    void update() override;

private:
    float _xMovement = 0.0f;
    float _yMovement = 0.0f;
    // Whether the first touch began clear of the interface.
    bool dragsView_ = false;
};
