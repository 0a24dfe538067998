#include "physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "physics/BulletConvert.h"

namespace engine::physics {

namespace {

using Filter = btBroadphaseProxy::CollisionFilterGroups;

// Static colliders never pair with each other nor with free triggers (a checkpoint overlapping the road
// would otherwise be tested every step). A trigger riding on a body moves with it, so it meets static
// colliders as the body's own colliders do (a wheel's contact volume touching water). Bullet pairs two
// objects only when each one's mask takes the other's group. Rays hit everything but triggers unless asked.
constexpr int kDynamicGroup = Filter::DefaultFilter;
constexpr int kDynamicMask = Filter::AllFilter;
constexpr int kKinematicGroup = Filter::KinematicFilter;
constexpr int kKinematicMask = Filter::AllFilter ^ Filter::StaticFilter;
constexpr int kStaticGroup = Filter::StaticFilter;
constexpr int kStaticMask = Filter::AllFilter ^ (Filter::StaticFilter | Filter::KinematicFilter);
constexpr int kTriggerGroup = Filter::SensorTrigger;
constexpr int kTriggerMask = Filter::AllFilter ^ Filter::StaticFilter;
constexpr int kRidingTriggerMask = Filter::AllFilter;

// The smallest change of a pose that counts as code having moved the object.
constexpr float kMovedEpsilon = 1e-6f;

bool samePose(const Vec3& p, const Quat& q, const Vec3& p2, const Quat& q2) {
    return glm::all(glm::lessThanEqual(glm::abs(p - p2), Vec3(kMovedEpsilon))) &&
           std::abs(glm::dot(q, q2)) >= 1.0f - kMovedEpsilon;
}

// A collider's pose in the world: its object's rotation, at its centre.
void colliderPose(const Collider& c, Vec3& position, Quat& rotation) {
    const Transform& t = c.transform();
    position = t.transformPoint(c.center());
    rotation = t.rotation();
}

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, 4 MB made at once;
// a course has two dozen manifolds at most (levels 7 to 100 driven through: 13 to 24). Past a pool's
// end Bullet takes blocks from the heap, so the smaller pools bound nothing.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// The deepest point of a pair test (Bullet reports a penetration as a negative distance) and which way
// it pushes `pushed`, one of the pair, out of the other.
struct DeepestPoint final : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject* pushed = nullptr) : pushed_(pushed) {}
    btScalar depth = 0.0f;
    btVector3 out{0.0f, 0.0f, 0.0f};
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (-point.getDistance() <= depth) return 0.0f;
        depth = -point.getDistance();
        // Bullet's normal lies on the second object of the pair, pointing toward the first.
        out = first->getCollisionObject() == pushed_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0.0f;
    }

private:
    const btCollisionObject* pushed_;
};

// Whether anything hears of this actor's contacts: a component with a contact hook on a collider's
// object or on the body's (where the contact events go).
bool heard(const Actor& actor) {
    auto listens = [](const GameObject& object) {
        for (const auto& component : object.components())
            if (component->listensForContacts()) return true;
        return false;
    };
    for (const Collider* collider : actor.colliders)
        if (collider && listens(collider->gameObject())) return true;
    return actor.body && listens(actor.body->gameObject());
}

// The parts of one body never meet each other: its riding triggers move with it (a truck's wheel and
// body volumes, a score of them) and would otherwise be tested against each other at every step. Nor
// does a riding trigger meet static scenery when neither side listens for contacts (a course's road
// under a truck's tyre volumes, at every step): such a touch pushes nothing and tells nobody, and it
// cost a course's frame more than all its other contacts.
struct RidingPartsApart final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* first = static_cast<const Actor*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
        const auto* second = static_cast<const Actor*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
        if (!first || !second) return true;
        auto riding = [](const Actor* actor) { return actor->kind == Actor::Kind::Trigger && actor->body; };
        if ((riding(first) && second->kind == Actor::Kind::Static) || (riding(second) && first->kind == Actor::Kind::Static))
            return heard(*first) || heard(*second);
        if (!first->body || first->body != second->body) return true;
        return first->kind != Actor::Kind::Trigger && second->kind != Actor::Kind::Trigger;
    }
};

}  // namespace

