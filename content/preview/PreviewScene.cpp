/*
 * Sets up the effects preview in a world: a dim studio with one light and a camera, a floor with
 * grid lines, one object per effect preset, and the buttons that drive them. The SceneManager2
 * component is the hub: it is given the grid, the parent of the effects and the title text, and
 * each button calls one of its methods through a member pointer. The builders therefore run in
 * order, scenery first, then the manager, then the controls that need it.
 */
#include "preview/PreviewScene.h"

#include <memory>
#include <string>

#include "MeshKit.h"
#include "effects/EffectPresets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiBuilder.h"
#include "preview/SceneManager2.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::ui::Place;
using engine::ui::uiStyle;
namespace ui = engine::ui;

// A dark studio, so additive glows read and soft smoke still shows against it.
void buildStudio(engine::World& world) {
    engine::EnvironmentSettings studio;
    studio.skyZenith = {0.02f, 0.03f, 0.07f};
    studio.skyHorizon = {0.12f, 0.14f, 0.22f};
    studio.skyGround = {0.05f, 0.06f, 0.09f};
    studio.ambientSky = {0.3f, 0.32f, 0.4f};
    studio.ambientGround = {0.12f, 0.12f, 0.14f};
    studio.fog = engine::FogMode::Off;
    world.createObject("Environment").addComponent<engine::Environment>(studio);
    GameObject& light = world.createObject("Light");
    light.transform().setEulerAngles({50, 30, 0});
    auto& sun = light.addComponent<engine::DirectionalLight>();
    sun.intensity = 0.6f;
    sun.shadows = false;

    GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition({0, 3.0f, -9.5f});
    eye.transform().setEulerAngles({6, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 52.0f;
    // The floor ends at z = 200, which is 209.5 m ahead of the camera at z = -9.5, so the far clip
    // cuts it off before its edge is reached.
    camera.farClip = 200.0f;
}

// A floor with a line every metre and a brighter one every five, the axes brightest.
GameObject& buildGrid(engine::World& world) {
    constexpr int kHalf = 20;
    constexpr float kExtent = 2.0f * kHalf;
    MeshKit kit;
    // The floor runs on far past the lines, so its edge never shows against the sky.
    kit.box({0, -0.05f, 0}, {400.0f, 0.1f, 400.0f}, {0.06f, 0.07f, 0.1f});
    // Both ends are included, so there are 41 lines each way, from -20 to 20. The remainder test
    // also holds for negative numbers: -15 % 5 is 0, while -3 % 5 is -3.
    for (int i = -kHalf; i <= kHalf; ++i) {
        const bool axis = i == 0;
        const bool major = i % 5 == 0;
        // The axis has to be tested first, since 0 is a multiple of five as well; it gets its own
        // colour but keeps the major width.
        const Vec3 colour = axis    ? Vec3(0.35f, 0.5f, 0.75f)
                            : major ? Vec3(0.22f, 0.27f, 0.38f)
                                    : Vec3(0.13f, 0.16f, 0.22f);
        const float width = major ? 0.05f : 0.025f;
        // The floor's top is at y = 0. These strips reach 0.004 and the crossing ones below reach
        // 0.005, so no two top faces share a height and flicker where they overlap.
        kit.box({static_cast<float>(i), 0.002f, 0}, {width, 0.004f, kExtent}, colour);
        kit.box({0, 0.003f, static_cast<float>(i)}, {kExtent, 0.004f, width}, colour);
    }
    GameObject& grid = world.createObject("GridGO");
    auto& renderer = grid.addComponent<engine::MeshRenderer>(kit.share(), engine::Material{});
    renderer.castShadows = false;
    return grid;
}

// The effects, each hidden until it is the current one.
GameObject& buildEffects(engine::World& world) {
    GameObject& parent = world.createObject("Effects");
    for (const EffectPreset& preset : effectPresets()) {
        GameObject* effect = buildEffect(world, preset.name, &parent);
        // The count is read after the effect has joined the parent: the first sees 1 and stays
        // active, the later ones see 2 or more and are hidden.
        if (parent.childCount() > 1) effect->setActive(false);
    }
    return parent;
}

using Operation = void (SceneManager2::*)();

// Makes a button whose click runs `operation` on `target`. A primary button takes the default
// colours, any other the style's secondary pair, which is also the "off" colour in showSwitch.
ui::Button& control(GameObject& parent, const char* name, const char* label, const Place& place, SceneManager2& target,
                    Operation operation, bool primary) {
    const ui::UiStyle& style = uiStyle();
    ui::Button& button = primary ? ui::createButton(parent, name, label, place)
                                 : ui::createButton(parent, name, label, place, style.secondary, style.secondaryLip);
    // The listener outlives this call, so it keeps its own Ref and tests it on each click instead
    // of holding the `target` reference.
    engine::Ref<SceneManager2> manager(target);
    button.onClick().addListener([manager, operation] {
        if (manager) (manager.get()->*operation)();
    });
    return button;
}

// A switch-like button: its face turns green while what it switches is on.
void showSwitch(ui::Button& button, bool on) {
    // A button without an image on its own object is left as it is.
    if (auto* face = button.gameObject().getComponent<ui::UiImage>())
        face->setColor(on ? uiStyle().positive : uiStyle().secondary);
}

void buildControls(engine::World& world, SceneManager2& manager) {
    GameObject& canvas = ui::createCanvas(world, "Canvas");

    ui::Text& name = ui::createText(canvas, "PSTextname", "", Place::top({0, -28}, {1000, 80}), 60, uiStyle().label);
    name.setOutline(3.0f, {0.02f, 0.02f, 0.08f, 0.7f});
    name.setShadow({0, -4}, {0, 0, 0, 0.45f});
    manager.PSTextname = &name.gameObject();

    ui::RectTransform& bar = ui::createElement(canvas, "Playback", Place::bottom({0, 30}, {1180, 100}));
    GameObject& row = bar.gameObject();
    // Stepping at the ends in blue, playback in the middle in orange.
    auto slot = [](float x) { return Place::centered({190, 88}, {x, 0}); };
    // Slots are 240 apart and 190 wide, which leaves gaps of 50. The outer ones end at 480 + 95 =
    // 575, inside the bar's half width of 590.
    control(row, "PrevPSGO", "< PREV", slot(-480), manager, &SceneManager2::PrevPSGO, false);
    control(row, "PSPlay", "PLAY", slot(-240), manager, &SceneManager2::PSPlay, true);
    control(row, "PSPause", "PAUSE", slot(0), manager, &SceneManager2::PSPause, true);
    control(row, "PSStop", "STOP", slot(240), manager, &SceneManager2::PSStop, true);
    control(row, "NextPSGO", "NEXT >", slot(480), manager, &SceneManager2::NextPSGO, false);

    const engine::Vec2 small{170, 72};
    ui::Button& grid = control(canvas, "ShowGrid", "GRID", Place::at({1, 1}, {-24, -24}, small), manager,
                               &SceneManager2::ShowGrid, false);
    // Placed 86 below the grid button, which is 72 high, so 14 remains between them.
    ui::Button& slow = control(canvas, "SlowDown", "SLOW-MO", Place::at({1, 1}, {-24, -110}, small), manager,
                               &SceneManager2::SlowDown, false);
    // Paints both faces from the manager's starting flags, before there has been a click.
    showSwitch(grid, manager.Bgrid);
    showSwitch(slow, manager.BslowDown);
    engine::Ref<SceneManager2> target(manager);
    engine::Ref<ui::Button> gridButton(grid), slowButton(slow);
    // Added after the listener that control() attached, because the face must be painted from the
    // flag as it stands once the operation has run.
    grid.onClick().addListener([target, gridButton] {
        if (target && gridButton) showSwitch(*gridButton, target->Bgrid);
    });
    slow.onClick().addListener([target, slowButton] {
        if (target && slowButton) showSwitch(*slowButton, target->BslowDown);
    });
}

}  // namespace

void buildEffectsPreviewScene(engine::World& world) {
    buildStudio(world);
    GameObject& grid = buildGrid(world);
    GameObject& effects = buildEffects(world);
    auto& manager = world.createObject("SceneManager2").addComponent<SceneManager2>();
    // Both pointers are set before the controls are built, so a button's operation finds the grid
    // and the effects in place.
    manager.Parent = &effects;
    manager.GridGO = &grid;
    buildControls(world, manager);
}

}  // namespace content
