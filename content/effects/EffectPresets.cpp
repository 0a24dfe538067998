/*
 * Turns a named entry of the effect table into live objects: the lookup makes the root, parts are
 * created beneath it, and each piece then becomes a component on the object it names.
 */
#include "effects/EffectPresets.h"

#include <string>
#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace content {

namespace {

void place(engine::GameObject& object, const engine::Vec3& at, const engine::Vec3& turned) {
    object.transform().setLocalPosition(at);
    if (turned != engine::Vec3(0.0f)) object.transform().setLocalEulerAngles(turned);
}

struct PieceAdder {
    engine::GameObject& on;
    void operator()(const EffectEmitter& emitter) const { on.addComponent<engine::ParticleSystem>(emitter.settings); }
    void operator()(const EffectMotion& motion) const {
        // Motions that share an object become states of one animator instead of adding a second.
        auto* animator = on.getComponent<engine::Animator>();
        if (!animator) animator = &on.addComponent<engine::Animator>();
        animator->addState(std::string(motion.state), motion.clip);
    }
};

std::string_view partOf(const std::variant<EffectEmitter, EffectMotion>& piece) {
    return std::visit([](const auto& p) { return p.part; }, piece);
}

void build(engine::World& world, const EffectPreset& preset, engine::GameObject& root) {
    place(root, preset.rootAt, preset.rootTurned);
    // Seeded with the root, so parts and pieces that name no part resolve to it.
    std::unordered_map<std::string_view, engine::GameObject*> parts{{"", &root}};
    for (const EffectPart& part : preset.parts) {
        // A parent must be listed before its children, as Orbit is before Trail A, or at() throws.
        engine::GameObject& object = world.createObject(std::string(part.name), parts.at(part.under));
        place(object, part.at, part.turned);
        parts[part.name] = &object;
    }
    for (const auto& piece : preset.pieces) std::visit(PieceAdder{*parts.at(partOf(piece))}, piece);
}

}  // namespace

engine::GameObject* buildEffect(engine::World& world, std::string_view name, engine::GameObject* parent) {
    for (const EffectPreset& preset : effectPresets()) {
        if (preset.name != name) continue;
        engine::GameObject& root = world.createObject(std::string(name), parent);
        // The root is already under its parent, so the preset's pose is local to that parent.
        build(world, preset, root);
        return &root;
    }
    return nullptr;
}

}  // namespace content
