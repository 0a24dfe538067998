/*
 * Checks how the level generator turns and joins track pieces into a course, and which course each
 * level number maps to. The fixture lists one 20-unit piece per code in the order left, right,
 * straight, U-turn, and the numbers passed to Generate and Generate1 are indices into that list,
 * while the expected turns depend on each piece's code. A test that needs a repeated or unknown
 * code appends a fifth piece at index 4. The results are read back from the generator as made
 * copies, a finish line and a stpoint.
 */
#include "assembly/LevelGenerator.h"
#include "assembly/LevelRecipes.h"
#include "engine/EngineFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

// In degrees, and compared on a 0 to 360 scale: a quarter turn the other way is expected as 270,
// not -90.
float heading(const GameObject& o) { return o.transform().eulerAngles().y; }

// An assembler with pieces whose entry is their root and whose exit lies ahead of it, as in the scene.
class LevelGeneratorTest : public testing_support::EngineTest {
protected:
    LevelGeneratorTest() {
        eng().scenes().registerScene({"Driving", {}, {}});
        eng().scenes().loadNow(0);
        GameObject& holder = world().createObject("generator");
        gen = &holder.addComponent<LevelGenerator>();
        gen->startpint = &world().createObject("startpint");
        gen->startpint->transform().setPosition({5, 0, 0});
        gen->stoppoint = &world().createObject("stoppoint");
        gen->stoppoint->transform().setPosition({1, 0, 1});
        gen->stpoint = &world().createTemplate("stpoint");
        gen->finishline = &world().createTemplate("finish");
        for (CheckTrack code : {CheckTrack::left, CheckTrack::right, CheckTrack::straight, CheckTrack::Uturn})
            addPiece(code);
    }

    // Appends to the generator's list, so a test's first call lands at index 4, after the
    // constructor's four. The root doubles as the start point, which makes a copy's position its
    // entry. The exit must stay the first child because exitOf reads child 0.
    GameObject& addPiece(CheckTrack code) {
        GameObject& root = world().createTemplate(std::string(codeName(code)));
        GameObject& exit = world().createObject("exit", &root);
        exit.transform().setLocalPosition({0, 0, 20});
        auto& track = root.addComponent<Track>();
        track.startpoint = &root;
        track.endpoint = &exit;
        track.val = code;
        gen->list.emplace_back(&root);
        return root;
    }

    GameObject& copy(size_t i) { return *gen->madePieces().at(i).copy; }
    Vec3 exitOf(GameObject& piece) { return piece.child(0)->transform().position(); }

    LevelGenerator* gen;
};

TEST_F(LevelGeneratorTest, EveryFirstPieceIsTurnedByItsCodeAndPlacedAtTheStartMarker) {
    const std::pair<int, float> cases[] = {{0, 0}, {1, 180}, {2, 90}, {3, 270}};
    for (auto [index, expected] : cases) {
        SCOPED_TRACE(index);
        // The wrap gives each first piece a follower with a different code, 3 being followed by 0.
        // Equal codes are a case of their own, tested further down.
        gen->Generate(index, (index + 1) % 4);
        ASSERT_EQ(gen->madePieces().size(), 2u);
        EXPECT_NEAR(heading(copy(0)), expected, 1e-3);
        expectNear(copy(0).transform().position(), {5, 0, 0});
        // The second piece starts where the first ends.
        expectNear(copy(1).transform().position(), exitOf(copy(0)));
        ASSERT_NE(gen->madeFinishLine(), nullptr);
        expectNear(gen->madeFinishLine()->transform().position(), exitOf(copy(1)));
        expectNear(gen->madeStpoint()->transform().position(), {1, 0, 1});
    }
}

TEST_F(LevelGeneratorTest, LeftStraightLeftPlacesTheThirdPieceAtItsFixedPosition) {
    gen->Generate1(0, 2, 0);
    ASSERT_EQ(gen->madePieces().size(), 3u);
    EXPECT_EQ(gen->a, 0);
    EXPECT_EQ(gen->b, 2);
    EXPECT_EQ(gen->c, 0);
    // The same template twice: the first copy keeps its first-piece pose.
    expectNear(copy(0).transform().position(), {5, 0, 0});
    EXPECT_NEAR(heading(copy(0)), 0, 1e-3);
    EXPECT_NEAR(heading(copy(1)), 0, 1e-3);
    // Two 20-unit pieces laid end to end from (5, 0, 0) at heading 0 would put the third at (5, 0,
    // 40), so this position shows that the third piece does not simply start at the second's exit.
    expectNear(copy(2).transform().position(), {-22.62f, 0, 17.59f});
    EXPECT_NEAR(heading(copy(2)), 270, 1e-3);
    EXPECT_NEAR(heading(*gen->madeFinishLine()), 90, 1e-3);
    expectNear(gen->madeFinishLine()->transform().position(), exitOf(copy(2)));
}