Collider* Actor::colliderAt(int index) const {
    if (kind != Kind::Body) return colliders.empty() ? nullptr : colliders.front();
    if (index < 0 || static_cast<size_t>(index) >= colliders.size()) return nullptr;
    return colliders[static_cast<size_t>(index)];
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                           configuration_.get())) {
    // Without it ghost objects never learn which objects overlap them.
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
    static RidingPartsApart ridingPartsApart;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&ridingPartsApart);
    dynamics_->setGravity(btVector3(0.0f, Physics::kDefaultGravity, 0.0f));
    // Penetration is always resolved by moving bodies apart, never by adding velocity: a box landing
    // fast would otherwise hop off the ground and touch it twice.
    dynamics_->getSolverInfo().m_splitImpulsePenetrationThreshold = 1e30f;
    // Sleeping and static objects keep their bounds; only what moves is updated.
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    while (!actors_.empty()) deleteActor(*actors_.back());
}

Actor& PhysicsWorld::newActor(Actor::Kind kind) {
    auto actor = std::make_unique<Actor>();
    actor->kind = kind;
    actor->slot = actors_.size();
    actors_.push_back(std::move(actor));
    return *actors_.back();
}

void PhysicsWorld::deleteActor(Actor& actor) {
    if (btRigidBody* body = actor.rigidBody())
        dynamics_->removeRigidBody(body);
    else
        dynamics_->removeCollisionObject(actor.object.get());
    std::erase(rebuilds_, &actor);
    const size_t slot = actor.slot;
    if (slot + 1 != actors_.size()) {
        std::swap(actors_[slot], actors_.back());
        actors_[slot]->slot = slot;
    }
    actors_.pop_back();
}

// ---- registration

void PhysicsWorld::addBody(RigidBody& body) {
    if (bodies_.count(&body)) return;
    Actor& actor = newActor(Actor::Kind::Body);
    actor.body = &body;
    static btEmptyShape empty;
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, &empty);
    actor.object = std::make_unique<btRigidBody>(info);
    actor.object->setUserPointer(&actor);
    actor.rigidBody()->setLinearVelocity(toBt(body.velocity()));
    actor.rigidBody()->setAngularVelocity(toBt(body.angularVelocity()));
    bodies_[&body] = &actor;
    // Colliders already below it were static or another body's; they move to this one.
    markSubtreeDirty(body.gameObject());
    rebuilds_.push_back(&actor);
    dynamics_->addRigidBody(actor.rigidBody(), 0, 0);
}

void PhysicsWorld::removeBody(RigidBody& body) {
    auto it = bodies_.find(&body);
    if (it == bodies_.end()) return;
    Actor* actor = it->second;
    bodies_.erase(it);
    for (Collider* c : actor->colliders)
        if (c) placements_[c] = nullptr;
    markSubtreeDirty(body.gameObject());
    deleteActor(*actor);
}

void PhysicsWorld::bodyChanged(RigidBody& body) {
    auto it = bodies_.find(&body);
    if (it != bodies_.end() && std::find(rebuilds_.begin(), rebuilds_.end(), it->second) == rebuilds_.end())
        rebuilds_.push_back(it->second);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (placements_.count(&collider)) return;
    placements_[&collider] = nullptr;
    dirty_.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (!placements_.count(&collider)) return;
    detach(collider);
    placements_.erase(&collider);
    std::erase(dirty_, &collider);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    if (placements_.count(&collider)) markDirty(collider);
}

void PhysicsWorld::markDirty(Collider& collider) {
    if (std::find(dirty_.begin(), dirty_.end(), &collider) == dirty_.end()) dirty_.push_back(&collider);
}

void PhysicsWorld::markSubtreeDirty(GameObject& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>())
        if (placements_.count(c)) markDirty(*c);
}

void PhysicsWorld::detach(Collider& collider) {
    auto it = placements_.find(&collider);
    if (it == placements_.end() || !it->second) return;
    Actor* actor = it->second;
    it->second = nullptr;
    if (actor->kind == Actor::Kind::Body) {
        std::replace(actor->colliders.begin(), actor->colliders.end(), &collider, static_cast<Collider*>(nullptr));
        bodyChanged(*actor->body);
    } else {
        deleteActor(*actor);
    }
}

