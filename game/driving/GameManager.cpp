#include "driving/GameManager.h"

#include <cmath>

#include "flow/SceneLoading.h"
#include "analytics/AnalyticsService.h"
#include "vehicle/VehicleController.h"
#include "driving/BedLoad.h"
#include "assembly/CrossingClearance.h"
#include "assembly/LevelGenerator.h"
#include "driving/AssembledCheckpoints.h"
#include "assembly/LevelRecipes.h"
#include "driving/UIController.h"
#include "driving/reviveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "profile/Garage.h"
#include "profile/SoundManager.h"
#include "services/AnalyticsEvents.h"

namespace {
// A saved index outside the list uses the first entry, so a bad value never leaves the level empty.
template <class List>
const engine::Ref<engine::GameObject>* entryOrFirst(const List& list, int32_t index) {
    // Null means an empty list, but the slot pointed to may itself hold an empty Ref, so awake
    // tests both. With three entries, indexes 3 and -1 both end at entry 0.
    if (list.empty()) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) index = 0;
    return &list[static_cast<size_t>(index)];
}
}  // namespace

void GameManager::awake() {
    engine::Time::setTimeScale(1.0);
    if (isDebugging)
        beginRun(LevelRun(levelNo));
    else if (!hasRun_)
        beginRun(LevelRun::fromSavedState());
    levelNo = run_.levelNo();
    engine::World& world = gameObject().world();
    const int32_t selected = Garage::selected();
    if (const auto* model = entryOrFirst(playerCars, selected); model && *model) truck_ = &world.instantiate(**model);
    activeCar = selected;
    const bool known = selected >= 0 && static_cast<size_t>(selected) < playerCars.size();
    recording_ = GhostTrack(levelNo, known ? selected : 0);
    buildCourse();
    loadTheBed();
    presetRevive();
    UC = world.findObjectOfType<UIController>();
}

void GameManager::presetRevive() {
    // A crash before the first checkpoint puts the truck back at the course start.
    engine::World& world = gameObject().world();
    auto* revive = world.findObjectOfType<reviveManager>();
    // Found by name in the world, so the course must already be instantiated when this runs.
    engine::GameObject* start = world.find(kStartRevivePoint);
    if (!revive || !truck_ || !start) return;
    revive->car = truck_;
    revive->revivePosition = start;
}

void GameManager::loadTheBed() {
    // A hand-built course carries its loads; an assembled one keeps them on its start pad.
    engine::GameObject* holder = course_.get();
    if (!holder && generator)
        if (const auto* assembler = generator->getComponent<LevelGenerator>()) holder = assembler->madeStpoint();
    if (!truck_ || !holder) return;
    engine::GameObject* anchor = truck_->findDescendant(kLoadAnchor);
    if (!anchor) return;
    // Stacked from the floor of the bed up, each crate dropped from a little above what is below, so it
    // never starts inside it.
    constexpr float kClearance = 0.05f;
    // Height of the stack so far, in the anchor's frame. With two crates 0.5 high, the first is
    // centred at 0.30 and floor becomes 0.55; the second is centred at 0.85, its underside at
    // 0.60.
    float floor = 0.0f;
    for (BedLoad* load : holder->getComponentsInChildren<BedLoad>()) {
        if (!load->ridesOnTheBed()) continue;
        const auto* box = load->getComponent<engine::BoxCollider>();
        const float height = box ? box->size().y : 0.5f;
        engine::Transform& crate = load->transform();
        // Going through the anchor's transform keeps the stack upright on the bed even when the
        // truck stands tilted or turned.
        crate.setPosition(anchor->transform().transformPoint({0, floor + height / 2 + kClearance, 0}));
        crate.setRotation(anchor->transform().rotation());
        // After a revive a crate may still be moving from the crash; without this it would carry
        // that speed into its new place.
        if (auto* body = load->getComponent<engine::RigidBody>()) {
            body->setVelocity(engine::Vec3(0.0f));
            body->setAngularVelocity(engine::Vec3(0.0f));
        }
        floor += height + kClearance;
    }
}

