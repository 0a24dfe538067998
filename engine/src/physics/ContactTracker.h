#pragma once
// Which collider pairs touch, step by step, and the enter events of those that began touching. A pair
// counts as touching from the step its surfaces meet until Bullet drops the last contact point between
// them, so a body resting (and jittering) on the ground enters once.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class RigidBody;
}

namespace engine::physics {

struct ContactRecord {
    ObjectId collider[2];
    ObjectId body[2];  // the bodies the colliders belong to (empty for static ones)
    bool trigger = false;
    bool hasContact = false;
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};  // from collider[1] toward collider[0]
};

class ContactTracker {
public:
    // Surfaces closer than this meet; Bullet keeps points a little apart to make contacts stable.
    static constexpr float kTouchDistance = 0.001f;

    void beginStep() { current_.clear(); }
    // A contact point between a (on the manifold's body 0) and b; `point` may be nullptr.
    void observe(Collider& a, RigidBody* bodyA, Collider& b, RigidBody* bodyB, bool trigger,
                 const btManifoldPoint& point);
    // Ends the step: the pairs touching now that did not before become enter events.
    void endStep();
    std::vector<ContactRecord> takeEnters() { return std::move(enters_); }
    void clear();

    // Delivers the events to the components of both parties, skipping any that left in the meantime.
    static void deliver(const std::vector<ContactRecord>& enters);

private:
    struct PairKey {
        ObjectId first, second;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>{}(k.first.packed() * 0x9E3779B97F4A7C15ull ^ k.second.packed());
        }
    };
    static PairKey keyOf(ObjectId a, ObjectId b);

    std::unordered_map<PairKey, ContactRecord, PairHash> previous_;
    std::unordered_map<PairKey, ContactRecord, PairHash> current_;
    std::vector<ContactRecord> enters_;
};

}  // namespace engine::physics