btRigidBody* PhysicsWorld::bulletBody(const RigidBody& body) {
    placePending();
    return currentBody(body);
}

void PhysicsWorld::placePending() {
    if (!dirty_.empty() || !rebuilds_.empty()) place();
}

btRigidBody* PhysicsWorld::currentBody(const RigidBody& body) const {
    auto it = bodies_.find(&body);
    return it == bodies_.end() ? nullptr : it->second->rigidBody();
}

RigidBody* PhysicsWorld::ownerOf(const Collider& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        for (RigidBody* body : o->getComponents<RigidBody>())
            if (bodies_.count(body)) return body;
    return nullptr;
}

// ---- placement

void PhysicsWorld::place() {
    std::vector<Collider*> dirty;
    dirty.swap(dirty_);
    for (Collider* c : dirty) placeCollider(*c);
    std::vector<Actor*> rebuilds;
    rebuilds.swap(rebuilds_);
    for (Actor* actor : rebuilds) rebuildBody(*actor);
}

void PhysicsWorld::placeCollider(Collider& collider) {
    detach(collider);
    RigidBody* owner = ownerOf(collider);
    if (collider.isTrigger()) {
        addTrigger(collider, owner);
    } else if (owner) {
        Actor* actor = bodies_.at(owner);
        actor->colliders.push_back(&collider);
        placements_[&collider] = actor;
        bodyChanged(*owner);
    } else {
        addStatic(collider);
    }
}

void PhysicsWorld::addStatic(Collider& collider) {
    Actor& actor = newActor(Actor::Kind::Static);
    actor.colliders.push_back(&collider);
    btCollisionShape* shape =
        buildShape(collider.shape(), lossyScale(collider.transform().localToWorld()), false, actor.shapes);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
    actor.object = std::make_unique<btRigidBody>(info);
    colliderPose(collider, actor.position, actor.rotation);
    actor.watch.record(collider.gameObject());
    actor.object->setWorldTransform(toBt(actor.position, actor.rotation));
    actor.object->setUserPointer(&actor);
    // Asleep, a static object is skipped when bounds are updated; moving it updates its own.
    actor.object->setActivationState(ISLAND_SLEEPING);
    dynamics_->addRigidBody(actor.rigidBody(), kStaticGroup, kStaticMask);
    placements_[&collider] = &actor;
}

void PhysicsWorld::addTrigger(Collider& collider, RigidBody* owner) {
    Actor& actor = newActor(Actor::Kind::Trigger);
    actor.body = owner;
    actor.colliders.push_back(&collider);
    btCollisionShape* shape =
        buildShape(collider.shape(), lossyScale(collider.transform().localToWorld()), true, actor.shapes);
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    ghost->setCollisionShape(shape);
    ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    colliderPose(collider, actor.position, actor.rotation);
    actor.watch.record(collider.gameObject());
    ghost->setWorldTransform(toBt(actor.position, actor.rotation));
    ghost->setUserPointer(&actor);
    // A trigger riding on a body always overlaps that body; it is never tested against it.
    if (owner)
        if (btRigidBody* body = currentBody(*owner)) ghost->setIgnoreCollisionCheck(body, true);
    actor.object = std::move(ghost);
    dynamics_->addCollisionObject(actor.object.get(), kTriggerGroup, owner ? kRidingTriggerMask : kTriggerMask);
    placements_[&collider] = &actor;
}

