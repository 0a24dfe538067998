/*
 * Turns Bullet's contact points into one enter event for each pair of colliders that begins to
 * touch. A step runs as beginStep(), observe() for its contact points, then endStep(), which
 * queues the pairs found in current_ but not in previous_. deliver() later calls the handlers on
 * both sides. Records hold ids instead of pointers, because a handler may destroy objects that
 * later events name.
 */
#include "physics/ContactTracker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "physics/BulletConvert.h"

namespace engine::physics {

namespace {

template <class T> T* resolve(ObjectId id) { return dynamic_cast<T*>(ObjectTable::resolve(id)); }

bool present(const GameObject& object) { return object.activeInHierarchy() && !object.destroyQueued(); }

// The objects that hear about a collider's contacts: its own and its body's.
std::vector<ObjectId> listenersOf(Collider& collider, RigidBody* body) {
    // Collected as ids before any handler runs, so handlers can add or remove components without
    // disturbing the loop in deliver().
    std::vector<ObjectId> ids;
    auto add = [&](GameObject& object) {
        for (const auto& c : object.components()) ids.push_back(c->id());
    };
    add(collider.gameObject());
    // A body on the collider's own object is left out, or its components would hear each event
    // twice.
    if (body && &body->gameObject() != &collider.gameObject()) add(body->gameObject());
    return ids;
}

ContactEvent describe(Collider& other, RigidBody* otherBody, const ContactRecord& record, float normalSign) {
    ContactEvent e;
    e.collider = &other;
    e.gameObject = &other.gameObject();
    e.rigidBody = otherBody;
    e.tag = other.gameObject().tag();
    e.hasContact = record.hasContact;
    e.point = record.point;
    // The normal points from the other party toward the listener. For a ball as collider 0 on a
    // floor as collider 1, the ball gets (0, 1, 0) and the floor (0, -1, 0).
    e.normal = record.normal * normalSign;
    return e;
}

}  // namespace

ContactTracker::PairKey ContactTracker::keyOf(ObjectId a, ObjectId b) {
    // Sorting the ids makes the key independent of which collider comes first: slots 7 and 3 give
    // the same key as 3 and 7.
    const bool ordered = a.slot < b.slot || (a.slot == b.slot && a.generation < b.generation);
    return ordered ? PairKey{a, b} : PairKey{b, a};
}

void ContactTracker::observe(Collider& a, RigidBody* bodyA, Collider& b, RigidBody* bodyB, bool trigger,
                             const btManifoldPoint& point) {
    const PairKey key = keyOf(a.id(), b.id());
    // The first accepted point stands for the whole pair.
    if (current_.count(key)) return;
    // A new pair must come within the touch distance, but a known one is kept by a point at any
    // distance. At 0.005 a new pair is ignored, while one from the last step goes on touching.
    if (point.getDistance() > kTouchDistance && !previous_.count(key)) return;
    ContactRecord& r = current_[key];
    r.collider[0] = a.id();
    r.collider[1] = b.id();
    r.body[0] = bodyA ? bodyA->id() : ObjectId{};
    r.body[1] = bodyB ? bodyB->id() : ObjectId{};
    r.trigger = trigger;
    r.hasContact = true;
    r.point = (toVec3(point.getPositionWorldOnA()) + toVec3(point.getPositionWorldOnB())) * 0.5f;
    // Bullet's normal points from body 1 toward body 0.
    r.normal = toVec3(point.m_normalWorldOnB);
}

void ContactTracker::endStep() {
    for (const auto& [key, record] : current_)
        if (!previous_.count(key)) enters_.push_back(record);
    // current_ now holds the older step's pairs, which beginStep() must clear before the next
    // observe().
    previous_.swap(current_);
}

void ContactTracker::clear() {
    // With the history gone, pairs that still touch enter again in the next step.
    previous_.clear();
    current_.clear();
    enters_.clear();
}

void ContactTracker::deliver(const std::vector<ContactRecord>& enters) {
    for (const ContactRecord& record : enters) {
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side: a handler of the first may have switched off the second.
            Collider* self = resolve<Collider>(record.collider[side]);
            Collider* other = resolve<Collider>(record.collider[1 - side]);
            // Both sides need both colliders, so the second side would fail as well.
            if (!self || !other || !present(self->gameObject()) || !present(other->gameObject())) break;
            RigidBody* selfBody = resolve<RigidBody>(record.body[side]);
            RigidBody* otherBody = resolve<RigidBody>(record.body[1 - side]);
            const ContactEvent event = describe(*other, otherBody, record, side == 0 ? 1.0f : -1.0f);
            for (ObjectId id : listenersOf(*self, selfBody)) {
                // An earlier handler of this same event may have removed this component or
                // switched off its object.
                Component* c = resolve<Component>(id);
                if (!c || !present(c->gameObject())) continue;
                if (record.trigger)
                    c->onTriggerEnter(event);
                else
                    c->onCollisionEnter(event);
            }
        }
    }
}

}  // namespace engine::physics
