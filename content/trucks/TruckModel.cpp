#include "trucks/TruckModel.h"

#include <memory>

#include "MeshKit.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"

namespace content {

namespace {

using engine::Vec3;

const Vec3 kGlass{0.16f, 0.22f, 0.32f};
const Vec3 kTyre{0.13f, 0.13f, 0.15f};
const Vec3 kChrome{0.82f, 0.84f, 0.88f};
const Vec3 kLamp{1.0f, 0.95f, 0.75f};
const Vec3 kTailLamp{0.9f, 0.1f, 0.1f};

void sculptCab(MeshKit& s, const TruckLook& look, float frontZ) {
    const float w = look.width;
    float height = 1.0f, depth = 1.5f, roofInset = 0.12f;
    switch (look.cab_shape) {
        case CabShape::Boxy: break;
        case CabShape::Rounded: roofInset = 0.25f; break;
        case CabShape::Tall: height = 1.25f; depth = 1.6f; break;
        case CabShape::Low: height = 0.8f; depth = 1.7f; roofInset = 0.2f; break;
    }
    const float base = 0.55f;
    const float cabZ = frontZ - 1.0f - depth / 2;
    s.box({0, base + height / 2, cabZ}, {w * 0.94f, height, depth}, look.cab);
    // Roof, a little narrower for a softer silhouette.
    s.box({0, base + height + 0.05f, cabZ - 0.05f}, {w * 0.94f - roofInset * 2, 0.1f, depth - roofInset}, look.cab);
    // Windscreen and side windows.
    s.box({0, base + height * 0.62f, cabZ + depth / 2 + 0.01f}, {w * 0.8f, height * 0.45f, 0.04f}, kGlass);
    for (float side : {-1.0f, 1.0f})
        s.box({side * (w * 0.47f + 0.01f), base + height * 0.62f, cabZ + 0.1f}, {0.04f, height * 0.42f, depth * 0.6f}, kGlass);
    // Bonnet in front of the cab, with a grille and lamps.
    const float bonnetDepth = 1.0f;
    const float bonnetZ = frontZ - bonnetDepth / 2;
    s.box({0, base + 0.3f, bonnetZ}, {w * 0.92f, 0.6f, bonnetDepth}, look.body);
    s.box({0, base + 0.28f, frontZ + 0.01f}, {w * 0.6f, 0.36f, 0.04f}, look.accent);
    for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.36f, base + 0.36f, frontZ + 0.02f}, {0.28f, 0.18f, 0.04f}, kLamp);
    if (look.roofLights)
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
            s.box({x * w, base + height + 0.18f, cabZ + depth * 0.3f}, {0.2f, 0.16f, 0.16f}, kLamp);
    if (look.exhaustStacks)
        for (float side : {-1.0f, 1.0f})
            s.cylinder({side * (w * 0.47f + 0.08f), base + height * 0.8f, cabZ - depth / 2 + 0.15f}, 0.07f, height * 1.2f,
                       kChrome, {0, 0, 0}, 10);
}

// The bed's floor plate: its middle and its top.
constexpr float kBedFloorY = 0.62f;
constexpr float kBedFloorTop = kBedFloorY + 0.07f;

float tankRadius(const TruckLook& look) { return look.width * 0.38f; }
float tankCentreY() { return kBedFloorY + 0.55f; }

