#pragma once
// A body simulated by the physics world. Its colliders are the Collider components on its object and
// below it, down to any object that has a RigidBody of its own; they form one compound shape, taken as
// they are (pose relative to the body, size, scale) when the body or a collider is enabled or changed.
//
// A dynamic body's pose is written back to its object after every physics step; setting the object's
// pose from code moves (teleports) the body. A kinematic body follows its object and pushes dynamic
// ones; it is not moved by forces or gravity.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class ForceMode { Force, Impulse };

class RigidBody final : public Behaviour<RigidBody> {
public:
    float mass() const { return mass_; }
    void setMass(float mass);
    // Damping of the velocity per second: each step multiplies it by 1 / (1 + drag * dt), so a drag of
    // 2 takes a coasting body down to a hundredth of its speed in about 2.3 seconds.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // In the object's local frame; the trucks sit it low for stability. Default: the object's origin.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const Vec3& local);

    // World space, metres (radians) per second. Before the body is in the world the values wait for it.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);

    // World space, at the centre of mass; a Force lasts one physics step, an Impulse changes the velocity
    // at once. They wake a sleeping body.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addImpulse(const Vec3& impulse) { addForce(impulse, ForceMode::Impulse); }
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // True while the body is in a physics world (enabled on an active object, with a PhysicsSystem).
    bool inWorld() const;

    void onEnable() override;
    void onDisable() override;

private:
    void changed();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    Vec3 centerOfMass_{0.0f};
    // What the body starts with when it enters the world.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
};

}  // namespace engine
