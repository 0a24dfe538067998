#pragma once
// A driving scene on real physics for one shipped course: the ground (tagged "ground"), the revive
// manager, the level controller with truck 0 of the catalogue and the course template built from its
// file, and the flow controller with plain panel objects. The autopilot sits on the truck, ready to be
// engaged on the course's guide path; every hazard of the course copy reports what it touches.

#include <string>
#include <vector>

#include "Autopilot.h"
#include "VehicleController.h"
#include "courses/CourseBuilder.h"
#include "courses/ShippedCourses.h"
#include "driving/CourseGuide.h"
#include "driving/GameManager.h"
#include "driving/UIController.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"
#include "engine/Collider.h"
#include "engine/EngineFixture.h"
#include "engine/Physics.h"
#include "engine/PhysicsSystem.h"
#include "trucks/TruckTemplate.h"

namespace testing_support {

// Sits next to an `obstacles` component and notes the contacts that end a run: the truck for a hazard,
// the ground for a load.
class CrashWitness : public engine::Behaviour<CrashWitness> {
public:
    explicit CrashWitness(std::vector<std::string>* crashes) : crashes_(crashes) {}
    void onCollisionEnter(const engine::ContactEvent& other) override {
        const obstacles* hazard = getComponent<obstacles>();
        if (!hazard) return;
        if ((!hazard->isLoadedObs && other.tag == "Player") || (hazard->isLoadedObs && other.tag == "ground"))
            crashes_->push_back(gameObject().name() + " touched " + other.tag);
    }

private:
    std::vector<std::string>* crashes_;
};

class CourseRunTest : public EngineTest {
protected:
    CourseRunTest() : physics(eng()) {}
    ~CourseRunTest() override { engine_.reset(); }

    // Loads the scene for a level; false (with `error` set) when its file is rejected.
    bool load(int level) {
        course_ = content::loadShippedCourse(level, error);
        if (!course_) return false;
        level_ = level;
        eng().prefs().setInt("LevelNo", level);
        eng().prefs().setInt("SelectedCar", 0);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().registerScene({"CarParking", {}, [this](engine::World& w) { build(w); }});
        eng().scenes().loadNow(0);
        frames(1);
        manager = world().findObjectOfType<GameManager>();
        ui = world().findObjectOfType<UIController>();
        revive = world().findObjectOfType<reviveManager>();
        if (manager && manager->course())
            for (obstacles* hazard : manager->course()->getComponentsInChildren<obstacles>())
                hazard->gameObject().addComponent<CrashWitness>(&crashes);
        return manager && manager->playerTruck() && manager->course();
    }

    vehicle::VehicleController* truck() const { return manager->playerTruck()->getComponent<vehicle::VehicleController>(); }
    vehicle::Autopilot* autopilot() const { return manager->playerTruck()->getComponent<vehicle::Autopilot>(); }
    const CourseGuide* guide() const { return manager->course()->getComponent<CourseGuide>(); }
    const content::CourseData& courseData() const { return *course_; }

    engine::PhysicsSystem physics;
    GameManager* manager = nullptr;
    UIController* ui = nullptr;
    reviveManager* revive = nullptr;
    std::vector<std::string> crashes;
    std::string error;

private:
    void build(engine::World& w) {
        engine::GameObject& ground = w.createObject("ground");
        ground.setTag("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({2000, 1, 2000});
        w.createObject("revive").addComponent<reviveManager>();

        engine::GameObject& truckTemplate = content::buildTruckTemplate(w, 0);
        truckTemplate.addComponent<vehicle::Autopilot>();
        auto& gm = w.createObject("GameManager").addComponent<GameManager>();
        gm.playerCars.emplace_back(&truckTemplate);
        gm.levels.resize(static_cast<size_t>(content::kShippedCourses));
        gm.levels[static_cast<size_t>(level_ - 1)] = &content::buildCourseTemplate(w, *course_, {0, 0, 0}, 0.0f);

        auto& flow = w.createObject("UIController").addComponent<UIController>();
        auto panel = [&w](const char* name) {
            engine::GameObject& p = w.createObject(name);
            p.setActive(false);
            return &p;
        };
        flow.levelComplete = panel("levelComplete");
        flow.levelFail = panel("levelFail");
        flow.pausePanel = panel("pausePanel");
        flow.loading = panel("loading");
        flow.TutorialPanel = panel("TutorialPanel");
        flow.ReviveButton = panel("ReviveButton");
        flow.allLevelsDone = panel("allLevelsDone");
        flow.controlsPanel = &w.createObject("controlsPanel");
    }

    std::optional<content::CourseData> course_;
    int level_ = 1;
};

}  // namespace testing_support
