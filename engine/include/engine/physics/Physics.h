#pragma once
// What game code sees of the physics world: the enter events delivered to components (both parties get
// one, each describing the other), ray queries and gravity. Y is up; distances in metres.

#include <string>

#include "engine/core/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

// Passed to Component::onTriggerEnter / onCollisionEnter; the pointers are valid during the call only.
struct ContactEvent {
    Collider* collider = nullptr;      // the other party's collider
    GameObject* gameObject = nullptr;  // the object that collider sits on
    RigidBody* rigidBody = nullptr;    // the body that collider belongs to, or nullptr for a static one
    std::string tag;                   // the tag of gameObject
    // Where the two touch, when known: a point between the surfaces and the normal pointing from the other
    // party toward the one receiving the event.
    bool hasContact = false;
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
};

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
};

namespace Physics {

constexpr float kDefaultGravity = -9.81f;

// The nearest collider along the ray within maxDistance (direction need not be unit length). Trigger
// volumes are passed through unless hitTriggers. False (and `hit` untouched) when nothing is hit or the
// running engine has no physics.
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
             bool hitTriggers = false);
// The nearest static collider (one with no body: the ground, the track, walls) along the ray; bodies,
// moving or kinematic, and trigger volumes are passed through, at no cost beyond their bounds.
bool raycastStatic(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit);

// How far two colliders reach into each other, each at its object's pose as it is now (where it is
// drawn, which may be ahead of the last physics step), with the shape the physics builds for it: 0
// when they do not touch, or when the running engine has no physics.
float overlapDepth(const Collider& a, const Collider& b);

Vec3 gravity();
void setGravity(const Vec3& gravity);

}  // namespace Physics

}  // namespace engine
