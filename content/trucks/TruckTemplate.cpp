#include "trucks/TruckTemplate.h"

#include <string>

#include "MeshKit.h"
#include "vehicle/VehicleController.h"
#include "effects/GameEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace content {

namespace {
vehicle::VehicleTuning tuningOf(const TruckSpec& truck) {
    vehicle::VehicleTuning t;
    t.mass = truck.handling.mass;
    t.engineForce = truck.handling.engineForce;
    t.topSpeed = truck.handling.topSpeed;
    t.brakeForce = truck.handling.brakeForce;
    t.grip = truck.handling.grip;
    t.maxSteerDegrees = truck.handling.steering;
    t.suspensionStiffness = truck.handling.suspensionStiffness;
    t.wheelRadius = truck.look.wheelRadius;
    return t;
}

// The wheels' contact volumes stand this much proud of the tread, no more than the eye can tell.
constexpr float kWheelContactMargin = 0.02f;

engine::BoxCollider& addCollider(engine::World& world, engine::GameObject& parent, const char* name,
                                 const engine::Vec3& centre, const engine::Vec3& size) {
    engine::GameObject& part = world.createObject(name, &parent);
    part.setTag("Player");
    auto& box = part.addComponent<engine::BoxCollider>();
    box.setCenter(centre);
    box.setSize(size);
    return box;
}
}  // namespace

engine::GameObject& buildTruckTemplate(engine::World& world, int truckIndex) {
    const TruckSpec& truck = truckCatalog().at(static_cast<size_t>(truckIndex));
    engine::GameObject& root = world.createTemplate(std::string(truck.name));
    // Standing on its wheels at the course start.
    root.transform().setPosition({0, truck.look.wheelRadius + 0.05f, 0});
    root.addComponent<engine::RigidBody>();
    auto& controller = root.addComponent<vehicle::VehicleController>(tuningOf(truck));

    buildTruckLook(world, truck, root);
    for (int i = 0; i < 4; ++i) controller.wheels[i] = root.findChild(kWheelNames[i]);
    addWheelDust(world, root, {wheelPosition(truck.look, 2), wheelPosition(truck.look, 3)}, truck.look.wheelRadius);
    addCrashSparks(world, root);

    engine::GameObject& colliders = world.createObject("Colliders", &root);
    const float length = truck.look.length;
    const float width = truck.look.width;
    // The body ahead of the bed stands to the bonnet; over the bed the chassis ends at the bed's floor as
    // drawn, so a load stands on what the player sees.
    const engine::Vec3 deck = loadDeck(truck.look);
    const float bed = bedLength(truck.look);
    const float bedFront = deck.z + bed / 2;
    const float floorTop = truck.look.bed == BedShape::Tanker ? 0.69f : deck.y;
    addCollider(world, colliders, "Chassis", {0, 0.62f, (bedFront + length / 2) / 2}, {width * 0.96f, 0.6f, length / 2 - bedFront});
    addCollider(world, colliders, "Bed", {0, (0.32f + floorTop) / 2, (bedFront - length / 2) / 2},
                {width * 0.96f, floorTop - 0.32f, bedFront + length / 2});
    // The cab, its roof and the bonnet as drawn.
    for (const BodyBlock& block : cabBlocks(truck.look)) addCollider(world, colliders, block.name, block.centre, block.size);
    const BodyBlock bonnet = bonnetBlock(truck.look);
    addCollider(world, colliders, bonnet.name, bonnet.centre, bonnet.size);
    if (truck.look.bed == BedShape::Tanker)
        // The tank with its rack on top, as one block.
        addCollider(world, colliders, "Tank", {0, (floorTop + deck.y) / 2, deck.z}, {width * 0.76f, deck.y - floorTop, bed * 0.95f});
    // The bed's walls as drawn hold the load in: a crate that slides on the floor under the gas or in a
    // bend stops against them, and what holds it is the truck ("Player"), which a load may touch.
    for (const BedWall& wall : bedWalls(truck.look)) {
        engine::BoxCollider& box = addCollider(world, colliders, wall.name, {0, 0, 0}, wall.size);
        box.transform().setLocalPosition(wall.centre);
        box.transform().setLocalEulerAngles({wall.tilt, 0, 0});
    }
    // What stands proud of the body (the chassis rails and bumpers, mudguards, a bull bar, roof lamps,
    // exhaust stacks) touches as drawn too, through volumes that do not push: the truck rides on its
    // body's blocks alone.
    for (const BodyBlock& detail : proudDetails(truck.look))
        addCollider(world, colliders, detail.name, detail.centre, detail.size).setTrigger(true);
    // The wheels are rays to the physics, so each carries a volume of the tyre's shape that touches what
    // the tyre touches: a hazard catches the whole truck, and water under the wheels ends the run. Two
    // levels below the root, like the truck's other colliders.
    MeshKit tyre;
    tyre.cylinder({0, 0, 0}, truck.look.wheelRadius + kWheelContactMargin, truck.look.wheelWidth, {1, 1, 1}, {0, 0, 90}, 16);
    for (int i = 0; i < 4; ++i) {
        if (!controller.wheels[i]) continue;
        engine::GameObject& contact = world.createObject(kWheelContactName, controller.wheels[i].get());
        contact.setTag("Player");
        auto& volume = contact.addComponent<engine::MeshCollider>();
        volume.setMesh(tyre.mesh().positions, tyre.mesh().indices);
        volume.setConvex(true);
        volume.setTrigger(true);
    }
    return root;
}

}  // namespace content
