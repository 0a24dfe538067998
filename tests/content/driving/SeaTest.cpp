// The driving scene, built as the game builds it, stands every course in the sea: straight down from
// anywhere well off the course is the water, a hazard; straight down from the truck's spawn, the finish
// and (on an assembled course) every metre of the way between them is solid road.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "courses/CourseFrame.h"
#include "courses/ShippedCourses.h"
#include "driving/CourseGuidePath.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "driving/obstacles.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

// How far off the course a point must be to be open sea.
constexpr float kOffCourse = 30.0f;
// A leap over open water on an assembled course is never longer than this (metres).
constexpr float kLongestLeap = 10.5f;

float distanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const engine::Vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
    const engine::Vec2 d = v - u;
    const float t = glm::dot(d, d) > 0 ? std::clamp(glm::dot(q - u, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + d * t));
}

class SeaTest : public testing_support::EngineTest {
protected:
    SeaTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    ~SeaTest() override { engine_.reset(); }

    void open(int levelNo) {
        eng().prefs().setInt("LevelNo", levelNo);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(1);
        frames(2);
    }

    // The first solid thing straight below `from`, the truck and the hazards over the road (a hammer, a
    // crusher) looked through.
    std::optional<engine::RaycastHit> below(Vec3 from) {
        engine::RaycastHit hit;
        for (int tries = 0; tries < 8; ++tries) {
            if (!engine::Physics::raycast(from, {0, -1, 0}, 200.0f, hit)) return std::nullopt;
            const engine::GameObject& found = hit.collider->gameObject();
            const bool hazard = found.getComponent<obstacles>() && found.tag() != "ground";
            if (!found.getComponentInParent<vehicle::VehicleController>() && !hazard) return hit;
            from = hit.point - Vec3(0, 0.01f, 0);
        }
        return std::nullopt;
    }

    // Names what lies below `at`: "Sea", "ramp" (a jump on an assembled road), "road" (solid within
    // 10 cm of at.y), "solid at Y" or "nothing".
    std::string whatIsBelow(const Vec3& at) {
        const auto hit = below(at + Vec3(0, 60, 0));
        if (!hit) return "nothing";
        const std::string& name = hit->collider->gameObject().name();
        if (name == "Sea") return "Sea";
        if (name.starts_with("Ramp ")) return "ramp";
        if (std::abs(hit->point.y - at.y) <= 0.1f) return "road";
        return "solid at " + std::to_string(hit->point.y);
    }

    engine::PhysicsSystem physics;
};

TEST_F(SeaTest, TheSeaEndsTheRunAndBlinksNothing) {
    open(7);
    engine::GameObject* sea = world().find("Sea");
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->tag(), "ground") << "a load that falls in fails the level";
    auto* hazard = sea->getComponent<obstacles>();
    ASSERT_NE(hazard, nullptr) << "touching the sea ends the run";
    EXPECT_FALSE(hazard->isLoadedObs);
    // An obstacle blinks its own renderer after a crash: the sea keeps its look on a child.
    EXPECT_EQ(sea->getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_FALSE(sea->getComponentsInChildren<engine::MeshRenderer>().empty());
}

