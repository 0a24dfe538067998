/*
 * Gathers mouse movement into a pending swing, which update() shrinks and then adds to the
 * object's yaw.
 */
#include "driving/CameraController.h"

#include <algorithm>

#include "driving/InputManager.h"
#include "engine/core/Transform.h"

void CameraController::start() {
    subscription_ = InputManager::MouseMoved.subscribe([this](float x, float y) { Rotate(x, y); });
}

void CameraController::onDestroy() {
    // Zero stands for no subscription, so a second call does nothing.
    if (subscription_) InputManager::MouseMoved.unsubscribe(subscription_);
    subscription_ = 0;
}

void CameraController::Rotate(float xMovement, float yMovement) {
    _xRotation += xMovement;
    _yYRotation += yMovement;
}

void CameraController::update() {
    const float rate = std::clamp(_lerpRate, 0.0f, 1.0f);
    // Shrinks before use: at rate 0.1 a drag of 10 turns by 9, then 8.1, about 90 in all.
    _xRotation *= 1.0f - rate;
    _yYRotation *= 1.0f - rate;
    const engine::Vec3 euler = transform().eulerAngles();
    // Pitch (less the vertical swing) and roll are clamped to 0 to 0: the camera never tilts.
    const float pitch = std::clamp(euler.x - _yYRotation, 0.0f, 0.0f);
    const float roll = std::clamp(euler.z, 0.0f, 0.0f);
    transform().setEulerAngles({pitch, euler.y + _xRotation, roll});
}
