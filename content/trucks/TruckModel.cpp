#include "trucks/TruckModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "MeshKit.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vec3;

const Vec3 kGlass{0.16f, 0.22f, 0.32f};
const Vec3 kTyre{0.13f, 0.13f, 0.15f};
const Vec3 kChrome{0.82f, 0.84f, 0.88f};
const Vec3 kLamp{1.0f, 0.95f, 0.75f};
const Vec3 kTailLamp{0.9f, 0.1f, 0.1f};

// The cab's size by its shape; it stands on `kCabBase` with its back `depth` behind the bonnet.
struct CabSize {
    float height, depth, roofInset;
};
constexpr float kCabBase = 0.55f;
constexpr float kBonnetDepth = 1.0f;

CabSize cabSize(CabShape shape) {
    switch (shape) {
        case CabShape::Boxy: break;
        case CabShape::Rounded: return {1.0f, 1.5f, 0.25f};
        case CabShape::Tall: return {1.25f, 1.6f, 0.12f};
        case CabShape::Low: return {0.8f, 1.7f, 0.2f};
    }
    return {1.0f, 1.5f, 0.12f};
}

// The truck's front, where the grille stands.
float noseZ(const TruckLook& look) { return look.length / 2 - 0.1f; }

void sculptCab(MeshKit& s, const TruckLook& look, float frontZ) {
    const float w = look.width;
    const auto [height, depth, roofInset] = cabSize(look.cab_shape);
    const float base = kCabBase;
    const float cabZ = frontZ - kBonnetDepth - depth / 2;
    // The cab with its roof, a little narrower for a softer silhouette, and the bonnet in front.
    for (const BodyBlock& block : cabBlocks(look)) s.box(block.centre, block.size, look.cab);
    const BodyBlock bonnet = bonnetBlock(look);
    s.box(bonnet.centre, bonnet.size, look.body);
    // Windscreen and side windows.
    s.box({0, base + height * 0.62f, cabZ + depth / 2 + 0.01f}, {w * 0.8f, height * 0.45f, 0.04f}, kGlass);
    for (float side : {-1.0f, 1.0f})
        s.box({side * (w * 0.47f + 0.01f), base + height * 0.62f, cabZ + 0.1f}, {0.04f, height * 0.42f, depth * 0.6f}, kGlass);
    // A grille and lamps on the bonnet's front.
    s.box({0, base + 0.28f, frontZ + 0.01f}, {w * 0.6f, 0.36f, 0.02f}, look.accent);
    for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.36f, base + 0.36f, frontZ + 0.01f}, {0.28f, 0.18f, 0.02f}, kLamp);
    for (const BodyBlock& lamp : roofLamps(look)) s.box(lamp.centre, lamp.size, kLamp);
    for (const BodyBlock& stack : exhaustStacks(look))
        s.cylinder(stack.centre, stack.size.x / 2, stack.size.y, kChrome, {0, 0, 0}, 10);
}

// The bed's floor plate: its middle and its top.
constexpr float kBedFloorY = 0.62f;
constexpr float kBedFloorTop = kBedFloorY + 0.07f;

float tankRadius(const TruckLook& look) { return look.width * 0.38f; }
float tankCentreY() { return kBedFloorY + 0.55f; }
// The rack on a tanker's tank: its top (where a load stands), its width and its share of the bed.
float rackTop(const TruckLook& look) { return tankCentreY() + tankRadius(look) + 0.06f; }
float rackWidth(const TruckLook& look) { return look.width * 0.7f; }
constexpr float kRackShare = 0.8f;

// A fence (a rail on posts) filling a wall's box: a bar along its top and posts close enough that no
// load passes between them, so the physics holds a load with the wall's whole box.
void sculptFence(MeshKit& s, const BedWall& wall, const Vec3& colour) {
    constexpr float kWidestGap = 0.6f;
    const bool alongZ = wall.size.z > wall.size.x;
    const float length = alongZ ? wall.size.z : wall.size.x;
    const float bar = alongZ ? wall.size.x : wall.size.z;
    const Vec3 axis = alongZ ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 barSize = alongZ ? Vec3(bar, bar, length) : Vec3(length, bar, bar);
    s.box(wall.centre + Vec3(0, wall.size.y / 2 - bar / 2, 0), barSize, colour);
    const int posts = static_cast<int>(std::ceil((length - bar) / (kWidestGap + bar))) + 1;
    for (int i = 0; i < posts; ++i) {
        const float at = -length / 2 + bar / 2 + (length - bar) * static_cast<float>(i) / static_cast<float>(posts - 1);
        s.box(wall.centre + axis * at - Vec3(0, bar / 2, 0), {bar, wall.size.y - bar, bar}, colour);
    }
}

