#include "trucks/TruckTemplate.h"

#include <string>

#include "VehicleController.h"
#include "effects/GameEffects.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/RigidBody.h"
#include "engine/World.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace content {

namespace {
vehicle::VehicleTuning tuningOf(const TruckSpec& spec) {
    vehicle::VehicleTuning t;
    t.mass = spec.handling.mass;
    t.engineForce = spec.handling.engineForce;
    t.topSpeed = spec.handling.topSpeed;
    t.brakeForce = spec.handling.brakeForce;
    t.grip = spec.handling.grip;
    t.maxSteerDegrees = spec.handling.steering;
    t.suspensionStiffness = spec.handling.suspensionStiffness;
    t.wheelRadius = spec.look.wheelRadius;
    return t;
}

void addCollider(engine::World& world, engine::GameObject& parent, const char* name, const engine::Vec3& centre,
                 const engine::Vec3& size) {
    engine::GameObject& part = world.createObject(name, &parent);
    part.setTag("Player");
    auto& box = part.addComponent<engine::BoxCollider>();
    box.setCenter(centre);
    box.setSize(size);
}
}  // namespace

engine::GameObject& buildTruckTemplate(engine::World& world, int truckIndex) {
    const TruckSpec& spec = truckCatalog().at(static_cast<size_t>(truckIndex));
    engine::GameObject& root = world.createTemplate(std::string(spec.name));
    // Standing on its wheels at the course start.
    root.transform().setPosition({0, spec.look.wheelRadius + 0.05f, 0});
    root.addComponent<engine::RigidBody>();
    auto& controller = root.addComponent<vehicle::VehicleController>(tuningOf(spec));

    buildTruckLook(world, spec, root);
    for (int i = 0; i < 4; ++i) controller.wheels[i] = root.findChild(kWheelNames[i]);
    addWheelDust(world, root, spec.look);
    addCrashSparks(world, root);

    engine::GameObject& colliders = world.createObject("Colliders", &root);
    const float length = spec.look.length;
    const float width = spec.look.width;
    addCollider(world, colliders, "Chassis", {0, 0.62f, 0}, {width * 0.96f, 0.6f, length});
    addCollider(world, colliders, "Cab", {0, 1.25f, length * 0.12f}, {width * 0.9f, 0.9f, length * 0.36f});
    return root;
}

}  // namespace content
