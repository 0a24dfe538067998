#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"

using namespace testing_support;
using engine::Animator;
using engine::ProceduralClip;
using engine::Quat;
using engine::Vec3;

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them: for 30
// degrees it is cos 15 = 0.966, and twice its arc cosine gives 30 back. The absolute value is
// needed because q and -q are the same rotation, and the clamp because rounding can push the dot
// above 1, where acos gives NaN. The result is unsigned, from 0 to 180 degrees.
float angleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        object = &world().createObject("gate");
        object->transform().setLocalPosition({5.0f, 1.0f, 0.0f});
        object->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // Taken before the animator exists, so it is the pose that every swing is measured
        // against.
        rest = object->transform().localRotation();
        animator = &object->addComponent<Animator>();
        // A two-second pendulum, 30 degrees to each side, about the local Z axis.
        animator->addState("swing", ProceduralClip::swing({0, 0, 1}, 30.0f, 2.0f));
        // The swing was added first, which makes it the state that plays by default.
        animator->addState("slide", ProceduralClip::slide({1, 0, 0}, 2.0f, 4.0f));
    }
    float swingAngle() const { return angleBetween(object->transform().localRotation(), rest); }
    engine::GameObject* object;
    Animator* animator;
    Quat rest;
};

TEST_F(AnimatorTest, TheDefaultStatePlaysFromItsStartAboutTheRestPose) {
    frames(1);
    EXPECT_EQ(animator->currentState(), "swing");
    runUntilRealtime(0.5);  // a quarter cycle: the full swing to one side
    EXPECT_NEAR(swingAngle(), 30.0f, 0.5f);
    // The tolerance of 0.01 cycle is 0.02 s here, a little more than one frame.
    EXPECT_NEAR(animator->normalizedTime(), 0.25, 0.01);
    EXPECT_NEAR(glm::length(object->transform().localPosition() - Vec3(5, 1, 0)), 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledMidSwingItStaysWhereItIsAndCarriesOnFromThere) {
    // 0.3 s of a 2 s cycle is 0.15, still on the way to the peak at 0.25.
    runUntilRealtime(0.3);
    animator->setEnabled(false);
    const Quat frozen = object->transform().localRotation();
    const double frozenTime = animator->normalizedTime();
    ASSERT_GT(swingAngle(), 5.0f) << "mid-swing, away from rest";
    // Half a second, a quarter of the cycle: a swing that still ran would have moved visibly.
    frames(30);
    EXPECT_LT(angleBetween(object->transform().localRotation(), frozen), 1e-3f);
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), frozenTime);

    animator->setEnabled(true);
    frames(1);
    // One frame in units of the two-second cycle, about 0.0083; the time spent disabled is not
    // caught up.
    EXPECT_NEAR(animator->normalizedTime(), frozenTime + kFrame / 2.0, 1e-9) << "one frame on, not reset";
}

TEST_F(AnimatorTest, PlayRestartsAStateFromNormalisedTimeZero) {
    runUntilRealtime(0.7);
    ASSERT_GT(swingAngle(), 5.0f);
    // play applies the start pose itself: time and rotation are checked with no frame in between.
    EXPECT_TRUE(animator->play("swing"));
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), 0.0);
    EXPECT_LT(swingAngle(), 1e-3f) << "time 0 is the rest pose";

    // Another state starts from its own beginning too, and slides along the object's own X axis, which
    // the 90 degree heading turns to world -Z.
    EXPECT_TRUE(animator->play("slide"));
    EXPECT_LT(swingAngle(), 1e-3f);
    frames(60);  // a quarter of the slide's cycle
    const Vec3 moved = object->transform().localPosition() - Vec3(5, 1, 0);
    EXPECT_NEAR(moved.z, -2.0f, 0.01f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesIt) {
    runUntilRealtime(0.3);
    // The animator runs on game time, so frames still pass below but its clock does not.
    engine::Time::setTimeScale(0.0);
    const double at = animator->normalizedTime();
    const Quat pose = object->transform().localRotation();
    frames(20);
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), at);
    EXPECT_LT(angleBetween(object->transform().localRotation(), pose), 1e-4f);
}

// Animating in the physics steps, it moves before each fixed step by the step's game time (what the
// physics then sees, step by step, where an animator of frames moves once a frame, after the steps);
// a time scale of 0, with no steps, holds it.
TEST_F(AnimatorTest, AnimatingInThePhysicsStepsItMovesStepByStep) {
    animator->setAnimatePhysics(true);
    EXPECT_TRUE(animator->play("slide"));
    // Seen at every fixed step, after the animator's own (it was added first).
    struct StepWatch : engine::Behaviour<StepWatch> {
        std::vector<Vec3>* seen = nullptr;
        void fixedUpdate() override { seen->push_back(transform().localPosition()); }
    };
    std::vector<Vec3> seen;
    object->addComponent<StepWatch>().seen = &seen;
    frames(10);
    ASSERT_GE(seen.size(), 10u);
    const ProceduralClip slide = ProceduralClip::slide({1, 0, 0}, 2.0f, 4.0f);
    for (size_t k = 0; k < seen.size(); ++k) {
        const double at = static_cast<double>(k + 1) * engine::Time::fixedDeltaTime();
        // The slide runs along the object's own X, which its heading of 90 degrees turns to world -Z.
        EXPECT_NEAR(seen[k].z, -slide.sample(at).translation.x, 1e-4f) << "step " << k + 1;
    }
    engine::Time::setTimeScale(0.0);
    const Vec3 held = object->transform().localPosition();
    frames(20);
    EXPECT_EQ(object->transform().localPosition(), held);
}