void sculptBed(MeshKit& s, const TruckLook& look, float rearZ, float bedLength) {
    const float w = look.width;
    const float floorY = kBedFloorY;
    const float bedZ = rearZ + bedLength / 2;
    s.box({0, floorY, bedZ}, {w * 0.96f, 0.14f, bedLength}, look.accent);
    if (look.bed == BedShape::Tanker) {
        s.cylinder({0, tankCentreY(), bedZ}, tankRadius(look), bedLength * 0.95f, look.body, {90, 0, 0}, 18);
        for (float z : {0.2f, 0.5f, 0.8f}) {
            s.box({0, tankCentreY(), rearZ + bedLength * z}, {w * 0.78f, 0.1f, 0.08f}, look.accent);
            // Brackets from the bands up to the rack's edges.
            for (float side : {-1.0f, 1.0f})
                s.box({side * rackWidth(look) * 0.45f, (tankCentreY() + rackTop(look)) / 2, rearZ + bedLength * z},
                      {0.06f, rackTop(look) - tankCentreY(), 0.06f}, kChrome);
        }
        // The rack along the top of the tank, where a load rides.
        s.box({0, rackTop(look) - 0.03f, bedZ}, {rackWidth(look), 0.06f, bedLength * kRackShare}, kChrome);
    }
    for (const BedWall& wall : bedWalls(look)) {
        if (!wall.drawn) continue;
        switch (look.bed) {
            case BedShape::Flatbed:
            case BedShape::Box:
            case BedShape::Tipper: s.box(wall.centre, wall.size, look.body, {wall.tilt, 0, 0}); break;
            case BedShape::Rails:
            case BedShape::Tanker: sculptFence(s, wall, kChrome); break;
        }
    }
    for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.38f, floorY, rearZ - 0.01f}, {0.26f, 0.12f, 0.02f}, kTailLamp);
}

std::shared_ptr<const engine::Mesh> bodyMesh(const TruckLook& look) {
    MeshKit s;
    // Chassis rails and bumpers, the front one chrome.
    const std::vector<BodyBlock> frame = chassisFrame(look);
    const Vec3 paint[] = {look.accent, kChrome, look.accent};
    for (size_t i = 0; i < frame.size(); ++i) s.box(frame[i].centre, frame[i].size, paint[i]);
    for (const BodyBlock& bar : bullBar(look)) s.box(bar.centre, bar.size, kChrome);
    for (const BodyBlock& guard : mudguards(look)) s.box(guard.centre, guard.size, look.body);
    sculptCab(s, look, noseZ(look));
    sculptBed(s, look, bedRearZ(look), bedLength(look));
    return s.share();
}

std::shared_ptr<const engine::Mesh> wheelMesh(const TruckLook& look) {
    MeshKit s;
    // Axis along X (the cylinder's Y turned by 90 degrees about Z).
    s.cylinder({0, 0, 0}, look.wheelRadius, look.wheelWidth, kTyre, {0, 0, 90}, 16);
    s.cylinder({0, 0, 0}, look.wheelRadius * 0.55f, look.wheelWidth + 0.02f, look.accent, {0, 0, 90}, 10);
    // Tread blocks make the spin visible.
    for (int k = 0; k < 8; ++k)
        s.box({0, 0, 0}, {look.wheelWidth * 1.02f, look.wheelRadius * 0.25f, look.wheelRadius * 2.04f}, kTyre,
              {static_cast<float>(k) * 22.5f, 0, 0});
    return s.share();
}

}  // namespace

std::vector<BodyBlock> cabBlocks(const TruckLook& look) {
    const float w = look.width;
    const auto [height, depth, roofInset] = cabSize(look.cab_shape);
    const float cabZ = noseZ(look) - kBonnetDepth - depth / 2;
    return {{"Cab", {0, kCabBase + height / 2, cabZ}, {w * 0.94f, height, depth}},
            {"Roof", {0, kCabBase + height + 0.05f, cabZ - 0.05f}, {w * 0.94f - roofInset * 2, 0.1f, depth - roofInset}}};
}

BodyBlock bonnetBlock(const TruckLook& look) {
    return {"Bonnet", {0, kCabBase + 0.3f, noseZ(look) - kBonnetDepth / 2}, {look.width * 0.92f, 0.6f, kBonnetDepth}};
}

