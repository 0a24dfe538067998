#include "driving/DrivingScene.h"

#include <memory>
#include <string>

#include "driving/CameraController.h"
#include "vehicle/FollowCamera.h"
#include "MeshKit.h"
#include "SceneSounds.h"
#include "audio/Clips.h"
#include "courses/CourseFrame.h"
#include "courses/CoursePalette.h"
#include "courses/StarTargetTable.h"
#include "courses/ShippedCourses.h"
#include "driving/CourseTemplates.h"
#include "driving/PreparedCourse.h"
#include "effects/GameEffects.h"
#include "driving/DrivingUi.h"
#include "driving/GameManager.h"
#include "driving/GhostCar.h"
#include "driving/GhostLook.h"
#include "driving/InputManager.h"
#include "assembly/LevelGenerator.h"
#include "assembly/TrackPieces.h"
#include "driving/UIController.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "profile/SoundManager.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckTemplate.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Wide enough that from anywhere on any course the water runs on into the fog.
constexpr float kSeaSize = 4000.0f;

void buildWorld(engine::World& world) {
    engine::EnvironmentSettings sky;
    sky.fogStart = 160.0f;
    sky.fogEnd = 900.0f;
    world.createObject("Environment").addComponent<engine::Environment>(sky);
    GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({48, 35, 0});
    auto& light = sun.addComponent<engine::DirectionalLight>();
    // Shadows end where a truck is a few pixels tall: the map's texels stay small (11 cm) where the
    // player looks, and the meshes beyond draw without shadow lookups.
    light.shadowDistance = 50.0f;

    // The sea under every course: a truck that leaves the road falls in and the run fails as at any
    // obstacle; tagged "ground", so a load that falls in fails the level too. Solid from its surface to
    // the sea bed, since the contact is what reports the fall.
    GameObject& sea = world.createObject("Sea");
    sea.setTag(kGroundTag);
    sea.transform().setPosition({0, kSeaLevel, 0});
    auto& water = sea.addComponent<engine::BoxCollider>();
    water.setCenter({0, (kSeaBed - kSeaLevel - kSinkDepth) / 2, 0});
    water.setSize({kSeaSize, kSeaLevel - kSinkDepth - kSeaBed, kSeaSize});
    sea.addComponent<obstacles>();
    addWaterSplash(sea, kSeaLevel);
    // The look sits on a child: an obstacle blinks its own renderer after a crash, and the sea must not.
    GameObject& surface = world.createObject("Sea surface", &sea);
    engine::Mesh waves = engine::Mesh::plane(kSeaSize, kSeaSize, 1);
    waves.setColor(palette::kWater);
    engine::Material wet;
    wet.emissive = {0.01f, 0.05f, 0.07f};
    auto& waterRenderer = surface.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(waves), wet);
    waterRenderer.castShadows = false;

    // Islands on the horizon, far outside every course, so the world does not end at the fog.
    MeshKit hills;
    for (int i = 0; i < 36; ++i) {
        const float angle = glm::radians(i * 10.0f);
        const float radius = 700.0f + 60.0f * std::sin(i * 1.7f);
        const float height = 40.0f + 25.0f * std::sin(i * 2.3f + 1.0f);
        const Vec3 at(radius * std::sin(angle), height / 2 - 2, radius * std::cos(angle));
        hills.wedge(at, {160, height, 90}, {0.36f + 0.04f * std::sin(i * 3.1f), 0.6f, 0.32f}, {0, glm::degrees(angle) + 180, 0});
    }
    GameObject& horizon = world.createObject("Hills");
    auto& hillRenderer = horizon.addComponent<engine::MeshRenderer>(hills.share(), engine::Material{});
    hillRenderer.castShadows = false;
}

void buildCamera(engine::World& world) {
    GameObject& pivot = world.createObject("CameraPivot");
    pivot.transform().setPosition(truckSpawnPosition());
    pivot.transform().setEulerAngles({0, kTruckSpawnHeading, 0});
    pivot.addComponent<CameraController>(0.12f);
    pivot.addComponent<vehicle::FollowCamera>();
    GameObject& eye = world.createObject("Main Camera", &pivot);
    // Low enough to pass under the checkpoints' banners (4 m over the road) with the view's near edge.
    eye.transform().setLocalPosition({0, 3.1f, -9.2f});
    eye.transform().setLocalEulerAngles({13, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 58.0f;
    camera.farClip = 1500.0f;
    world.createObject("InputManager").addComponent<InputManager>();
}

// What a load of the driving scene prepares for its build: the run (the saved level, read once) and
// its hand-built course, read and sculpted ahead.
struct DrivingLoad {
    explicit DrivingLoad(const LevelRun& played) : run(played), course(loadShippedCourse) {}
    LevelRun run;
    PreparedCourse course;
};

GameObject& buildAssembler(engine::World& world, int level) {
    GameObject& holder = world.createObject("LevelGenerator");
    auto& generator = holder.addComponent<LevelGenerator>();
    GameObject& start = world.createObject("startpint");
    start.transform().setPosition(assembledStart());
    GameObject& stop = world.createObject("stoppoint");
    stop.transform().setPosition(truckSpawnPosition());
    generator.startpint = &start;
    generator.stoppoint = &stop;
    const CoursePlan plan = planCourse(level);
    for (int i = 0; i < 4; ++i) generator.list.emplace_back(&buildPieceTemplate(world, i, plan));
    generator.finishline = &buildFinishLineTemplate(world);
    generator.stpoint = &buildStartPadTemplate(world, level);
    return holder;
}

}  // namespace

void prepareDrivingScene(engine::ScenePreparation& preparation) {
    // The level is read once, here, into the load: the course templates, the pieces' dressing and the
    // level controller share this run.
    DrivingLoad& load = preparation.make<DrivingLoad>(LevelRun::fromSavedState());
    // The clips and the course data are the slow parts; the rest is built with the scene.
    preparation.addStep([] { audio::gameClips(); });
    addCoursePreparation(preparation, load.course, load.run.handBuiltCourse());
}

void buildDrivingScene(engine::World& world, engine::ScenePreparation& preparation) {
    DrivingLoad* prepared = preparation.made<DrivingLoad>();
    DrivingLoad& load = prepared ? *prepared : preparation.make<DrivingLoad>(LevelRun::fromSavedState());
    const LevelRun& run = load.run;
    buildWorld(world);
    buildSceneSounds(world, true);
    buildCamera(world);
    GameObject& generator = buildAssembler(world, run.levelNo());
    world.createObject("reviveManager").addComponent<reviveManager>();

    auto& manager = world.createObject("GameManager").addComponent<GameManager>();
    manager.beginRun(run);
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject& truck = buildTruckTemplate(world, i);
        truck.transform().setPosition(truckSpawnPosition() + truck.transform().position());
        truck.transform().setEulerAngles({0, kTruckSpawnHeading, 0});
        manager.playerCars.emplace_back(&truck);
    }
    for (GameObject* course :
         buildCourseTemplates(world, load.course, run.handBuiltCourse(), truckSpawnPosition(), kTruckSpawnHeading))
        manager.levels.emplace_back(course);
    manager.generator = &generator;
    manager.targets = shippedStarTargets(run.levelNo());
    if (const auto ghost = GhostCar::saved(run.levelNo())) buildGhost(world, *ghost);

    auto& flow = world.createObject("UIController").addComponent<UIController>();
    buildDrivingUi(world, flow);
}

}  // namespace content