void sculptBed(MeshKit& s, const TruckLook& look, float rearZ, float bedLength) {
    const float w = look.width;
    const float floorY = kBedFloorY;
    const float bedZ = rearZ + bedLength / 2;
    s.box({0, floorY, bedZ}, {w * 0.96f, 0.14f, bedLength}, look.accent);
    switch (look.bed) {
        case BedShape::Flatbed:
            s.box({0, floorY + 0.2f, rearZ + bedLength - 0.08f}, {w * 0.96f, 0.3f, 0.1f}, look.body);
            break;
        case BedShape::Box:
            for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.46f, floorY + 0.3f, bedZ}, {0.1f, 0.5f, bedLength}, look.body);
            s.box({0, floorY + 0.3f, rearZ + 0.05f}, {w * 0.96f, 0.5f, 0.1f}, look.body);
            break;
        case BedShape::Tipper: {
            // An open tub: tall sides, a tail gate and a front that leans forward over the cab's back.
            for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.45f, floorY + 0.4f, bedZ}, {0.12f, 0.7f, bedLength}, look.body);
            s.box({0, floorY + 0.4f, rearZ + 0.06f}, {w * 0.9f, 0.7f, 0.12f}, look.body);
            s.box({0, floorY + 0.5f, rearZ + bedLength - 0.1f}, {w * 0.9f, 0.9f, 0.16f}, look.body, {-12, 0, 0});
            break;
        }
        case BedShape::Tanker:
            s.cylinder({0, tankCentreY(), bedZ}, tankRadius(look), bedLength * 0.95f, look.body, {90, 0, 0}, 18);
            for (float z : {0.2f, 0.5f, 0.8f})
                s.box({0, tankCentreY(), rearZ + bedLength * z}, {w * 0.8f, 0.1f, 0.08f}, look.accent);
            // A rack along the top of the tank, where a load is strapped.
            s.box({0, tankCentreY() + tankRadius(look) + 0.03f, bedZ}, {w * 0.55f, 0.06f, bedLength * 0.8f}, kChrome);
            break;
        case BedShape::Rails:
            for (float side : {-1.0f, 1.0f}) {
                s.box({side * w * 0.46f, floorY + 0.45f, bedZ}, {0.08f, 0.08f, bedLength}, kChrome);
                for (float z : {0.1f, 0.5f, 0.9f})
                    s.box({side * w * 0.46f, floorY + 0.25f, rearZ + bedLength * z}, {0.08f, 0.4f, 0.08f}, kChrome);
            }
            break;
    }
    for (float side : {-1.0f, 1.0f}) s.box({side * w * 0.38f, floorY + 0.05f, rearZ - 0.02f}, {0.26f, 0.14f, 0.04f}, kTailLamp);
}

std::shared_ptr<const engine::Mesh> bodyMesh(const TruckLook& look) {
    MeshKit s;
    const float half = look.length / 2;
    // Chassis rails and bumpers.
    s.box({0, 0.3f, 0}, {look.width * 0.7f, 0.22f, look.length * 0.94f}, look.accent);
    s.box({0, 0.35f, half - 0.05f}, {look.width, 0.22f, 0.22f}, kChrome);
    s.box({0, 0.35f, -half + 0.05f}, {look.width, 0.22f, 0.22f}, look.accent);
    if (look.bullBar) {
        for (float side : {-1.0f, 1.0f})
            s.box({side * look.width * 0.3f, 0.65f, half + 0.12f}, {0.08f, 0.7f, 0.08f}, kChrome);
        s.box({0, 0.95f, half + 0.12f}, {look.width * 0.68f, 0.08f, 0.08f}, kChrome);
    }
    // Mudguards over each wheel.
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = wheelPosition(look, i);
        s.box({p.x, look.wheelRadius + 0.12f, p.z}, {look.wheelWidth + 0.12f, 0.08f, look.wheelRadius * 2.3f}, look.body);
    }
    sculptCab(s, look, half - 0.1f);
    sculptBed(s, look, -half + 0.1f, bedLength(look));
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

float bedLength(const TruckLook& look) { return look.length * 0.42f; }

engine::Vec3 loadDeck(const TruckLook& look) {
    const float z = -look.length / 2 + 0.1f + bedLength(look) / 2;
    if (look.bed == BedShape::Tanker) return {0, tankCentreY() + tankRadius(look) + 0.06f, z};
    return {0, kBedFloorTop, z};
}

engine::Vec3 wheelPosition(const TruckLook& look, int wheel) {
    const float x = (wheel % 2 == 0 ? -1.0f : 1.0f) * (look.width / 2 - look.wheelWidth / 2 + 0.08f);
    const float z = (wheel < 2 ? 1.0f : -1.0f) * look.length * 0.31f;
    return {x, 0.0f, z};
}

engine::GameObject& buildTruckLook(engine::World& world, const TruckSpec& truck, engine::GameObject& parent) {
    engine::GameObject& body = world.createObject(kBodyName, &parent);
    body.addComponent<engine::MeshRenderer>(bodyMesh(truck.look), vertexColourMaterial());
    const auto wheel = wheelMesh(truck.look);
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