std::vector<BodyBlock> mudguards(const TruckLook& look) {
    static constexpr const char* kNames[4] = {"Mudguard FL", "Mudguard FR", "Mudguard RL", "Mudguard RR"};
    std::vector<BodyBlock> guards;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = wheelPosition(look, i);
        guards.push_back({kNames[i], {p.x, look.wheelRadius + 0.12f, p.z}, {look.wheelWidth + 0.12f, 0.08f, look.wheelRadius * 2.3f}});
    }
    return guards;
}

std::vector<BodyBlock> chassisFrame(const TruckLook& look) {
    const float half = look.length / 2;
    return {{"Chassis rails", {0, 0.3f, 0}, {look.width * 0.7f, 0.22f, look.length * 0.94f}},
            {"Front bumper", {0, 0.35f, half - 0.05f}, {look.width, 0.22f, 0.22f}},
            {"Rear bumper", {0, 0.35f, -half + 0.05f}, {look.width, 0.22f, 0.22f}}};
}

std::vector<BodyBlock> bullBar(const TruckLook& look) {
    if (!look.bullBar) return {};
    const float z = look.length / 2 + 0.12f;
    return {{"Bull bar L", {-look.width * 0.3f, 0.65f, z}, {0.08f, 0.7f, 0.08f}},
            {"Bull bar R", {look.width * 0.3f, 0.65f, z}, {0.08f, 0.7f, 0.08f}},
            {"Bull bar", {0, 0.95f, z}, {look.width * 0.68f, 0.08f, 0.08f}}};
}

std::vector<BodyBlock> roofLamps(const TruckLook& look) {
    if (!look.roofLights) return {};
    const auto [height, depth, roofInset] = cabSize(look.cab_shape);
    const float z = noseZ(look) - kBonnetDepth - depth / 2 + depth * 0.3f;
    std::vector<BodyBlock> lamps;
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
        lamps.push_back({"Roof lamp", {x * look.width, kCabBase + height + 0.18f, z}, {0.2f, 0.16f, 0.16f}});
    return lamps;
}

std::vector<BodyBlock> exhaustStacks(const TruckLook& look) {
    if (!look.exhaustStacks) return {};
    const auto [height, depth, roofInset] = cabSize(look.cab_shape);
    const float z = noseZ(look) - kBonnetDepth - depth + 0.15f;
    std::vector<BodyBlock> stacks;
    for (float side : {-1.0f, 1.0f})
        stacks.push_back({"Exhaust stack", {side * (look.width * 0.47f + 0.08f), kCabBase + height * 0.8f, z},
                          {0.14f, height * 1.2f, 0.14f}});
    return stacks;
}

std::vector<BodyBlock> proudDetails(const TruckLook& look) {
    std::vector<BodyBlock> details = mudguards(look);
    for (auto part : {chassisFrame, bullBar, roofLamps, exhaustStacks}) {
        const std::vector<BodyBlock> more = part(look);
        details.insert(details.end(), more.begin(), more.end());
    }
    return details;
}

float bedLength(const TruckLook& look) { return look.length * 0.42f; }

float bedRearZ(const TruckLook& look) { return -look.length / 2 + 0.1f; }

engine::Vec3 loadDeck(const TruckLook& look) {
    const float z = bedRearZ(look) + bedLength(look) / 2;
    if (look.bed == BedShape::Tanker) return {0, rackTop(look), z};
    return {0, kBedFloorTop, z};
}

