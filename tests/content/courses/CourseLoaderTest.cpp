// The course loader and validator: malformed files are rejected naming the file, the line and the
// reason; every shipped file passes; a built course keeps within its object and draw budget.

#include <gtest/gtest.h>

#include <string>

#include "courses/CourseBuilder.h"
#include "courses/CourseLoader.h"
#include "courses/ShippedCourses.h"
#include "driving/CourseGuide.h"
#include "driving/FinishLine.h"
#include "driving/obstacles.h"
#include "driving/reviveTriggerPoint.h"
#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A small valid course that each case below breaks in one place.
const std::string kBody =
    "road 0 0 -5 0 80 8\n"
    "checkpoint 0 0 30 0 8\n"
    "revive 0 0 32 0\n"
    "finish 0 0 60 0 8\n"
    "guide 0 0 0 8\n"
    "guide 0 0 70 4\n";

// One row of the table: what becomes the test's name, so it must be unique and hold no spaces;
// text is the whole course file; error is the complete expected message.
struct Rejection {
    const char* what;
    std::string text;
    const char* error;
};

class Rejections : public ::testing::TestWithParam<Rejection> {};

// The text comes from the row, not from disk; "bad.course" is only the name that the loader puts
// in front of its message. The whole message is compared, so rewording an error in the loader
// means changing its row here.
TEST_P(Rejections, NameTheFileLineAndReason) {
    std::string error;
    EXPECT_FALSE(content::loadCourse("bad.course", GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rejections,
    ::testing::Values(
        Rejection{"UnknownPiece", "name \"ok\"\n" + kBody + "unknown\n", "bad.course:8: unknown piece \"unknown\""},
        Rejection{"UnclosedQuote", "name \"ok\n", "bad.course:1: a quoted argument is not closed"},
        Rejection{"TooFewArgs", "name \"ok\"\nroad 0 0 0 0 80\n", "bad.course:2: road: missing WIDTH"},
        Rejection{"ExtraArg", "name \"ok\"\nroad 0 0 0 0 80 8 9\n",
                  "bad.course:2: road: unexpected \"9\" after the last argument"},
        Rejection{"NotANumber", "name \"ok\"\n\n# a comment\nramp 0 0 0 0 8 six 1\n",
                  "bad.course:4: ramp: WIDTH \"six\" is not a number"},
        Rejection{"NegativeSize", "name \"ok\"\nbridge 0 0 0 0 -3 4\n",
                  "bad.course:2: bridge: LENGTH -3 is out of range (above 0 to 500)"},
        Rejection{"UnknownColour", "name \"ok\"\ncontainer 0 0 20 0 pink\n", "bad.course:2: container: unknown colour \"pink\""},
        Rejection{"UnknownShape", "name \"ok\"\nobstacle cube 0 1 20 0 1 1 1\n",
                  "bad.course:2: obstacle: unknown shape \"cube\" (box, hammer or barrel)"},
        Rejection{"UnknownMotion", "name \"ok\"\nobstacle box 0 1 20 0 1 1 1 wobble 2 2\n",
                  "bad.course:2: obstacle: unknown motion \"wobble\" (swing, slide, turn or bob)"},
        Rejection{"MotionArgs", "name \"ok\"\nobstacle box 0 1 20 0 1 1 1 swing 45\n", "bad.course:2: obstacle: missing PERIOD"},
        Rejection{"NoName", kBody, "bad.course:1: the course has no name"},
        Rejection{"NoFinish", "name \"ok\"\nroad 0 0 -5 0 80 8\nguide 0 0 0 8\nguide 0 0 70 4\n",
                  "bad.course:4: no finish line"},
        Rejection{"TwoFinishes", "name \"ok\"\n" + kBody + "finish 0 0 65 0 8\n",
                  "bad.course:8: a second finish line (the first is on line 5)"},
        Rejection{"CheckpointWithoutRevive", "name \"ok\"\nroad 0 0 -5 0 80 8\ncheckpoint 0 0 30 0 8\nfinish 0 0 60 0 8\n",
                  "bad.course:3: checkpoint without a revive point"},
        Rejection{"ReviveWithoutCheckpoint", "name \"ok\"\nrevive 0 0 32 0\n",
                  "bad.course:2: revive point without a checkpoint before it"},
        Rejection{"NoGuide", "name \"ok\"\nroad 0 0 -5 0 80 8\nfinish 0 0 60 0 8\n",
                  "bad.course:3: no guide path (at least two guide points)"},
        Rejection{"OneGuidePoint", "name \"ok\"\nroad 0 0 -5 0 80 8\nfinish 0 0 60 0 8\nguide 0 0 0 8\n",
                  "bad.course:4: no guide path (at least two guide points)"},
        Rejection{"GuideAwayFromTruck", "name \"ok\"\nroad 0 0 -5 0 80 8\nfinish 0 0 60 0 8\nguide 0 0 10 8\nguide 0 0 70 4\n",
                  "bad.course:4: the guide path must start at the truck (within 4 m of the origin)"},
        Rejection{"GuideMissesFinish", "name \"ok\"\nroad 0 0 -5 0 80 8\nfinish 0 0 60 0 8\nguide 0 0 0 8\nguide 0 0 50 4\n",
                  "bad.course:3: the guide path does not pass through the finish line"},
        Rejection{"GuideMissesCheckpoint",
                  "name \"ok\"\nroad 0 0 -5 0 80 8\ncheckpoint 20 0 30 0 8\nrevive 20 0 32 0\nfinish 0 0 60 0 8\n"
                  "guide 0 0 0 8\nguide 0 0 70 4\n",
                  "bad.course:3: the guide path does not pass through checkpoint 1 after the ones before it"},
        Rejection{"ObstacleOutOfCourse", "name \"ok\"\n" + kBody + "obstacle box 40 1 30 0 2 2 2\n",
                  "bad.course:8: obstacle out of the course (36.0 m from every road and guide point)"},
        Rejection{"LoadOffTheBed", "name \"ok\"\n" + kBody + "load 0 1.8 3 1 1 1 40\n",
                  "bad.course:8: the load must sit on the truck's bed (x -1 to 1, y 1 to 3, z -2.5 to 0)"},
        Rejection{"SpeedOutOfRange", "name \"ok\"\nguide 0 0 0 80\n",
                  "bad.course:2: guide: SPEED 80 is out of range (above 0 to 40)"}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return info.param.what; });

// Puts further kinds of piece after kBody, then checks how they are sorted into the course's lists
// and that chosen numbers land in the right fields. The text must also pass the whole-course
// rules, so the load lies on the truck's bed and the obstacles stay near the road.
TEST(CourseLoader, ReadsEveryPieceOfAValidFile) {
    const std::string text = "name \"Every piece\"  # with a comment\n" + kBody +
                             "ramp 0 0 10 0 6 6 1\nplank 0 1 16 0 6 3 -1\nblock 5 0 20 0 2 2 2 red\n"
                             "container -8 0 20 90 blue\nwall 5 0 40 0 10 1\ngap 0 45 0 5 8\n"
                             "seesaw 0 1 50 0 10 4 10\nobstacle hammer 0 7 25 0 5 2 1.5 1 swing 40 3\n"
                             "obstacle barrel 2 0.6 35 0 1 1.2 slide 2 4\nload 0 1.8 -1.2 0.8 0.6 0.8 40\n";
    std::string error;
    const auto course = content::loadCourse("all.course", text, error);
    // Stops here on a rejection, as the lines below read through course; the loader's message says
    // which line was at fault.
    ASSERT_TRUE(course) << error;
    EXPECT_EQ(course->name, "Every piece");
    EXPECT_EQ(course->strips.size(), 3u);
    EXPECT_EQ(course->blocks.size(), 3u);
    // The hammer and the barrel; the load line adds nothing to this list.
    EXPECT_EQ(course->obstacles.size(), 2u);
    EXPECT_EQ(course->obstacles[0].motion.kind, content::CourseMotion::Kind::Swing);
    // The hammer's first number after its position and heading, which shows that a shape with an
    // extra argument does not shift the others.
    EXPECT_FLOAT_EQ(course->obstacles[0].arm, 5.0f);
    ASSERT_EQ(course->checkpoints.size(), 1u);
    // Comes from the revive line that follows the checkpoint in kBody: the loader stores a revive
    // point inside its checkpoint.
    EXPECT_FLOAT_EQ(course->checkpoints[0].revive.position.z, 32.0f);
    EXPECT_EQ(course->guide.size(), 2u);
    // Guide points keep the line they were read from. The second is the last line of kBody, and
    // the name line before it makes that 7.
    EXPECT_EQ(course->guide[1].line, 7);
}

// EngineTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ShippedCourse : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {};

// Loads one shipped level, builds its template and checks what the driving code looks up in it by
// name or component, then where the guide lies, then the size of the whole tree. The steps that
// later lines read through are ASSERTs, so a missing piece ends the test with a message instead of
// a null access.
TEST_P(ShippedCourse, PassesTheValidatorAndBuildsWithinBudget) {
    const int level = GetParam();
    ASSERT_FALSE(content::shippedCourseText(level).empty()) << "level " << level << " has no course file";
    std::string error;
    const auto course = content::loadShippedCourse(level, error);
    ASSERT_TRUE(course) << error;
    EXPECT_GE(course->checkpoints.size(), 2u);
    EXPECT_LE(course->checkpoints.size(), 5u);

    // Away from the origin and used with a turn of 90 degrees, so that a guide left in course
    // coordinates, or moved without being turned, fails the position check below.
    const engine::Vec3 start(10, 0, -20);
    engine::GameObject& root = content::buildCourseTemplate(world(), *course, start, 90.0f);
    EXPECT_TRUE(root.isTemplate());
    EXPECT_NE(root.findChild("Start revive point"), nullptr);
    ASSERT_NE(root.findChild("Finish line"), nullptr);
    EXPECT_NE(root.findChild("Finish line")->getComponent<FinishLine>(), nullptr);
    // Gate names count from 1, while the checkpoints list counts from 0.
    for (size_t i = 1; i <= course->checkpoints.size(); ++i) {
        engine::GameObject* gate = root.findChild("Checkpoint " + std::to_string(i));
        ASSERT_NE(gate, nullptr);
        ASSERT_NE(gate->getComponent<reviveTriggerPoint>(), nullptr);
        EXPECT_GE(gate->childCount(), 1u) << "its first child is the revive point";
    }
    for (obstacles* hazard : root.getComponentsInChildren<obstacles>()) {
        EXPECT_NE(hazard->materialCollision, nullptr) << hazard->gameObject().name();
        EXPECT_NE(hazard->getComponent<engine::MeshRenderer>(), nullptr) << hazard->gameObject().name();
    }
    // The guide is in world coordinates: the course was posed at the start, turned by 90 degrees.
    const auto* guide = root.getComponent<CourseGuide>();
    ASSERT_NE(guide, nullptr);
    // Sizes must match before point 1 of both paths is compared; the loader's rule of at least two
    // guide points makes that index valid.
    ASSERT_EQ(guide->path.size(), course->guide.size());
    const engine::Vec3 second = guide->path[1].position;
    const engine::Vec3 local = course->guide[1].position;
    // A turn of 90 degrees sends local z to world x and local x to minus world z. A point at local
    // x 2, z 70 lands at x 10 + 70 = 80 and z -20 - 2 = -22.
    EXPECT_NEAR(second.x, start.x + local.z, 1e-3f);
    EXPECT_NEAR(second.z, start.z - local.x, 1e-3f);

    // Walks the tree with its own stack, starting from the root, so the count includes the root
    // and objects that draw nothing.
    size_t objects = 0;
    std::vector<engine::GameObject*> open{&root};
    while (!open.empty()) {
        engine::GameObject* o = open.back();
        open.pop_back();
        ++objects;
        for (engine::GameObject* c : o->children()) open.push_back(c);
    }
    // Each mesh renderer is counted as one draw call, so splitting scenery into more renderers
    // uses up this budget even if the shapes stay the same.
    EXPECT_LE(root.getComponentsInChildren<engine::MeshRenderer>().size(), 40u) << "draw calls";
    EXPECT_LE(objects, 80u);
}

// Range leaves out its end, so the + 1 brings in the last shipped level; a course added to
// kShippedCourses is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedCourse, ::testing::Range(1, content::kShippedCourses + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
