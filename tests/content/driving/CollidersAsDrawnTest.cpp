// What ends a run touches where the player sees it: every truck's colliders and every hazard's are its
// drawn shapes. Nothing drawn lies outside them (a hazard would show inside the truck, or the truck inside
// a hazard, before they touch), and they reach no further than what is drawn (a crash with nothing to see).

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "courses/CourseBuilder.h"
#include "courses/CourseData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckTemplate.h"

namespace {

using engine::Vec3;

// Small details (glass, a grille, lamps on the bonnet's face) may stand this proud of a collider.
constexpr float kTolerance = 0.03f;

struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    void grow(const Vec3& p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
};

// A collider in the frame of `root`: a box as its eight corners, a ball as its six poles, a hull as its
// points, with a test whether a point of that frame lies inside it (by the bounds of those points in
// the collider's frame: a ball or a wheel's cylinder counts as the box round it, a little generous).
struct Shape {
    std::string name;
    std::vector<Vec3> points;
    engine::Mat4 toLocal{1.0f};
    Bounds local;
    bool contains(const Vec3& p, float margin) const {
        const Vec3 q(toLocal * engine::Vec4(p, 1.0f));
        return glm::all(glm::greaterThanEqual(q, local.low - margin)) && glm::all(glm::lessThanEqual(q, local.high + margin));
    }
};

std::vector<Shape> shapesOf(const engine::GameObject& root) {
    const engine::Mat4 toRoot = glm::inverse(root.transform().localToWorld());
    std::vector<Shape> shapes;
    for (const engine::Collider* c : root.getComponentsInChildren<engine::Collider>()) {
        Shape shape;
        shape.name = c->gameObject().name();
        std::vector<Vec3> own;
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
            const Vec3 half = box->size() * 0.5f;
            for (int i = 0; i < 8; ++i)
                own.push_back(box->center() + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
        } else if (const auto* ball = dynamic_cast<const engine::SphereCollider*>(c)) {
            for (int axis = 0; axis < 3; ++axis)
                for (float side : {-1.0f, 1.0f}) {
                    Vec3 p = ball->center();
                    p[axis] += side * ball->radius();
                    own.push_back(p);
                }
        } else if (const auto* hull = dynamic_cast<const engine::MeshCollider*>(c)) {
            for (const Vec3& v : hull->vertices()) own.push_back(v + hull->center());
        } else {
            ADD_FAILURE() << shape.name << ": a collider of a kind this check does not know";
            continue;
        }
        const engine::Mat4 toWorld = c->transform().localToWorld();
        shape.toLocal = glm::inverse(toRoot * toWorld);
        for (const Vec3& v : own) {
            shape.local.grow(v);
            shape.points.push_back(Vec3(toRoot * toWorld * engine::Vec4(v, 1.0f)));
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// Every drawn vertex under `root`, in its frame.
std::vector<Vec3> drawnPoints(const engine::GameObject& root) {
    const engine::Mat4 toRoot = glm::inverse(root.transform().localToWorld());
    std::vector<Vec3> points;
    for (const engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->mesh()) continue;
        const engine::Mat4 m = toRoot * r->transform().localToWorld();
        for (const Vec3& p : r->mesh()->positions) points.push_back(Vec3(m * engine::Vec4(p, 1.0f)));
    }
    return points;
}

// What is drawn outside every collider, and where the colliders' envelope and the drawing's part.
std::string mismatches(const engine::GameObject& root) {
    const std::vector<Shape> shapes = shapesOf(root);
    const std::vector<Vec3> drawn = drawnPoints(root);
    std::ostringstream faults;
    int outside = 0;
    for (const Vec3& p : drawn) {
        bool covered = false;
        for (const Shape& s : shapes) covered = covered || s.contains(p, kTolerance);
        if (!covered && outside++ < 3) faults << "drawn outside every collider: " << p.x << ", " << p.y << ", " << p.z << "\n";
    }
    if (outside > 3) faults << "(" << outside << " drawn points outside in all)\n";
    Bounds seen, touched;
    for (const Vec3& p : drawn) seen.grow(p);
    for (const Shape& s : shapes)
        for (const Vec3& p : s.points) touched.grow(p);
    const char* sides[3] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        if (touched.low[axis] < seen.low[axis] - kTolerance)
            faults << "colliders reach " << seen.low[axis] - touched.low[axis] << " m past the drawing toward -" << sides[axis] << "\n";
        if (touched.high[axis] > seen.high[axis] + kTolerance)
            faults << "colliders reach " << touched.high[axis] - seen.high[axis] << " m past the drawing toward +" << sides[axis] << "\n";
    }
    return faults.str();
}

class CollidersAsDrawnTest : public ::testing::Test {
protected:
    CollidersAsDrawnTest() {
        engine::EngineConfig config;
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    engine::World& world() { return engine_->world(); }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(CollidersAsDrawnTest, EveryTruckCollidesWithWhatIsDrawnOfIt) {
    for (int i = 0; i < content::kTruckCount; ++i) {
        const engine::GameObject& truck = content::buildTruckTemplate(world(), i);
        EXPECT_EQ(mismatches(truck), "") << content::truckCatalog()[static_cast<size_t>(i)].name;
    }
}

// Each kind of hazard, standing and moving, in the sizes the courses use; the hammer as the assembled
// levels hang theirs.
TEST_F(CollidersAsDrawnTest, EveryHazardCollidesWithWhatIsDrawnOfIt) {
    using Shape = content::CourseObstacle::Shape;
    using Motion = content::CourseMotion::Kind;
    struct Case {
        const char* what;
        Shape shape;
        Vec3 size;
        float arm;
        Motion motion;
    };
    const Case cases[] = {
        {"a kerb block", Shape::Box, {1.1f, 1.0f, 1.6f}, 0.0f, Motion::None},
        {"a slider", Shape::Box, {3.0f, 2.4f, 1.5f}, 0.0f, Motion::Slide},
        {"a crusher", Shape::Box, {6.0f, 2.2f, 2.0f}, 0.0f, Motion::Bob},
        {"a barrel", Shape::Barrel, {1.0f, 1.2f, 1.0f}, 0.0f, Motion::None},
        {"a turning barrel", Shape::Barrel, {1.0f, 1.2f, 1.0f}, 0.0f, Motion::Turn},
        {"a hammer", Shape::Hammer, {1.6f, 1.4f, 1.0f}, 5.5f, Motion::Swing},
    };
    engine::GameObject& root = world().createTemplate("Course");
    int number = 0;
    for (const Case& c : cases) {
        content::CourseObstacle o;
        o.shape = c.shape;
        o.size = c.size;
        o.arm = c.arm;
        o.motion = {c.motion, 1.0f, 4.0f};
        content::buildObstacle(world(), root, o, ++number);
        const engine::GameObject* hazard = root.findChild("Obstacle " + std::to_string(number));
        ASSERT_NE(hazard, nullptr) << c.what;
        EXPECT_EQ(mismatches(*hazard), "") << c.what;
    }
}

}  // namespace