std::vector<BedWall> bedWalls(const TruckLook& look) {
    const float w = look.width;
    const float length = bedLength(look);
    const float rearZ = bedRearZ(look);
    const float frontZ = rearZ + length;
    const float midZ = rearZ + length / 2;
    std::vector<BedWall> walls;
    if (look.bed == BedShape::Tanker) {
        // A railing round the rack. The load rides above the cab's roof, so at its head the rack has a
        // guard of its own, higher than any load: a landing throws the load forward.
        constexpr float kBar = 0.08f, kRail = 0.7f, kGuard = 1.2f;
        const float rack = length * kRackShare;
        const float across = rackWidth(look) / 2 - kBar / 2;
        const float top = rackTop(look);
        walls.push_back({"Rack side L", {-across, top + kRail / 2, midZ}, {kBar, kRail, rack}});
        walls.push_back({"Rack side R", {across, top + kRail / 2, midZ}, {kBar, kRail, rack}});
        walls.push_back({"Rack tail", {0, top + kRail / 2, midZ - rack / 2 + kBar / 2}, {rackWidth(look), kRail, kBar}});
        walls.push_back({"Rack head", {0, top + kGuard / 2, midZ + rack / 2 - kBar / 2}, {rackWidth(look), kGuard, kBar}});
        return walls;
    }
    // Where each shape's sides stand (a share of the width, to their middles), how thick and how high.
    float across = 0.46f, thickness = 0.1f, height = 0.5f;
    switch (look.bed) {
        case BedShape::Flatbed:  // drop sides as high as a box's
        case BedShape::Box: break;
        case BedShape::Tipper: across = 0.45f; thickness = 0.12f; height = 0.7f; break;
        case BedShape::Rails: thickness = 0.08f; height = 0.44f; break;
        case BedShape::Tanker: break;
    }
    across *= w;
    const float bottom = kBedFloorY + 0.05f;
    const float y = bottom + height / 2;
    walls.push_back({"Bed side L", {-across, y, midZ}, {thickness, height, length}});
    walls.push_back({"Bed side R", {across, y, midZ}, {thickness, height, length}});
    walls.push_back({"Tailgate", {0, y, rearZ + thickness / 2}, {across * 2 + thickness, height, thickness}});
    if (look.bed == BedShape::Tipper) {
        // The tub's front leans forward over the cab's back and stands higher than any load.
        walls.push_back({"Headboard", {0, kBedFloorY + 0.5f, frontZ - 0.1f}, {w * 0.9f, 0.9f, 0.16f}, -12.0f});
        return walls;
    }
    // The front is the cab's back, where the cab reaches over the bed; a headboard as high as the sides
    // stands against it, and above that the cab itself holds a load up to its roof.
    const CabSize cab = cabSize(look.cab_shape);
    const float front = std::min(noseZ(look) - kBonnetDepth - cab.depth, frontZ) + thickness / 2;
    const float roof = kCabBase + cab.height + 0.1f;
    walls.push_back({"Headboard", {0, y, front}, {across * 2 + thickness, height, thickness}});
    walls.push_back({"Cab back", {0, (bottom + height + roof) / 2, front}, {across * 2 + thickness, roof - bottom - height, thickness},
                     0.0f, false});
    return walls;
}

engine::Vec3 wheelPosition(const TruckLook& look, int wheel) {
    const float x = (wheel % 2 == 0 ? -1.0f : 1.0f) * (look.width / 2 - look.wheelWidth / 2 + 0.08f);
    const float z = (wheel < 2 ? 1.0f : -1.0f) * look.length * 0.31f;
    return {x, 0.0f, z};
}

namespace {

struct TruckMeshes {
    std::shared_ptr<const engine::Mesh> body, wheel;
};

// The catalog's trucks are made once for the whole run and shared: the menu shows each one twice
// and a level once more, and making them all cost the menu's first build a third of its time.
struct CatalogModels {
    std::once_flag made;
    std::vector<TruckMeshes> meshes;
    // Last, so that it is finished with before the models go at exit.
    std::future<void> ahead;
};

CatalogModels& catalogModels() {
    static CatalogModels models;
    return models;
}

const std::vector<TruckMeshes>& catalogMeshes() {
    CatalogModels& models = catalogModels();
    std::call_once(models.made, [&models] {
        for (const TruckSpec& truck : truckCatalog()) models.meshes.push_back({bodyMesh(truck.look), wheelMesh(truck.look)});
    });
    return models.meshes;
}

// A catalog truck's meshes from the shared set; any other truck's (a test's) made for it alone.
TruckMeshes meshesOf(const TruckSpec& truck) {
    const auto& catalog = truckCatalog();
    const std::less<const TruckSpec*> before;
    if (!before(&truck, catalog.data()) && before(&truck, catalog.data() + catalog.size()))
        return catalogMeshes()[static_cast<size_t>(&truck - catalog.data())];
    return {bodyMesh(truck.look), wheelMesh(truck.look)};
}

}  // namespace

void startMakingTruckModels() {
    CatalogModels& models = catalogModels();
    if (!models.ahead.valid()) models.ahead = engine::startWork([] { catalogMeshes(); });
}

engine::GameObject& buildTruckLook(engine::World& world, const TruckSpec& truck, engine::GameObject& parent) {
    const TruckMeshes meshes = meshesOf(truck);
    engine::GameObject& body = world.createObject(kBodyName, &parent);
    body.addComponent<engine::MeshRenderer>(meshes.body, vertexColourMaterial());
    const auto& wheel = meshes.wheel;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& w = world.createObject(kWheelNames[i], &parent);
        w.transform().setLocalPosition(wheelPosition(truck.look, i));
        w.addComponent<engine::MeshRenderer>(wheel, vertexColourMaterial());
    }
    engine::GameObject& anchor = world.createObject(kLoadAnchorName, &parent);
    anchor.transform().setLocalPosition(loadDeck(truck.look));
    return body;
}

}  // namespace content
