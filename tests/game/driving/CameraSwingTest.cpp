/*
 * Drives the camera swing end to end: touches are injected, InputManager turns a moving first
 * touch into a MouseMoved event, and CameraController turns its pivot by the pending swing. Tests
 * inject a touch, step frames, then read the recorded events or the pivot's heading. The pivot
 * updates before the input component, so a swing raised in one frame shows in the next, and a
 * heading read straight after the drag is still the one from before it. MouseMoved is shared
 * beyond one fixture or scene, so subscriptions have to be given back.
 */
#include "driving/CameraController.h"
#include "driving/InputManager.h"
#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

using engine::GameObject;
using engine::Input::injectTouchDown;
using engine::Input::injectTouchMove;
using engine::Input::injectTouchUp;

namespace {

class CameraSwingTest : public testing_support::EngineTest {
protected:
    // The recorder subscribes before any scene exists, so it is one of the subscribers counted in
    // the reload test.
    CameraSwingTest() : input(eng()) {
        token = InputManager::MouseMoved.subscribe([this](float x, float y) { events.emplace_back(x, y); });
    }
    // The lambda holds this fixture, so it must leave the static event before the fixture dies.
    // The engine is then reset in the body because members are destroyed after it: input still
    // exists while the world comes down.
    ~CameraSwingTest() override {
        InputManager::MouseMoved.unsubscribe(token);
        engine_.reset();
    }
    // A scene with the camera pivot first (so it updates before the input component) and the input.
    void build(float lerpRate) {
        // The rate is captured by value because a reload runs this lambda again after build has
        // returned.
        eng().scenes().registerScene({"Driving", {}, [lerpRate](engine::World& w) {
                                          w.createObject("pivot").addComponent<CameraController>(lerpRate);
                                          w.createObject("input").addComponent<InputManager>();
                                      }});
        eng().scenes().loadNow(0);
        frames(1);
        // This points into the scene just loaded; a later reload makes a new pivot without
        // refreshing it.
        pivot = world().find("pivot");
    }
    float heading() const { return pivot->transform().eulerAngles().y; }

    engine::InputSystem input;
    std::vector<std::pair<float, float>> events;
    int token = 0;
    GameObject* pivot = nullptr;
};

TEST_F(CameraSwingTest, OnlyAMovingFirstTouchRaisesTheEventWithTheAxes) {
    build(0.5f);
    frames(2);
    EXPECT_TRUE(events.empty()) << "no touch, nothing raised";
    injectTouchDown(0, {100, 100});
    frames(1);
    EXPECT_TRUE(events.empty()) << "a touch that just began";
    frames(2);
    EXPECT_TRUE(events.empty()) << "a touch that stays still";
    injectTouchMove(0, {150, 80});
    frames(1);
    ASSERT_EQ(events.size(), 1u);
    // The drag is 50 across and 20 up, which gives 5 and 2: a tenth of a unit per pixel. Only the
    // size of the vertical axis is checked, not its sign.
    EXPECT_NEAR(events[0].first, 5.0f, 1e-4);
    EXPECT_NEAR(std::abs(events[0].second), 2.0f, 1e-4);
    injectTouchUp(0, {150, 80});
    frames(2);
    EXPECT_EQ(events.size(), 1u) << "a touch that ended";
}

// A finger that lands on a control (a steering button) works the control, not the view; one that
// lands on the open screen swings it.
TEST_F(CameraSwingTest, OnlyATouchThatBeginsClearOfTheControlsSwingsTheView) {
    // A local, so it is destroyed before the fixture's destructor resets the engine.
    engine::ui::UiSystem ui(eng());
    build(0.5f);
    engine::ui::createButton(engine::ui::createCanvas(world(), "Canvas"), "left", "<",
                             engine::ui::Place::centered({200, 200}));
    frames(1);
    injectTouchDown(0, {640, 360});
    frames(1);
    injectTouchMove(0, {700, 360});
    frames(1);
    injectTouchUp(0, {700, 360});
    frames(1);
    ASSERT_TRUE(events.empty()) << "the button at the centre took that touch";

    // The finger was lifted first, so this is a new touch with its own starting point, well away
    // from the button.
    injectTouchDown(0, {100, 100});
    frames(1);
    injectTouchMove(0, {160, 100});
    frames(1);
    EXPECT_EQ(events.size(), 1u) << "a drag on the open screen";
}

TEST_F(CameraSwingTest, ASwingEasesOutByTheRateEachFrame) {
    build(0.5f);
    injectTouchDown(0, {100, 100});
    frames(1);
    injectTouchMove(0, {300, 100});  // 20 degrees of swing
    frames(1);
    const float before = heading();
    frames(1);  // the camera updated before the event: the swing shows one frame later
    // Each frame first cuts the pending swing by the rate, then turns by what is left: 20 becomes
    // 10, then 5, so the turn is 10 and then 15. The finger stays down but still, which raises no
    // further event.
    EXPECT_NEAR(heading() - before, 10.0f, 1e-3);
    frames(1);
    EXPECT_NEAR(heading() - before, 15.0f, 1e-3);
    frames(40);
    EXPECT_NEAR(heading() - before, 20.0f, 1e-2) << "a total of d (1 - r) / r";
}

struct RateCase {
    float rate;
    float turnAfterThreeFrames;
};
class CameraRateTest : public CameraSwingTest, public ::testing::WithParamInterface<RateCase> {};

// Rate 1 clears the swing before it is applied; rate 0 keeps turning by the same angle every frame.
TEST_P(CameraRateTest, TurnsByThePendingSwingLeftAfterTheRate) {
    build(GetParam().rate);
    injectTouchDown(0, {0, 0});
    frames(1);
    injectTouchMove(0, {100, 0});
    frames(1);
    const float before = heading();
    // Lifting the finger ends the input but not the swing already pending, which is what the three
    // frames measure.
    injectTouchUp(0, {100, 0});
    frames(3);
    // A drag of 100 leaves 10 degrees pending. At rate 0 it is applied whole three times, giving
    // 30; at rate 1 nothing is left to apply. Normalizing keeps a heading just under 360 from
    // reading as a full turn.
    EXPECT_NEAR(engine::normalizeDegrees(heading() - before), GetParam().turnAfterThreeFrames, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Rates, CameraRateTest, ::testing::Values(RateCase{1.0f, 0.0f}, RateCase{0.0f, 30.0f}));

TEST_F(CameraSwingTest, PitchAndRollAreHeldAtZero) {
    build(0.2f);
    // Pitch and roll start off zero so that the test sees them being reset. The drag has no
    // horizontal part, so the heading of 45 must survive.
    pivot->transform().setEulerAngles({30, 45, 10});
    injectTouchDown(0, {0, 0});
    frames(1);
    injectTouchMove(0, {0, 200});  // a vertical drag
    frames(3);
    const auto e = pivot->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
}

TEST_F(CameraSwingTest, AReloadLeavesExactlyOneCameraSubscribed) {
    build(0.5f);
    // This count takes in the fixture's own recorder as well as the camera, which is why clearing
    // the world lowers it by one and not to zero.
    const size_t withOne = InputManager::MouseMoved.subscriberCount();
    eng().scenes().reload();
    frames(2);
    EXPECT_EQ(InputManager::MouseMoved.subscriberCount(), withOne);
    eng().scenes().load(0);
    frames(1);
    world().clear();
    EXPECT_EQ(InputManager::MouseMoved.subscriberCount(), withOne - 1);
}

}  // namespace
