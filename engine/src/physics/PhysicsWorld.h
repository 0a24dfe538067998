#pragma once
// The Bullet world behind one PhysicsSystem and the bookkeeping between it and the components.
//
// Every Bullet collision object is an Actor: a RigidBody's body (a compound of the colliders that belong
// to it), a static collider (a body of mass 0, which btRaycastVehicle's rays need to see as ground), or
// a trigger collider (a ghost object, following its object, on a body or not).
//
// Components register on enable and leave on disable. A leaving collider is taken out at once (its
// pointer may die at the end of the frame); where colliders go (which body, static or trigger) is worked
// out lazily before the next step or query, so a scene's objects can enable in any order.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "physics/ContactTracker.h"
#include "physics/PoseWatch.h"
#include "physics/ShapeBuilder.h"

namespace engine::physics {

struct Actor {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    // Body: its component. Trigger: the body it rides on, or nullptr. Static: nullptr.
    RigidBody* body = nullptr;
    // The colliders it stands for; for a body, compound child i is colliders[i] (nullptr once gone).
    std::vector<Collider*> colliders;
    std::unique_ptr<btCollisionObject> object;
    ShapeStore shapes;
    size_t slot = 0;  // index in PhysicsWorld::actors_
    // The pose last taken from or written to the object, to notice when code moves it.
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Static and trigger: the collider's object as the pose above was taken.
    PoseWatch watch;
    // Body: from the object's origin to the body's frame (the centre of mass), in the body's frame.
    Vec3 centerOffset{0.0f};

    btRigidBody* rigidBody() const { return btRigidBody::upcast(object.get()); }
    btPairCachingGhostObject* ghost() const { return static_cast<btPairCachingGhostObject*>(object.get()); }
    // The collider of compound child `index` (or the only one).
    Collider* colliderAt(int index) const;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void bodyChanged(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);

    // nullptr while not in this world. Settles pending changes first, so the body has its mass and
    // colliders at once, not only from the next step.
    btRigidBody* bulletBody(const RigidBody& body);
    // As it is now, pending changes left pending.
    btRigidBody* currentBody(const RigidBody& body) const;
    RigidBody* ownerOf(const Collider& collider) const;

    // Puts the colliders and bodies added or changed since the last step into the world now.
    void placePending();
    // Static colliders are read from their objects once per frame, at the first step after this.
    void frameStarted() { staticsDue_ = true; }
    // One fixed step; the enter events of pairs that began touching are left in contacts().
    void step(double dt);
    ContactTracker& contacts() { return contacts_; }

    // What a ray stops at: every collider but triggers, triggers too, or static colliders alone.
    enum class RayStops { Solid, SolidAndTriggers, Static };
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit, RayStops stops);
    // How deep the two colliders reach into each other at their objects' poses as they are now.
    float overlapDepth(const Collider& a, const Collider& b);
    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

private:
    Actor& newActor(Actor::Kind kind);
    void deleteActor(Actor& actor);
    void place();
    void placeCollider(Collider& collider);
    void detach(Collider& collider);
    void markDirty(Collider& collider);
    void markSubtreeDirty(GameObject& root);
    void rebuildBody(Actor& actor);
    void addStatic(Collider& collider);
    void addTrigger(Collider& collider, RigidBody* owner);
    void readFromScene();
    void separateFromKinematic();
    void writeToScene();
    void applyDrag(double dt);
    void collectContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btGhostPairCallback> ghostPairs_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::vector<std::unique_ptr<Actor>> actors_;
    std::unordered_map<const RigidBody*, Actor*> bodies_;
    // Where each registered collider is now; nullptr while it waits to be placed.
    std::unordered_map<const Collider*, Actor*> placements_;
    std::vector<Collider*> dirty_;
    std::vector<Actor*> rebuilds_;
    bool staticsDue_ = true;
    ContactTracker contacts_;
};

}  // namespace engine::physics
