/*
 * Builds the menu's 3D world from simple shapes: a hall, a turntable with the garage's trucks, a
 * camera and a side pad with smaller display trucks. The turntable stands at the origin and the
 * camera looks at it along positive z. Both sets of trucks are made in full at the start with just
 * the first one visible, so changing trucks later only means switching objects on and off. The
 * camera, marker, lights and display trucks are handed to the controller, the garage trucks to the
 * showcase component.
 */
#include "menu/Showroom.h"

#include <memory>
#include <string>

#include "MeshKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/Carselection.h"
#include "frontend/MainMenuController.h"
#include "frontend/ShowcaseTurntable.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace content::menu {

namespace {

using engine::GameObject;
using engine::Vec3;

// The plate, its rim and the garage's floor ring all take their size from this radius.
constexpr float kTurntableRadius = 4.2f;
constexpr float kTurntableTop = 0.36f;
const Vec3 kCameraAt{0.0f, 3.1f, -12.5f};
// The idle view looks a little left of the turntable, so the truck stands clear of the menu's buttons;
// the garage's rest orientation looks straight at it.
const Vec3 kIdleView{8.0f, -12.0f, 0.0f};
// The pitch of 8 aims at the truck's body: over the 12.5 units to the turntable the view drops
// about 1.76, from 3.1 to roughly 1.34, a unit above the plate.
const Vec3 kRestView{8.0f, 0.0f, 0.0f};
const Vec3 kStepperPad{8.5f, 0.0f, 9.0f};

// Colours are given with each shape in the kit, so the material stays at its defaults.
GameObject& meshObject(engine::World& world, const std::string& name, const MeshKit& kit, GameObject* parent = nullptr,
                       bool shadows = true) {
    GameObject& object = world.createObject(name, parent);
    auto& renderer = object.addComponent<engine::MeshRenderer>(kit.share(), engine::Material{});
    renderer.castShadows = shadows;
    return object;
}

// The glow only brightens the surface itself; no light source is added, and the shape casts no
// shadow.
GameObject& glowObject(engine::World& world, const std::string& name, const MeshKit& kit, const Vec3& glow,
                       GameObject* parent = nullptr) {
    GameObject& object = world.createObject(name, parent);
    engine::Material lit;
    lit.emissive = glow;
    auto& renderer = object.addComponent<engine::MeshRenderer>(kit.share(), lit);
    renderer.castShadows = false;
    return object;
}

void buildHall(engine::World& world) {
    engine::EnvironmentSettings sky;
    sky.skyZenith = {0.05f, 0.07f, 0.16f};
    sky.skyHorizon = {0.2f, 0.24f, 0.38f};
    sky.skyGround = {0.1f, 0.11f, 0.15f};
    sky.ambientSky = {0.5f, 0.52f, 0.62f};
    sky.ambientGround = {0.3f, 0.28f, 0.3f};
    // The back wall is about 34 units straight ahead of the camera, so it stays clear of the fog
    // and within the shadow distance of 40.
    sky.fogStart = 40.0f;
    sky.fogEnd = 140.0f;
    world.createObject("Environment").addComponent<engine::Environment>(sky);
    GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({55, 25, 0});
    auto& light = sun.addComponent<engine::DirectionalLight>();
    light.intensity = 0.8f;
    light.shadowDistance = 40.0f;

    MeshKit floor;
    // The box is centred half its height below zero, so the floor's surface lies exactly at y = 0,
    // where everything else stands. The painted lines rise to 0.015, which keeps them from
    // flickering against it.
    floor.box({0, -0.05f, 10}, {90, 0.1f, 70}, {0.17f, 0.19f, 0.24f});
    // Painted bays on the floor.
    for (int i = -4; i <= 4; ++i) floor.box({i * 6.0f, 0.005f, 12}, {0.12f, 0.02f, 30}, {0.32f, 0.34f, 0.4f});
    // Nothing lies beneath the floor, so it casts no shadow.
    meshObject(world, "Floor", floor, nullptr, false);

    MeshKit walls;
    // Walls 12 high are centred at 6 to stand on the floor. The side towards the camera is left
    // open.
    walls.box({0, 6, 22}, {90, 12, 1}, {0.22f, 0.25f, 0.34f});
    walls.box({-26, 6, 8}, {1, 12, 40}, {0.2f, 0.23f, 0.31f});
    walls.box({26, 6, 8}, {1, 12, 40}, {0.2f, 0.23f, 0.31f});
    // Two roller doors with their ribs.
    for (float x : {-11.0f, 11.0f}) {
        // The door's face is at z = 21.25, just in front of the wall's at 21.5, and the ribs stand
        // out a further 0.1. The twelfth rib is at 6.78, below the door's top at 7.2.
        walls.box({x, 3.6f, 21.4f}, {8, 7.2f, 0.3f}, {0.42f, 0.45f, 0.52f});
        for (int r = 0; r < 12; ++r) walls.box({x, 0.4f + r * 0.58f, 21.2f}, {8, 0.08f, 0.1f}, {0.3f, 0.32f, 0.38f});
    }
    // Stacked tyres and crates along the walls.
    for (int i = 0; i < 5; ++i) {
        walls.cylinder({-20.0f + (i % 2) * 0.3f, 0.35f + i * 0.7f, 18}, 0.9f, 0.65f, {0.08f, 0.08f, 0.09f});
        // The whole-number division puts two crates on each level: 0 and 1 at height 0.8, 2 and 3
        // at 2.4, and the last alone at 4.0.
        walls.box({19 + (i % 2) * 1.6f, 0.8f + (i / 2) * 1.6f, 17}, {1.5f, 1.5f, 1.5f}, {0.62f, 0.45f, 0.24f});
    }
    meshObject(world, "Walls", walls);

    MeshKit strips;
    for (int i = 0; i < 3; ++i) strips.box({0, 9.0f + i * 0.01f, 21.4f - i * 0.02f}, {70, 0.25f, 0.1f}, {1, 1, 1});
    strips.box({-11, 7.6f, 21.3f}, {8.6f, 0.18f, 0.1f}, {1, 1, 1});
    strips.box({11, 7.6f, 21.3f}, {8.6f, 0.18f, 0.1f}, {1, 1, 1});
    glowObject(world, "Light strips", strips, {1.0f, 0.62f, 0.18f});
}

// The visible plate and rim stay still. The object returned has no mesh of its own: it is the
// pivot that turns, carrying the trucks as its children.
GameObject& buildTurntable(engine::World& world) {
    MeshKit plate;
    plate.cylinder({0, kTurntableTop / 2, 0}, kTurntableRadius, kTurntableTop, {0.3f, 0.32f, 0.38f}, {}, 48);
    plate.cylinder({0, kTurntableTop + 0.01f, 0}, kTurntableRadius - 0.4f, 0.02f, {0.4f, 0.42f, 0.5f}, {}, 48);
    GameObject& base = meshObject(world, "Turntable base", plate);
    MeshKit rim;
    rim.cylinder({0, 0.1f, 0}, kTurntableRadius + 0.25f, 0.2f, {0.5f, 0.25f, 0.05f}, {}, 48);
    glowObject(world, "Turntable rim", rim, {0.6f, 0.3f, 0.04f}, &base);

    GameObject& turntable = world.createObject("Turntable");
    // Raised to the plate's surface, so a truck at the pivot's own origin stands on the plate and
    // not inside it.
    turntable.transform().setPosition({0, kTurntableTop, 0});
    // It turns only while the garage shows it: see buildMenuScene.
    turntable.addComponent<ShowcaseTurntable>();
    return turntable;
}

void buildCamera(engine::World& world, MainMenuController& menu) {
    GameObject& camera = world.createObject("cameraMain");
    camera.transform().setPosition(kCameraAt);
    camera.transform().setEulerAngles(kIdleView);
    auto& lens = camera.addComponent<engine::Camera>();
    lens.fieldOfView = 50.0f;
    lens.farClip = 400.0f;
    auto& idle = camera.addComponent<engine::Animator>();
    // A slow sway as the menu opens that dies away: the menu at rest is a still picture, which is
    // not redrawn.
    idle.addState("RotatingAnimCaam", engine::ProceduralClip::swing({0, 1, 0}, 6.0f, 6.0f).fadingOver(1.0f));
    menu.cameraMain = &camera;

    // Has the camera's position and differs only in direction, so going from the idle view to this
    // one is a pure turn of 12 degrees.
    GameObject& marker = world.createObject("startMarker");
    marker.transform().setPosition(kCameraAt);
    marker.transform().setEulerAngles(kRestView);
    menu.startMarker = &marker;

    // The garage's lights: a bright ring on the floor round the turntable and two light bars above it.
    MeshKit lights;
    // This is a full disc of radius 5.3; the plate and rim cover its middle up to 4.45, so only
    // the outer band shows as a ring.
    lights.cylinder({0, 0.02f, 0}, kTurntableRadius + 1.1f, 0.03f, {0.16f, 0.24f, 0.4f}, {}, 48);
    lights.box({-3.5f, 8, 0}, {0.4f, 0.2f, 9}, {1, 1, 1});
    lights.box({3.5f, 8, 0}, {0.4f, 0.2f, 9}, {1, 1, 1});
    // The ring and bars share one object, so the controller can switch them together.
    GameObject& garageLights = glowObject(world, "cam2", lights, {0.12f, 0.22f, 0.45f});
    menu.cam2 = &garageLights;
}

// The menu stepper's display trucks, smaller, beside a pad of their own; the first stands on it.
void buildStepperTrucks(engine::World& world, MainMenuController& menu) {
    MeshKit pad;
    pad.cylinder({0, 0.12f, 0}, 2.6f, 0.24f, {0.28f, 0.3f, 0.36f}, {}, 36);
    GameObject& spot = meshObject(world, "carPoint", pad);
    spot.transform().setPosition(kStepperPad);
    menu.carPoint = &spot;
    const auto& catalog = truckCatalog();
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject& holder = world.createObject("Display truck " + std::to_string(i + 1));
        // The pad's top is at 0.24, so the trucks are raised by as much. They are not children of
        // the pad, and moving it later would leave them behind.
        holder.transform().setPosition(kStepperPad + Vec3(0, 0.24f, 0));
        holder.transform().setEulerAngles({0, -140, 0});
        holder.transform().setLocalScale(Vec3(0.7f));
        buildTruckLook(world, catalog[static_cast<size_t>(i)], holder);
        holder.setActive(i == 0);
        // Added in catalogue order, so the index in the list is the truck's number; object names
        // count from 1.
        menu.cars.emplace_back(&holder);
    }
}

}  // namespace

Carselection& buildShowroom(engine::World& world, MainMenuController& menu) {
    buildHall(world);
    GameObject& turntable = buildTurntable(world);
    // Placed on the turning object beside ShowcaseTurntable, where buildMenuScene looks for that
    // component.
    auto& showcase = turntable.addComponent<Carselection>();
    const auto& catalog = truckCatalog();
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject& holder = world.createObject("Truck " + std::to_string(i + 1), &turntable);
        // At rest the truck shows its front three-quarters, turned toward the menu.
        holder.transform().setLocalEulerAngles({0, -140, 0});
        buildTruckLook(world, catalog[static_cast<size_t>(i)], holder);
        holder.setActive(i == 0);
        // The same order as the catalogue, so an index means the same truck here, in the catalogue
        // and among the display trucks.
        showcase.alltrucks.emplace_back(&holder);
    }
    buildCamera(world, menu);
    buildStepperTrucks(world, menu);
    return showcase;
}

}  // namespace content::menu