void GameManager::buildCourse() {
    engine::World& world = gameObject().world();
    switch (run_.courseKind()) {
        case CourseKind::HandBuilt: {
            const int32_t index = run_.handBuiltCourse() - 1;
            if (static_cast<size_t>(index) < levels.size() && levels[index]) {
                course_ = &world.instantiate(*levels[index]);
            } else {
                // A course that could not be read never starts: back to the menu.
                engine::Log::error("no course for level " + std::to_string(levelNo) + "; returning to the menu");
                engine::Scenes::load(kMenuSceneName);
            }
            break;
        }
        case CourseKind::Assembled: {
            LevelGenerator* assembler = generator ? generator->getComponent<LevelGenerator>() : nullptr;
            const auto recipe = pieceRecipe(levelNo);
            if (!assembler || !recipe) break;
            if (recipe->third)
                assembler->Generate1(recipe->first, recipe->second, *recipe->third);
            else
                assembler->Generate(recipe->first, recipe->second);
            clearCrossedDressing(world, *assembler);
            linkAssembledCheckpoints(world, *assembler);
            break;
        }
        case CourseKind::None: {
            // Past the last level there is no course: the truck waits on its pad under the panel that
            // says so, and nothing can end the run.
            if (auto* assembler = generator ? generator->getComponent<LevelGenerator>() : nullptr)
                assembler->StartPadAlone();
            break;
        }
    }
}

void GameManager::start() {
    run_.start(engine::Time::time());
    // With no course the truck stays parked on its pad: there is nowhere to drive it.
    if (run_.courseKind() == CourseKind::None && truck_)
        if (auto* controller = truck_->getComponentInChildren<vehicle::VehicleController>())
            controller->setControlEnabled(false);
    analytics::logEvent(AnalyticsEvents::LevelProgression, AnalyticsEvents::Started,
                        AnalyticsEvents::levelValue(levelNo));
}

void GameManager::update() {
    startClockOnMovingInput();
    if (truck_ && run_.clockRunning()) {
        const engine::Transform& pose = truck_->transform();
        recording_.recordUpTo(run_.clockSeconds(engine::Time::time()), {pose.position(), pose.rotation()});
    }
}

void GameManager::startClockOnMovingInput() {
    if (run_.clockRunning() || run_.decided() || !truck_) return;
    const auto* controller = truck_->getComponent<vehicle::VehicleController>();
    if (!controller) return;
    // Gas, or the brake that reverses from rest; a steer counts once the truck rolls with it.
    constexpr float kRolling = 0.3f;
    const vehicle::DriverInput& input = controller->appliedInput();
    const bool steersAway = input.steer != 0.0f && std::abs(controller->forwardSpeed()) > kRolling;
    if (input.throttle > 0.0f || input.brake > 0.0f || steersAway) run_.truckMoved(engine::Time::time());
}

void GameManager::LevelComplete() {
    if (!run_.decide(Outcome::Completed, engine::Time::time())) return;
    // The finish is the player's from this moment: its results are saved now, whatever comes next.
    if (truck_) recording_.recordUpTo(run_.runSeconds(), {truck_->transform().position(), truck_->transform().rotation()});
    result_ = LevelResults::settle(run_, targets, &recording_);
    if (UC) UC->startRoutine("LevelComplete");
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->playCue(SoundCue::Finish);
    analytics::logEvent(AnalyticsEvents::LevelCompleted, AnalyticsEvents::Completed,
                        AnalyticsEvents::levelValue(levelNo));
}

void GameManager::LevelFail() {
    if (!run_.decide(Outcome::Failed, engine::Time::time())) return;
    // The routine is picked by a string, so a rename in UIController would not show up as a
    // compile error here.
    if (UC) UC->startRoutine("LevelFail");
    analytics::logEvent(AnalyticsEvents::LevelProgression, AnalyticsEvents::Failed,
                        AnalyticsEvents::levelValue(levelNo));
}
