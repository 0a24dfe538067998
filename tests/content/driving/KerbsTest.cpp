// A truck that drifts into a kerb at a shallow angle, in the driving scene as the game builds it: on level
// 2's start straight, in its first bend and on a bare stretch of an assembled course (level 76), trucks
// 0, 3 and 7 come against the kerb at 10, 20 and 30 degrees, from a slow roll up to their top speed,
// and brake once they meet it. For three seconds after, the truck stays on its wheels and in play, and
// it comes to rest on the road. Coming at the same edge steeply, a truck still goes over into the sea.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "courses/CourseFrame.h"
#include "courses/CourseScenery.h"
#include "courses/ShippedCourses.h"
#include "driving/GameManager.h"
#include "driving/obstacles.h"
#include "assembly/LevelGenerator.h"
#include "assembly/TrackPieces.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "trucks/TruckCatalog.h"

namespace {

using engine::Vec3;

float headingOf(const Vec3& way) { return glm::degrees(std::atan2(way.x, way.z)); }

// Where a kerb is met: a point of its inner face at the road's height (world), the way the road runs
// there (the kerb stands on its right) and how far the kerb's face stands from the road's middle line.
// In a bend the road runs round a centre.
struct KerbPoint {
    Vec3 at{0.0f};
    float heading = 0.0f;
    float fromMiddle = 0.0f;
    std::optional<Vec3> bendCentre;

    Vec3 right() const { return content::headingRight(heading); }
    // How far `p` lies past the kerb's face, out toward the edge.
    float pastFace(const Vec3& p) const {
        if (!bendCentre) return glm::dot(p - at, right());
        const auto flat = [](const Vec3& v) { return glm::length(Vec3(v.x, 0.0f, v.z)); };
        return flat(p - *bendCentre) - flat(at - *bendCentre);
    }
    // The way the road runs abreast of `p`.
    float headingAt(const Vec3& p) const {
        if (!bendCentre) return heading;
        const Vec3 radial(p.x - bendCentre->x, 0.0f, p.z - bendCentre->z);
        Vec3 way(radial.z, 0.0f, -radial.x);
        if (glm::dot(way, content::headingForward(heading)) < 0.0f) way = -way;
        return headingOf(way);
    }
    // The rate (radians per second, about up) at which the road's way turns under a truck at `speed`.
    float turnRate(float speed) const {
        return bendCentre ? alongTurn() * speed / glm::length(middle() - *bendCentre) : 0.0f;
    }
    // The point of the road's middle line `back` metres before the kerb point.
    Vec3 middleBefore(float back) const {
        if (!bendCentre) return middle() - content::headingForward(heading) * back;
        const Vec3 radial = middle() - *bendCentre;
        return *bendCentre + glm::angleAxis(-alongTurn() * back / glm::length(radial), Vec3(0, 1, 0)) * radial;
    }

private:
    Vec3 middle() const { return at - right() * fromMiddle; }
    // 1 where a turn about up carries a point of the bend along the road's way, -1 where it carries it back.
    float alongTurn() const {
        return glm::dot(glm::cross(Vec3(0, 1, 0), at - *bendCentre), content::headingForward(heading)) > 0.0f ? 1.0f
                                                                                                               : -1.0f;
    }
};

struct Site {
    const char* where;
    int level;
    // Hand-built: the road strip (its index among the course's strips) and how far along it, and for a
    // bend its first and last strips. Assembled: the piece (in the order made), the leg of its way and how
    // far along it.
    int part;
    int leg;
    float along;
    int bendFirst = -1, bendLast = -1;
};

const Site kSites[] = {
    {"level 2, the start straight", 2, 0, 0, 26.0f},
    {"level 2, the outer edge of the first bend", 2, 3, 0, 4.9f, 1, 4},
    {"level 76, a bare stretch of the first piece", 76, 0, 0, 72.0f},
};

struct Outcome {
    bool met = false;     // a wheel reached the kerb
    float metAngle = 0;   // the truck's way then, in degrees from the road's
    bool upright = true;  // the truck's up stayed above 0.7 all along
    bool inPlay = true;   // no crash (the sea ends the run)
    bool onRoad = false;  // at the end, on the road's surface on the road's side of the edge
    float lowestUp = 1.0f;
    std::string end;
};

// What the driver does once a wheel reaches the kerb.
enum class AtTheKerb { Brake, KeepGoing };

class KerbsTest : public testing_support::EngineTest {
protected:
    KerbsTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    ~KerbsTest() override { engine_.reset(); }

