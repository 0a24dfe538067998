/*
 * Builds a drivable level in code and gives tests the handles to play it. A test sets the hooks
 * and any extra preferences first, then calls load(), which saves the level state, registers
 * build() as the scene's builder, loads the scene, steps one frame and looks up the controllers.
 * The builder stays registered, so a scene reload runs build() and the hooks again. After such a
 * reload the stored pointers still refer to the previous run's objects, so tests look them up
 * afresh.
 */
#pragma once
// A small driving scene on real physics: a ground, a truck template, hand-built course templates with
// a finish line (and, on request, an obstacle and checkpoints), the level controller and the flow
// controller with plain panel objects. Saved state is set before the scene loads.

#include <functional>
#include <string>

#include "vehicle/VehicleController.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "driving/UIController.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"
#include "driving/reviveTriggerPoint.h"
#include "engine/physics/Collider.h"
#include "engine/EngineFixture.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/RigidBody.h"

namespace testing_support {

class DrivingTest : public EngineTest {
protected:
    DrivingTest() : physics(eng()) {}
    // Members are destroyed after this body and the base class after them, so without the reset
    // the engine would outlive the physics system that was built on it.
    ~DrivingTest() override { engine_.reset(); }

    // Adds to every course: called with the course root while the templates are built.
    std::function<void(engine::World&, engine::GameObject& course)> decorateCourse;
    // Levels it says no to keep a null entry in GameManager's list, as a course that was not built.
    std::function<bool(int level)> hasCourse;
    // Read while the scene is built, so it has to be set before load(); the same goes for the two
    // hooks above.
    bool withReviveManager = true;

    // Overwrites all four preferences on each call, the defaults included. Tutorial is set to 1,
    // so a test that wants the tutorial must set it back to 0 and reload. Other keys, such as
    // SelectedCar, keep what the test stored.
    void load(int level, int coins = 0, int unlocked = 0) {
        eng().prefs().setInt("LevelNo", level);
        eng().prefs().setInt("Coins", coins);
        eng().prefs().setInt("UnlockLevels", unlocked);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().registerScene({"CarParking", {}, [this](engine::World& w) { build(w); }});
        // Found by name because a test may have registered another scene first, which moves this
        // one's index.
        eng().scenes().loadNow(*eng().scenes().indexOf("CarParking"));
        frames(1);
        manager = world().findObjectOfType<GameManager>();
        ui = world().findObjectOfType<UIController>();
        truck = world().findObjectOfType<vehicle::VehicleController>();
    }

    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product
    // such as 71.9999 gives 72 frames and not 71.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Relies on find() passing over inactive objects. A hidden panel, a destroyed object and a
    // misspelt name all read as not shown.
    bool shown(const char* name) { return world().find(name) != nullptr; }

    // A box obstacle straddling the road ahead at `z`.
    static engine::GameObject& addObstacle(engine::World& w, engine::GameObject& parent, float z) {
        // The box is 2 high and centred at y = 1, so it stands on the ground, whose top is at y =
        // 0. It is 1 deep: at z = 30 its near face is at 29.5. Each obstacle gets its own pair of
        // materials, so recolouring one leaves the others alone.
        engine::GameObject& o = w.createObject("obstacle", &parent);
        o.transform().setLocalPosition({0, 1, z});
        o.addComponent<engine::BoxCollider>().setSize({10, 2, 1});
        auto own = std::make_shared<engine::Material>();
        o.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::Mesh::box({10, 2, 1})), own);
        auto& obstacle = o.addComponent<obstacles>();
        obstacle.materialCollision = std::make_shared<engine::Material>();
        obstacle.materialCollision->color = {1, 0, 0, 1};
        return o;
    }
    // A checkpoint trigger at `z` with its revive point as its first child.
    static engine::GameObject& addCheckpoint(engine::World& w, engine::GameObject& parent, const char* name, float z,
                                             engine::GameObject* previous, reviveManager* rm) {
        // The trigger fills the road from y = 0 to 3. The revive point lies 2 further on, so a
        // checkpoint at z = 26 revives at z = 28. Pass null as previous for the first checkpoint
        // in a chain.
        engine::GameObject& c = w.createObject(name, &parent);
        c.transform().setLocalPosition({0, 1.5f, z});
        engine::GameObject& point = w.createObject(std::string(name) + " point", &c);
        point.transform().setLocalPosition({0, 0, 2});
        auto& trigger = c.addComponent<engine::BoxCollider>();
        trigger.setSize({12, 3, 1});
        trigger.setTrigger(true);
        auto& checkpoint = c.addComponent<reviveTriggerPoint>();
        checkpoint.previousPosition = previous;
        checkpoint.Rm = rm;
        return c;
    }

    engine::PhysicsSystem physics;
    GameManager* manager = nullptr;
    UIController* ui = nullptr;
    vehicle::VehicleController* truck = nullptr;

