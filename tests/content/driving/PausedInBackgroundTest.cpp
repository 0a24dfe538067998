// The game sent to the background (a phone's home button, a hidden page, a minimised window) in the
// shipped driving scene: a truck on its way comes back to the pause panel and stands where it stood,
// and the level waits for RESUME; on a result panel, or with the pause panel already up, going away
// and coming back changes nothing.

#include <gtest/gtest.h>

#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace {

class PausedInBackgroundTest : public testing_support::EngineTest {
protected:
    PausedInBackgroundTest() : input(eng()), physics(eng()), ui(eng()) { content::registerScenes(eng().scenes()); }
    ~PausedInBackgroundTest() override { engine_.reset(); }

    void driveLevel(int level) {
        eng().prefs().setInt("showConsent", 1);
        eng().prefs().setInt("LevelNo", level);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(*eng().scenes().indexOf("CarParking"));
        frames(60);
        truck = world().findObjectOfType<vehicle::VehicleController>();
        ASSERT_NE(truck, nullptr);
        engine::Input::injectKey(engine::Key::Up, true);
        frames(90);
        engine::Input::injectKey(engine::Key::Up, false);
        frames(1);
        ASSERT_GT(truck->forwardSpeed(), 2.0f) << "the truck is on its way";
    }
    bool shown(const char* name) { return world().find(name) != nullptr; }
    // A finger's press on the control of that name, where one could press it.
    bool press(const char* name) {
        engine::GameObject* object = world().find(name);
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (!button || !button->acceptsClicks()) return false;
        button->click();
        return true;
    }
    engine::Vec3 truckAt() const { return truck->transform().position(); }

    engine::InputSystem input;
    engine::PhysicsSystem physics;
    engine::ui::UiSystem ui;
    vehicle::VehicleController* truck = nullptr;
};

TEST_F(PausedInBackgroundTest, ATruckOnItsWayComesBackToThePausePanelAndStandsTillResume) {
    driveLevel(7);
    eng().setApplicationPaused(true);
    eng().setApplicationPaused(false);
    frames(2);
    EXPECT_TRUE(shown("pausePanel"));
    EXPECT_FALSE(shown("controlsPanel"));
    const engine::Vec3 stood = truckAt();
    frames(180);  // back on the screen, the player looks before tapping
    EXPECT_EQ(truckAt(), stood) << "the truck stays where it stood under the pause panel";
    EXPECT_TRUE(shown("pausePanel"));

    ASSERT_TRUE(press("Resume"));
    frames(30);
    EXPECT_FALSE(shown("pausePanel"));
    EXPECT_TRUE(shown("controlsPanel"));
    EXPECT_NE(truckAt(), stood) << "RESUME drives on";
}

TEST_F(PausedInBackgroundTest, WithThePausePanelUpGoingAwayChangesNothing) {
    driveLevel(1);
    ASSERT_TRUE(press("PauseButton"));
    frames(30);
    ASSERT_TRUE(shown("pausePanel"));
    for (int away = 0; away < 2; ++away) {
        eng().setApplicationPaused(true);
        eng().setApplicationPaused(false);
        frames(30);
    }
    EXPECT_TRUE(shown("pausePanel"));
    ASSERT_TRUE(press("Resume"));
    frames(30);
    EXPECT_FALSE(shown("pausePanel")) << "one RESUME is enough: going away pressed no second pause";
}

}  // namespace