// The body's frame sits at its centre of mass; the compound holds its colliders relative to that frame.
void PhysicsWorld::rebuildBody(Actor& actor) {
    RigidBody& component = *actor.body;
    btRigidBody* body = actor.rigidBody();
    dynamics_->removeRigidBody(body);
    std::erase(actor.colliders, nullptr);

    const Transform& t = component.transform();
    const Quat rotation = t.rotation();
    const Vec3 origin = t.position();
    const Vec3 centre = t.transformPoint(component.centerOfMass());
    actor.centerOffset = glm::inverse(rotation) * (centre - origin);

    ShapeStore old = std::move(actor.shapes);
    actor.shapes = ShapeStore{};
    btCollisionShape* shape = nullptr;
    if (!actor.colliders.empty()) {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(actor.colliders.size()));
        for (Collider* c : actor.colliders) {
            Vec3 position;
            Quat childRotation;
            colliderPose(*c, position, childRotation);
            const Quat toBody = glm::inverse(rotation);
            btCollisionShape* child = buildShape(c->shape(), lossyScale(c->transform().localToWorld()),
                                                 !component.isKinematic(), actor.shapes);
            compound->addChildShape(toBt(toBody * (position - centre), toBody * childRotation), child);
        }
        shape = actor.shapes.keep(std::move(compound));
    } else {
        shape = actor.shapes.keep(std::make_unique<btEmptyShape>());
    }
    body->setCollisionShape(shape);

    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    const float mass = std::max(component.mass(), 1e-4f);
    if (component.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(mass, mass, mass);
        if (!actor.colliders.empty()) shape->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        if (body->getActivationState() == DISABLE_DEACTIVATION) {
            // Released from kinematic: it starts from rest and may fall asleep again.
            body->forceActivationState(ACTIVE_TAG);
            body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        }
        body->activate(true);
    }
    body->setCollisionFlags(flags);
    const bool falls = component.useGravity() && !component.isKinematic();
    body->setFlags(falls ? body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Drag is applied by the engine, as a per-second damping Bullet's [0, 1] factor cannot express.
    body->setDamping(0.0f, 0.0f);
    body->updateInertiaTensor();

    body->setWorldTransform(toBt(centre, rotation));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    actor.position = origin;
    actor.rotation = rotation;

    if (actor.colliders.empty())
        dynamics_->addRigidBody(body, 0, 0);
    else if (component.isKinematic())
        dynamics_->addRigidBody(body, kKinematicGroup, kKinematicMask);
    else
        dynamics_->addRigidBody(body, kDynamicGroup, kDynamicMask);
    // Mass 0 reads as static to the world, which puts static objects to sleep as they are added.
    if (component.isKinematic()) body->forceActivationState(DISABLE_DEACTIVATION);
    // Adding gives a falling body the world's gravity; one that does not fall keeps none.
    if (!falls) body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
}

// ---- stepping

void PhysicsWorld::step(double dt) {
    place();
    readFromScene();
    applyDrag(dt);
    dynamics_->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    separateFromKinematic();
    writeToScene();
    collectContacts();
}

// Kinematic bodies and triggers on bodies follow their objects every step; static colliders and free
// triggers once a frame (code moves them between frames, not within the fixed steps). A dynamic body
// whose object was moved by code since the last write-back is teleported there.
void PhysicsWorld::readFromScene() {
    const bool statics = staticsDue_;
    staticsDue_ = false;
    for (const auto& owned : actors_) {
        Actor& actor = *owned;
        if (actor.kind == Actor::Kind::Body) {
            const Transform& t = actor.body->transform();
            const Vec3 position = t.position();
            const Quat rotation = t.rotation();
            btRigidBody* body = actor.rigidBody();
            if (actor.body->isKinematic()) {
                // Bullet derives the kinematic velocity from the previous pose to this one.
                body->setWorldTransform(toBt(position + rotation * actor.centerOffset, rotation));
            } else if (!samePose(position, rotation, actor.position, actor.rotation)) {
                body->setWorldTransform(toBt(position + rotation * actor.centerOffset, rotation));
                body->setInterpolationWorldTransform(body->getWorldTransform());
                body->activate(true);
            }
            actor.position = position;
            actor.rotation = rotation;
            continue;
        }
        if (actor.kind == Actor::Kind::Static && !statics) continue;
        if (actor.kind == Actor::Kind::Trigger && !actor.body && !statics) continue;
        const Collider& collider = *actor.colliders.front();
        if (!actor.watch.changed()) continue;
        actor.watch.record(collider.gameObject());
        Vec3 position;
        Quat rotation;
        colliderPose(collider, position, rotation);
        if (samePose(position, rotation, actor.position, actor.rotation)) continue;
        actor.position = position;
        actor.rotation = rotation;
        actor.object->setWorldTransform(toBt(position, rotation));
        // The step about to run brings an active object's bounds up to date itself (a trigger always
        // is); a sleeping one, as a static collider is, keeps its bounds until told.
        if (!actor.object->isActive()) dynamics_->updateSingleAabb(actor.object.get());
    }
}