TEST_F(AnimatorTest, AnUnknownStateLogsOneLineAndChangesNothing) {
    runUntilRealtime(0.3);
    const double at = animator->normalizedTime();
    // Capturing starts after the warm-up, so the one line counted is the one play writes.
    LogCapture log;
    EXPECT_FALSE(animator->play("explode"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("explode"), std::string::npos);
    EXPECT_EQ(animator->currentState(), "swing");
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), at);
}

TEST(ProceduralClip, EachMotionAtAQuarterCycleFromRest) {
    struct Case {
        ProceduralClip clip;
        double seconds;
        Vec3 translation;
        float degrees;
    };
    // The slide along {0, 0, 2} still moves by 3: the axis gives only a direction and its length
    // does not scale the distance. A turn has no cycle, just 90 degrees a second.
    const Case cases[] = {
        {ProceduralClip::turn({0, 1, 0}, 90.0f), 1.0, {0, 0, 0}, 90.0f},
        {ProceduralClip::swing({1, 0, 0}, 20.0f, 4.0f), 1.0, {0, 0, 0}, 20.0f},
        {ProceduralClip::slide({0, 0, 2}, 3.0f, 2.0f), 0.5, {0, 0, 3}, 0.0f},
        {ProceduralClip::bob(0.25f, 1.0f), 0.25, {0, 0.25f, 0}, 0.0f},
        // Three quarters: the far side.
        {ProceduralClip::slide({1, 0, 0}, 3.0f, 2.0f), 1.5, {-3, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        const engine::AnimationPose pose = c.clip.sample(c.seconds);
        EXPECT_NEAR(glm::length(pose.translation - c.translation), 0.0f, 1e-4f);
        EXPECT_NEAR(angleBetween(pose.rotation, Quat(1, 0, 0, 0)), c.degrees, 0.05f);
        const engine::AnimationPose start = c.clip.sample(0.0);
        EXPECT_NEAR(glm::length(start.translation), 0.0f, 1e-6f);
        // Near zero the angle is coarse: the largest float below 1 already comes out as about 0.04
        // degrees, which the tolerance has to admit.
        EXPECT_NEAR(angleBetween(start.rotation, Quat(1, 0, 0, 0)), 0.0f, 0.05f);
    }
}

// A fading oscillation moves like the plain one, smaller as it goes, and from the end of its
// fade on rests exactly at the rest pose (a still object, a still picture).
TEST(ProceduralClip, AFadingOscillationDiesAwayAndThenRestsExactly) {
    const ProceduralClip plain = ProceduralClip::swing({0, 1, 0}, 10.0f, 4.0f);
    // The fade is counted in cycles: 2 cycles of 4 s end at 8 s.
    const ProceduralClip fading = plain.fadingOver(2.0f);
    auto degrees = [](const ProceduralClip& clip, double t) { return angleBetween(clip.sample(t).rotation, Quat(1, 0, 0, 0)); };
    // The first peak, an eighth of the way through the fade: (1 - 1/8)^2 of the full swing.
    EXPECT_NEAR(degrees(fading, 1.0), degrees(plain, 1.0) * 0.875f * 0.875f, 0.05f);
    // At 5 s the fade is 5/8 done, which leaves (3/8)^2 = 0.14 of the swing, about 1.4 degrees
    // against 7.7 at the first peak.
    EXPECT_LT(degrees(fading, 5.0), degrees(fading, 1.0)) << "the second cycle's peak is lower";
    // The exact end of the fade, a moment in mid-cycle after it, and one far beyond; rest must be
    // exact, so there is no tolerance.
    for (double t : {8.0, 9.3, 1000.0}) {
        const engine::AnimationPose pose = fading.sample(t);
        EXPECT_EQ(pose.rotation, Quat(1, 0, 0, 0)) << "at " << t << " s";
    }
    const engine::AnimationPose slide = ProceduralClip::slide({1, 0, 0}, 2.0f, 1.0f).fadingOver(1.0f).sample(1.0);
    EXPECT_EQ(slide.translation, Vec3(0.0f));
    EXPECT_NEAR(degrees(ProceduralClip::swing({0, 1, 0}, 10.0f, 4.0f).fadingOver(-3.0f), 1.0), 10.0f, 0.05f)
        << "a negative fade is none";
}

}  // namespace
