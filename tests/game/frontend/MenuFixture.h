#pragma once
// The real menu scene ("Garage Car New") on a fixed 1/60 s step, with a stand-in driving scene whose
// preparation takes a few frames, so the loading rule can be watched. The consent question counts as
// answered unless a test says otherwise, and the run-wide flags start as at application start.

#include <chrono>
#include <string>
#include <thread>

#include "native/NativeLayer.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "frontend/Carselection.h"
#include "frontend/MainMenuController.h"
#include "frontend/closeSplash.h"
#include "menu/MenuScene.h"

namespace testing_support {

class MenuTest : public EngineTest {
protected:
    static constexpr int kDrivingPreparationSteps = 24;

    MenuTest() {
        MainMenuController::isMainMenu = true;
        MainMenuController::anim = false;
        closeSplash::firstTime = false;
        native::setAddressOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        eng().prefs().setInt("showConsent", 1);
    }
    ~MenuTest() override {
        native::setAddressOpener({});
        engine_.reset();
    }

    void load() {
        eng().scenes().registerScene({"Garage Car New", content::prepareMenuScene, content::buildMenuScene});
        engine::SceneDefinition driving;
        driving.name = "CarParking";
        driving.prepare = [](engine::ScenePreparation& p) {
            for (int i = 0; i < kDrivingPreparationSteps; ++i)
                p.addStep([] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); });
        };
        driving.build = [](engine::World& w) { w.createObject("Driving scene root"); };
        eng().scenes().registerScene(driving);
        eng().scenes().loadNow(0);
        frames(1);
        menu = world().findObjectOfType<MainMenuController>();
        showcase = world().findObjectOfType<Carselection>();
        loadedAt = eng().clock().time();
    }

    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until `s` seconds of game time have passed since the scene started.
    void until(double s) {
        while (eng().clock().time() + 1e-9 < loadedAt + s) frames(1);
    }
    bool shown(const std::string& name) { return world().find(name) != nullptr; }
    engine::GameObject* object(const std::string& name) {
        for (engine::GameObject* o : world().liveObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // Presses a control as its on-screen click would.
    void press(const std::string& name) {
        engine::GameObject* o = world().find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        auto* b = o->getComponent<engine::ui::Button>();
        ASSERT_NE(b, nullptr) << name << " is not a button";
        b->click();
    }
    std::string coinLabel() {
        engine::GameObject* o = world().find("coinText");
        return o ? o->getComponent<engine::ui::Text>()->text() : "<none shown>";
    }
    std::vector<std::string> engineEvents() {
        std::vector<std::string> names;
        for (const auto& r : eng().analyticsEvents())
            if (r.sink == "engine") names.push_back(r.name);
        return names;
    }

    MainMenuController* menu = nullptr;
    Carselection* showcase = nullptr;
    double loadedAt = 0.0;
    std::vector<std::string> opened;
};

}  // namespace testing_support
