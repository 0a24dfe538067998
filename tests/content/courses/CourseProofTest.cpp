// Every shipped course can be finished: the autopilot drives truck 0 along the course's guide path on
// real physics, through every checkpoint to the finish line, without touching a hazard, within a time
// bounded by the guide's own plan.

#include <cstdio>
#include <cstdlib>

#include "CourseRunFixture.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"

using testing_support::CourseRunTest;

namespace {

struct Outcome {
    double seconds = 0.0;
    double limit = 0.0;
};

class EveryCourse : public CourseRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCourse, TheAutopilotFinishesItWithoutACrash) {
    const int level = GetParam();
    ASSERT_TRUE(load(level)) << error;
    ASSERT_NE(guide(), nullptr);
    ASSERT_GE(guide()->path.size(), 2u);
    autopilot()->engage(guide()->path);

    // The guide's own plan, with room for starting, braking and the truck's ways on ramps.
    const double limit = guide()->plannedSeconds() * 1.6 + 10.0;
    const double started = eng().clock().time();
    // COURSE_TRACE=1 prints the truck's way twice a second, for tuning a course; COURSE_TRACE=ghost also
    // takes the moving hazards' colliders away and prints when the truck passes each of them.
    const char* traceMode = std::getenv("COURSE_TRACE");
    const bool trace = traceMode != nullptr;
    const bool ghost = trace && std::string(traceMode) == "ghost";
    std::vector<std::pair<engine::GameObject*, float>> moving;
    if (ghost)
        for (auto* animator : manager->course()->getComponentsInChildren<engine::Animator>()) {
            for (auto* c : animator->gameObject().getComponents<engine::Collider>()) c->setEnabled(false);
            moving.emplace_back(&animator->gameObject(), -1.0f);
        }
    int frame = 0;
    while (!manager->finished() && eng().clock().time() - started < limit && (ghost || crashes.empty())) {
        frames(1);
        for (auto& [hazard, side] : moving) {
            const float z = hazard->transform().inverseTransformPoint(manager->playerTruck()->transform().position()).z;
            if (side < 0 && z > 0) std::printf("  pass %s at %.2f s\n", hazard->name().c_str(), eng().clock().time() - started);
            side = z;
        }
        if (trace && ++frame % 30 == 0) {
            const engine::Vec3 p = manager->playerTruck()->transform().position();
            std::printf("  t %5.1f  at %6.1f %5.2f %6.1f  speed %5.1f\n", eng().clock().time() - started, p.x, p.y, p.z,
                        truck()->forwardSpeed());
        }
    }
    const double taken = eng().clock().time() - started;
    const engine::Vec3 at = manager->playerTruck()->transform().position();
    ASSERT_TRUE(crashes.empty()) << "level " << level << ": " << crashes.front() << " at " << taken << " s, truck at ("
                                 << at.x << ", " << at.y << ", " << at.z << ")";
    ASSERT_TRUE(manager->finished()) << "level " << level << " not finished in " << limit << " s; truck at (" << at.x
                                     << ", " << at.y << ", " << at.z << ")";
    // The finish, not a crash, decided it: the complete sequence runs and the fail panel never shows.
    frames(120);
    EXPECT_FALSE(world().find("levelFail"));
    EXPECT_FALSE(manager->run().crashReported());
    EXPECT_TRUE(crashes.empty()) << crashes.front();

    // Every checkpoint was passed: the revive point is the last one's.
    const size_t checkpoints = courseData().checkpoints.size();
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(revive->revivePosition);
    EXPECT_EQ(revive->revivePosition->name(), "Checkpoint " + std::to_string(checkpoints) + " revive point");
    std::printf("[ proof    ] level %2d %-24s %5.1f s (limit %5.1f s)\n", level, courseData().name.c_str(), taken, limit);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryCourse, ::testing::Range(1, content::kShippedCourses + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