TEST_F(SeaTest, StraightDownIsTheSeaOffTheCourseAndTheRoadOnIt) {
    // Hand-built courses (level 7 with its water jump, level 30 with containers turned off the axis) and
    // assembled ones (two pieces; three with the third turned 90 degrees from the second's exit).
    for (int level : {1, 7, 30, 40, 41, 45, 64, 100}) {
        SCOPED_TRACE("level " + std::to_string(level));
        open(level);
        auto* truck = world().findObjectOfType<vehicle::VehicleController>();
        auto* finish = world().findObjectOfType<FinishLine>();
        ASSERT_NE(truck, nullptr);
        ASSERT_NE(finish, nullptr);
        std::vector<Vec3> way{truck->transform().position()};
        for (const auto& p : currentGuidePath(world())) way.push_back(p.position);
        ASSERT_GE(way.size(), 3u);

        // The truck waits on the road, and the finish line lies on it (looked at from under the arch).
        const Vec3 start = truck->transform().position();
        EXPECT_EQ(whatIsBelow({start.x, 0, start.z}), "road") << "below the truck's spawn";
        const auto atFinish = below(finish->transform().position() + Vec3(0, 2, 0));
        ASSERT_TRUE(atFinish);
        EXPECT_NE(atFinish->collider->gameObject().name(), "Sea");
        EXPECT_NEAR(atFinish->point.y, finish->transform().position().y, 0.1f) << "the finish stands on the road";

        // Everywhere well away from the way is open water at the sea level.
        int offCourse = 0;
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const Vec3 a = way[i], b = way[i + 1];
            const Vec3 flat(b.x - a.x, 0, b.z - a.z);
            if (glm::length(flat) < 0.1f) continue;
            const Vec3 across = glm::normalize(glm::cross(flat, Vec3(0, 1, 0)));
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 p = (a + b) * 0.5f + across * (side * kOffCourse);
                float nearest = 1e9f;
                for (size_t j = 0; j + 1 < way.size(); ++j)
                    nearest = std::min(nearest, distanceToSegment(p, way[j], way[j + 1]));
                if (nearest < kOffCourse - 0.01f) continue;
                ++offCourse;
                const auto hit = below(Vec3(p.x, 60, p.z));
                ASSERT_TRUE(hit) << "nothing below " << p.x << ", " << p.z;
                EXPECT_EQ(hit->collider->gameObject().name(), "Sea") << "at " << p.x << ", " << p.z;
                EXPECT_NEAR(hit->point.y, content::kSeaLevel - content::kSinkDepth, 0.05f) << "the floor a truck sinks to";
            }
        }
        EXPECT_GE(offCourse, 2) << "no point of the sea was tried";

        // An assembled course is solid all the way, junctions, decks and the start pad included, but for
        // the water of its leaps: each shorter than a leap's longest and straight after a kicker's lip.
        if (level > content::kShippedCourses) {
            float waterRun = 0.0f;
            std::string beforeWater;
            std::string last = "road";
            for (size_t i = 0; i + 1 < way.size(); ++i) {
                const float length = glm::distance(way[i], way[i + 1]);
                for (float s = 0; s < length; s += 0.5f) {
                    const Vec3 p = glm::mix(way[i], way[i + 1], s / length);
                    const auto hit = below(Vec3(p.x, 60, p.z));
                    ASSERT_TRUE(hit) << "nothing below " << p.x << ", " << p.z;
                    const std::string& name = hit->collider->gameObject().name();
                    const std::string found = name == "Sea" ? "Sea" : name.starts_with("Ramp ") ? "ramp" : "road";
                    if (found == "Sea") {
                        if (waterRun == 0.0f) beforeWater = last;
                        waterRun += 0.5f;
                        EXPECT_LE(waterRun, kLongestLeap) << "open water on the way at " << p.x << ", " << p.z;
                        EXPECT_EQ(beforeWater, "ramp") << "water on the way with no kicker before it at " << p.x << ", " << p.z;
                    } else {
                        waterRun = 0.0f;
                    }
                    last = found;
                }
            }
        }
    }
}

TEST_F(SeaTest, AGapIsOpenWaterBetweenItsRoads) {
    // Each hand-built course with a gap: straight down halfway along it, to either side of its middle
    // (where a bridge or planks may cross), is the sea, nothing of the course.
    for (int level : {7, 8, 14, 22, 40}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string error;
        const auto course = content::loadShippedCourse(level, error);
        ASSERT_TRUE(course) << error;
        ASSERT_FALSE(course->gaps.empty());
        open(level);
        auto* manager = world().findObjectOfType<GameManager>();
        ASSERT_TRUE(manager && manager->course());
        for (const content::CourseGap& gap : course->gaps) {
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 at = gap.start + content::headingForward(gap.heading) * (gap.length / 2) +
                                content::headingRight(gap.heading) * (side * 0.35f * gap.width);
                EXPECT_EQ(whatIsBelow(manager->course()->transform().transformPoint(at)), "Sea")
                    << "gap on line " << gap.line;
            }
        }
    }
}

TEST_F(SeaTest, ATruckThatFallsInIsCaughtWithinHalfASecond) {
    // Every truck: set down in open water beside level 2, on its wheels, from just above the surface.
    for (int truckIndex = 0; truckIndex < 8; ++truckIndex) {
        SCOPED_TRACE("truck " + std::to_string(truckIndex));
        eng().prefs().setInt("SelectedCar", truckIndex);
        open(2);
        auto* truck = world().findObjectOfType<vehicle::VehicleController>();
        ASSERT_NE(truck, nullptr);
        const Vec3 spawn = truck->transform().position();
        truck->transform().setPosition({spawn.x, content::kSeaLevel + 1.5f, spawn.z + 60.0f});
        ASSERT_EQ(whatIsBelow({spawn.x, 0, spawn.z + 60.0f}), "Sea");
        double inWater = -1.0;
        const double started = eng().clock().time();
        while (truck->controlEnabled() && eng().clock().time() - started < 5.0) {
            frames(1);
            // The tyres' bottom below the surface: the truck is in the water.
            const float tyres = truck->transform().position().y - truck->tuning().wheelRadius;
            if (inWater < 0 && tyres <= content::kSeaLevel) inWater = eng().clock().time();
        }
        ASSERT_GE(inWater, 0.0) << "the truck never reached the water";
        EXPECT_FALSE(truck->controlEnabled()) << "the water did not catch the truck";
        EXPECT_LE(eng().clock().time() - inWater, 0.5);
        frames(90);
        EXPECT_TRUE(world().findObjectOfType<GameManager>()->finished()) << "the crash is reported a second later";
    }
}

}  // namespace