    vehicle::VehicleController* open(int levelNo, int truckIndex) {
        eng().prefs().setInt("LevelNo", levelNo);
        eng().prefs().setInt("SelectedCar", truckIndex);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(1);
        // The hazards of an assembled level (the barrels and blocks at its kerbs, the hammers further on)
        // would end a slide along the kerbs for a reason of their own: the kerbs are what is weighed here.
        if (levelNo > content::kShippedCourses)
            for (obstacles* hazard : world().findObjectsOfType<obstacles>())
                if (!hazard->isLoadedObs && hazard->gameObject().tag() != kGroundTag) world().destroy(hazard->gameObject());
        frames(2);
        return world().findObjectOfType<vehicle::VehicleController>();
    }

    KerbPoint kerbOf(const Site& site) {
        KerbPoint k;
        if (site.level <= content::kShippedCourses) {
            std::string error;
            const auto course = content::loadShippedCourse(site.level, error);
            EXPECT_TRUE(course) << error;
            const engine::Transform& frame = world().findObjectOfType<GameManager>()->course()->transform();
            const float turn = frame.eulerAngles().y;
            auto middleOf = [&](int index, float along) {
                const content::CourseStrip& s = course->strips.at(static_cast<size_t>(index));
                return frame.transformPoint(s.start + content::headingForward(s.heading) * along);
            };
            const content::CourseStrip& s = course->strips.at(static_cast<size_t>(site.part));
            k.heading = s.heading + turn;
            k.fromMiddle = s.width / 2 - content::kKerbWidth;
            k.at = middleOf(site.part, site.along) + k.right() * k.fromMiddle + Vec3(0, content::kSurfaceLift, 0);
            if (site.bendFirst >= 0) {
                // Where the lines across the middles of the bend's first and last strips meet.
                const content::CourseStrip& a = course->strips.at(static_cast<size_t>(site.bendFirst));
                const content::CourseStrip& b = course->strips.at(static_cast<size_t>(site.bendLast));
                const Vec3 p = middleOf(site.bendFirst, a.length / 2), q = middleOf(site.bendLast, b.length / 2);
                const Vec3 u = content::headingRight(a.heading + turn), v = content::headingRight(b.heading + turn);
                const float t = ((q.x - p.x) * v.z - (q.z - p.z) * v.x) / (u.x * v.z - u.z * v.x);
                k.bendCentre = Vec3(p.x + u.x * t, 0.0f, p.z + u.z * t);
            }
        } else {
            const auto& pieces = world().findObjectOfType<LevelGenerator>()->madePieces();
            const auto& made = pieces.at(static_cast<size_t>(site.part));
            const auto& path = content::pieceLayout(made.templateIndex, site.level).path;
            const engine::Transform& frame = made.copy->transform();
            const Vec3 a = frame.transformPoint(path.at(static_cast<size_t>(site.leg)));
            const Vec3 b = frame.transformPoint(path.at(static_cast<size_t>(site.leg) + 1));
            k.heading = headingOf(b - a);
            k.fromMiddle = content::kRoadWidth / 2;
            k.at = a + content::headingForward(k.heading) * site.along + k.right() * k.fromMiddle;
        }
        return k;
    }

    // The height of the road's surface straight below `p`, or nothing where it is the sea.
    std::optional<float> roadBelow(const Vec3& p) {
        engine::RaycastHit hit;
        Vec3 from(p.x, p.y + 3.0f, p.z);
        for (int tries = 0; tries < 6; ++tries) {
            if (!engine::Physics::raycast(from, {0, -1, 0}, 20.0f, hit)) return std::nullopt;
            if (!hit.collider->gameObject().getComponentInParent<vehicle::VehicleController>())
                return hit.collider->gameObject().name() == "Sea" ? std::nullopt : std::optional<float>(hit.point.y);
            from = hit.point - Vec3(0, 0.01f, 0);
        }
        return std::nullopt;
    }

