#pragma once
// The physics module, all of it: rigid bodies, colliders, ray queries and contact events on Bullet. Engine
// code includes the single headers it needs; this one is for programs that use the module.
// Not included: engine/physics/BulletAccess.h (raw Bullet for packages; it needs Bullet's own headers).

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
