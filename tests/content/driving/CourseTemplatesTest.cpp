// The driving scene reads, prepares and builds only the hand-built course of the level played, and keeps
// no course data alive past the scene that uses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Scenes.h"
#include "courses/ShippedCourses.h"
#include "driving/CourseTemplates.h"
#include "driving/GameManager.h"
#include "assembly/LevelGenerator.h"
#include "driving/PreparedCourse.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {

using testing_support::EngineTest;
using testing_support::LogCapture;

constexpr int kRejected = 13;
constexpr const char* kRejection = "level13.course: line 1: a broken file";

// The shipped files, except level 13's, which is rejected; counts the reads of each level.
struct CountingReader {
    std::map<int, int> reads;
    content::PreparedCourse::Reader reader() {
        return [this](int level, std::string& error) -> std::optional<content::CourseData> {
            ++reads[level];
            if (level == kRejected) {
                error = kRejection;
                return std::nullopt;
            }
            return content::loadShippedCourse(level, error);
        };
    }
};

TEST(PreparedCourseTest, HoldsOneCourseReadOnceAndLetsGoOfItForAnother) {
    CountingReader files;
    content::PreparedCourse course(files.reader());
    course.read(3);
    course.prepare(3);
    course.prepare(3);
    EXPECT_EQ(files.reads[3], 1);
    ASSERT_NE(course.data(), nullptr);
    ASSERT_TRUE(course.meshes().scenery);
    std::weak_ptr<const engine::Mesh> third = course.meshes().scenery;

    course.prepare(4);
    EXPECT_EQ(course.level(), 4);
    EXPECT_EQ(files.reads[4], 1);
    EXPECT_TRUE(third.expired()) << "level 3's meshes outlive the switch to level 4";
    ASSERT_TRUE(course.meshes().scenery);

    // A rejected file is read once too, keeps its reason and makes no meshes.
    course.read(kRejected);
    course.prepare(kRejected);
    EXPECT_EQ(files.reads[kRejected], 1);
    EXPECT_EQ(course.data(), nullptr);
    EXPECT_EQ(course.error(), kRejection);
    EXPECT_FALSE(course.meshes().scenery);

    // Below 1 means no course: it holds nothing and reads nothing.
    course.prepare(4);
    const std::weak_ptr<const engine::Mesh> fourth = course.meshes().scenery;
    course.read(0);
    EXPECT_EQ(course.level(), 0);
    EXPECT_EQ(course.data(), nullptr);
    EXPECT_TRUE(course.error().empty());
    EXPECT_TRUE(fourth.expired());
    EXPECT_EQ(files.reads.count(0), 0u);
    EXPECT_EQ(files.reads[4], 2) << "level 4 was let go of before, so it is read again";
}

class CourseTemplatesTest : public EngineTest {};

TEST_F(CourseTemplatesTest, OnlyThePlayedEntryIsBuiltAndARejectedFileLogsItsReasonOnce) {
    CountingReader files;
    content::PreparedCourse course(files.reader());
    LogCapture log;

    // Prepared beforehand, as the background load does: the build reads nothing more.
    course.prepare(5);
    auto built = content::buildCourseTemplates(world(), course, 5, {0, 0, 0}, 0.0f);
    ASSERT_EQ(built.size(), static_cast<size_t>(content::kShippedCourses));
    for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i] != nullptr, i == 4) << "entry " << i;
    EXPECT_EQ(files.reads.size(), 1u) << "only the played course is read";
    EXPECT_EQ(files.reads[5], 1);
    EXPECT_EQ(course.level(), 0) << "the course is still held after the build";

    built = content::buildCourseTemplates(world(), course, kRejected, {0, 0, 0}, 0.0f);
    for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i], nullptr) << "entry " << i;
    // A shipped course rejected loses a level: an error line.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::string("error: ") + kRejection), 1);

    // No hand-built course: every entry null, and what was prepared is let go of.
    course.prepare(6);
    built = content::buildCourseTemplates(world(), course, 0, {0, 0, 0}, 0.0f);
    EXPECT_EQ(std::count(built.begin(), built.end(), nullptr), content::kShippedCourses);
    EXPECT_EQ(course.level(), 0);
    EXPECT_EQ(course.data(), nullptr);
}