void PhysicsWorld::applyDrag(double dt) {
    for (const auto& [component, actor] : bodies_) {
        if (component->isKinematic()) continue;
        btRigidBody* body = actor->rigidBody();
        if (!body->isActive()) continue;
        const btScalar linear = static_cast<btScalar>(1.0 / (1.0 + dt * component->drag()));
        const btScalar angular = static_cast<btScalar>(1.0 / (1.0 + dt * component->angularDrag()));
        body->setLinearVelocity(body->getLinearVelocity() * linear);
        body->setAngularVelocity(body->getAngularVelocity() * angular);
    }
}

namespace {
// A dynamic body is never left deeper than this in a kinematic one, and is set back to touching it,
// this deep, so that the next step finds the contact and stops it there.
constexpr btScalar kDeepestLeft = 0.02f;
constexpr btScalar kLeftTouching = 0.005f;

}  // namespace

// The solver only learns of a contact at the step after the one that made it, so a body fast into a
// kinematic one (a truck at 14 m/s into a moving hazard: 12 cm a step) would be drawn a step's travel
// inside it. Set back to touching it, the body meets the contact at the next step as a resting one.
void PhysicsWorld::separateFromKinematic() {
    for (const auto& [kinematicComponent, kinematic] : bodies_) {
        if (!kinematicComponent->isKinematic() || kinematic->colliders.empty()) continue;
        btRigidBody* mover = kinematic->rigidBody();
        btVector3 moverLow, moverHigh;
        mover->getCollisionShape()->getAabb(mover->getWorldTransform(), moverLow, moverHigh);
        for (const auto& [component, actor] : bodies_) {
            if (component->isKinematic() || actor->colliders.empty()) continue;
            btRigidBody* body = actor->rigidBody();
            btVector3 low, high;
            body->getCollisionShape()->getAabb(body->getWorldTransform(), low, high);
            if (!TestAabbAgainstAabb2(moverLow, moverHigh, low, high)) continue;
            DeepestPoint push(body);
            dynamics_->contactPairTest(mover, body, push);
            if (push.depth <= kDeepestLeft) continue;
            btTransform pose = body->getWorldTransform();
            pose.setOrigin(pose.getOrigin() + push.out * (push.depth - kLeftTouching));
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            dynamics_->updateSingleAabb(body);
        }
    }
}

void PhysicsWorld::writeToScene() {
    for (const auto& [component, actor] : bodies_) {
        btRigidBody* body = actor->rigidBody();
        if (component->isKinematic() || !body->isActive()) continue;
        const btTransform& pose = body->getWorldTransform();
        const Quat rotation = toQuat(pose.getRotation());
        Transform& t = component->transform();
        t.setPositionAndRotation(toVec3(pose.getOrigin()) - rotation * actor->centerOffset, rotation);
        // Read back, so rounding through parents never looks like code moving the object.
        actor->position = t.position();
        actor->rotation = t.rotation();
    }
}

