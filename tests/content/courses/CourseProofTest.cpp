// Every shipped course can be finished: the autopilot drives truck 0 along the course's guide path on
// real physics, through every checkpoint to the finish line, without touching a hazard, within a time
// bounded by the guide's own plan.

#include <cstdio>

#include "CourseRunFixture.h"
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
    while (!manager->finished() && eng().clock().time() - started < limit && crashes.empty()) frames(1);
    const double taken = eng().clock().time() - started;
    const engine::Vec3 at = manager->playerTruck()->transform().position();
    ASSERT_TRUE(crashes.empty()) << "level " << level << ": " << crashes.front() << " at " << taken << " s, truck at ("
                                 << at.x << ", " << at.y << ", " << at.z << ")";
    ASSERT_TRUE(manager->finished()) << "level " << level << " not finished in " << limit << " s; truck at (" << at.x
                                     << ", " << at.y << ", " << at.z << ")";
    // The finish, not a crash, decided it: the complete sequence runs and the fail panel never shows.
    frames(120);
    EXPECT_FALSE(world().find("levelFail"));
    EXPECT_FALSE(obstacles::oneTime);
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