private:
    void build(engine::World& w) {
        engine::GameObject& ground = w.createObject("ground");
        ground.setTag("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({400, 1, 400});

        // Made before the courses because a decorateCourse hook may look it up to hand to
        // addCheckpoint; built later, that lookup would find nothing.
        if (withReviveManager) w.createObject("revive").addComponent<reviveManager>();

        engine::GameObject& truckTemplate = w.createTemplate("Truck");
        truckTemplate.transform().setPosition({0, 1, 0});
        truckTemplate.addComponent<engine::RigidBody>();
        engine::GameObject& colliders = w.createObject("Colliders", &truckTemplate);
        engine::GameObject& chassis = w.createObject("Chassis", &colliders);
        // The tag sits on the object that carries the collider, not on the truck's root.
        chassis.setTag("Player");
        auto& box = chassis.addComponent<engine::BoxCollider>();
        box.setSize({1.9f, 0.8f, 4.4f});
        box.setCenter({0, 0.7f, 0});
        auto& controller = truckTemplate.addComponent<vehicle::VehicleController>();
        // The front pair comes first, then the rear pair, each at the matching index of the
        // controller's wheels. Forward is +z, toward the finish.
        const engine::Vec3 wheelAt[4] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& wheel = w.createObject("Wheel", &truckTemplate);
            wheel.transform().setLocalPosition(wheelAt[i]);
            controller.wheels[i] = &wheel;
        }

        auto& gm = w.createObject("GameManager").addComponent<GameManager>();
        gm.playerCars.emplace_back(&truckTemplate);
        for (int level = 1; level <= 40; ++level) {
            if (hasCourse && !hasCourse(level)) {
                // The null entry holds the place, so level n stays at index n - 1 whichever
                // courses are left out.
                gm.levels.emplace_back();
                continue;
            }
            engine::GameObject& course = w.createTemplate("Course " + std::to_string(level));
            engine::GameObject& finish = w.createObject("finish", &course);
            finish.transform().setLocalPosition({0, 1.5f, 60});
            auto& trigger = finish.addComponent<engine::BoxCollider>();
            trigger.setSize({14, 3, 2});
            trigger.setTrigger(true);
            finish.addComponent<FinishLine>();
            // Runs once for each course built, up to 40 times per scene build, so a hook should do
            // nothing that may happen only once.
            if (decorateCourse) decorateCourse(w, course);
            gm.levels.emplace_back(&course);
        }
        auto& flow = w.createObject("UIController").addComponent<UIController>();
        for (const char* panel : {"levelComplete", "levelFail", "pausePanel", "loading", "TutorialPanel", "ReviveButton",
                                  "allLevelsDone"}) {
            engine::GameObject& p = w.createObject(panel);
            // Starts hidden, so a later shown() on the same name means the game opened it.
            // controlsPanel is made separately below because it starts visible.
            p.setActive(false);
            if (std::string(panel) == "levelComplete") flow.levelComplete = &p;
            if (std::string(panel) == "levelFail") flow.levelFail = &p;
            if (std::string(panel) == "pausePanel") flow.pausePanel = &p;
            if (std::string(panel) == "loading") flow.loading = &p;
            if (std::string(panel) == "TutorialPanel") flow.TutorialPanel = &p;
            if (std::string(panel) == "ReviveButton") flow.ReviveButton = &p;
            if (std::string(panel) == "allLevelsDone") flow.allLevelsDone = &p;
        }
        flow.controlsPanel = &w.createObject("controlsPanel");
    }
};

}  // namespace testing_support