// Solid pairs from the dispatcher's manifolds, trigger pairs from each ghost's own overlapping pairs.
void PhysicsWorld::collectContacts() {
    contacts_.beginStep();
    auto sideOf = [](const btCollisionObject* object, int index, Collider*& collider, RigidBody*& body) {
        const Actor* actor = static_cast<const Actor*>(object->getUserPointer());
        if (!actor) return false;
        collider = actor->colliderAt(index);
        body = actor->body;
        return collider != nullptr;
    };
    auto observe = [&](const btPersistentManifold& manifold, bool trigger) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            Collider* a = nullptr;
            Collider* b = nullptr;
            RigidBody* bodyA = nullptr;
            RigidBody* bodyB = nullptr;
            if (!sideOf(manifold.getBody0(), point.m_index0, a, bodyA) ||
                !sideOf(manifold.getBody1(), point.m_index1, b, bodyB))
                continue;
            // Only a body makes a contact an event, and never with itself.
            if ((!bodyA && !bodyB) || bodyA == bodyB) continue;
            contacts_.observe(*a, bodyA, *b, bodyB, trigger, point);
        }
    };

    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const auto* a = static_cast<const Actor*>(manifold->getBody0()->getUserPointer());
        const auto* b = static_cast<const Actor*>(manifold->getBody1()->getUserPointer());
        if (!a || !b || a->kind == Actor::Kind::Trigger || b->kind == Actor::Kind::Trigger) continue;
        observe(*manifold, false);
    }

    btManifoldArray manifolds;
    btOverlappingPairCache* worldPairs = dynamics_->getPairCache();
    for (const auto& owned : actors_) {
        if (owned->kind != Actor::Kind::Trigger) continue;
        btBroadphasePairArray& pairs = owned->ghost()->getOverlappingPairCache()->getOverlappingPairArray();
        for (int p = 0; p < pairs.size(); ++p) {
            const btBroadphasePair* pair = worldPairs->findPair(pairs[p].m_pProxy0, pairs[p].m_pProxy1);
            if (!pair || !pair->m_algorithm) continue;
            manifolds.resize(0);
            pair->m_algorithm->getAllContactManifolds(manifolds);
            for (int m = 0; m < manifolds.size(); ++m) observe(*manifolds[m], true);
        }
    }
    contacts_.endStep();
}

// ---- queries

namespace {
// The closest hit, also telling which child of a compound it was.
struct ClosestHit final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int child = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};
}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           RayStops stops) {
    place();
    const float length = glm::length(direction);
    if (length <= 0.0f || maxDistance <= 0.0f) return false;
    const Vec3 end = origin + direction / length * maxDistance;
    ClosestHit ray(toBt(origin), toBt(end));
    ray.m_collisionFilterGroup = Filter::DefaultFilter;
    // Filtered in the broadphase: what a ray passes through never reaches the narrow phase.
    ray.m_collisionFilterMask = stops == RayStops::Static            ? kStaticGroup
                                : stops == RayStops::SolidAndTriggers ? Filter::AllFilter
                                                                      : (Filter::AllFilter ^ Filter::SensorTrigger);
    dynamics_->rayTest(toBt(origin), toBt(end), ray);
    if (!ray.hasHit()) return false;
    const auto* actor = static_cast<const Actor*>(ray.m_collisionObject->getUserPointer());
    Collider* collider = actor ? actor->colliderAt(ray.child) : nullptr;
    if (!collider) return false;
    hit.point = toVec3(ray.m_hitPointWorld);
    hit.normal = glm::normalize(toVec3(ray.m_hitNormalWorld));
    hit.distance = ray.m_closestHitFraction * maxDistance;
    hit.collider = collider;
    hit.rigidBody = actor->body;
    return true;
}

// Each collider as a shape of its own, built as the world builds it (a moving body's mesh as its hull),
// so what is measured is what collides.
float PhysicsWorld::overlapDepth(const Collider& a, const Collider& b) {
    ShapeStore store;
    btCollisionObject objects[2];
    const Collider* colliders[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const Collider& c = *colliders[i];
        btCollisionShape* shape =
            buildShape(c.shape(), lossyScale(c.transform().localToWorld()), ownerOf(c) != nullptr, store);
        Vec3 position;
        Quat rotation;
        colliderPose(c, position, rotation);
        objects[i].setCollisionShape(shape);
        objects[i].setWorldTransform(toBt(position, rotation));
    }
    DeepestPoint result;
    dynamics_->contactPairTest(&objects[0], &objects[1], result);
    return static_cast<float>(result.depth);
}

Vec3 PhysicsWorld::gravity() const { return toVec3(dynamics_->getGravity()); }

void PhysicsWorld::setGravity(const Vec3& gravity) { dynamics_->setGravity(toBt(gravity)); }

}  // namespace engine::physics