// The real driving scene.
class DrivingLoadTest : public EngineTest {
protected:
    DrivingLoadTest() { content::registerScenes(eng().scenes()); }

    GameManager& open(int levelNo) {
        eng().prefs().setInt("LevelNo", levelNo);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(*eng().scenes().indexOf(content::DrivingScene));
        frames(1);
        GameManager* manager = world().findObjectOfType<GameManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // The scenery mesh of the course copy in play.
    std::weak_ptr<const engine::Mesh> sceneryInPlay() {
        GameManager* manager = world().findObjectOfType<GameManager>();
        if (!manager || !manager->course()) return {};
        engine::GameObject* scenery = manager->course()->findChild("Scenery");
        auto* renderer = scenery ? scenery->getComponent<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->mesh() : nullptr;
    }
};

TEST_F(DrivingLoadTest, TheListHasAnEntryPerHandBuiltLevelAndOnlyThePlayedOneIsBuilt) {
    struct Case {
        int levelNo;
        int builtIndex;  // -1: no hand-built course
    };
    const Case cases[] = {{7, 6}, {40, 39}, {1, 0}, {0, 0}, {-3, 0}, {45, -1}, {100, -1}, {101, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("LevelNo " + std::to_string(c.levelNo));
        GameManager& manager = open(c.levelNo);
        ASSERT_EQ(manager.levels.size(), static_cast<size_t>(content::kShippedCourses));
        for (size_t i = 0; i < manager.levels.size(); ++i)
            EXPECT_EQ(static_cast<bool>(manager.levels[i]), static_cast<int>(i) == c.builtIndex) << "entry " << i;
        EXPECT_EQ(manager.course() != nullptr, c.builtIndex >= 0);
        EXPECT_EQ(eng().scenes().activeName(), content::DrivingScene) << "the level plays";
        if (c.levelNo > 40 && c.levelNo <= 100) {
            auto* generator = world().findObjectOfType<LevelGenerator>();
            ASSERT_NE(generator, nullptr);
            EXPECT_FALSE(generator->madePieces().empty()) << "the assembled course is built";
        }
    }
}

TEST_F(DrivingLoadTest, ACoursesMeshesLiveAsLongAsItsScene) {
    open(7);
    const std::weak_ptr<const engine::Mesh> first = sceneryInPlay();
    ASSERT_FALSE(first.expired());

    // A Restart: the same course made again, the old scene's meshes gone with it.
    open(7);
    const std::weak_ptr<const engine::Mesh> again = sceneryInPlay();
    ASSERT_FALSE(again.expired());
    EXPECT_TRUE(first.expired());

    open(45);
    EXPECT_TRUE(again.expired()) << "an assembled level keeps a hand-built course alive";
}

TEST_F(DrivingLoadTest, TheBackgroundLoadReadsThePlayedCourseAsItsOwnSteps) {
    // A hand-built level's course is read and sculpted in two steps; other levels have no course steps.
    const auto steps = [](int levelNo) {
        engine::ScenePreparation preparation;
        content::PreparedCourse course(content::loadShippedCourse);
        content::addCoursePreparation(preparation, course, LevelRun(levelNo).handBuiltCourse());
        return preparation.size();
    };
    EXPECT_EQ(steps(12), 2u);
    EXPECT_EQ(steps(45), 0u);
    EXPECT_EQ(steps(101), 0u);

    // Run in the background, a few each frame, they ready the course the scene then builds.
    eng().prefs().setInt("Tutorial", 1);
    eng().prefs().setInt("LevelNo", 12);
    auto load = eng().scenes().loadAsync(content::DrivingScene);
    ASSERT_TRUE(load);
    frames(1);
    // The level is read once, as the load starts: a saved level changed under way is the next load's.
    eng().prefs().setInt("LevelNo", 45);
    while (!load->isDone()) frames(1);
    frames(1);
    ASSERT_NE(world().findObjectOfType<GameManager>(), nullptr);
    EXPECT_EQ(world().findObjectOfType<GameManager>()->levelNo, 12);
    EXPECT_TRUE(world().findObjectOfType<GameManager>()->levels[11]);
    EXPECT_FALSE(sceneryInPlay().expired());
}

}  // namespace
