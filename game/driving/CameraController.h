#pragma once
// Swings its object (the camera or the pivot that carries it) about the vertical axis by the dragged
// amount, easing the swing out over the following frames. Pitch and roll are held at 0. The easing
// counts frames, so it runs at the frame rate and also while the game is paused.

#include "engine/core/Component.h"

class CameraController : public engine::Behaviour<CameraController> {
public:
    explicit CameraController(float lerpRate = 0.1f) : _lerpRate(lerpRate) {}
    // A copy subscribes on its own when it starts.
    CameraController(const CameraController& other)
        : Behaviour(other), _lerpRate(other._lerpRate), _xRotation(other._xRotation), _yYRotation(other._yYRotation) {}

    void start() override;
    void update() override;
    void onDestroy() override;

    float pendingSwing() const { return _xRotation; }

private:
    void Rotate(float xMovement, float yMovement);

    float _lerpRate;
    float _xRotation = 0.0f;
    float _yYRotation = 0.0f;
    int subscription_ = 0;
};