    // From the road's middle line, the truck drives at `speed`, turned `angle` degrees from the road's way
    // toward the kerb, until a wheel reaches the kerb; then the driver does `then` for three seconds.
    Outcome driveInto(vehicle::VehicleController& truck, const KerbPoint& k, float angle, float speed, AtTheKerb then) {
        Outcome o;
        const Vec3 start = k.middleBefore(k.fromMiddle / std::tan(glm::radians(angle)));
        const float heading = k.headingAt(start) + angle;
        truck.transform().setPosition(start + Vec3(0, truck.tuning().wheelRadius + 0.1f, 0));
        truck.transform().setEulerAngles({0, heading, 0});
        auto* body = truck.getComponent<engine::RigidBody>();
        body->setVelocity(content::headingForward(heading) * speed);
        // Turning with the road already, as a driver who has been steering round the bend.
        body->setAngularVelocity(Vec3(0, k.turnRate(speed), 0));
        int after = -1;
        float wayBefore = angle;
        for (int frame = 0; frame < 900 && after < 180; ++frame) {
            // The way it comes at the kerb, as it was a frame before it met it (the kerb acts within the
            // frame in which the wheel reaches it).
            const Vec3 nose = truck.transform().position() + truck.transform().forward() * 2.5f;
            const float way = std::remainder(headingOf(body->velocity()) - k.headingAt(nose), 360.0f);
            for (const auto& wheel : truck.wheels)
                o.met = o.met || k.pastFace(wheel->transform().position()) > -0.05f;
            if (!o.met) o.metAngle = wayBefore, wayBefore = way;
            if (o.met) ++after;
            vehicle::DriverInput input;
            if (!o.met || then == AtTheKerb::KeepGoing) {
                // Holding the angle of its way to the road's, and the speed.
                const float off = std::remainder(k.headingAt(nose) + angle - headingOf(body->velocity()), 360.0f);
                input.steer = o.met ? 0.0f : std::clamp(off / 10.0f, -1.0f, 1.0f);
                input.throttle = truck.forwardSpeed() < speed ? 1.0f : 0.0f;
            } else {
                input.brake = 1.0f;
            }
            truck.setScriptedInput(input);
            frames(1);
            o.lowestUp = std::min(o.lowestUp, truck.transform().up().y);
            o.upright = o.upright && truck.transform().up().y > 0.7f;
            o.inPlay = o.inPlay && truck.controlEnabled();
        }
        const Vec3 p = truck.transform().position();
        const auto below = roadBelow(p);
        const float out = k.pastFace(p);
        o.onRoad = below && std::abs(*below - k.at.y) < 0.25f && out < content::kKerbWidth;
        std::ostringstream end;
        end << truck.gameObject().name() << ", " << angle << " degrees, " << speed << " m/s: ";
        if (o.met)
            end << "met it at " << o.metAngle << " degrees, ";
        else
            end << "never met the kerb, ";
        end << "lowest up " << o.lowestUp << (o.inPlay ? "" : ", crashed") << ", ended " << out
            << " m past the kerb's face " << (below ? "on solid ground" : "over the sea");
        o.end = end.str();
        return o;
    }

    engine::PhysicsSystem physics;
};

TEST_F(KerbsTest, AShallowKnockTurnsTheTruckBackOntoTheRoadOnItsWheels) {
    for (const Site& site : kSites) {
        SCOPED_TRACE(site.where);
        for (int truckIndex : {0, 3, 7}) {
            const float top = content::truckCatalog().at(static_cast<size_t>(truckIndex)).handling.topSpeed;
            for (float angle : {10.0f, 20.0f, 30.0f})
                for (float speed : {5.0f, top / 2, top}) {
                    vehicle::VehicleController* truck = open(site.level, truckIndex);
                    ASSERT_NE(truck, nullptr);
                    const Outcome o = driveInto(*truck, kerbOf(site), angle, speed, AtTheKerb::Brake);
                    // Steering along a bend the truck may come at it a little steeper than it aims: no softer.
                    EXPECT_TRUE(o.met && o.metAngle > angle - 3.0f) << o.end;
                    EXPECT_TRUE(o.upright && o.inPlay && o.onRoad) << o.end;
                }
        }
    }
}

TEST_F(KerbsTest, ASteepRunAtTheEdgeStillEndsInTheSea) {
    // The kerb is no wall: at 60 degrees the lightest and the heaviest truck go over it, fast or slow.
    for (const Site& site : kSites) {
        SCOPED_TRACE(site.where);
        for (int truckIndex : {0, 7})
            for (float speed : {6.0f, 16.0f}) {
                vehicle::VehicleController* truck = open(site.level, truckIndex);
                ASSERT_NE(truck, nullptr);
                const Outcome o = driveInto(*truck, kerbOf(site), 60.0f, speed, AtTheKerb::KeepGoing);
                EXPECT_TRUE(o.met && !o.inPlay) << o.end;
            }
    }
}

}  // namespace
