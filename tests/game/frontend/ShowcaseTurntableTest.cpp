// The showroom turntable turns only while the garage is shown, and otherwise comes home the shorter
// way and stops exactly there, so the menu at rest is still.

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frontend/ShowcaseTurntable.h"

namespace {

class ShowcaseTurntableTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        garage = &world().createObject("vehiclepanel");
        garage->setActive(false);
        engine::GameObject& table = world().createObject("Turntable");
        table.transform().setEulerAngles({0, 30, 0});
        turntable = &table.addComponent<ShowcaseTurntable>();
        turntable->garage = garage;
        frames(1);
    }
    float yaw() const { return turntable->transform().eulerAngles().y; }

    engine::GameObject* garage = nullptr;
    ShowcaseTurntable* turntable = nullptr;
};

TEST_F(ShowcaseTurntableTest, TurnsOnlyWhileTheGarageIsShown) {
    frames(60);
    EXPECT_FLOAT_EQ(turntable->heading(), 0.0f) << "the main menu: still";
    EXPECT_NEAR(yaw(), 30.0f, 1e-3f);

    garage->setActive(true);
    frames(60);
    EXPECT_NEAR(turntable->heading(), turntable->degreesPerSecond, 0.5f) << "a second of turning";
    EXPECT_NEAR(yaw(), 30.0f + turntable->degreesPerSecond, 0.5f);
}

TEST_F(ShowcaseTurntableTest, ComesHomeTheShorterWayAndStopsExactly) {
    struct Case {
        float seconds;  // turned in the garage
        bool back;      // the shorter way home is back against the turning
    };
    for (const Case c : {Case{2.0f, true}, Case{11.0f, false}}) {
        SCOPED_TRACE(c.seconds);
        garage->setActive(true);
        while (turntable->heading() < turntable->degreesPerSecond * c.seconds) frames(1);
        garage->setActive(false);
        const float before = turntable->heading();
        frames(1);
        EXPECT_EQ(turntable->heading() < before, c.back);
        frames(60 * 5);
        EXPECT_EQ(turntable->heading(), 0.0f);
        EXPECT_NEAR(yaw(), 30.0f, 1e-3f);
    }
}

TEST_F(ShowcaseTurntableTest, StopsWithGameTime) {
    garage->setActive(true);
    frames(10);
    const float heading = turntable->heading();
    engine::Time::setTimeScale(0.0);
    frames(30);
    EXPECT_EQ(turntable->heading(), heading);
    engine::Time::setTimeScale(1.0);
}

}  // namespace
