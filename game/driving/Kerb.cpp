#include "driving/Kerb.h"

#include <algorithm>
#include <cmath>

#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::Vec3;

// How far past a run's ends a wheel is still held: the runs of a bend meet at an angle, and where they
// part at the outer edge a wheel would otherwise slip between their kerbs.
constexpr float kEndReach = 0.5f;
// How far past the road's edge a wheel that got there within a step is still brought back.
constexpr float kBeyondEdge = 0.35f;
// A tyre whose bottom is higher over the road than this passes over the kerb (a jump), one lower than
// this under it has gone over the edge already.
constexpr float kOverKerb = 0.3f;
constexpr float kUnderRoad = 0.5f;
// Slower than this toward the edge (m/s) a wheel is held at any angle: a crawling truck cannot climb a
// kerb, and it would tip over the edge slowly instead of falling in.
constexpr float kCrawl = 1.5f;
// The wheel leaves the kerb with this share of the speed it came against it with, so it does not ride
// along it; and the scrape takes this share of the push from the truck's speed along the kerb.
constexpr float kPushOff = 0.1f;
constexpr float kScrape = 0.2f;
// A truck rolled further than this (its up's height) is going over the edge on its side: a lip under its
// tyres would only hang it there.
constexpr float kGoingOver = 0.85f;
// A truck further than this from a run, beyond its ends or edges, cannot reach it within a step.
constexpr float kNear = 4.0f;
// A press of the truck against the kerbs ends once no kerb has held it for this long (s).
constexpr double kPressGap = 0.3;

}  // namespace

void Kerb::fixedUpdate() {
    if (!truck_) truck_ = gameObject().world().findObjectOfType<vehicle::VehicleController>();
    const vehicle::VehicleController* truck = truck_.get();
    if (!truck) return;
    auto* body = truck->getComponent<engine::RigidBody>();
    if (!body || body->isKinematic() || !body->inWorld() || truck->transform().up().y < kGoingOver) return;
    const engine::Transform& frame = transform();
    const Vec3 middle = frame.inverseTransformPoint(truck->transform().position());
    if (std::abs(middle.z) > length / 2 + kNear || std::abs(middle.x) > outerHalfWidth + kNear) return;
    const float radius = truck->tuning().wheelRadius;
    KerbPress* press = truck->getComponent<KerbPress>();
    for (const auto& wheel : truck->wheels) {
        if (!wheel) continue;
        const Vec3 centre = wheel->transform().position();
        const Vec3 p = frame.inverseTransformPoint(centre);
        const float across = std::abs(p.x);
        const float tyreBottom = p.y - radius;
        if (std::abs(p.z) > length / 2 + kEndReach || across < innerHalfWidth || across > outerHalfWidth + kBeyondEdge)
            continue;
        if (tyreBottom > kOverKerb || tyreBottom < -kUnderRoad) continue;
        Vec3 outward = frame.transformDirection({p.x > 0 ? 1.0f : -1.0f, 0.0f, 0.0f});
        outward.y = 0.0f;
        if (!press) press = &truck_->gameObject().addComponent<KerbPress>();
        hold(*body, *truck, centre, glm::normalize(outward), *press);
    }
}

void Kerb::hold(engine::RigidBody& body, const vehicle::VehicleController& truck, const Vec3& wheel,
                const Vec3& outward, KerbPress& press) const {
    const Vec3 com = truck.transform().transformPoint(body.centerOfMass());
    // The lip pushes at the wheel, level with the centre of mass: it turns the truck, never rolls it.
    const Vec3 at(wheel.x, com.y, wheel.z);
    auto speedOutAt = [&] {
        return glm::dot(body.velocity() + glm::cross(body.angularVelocity(), at - com), outward);
    };
    const float against = speedOutAt();
    if (against <= 0.0f) return;
    const Vec3 v = body.velocity();
    const Vec3 flat(v.x, 0.0f, v.z);
    const float speed = glm::length(flat);
    const bool steep = glm::dot(flat, outward) > speed * std::sin(glm::radians(kSteepestHeldAngle));
    if (steep && against > kCrawl) return;
    // Driven on into the kerbs on the gas for too long, it goes over; a crawl is always held.
    const double now = engine::Time::time();
    const bool driven = truck.appliedInput().throttle > 0.0f && truck.appliedInput().brake <= 0.0f;
    if (now - press.last > kPressGap || !driven) press.since = now;
    press.last = now;
    if (now - press.since > kLongestDrivenHold && against > kCrawl) return;

    // How much a push there changes the speed there depends on how the truck turns under it: found by
    // a first push as if the truck were a point, then made up to what stops the wheel.
    const float mass = body.mass();
    const float first = mass * against;
    body.addForceAtPosition(-outward * first, at, engine::ForceMode::Impulse);
    const float perPush = (against - speedOutAt()) / first;
    const float push = perPush > 0.0f ? (1.0f + kPushOff) * against / perPush : first;
    body.addForceAtPosition(-outward * (push - first), at, engine::ForceMode::Impulse);

    const Vec3 along = flat - outward * glm::dot(flat, outward);
    const float sliding = glm::length(along);
    if (sliding > 0.01f) body.addImpulse(-along / sliding * std::min(kScrape * push, mass * sliding));
}