TEST_F(LevelGeneratorTest, EqualFirstAndSecondCodesGetNoOrientation) {
    GameObject& secondLeft = addPiece(CheckTrack::left);
    // Headings of 33 and 12 match none of the generator's turns, so finding them on the copies
    // proves that nothing turned them. Index 4 is a different template from index 0 but has the
    // same code, and the code is what decides.
    secondLeft.transform().setEulerAngles({0, 33, 0});
    gen->finishline->transform().setEulerAngles({0, 12, 0});
    gen->Generate(0, 4);
    ASSERT_EQ(gen->madePieces().size(), 2u);
    EXPECT_NEAR(heading(copy(1)), 33, 1e-3);
    EXPECT_NEAR(heading(*gen->madeFinishLine()), 12, 1e-3);
}

TEST_F(LevelGeneratorTest, AThirdCodeEqualToTheSecondGetsStageOneOnly) {
    GameObject& thirdRight = addPiece(CheckTrack::right);
    thirdRight.transform().setEulerAngles({0, 45, 0});
    gen->Generate1(0, 1, 4);
    ASSERT_EQ(gen->madePieces().size(), 3u);
    EXPECT_NEAR(heading(copy(1)), 90, 1e-3) << "stage 1: left then right";
    EXPECT_NEAR(heading(copy(2)), 45, 1e-3) << "the third keeps its template's heading";
    // This test gives the finish template no heading, so the 90 comes from the left-then-right
    // stage; the third piece adds nothing to it.
    EXPECT_NEAR(heading(*gen->madeFinishLine()), 90, 1e-3);
}

TEST_F(LevelGeneratorTest, ATwoPieceCourseTakesStageTwoFromTheFieldC) {
    // Generate takes two indices, yet the value left in c still acts as a third: with 0 here the
    // codes read left, straight, left, the same triple that Generate1(0, 2, 0) builds above.
    gen->c = 0;
    gen->Generate(0, 2);
    ASSERT_EQ(gen->madePieces().size(), 2u);
    // (left, straight, left): the template at c is moved and turned but not copied again.
    GameObject& tmpl = *gen->list[0];
    expectNear(tmpl.transform().position(), {-22.62f, 0, 17.59f});
    EXPECT_NEAR(heading(tmpl), 270, 1e-3);
    EXPECT_NEAR(heading(*gen->madeFinishLine()), 90, 1e-3);
    // The first copy comes from the same template that is later turned to 270, but it was made
    // earlier and keeps heading 0.
    EXPECT_NEAR(heading(copy(0)), 0, 1e-3);
}

TEST_F(LevelGeneratorTest, AnUnknownFirstCodeBuildsNoPiece) {
    GameObject& odd = addPiece(static_cast<CheckTrack>(7));
    (void)odd;
    gen->Generate(4, 0);
    EXPECT_TRUE(gen->madePieces().empty());
    EXPECT_EQ(gen->madeFinishLine(), nullptr);
    EXPECT_NE(gen->madeStpoint(), nullptr) << "two pieces: the stpoint copy comes before the check";
    // Counted after the two-piece call, so the stpoint copy that call leaves behind is not held
    // against the three-piece one.
    const size_t before = world().liveObjects().size();
    gen->Generate1(4, 0, 1);
    EXPECT_TRUE(gen->madePieces().empty());
    EXPECT_EQ(world().liveObjects().size(), before) << "three pieces: nothing at all";
}

TEST(LevelRecipesTest, LevelsMapToTheirCourses) {
    struct Case {
        int32_t level;
        CourseKind kind;
        std::optional<PieceRecipe> recipe;
    };
    // The rows sit on both sides of each boundary: 40 is the last hand-built level, 41 the first
    // assembled, 100 the last assembled and 101 has no course. A recipe without a third index is a
    // two-piece course.
    const Case cases[] = {
        {-5, CourseKind::HandBuilt, std::nullopt}, {0, CourseKind::HandBuilt, std::nullopt},
        {1, CourseKind::HandBuilt, std::nullopt},  {39, CourseKind::HandBuilt, std::nullopt},
        {40, CourseKind::HandBuilt, std::nullopt}, {41, CourseKind::Assembled, PieceRecipe{0, 2, std::nullopt}},
        {45, CourseKind::Assembled, PieceRecipe{2, 0, 2}}, {89, CourseKind::Assembled, PieceRecipe{3, 0, std::nullopt}},
        {100, CourseKind::Assembled, PieceRecipe{0, 2, 3}}, {101, CourseKind::None, std::nullopt},
        {INT32_MAX, CourseKind::None, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(courseKind(c.level), c.kind);
        auto recipe = pieceRecipe(c.level);
        // Stops the test when only one side has a recipe, so past the next line both can be
        // dereferenced.
        ASSERT_EQ(recipe.has_value(), c.recipe.has_value());
        if (!recipe) continue;
        EXPECT_EQ(recipe->first, c.recipe->first);
        EXPECT_EQ(recipe->second, c.recipe->second);
        EXPECT_EQ(recipe->third, c.recipe->third);
    }
    EXPECT_EQ(courseLevel(0), 1);
}

}  // namespace
