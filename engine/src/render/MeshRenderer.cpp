/*
 * Enabling a renderer lists it with its world and disabling it takes it off again, while its
 * material stays shared until material() first makes a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include <cassert>

#include "render/RenderRegistry.h"

namespace engine {

void MeshRendererList::add(MeshRenderer& renderer) {
    if (renderer.registryIndex_ >= 0) return;
    renderer.registryIndex_ = static_cast<int>(items_.size());
    items_.push_back(&renderer);
}

void MeshRendererList::remove(MeshRenderer& renderer) {
    const int index = renderer.registryIndex_;
    if (index < 0) return;
    // The last entry fills the gap, so order is not kept: removing B from A, B, C leaves C at
    // index 1. The removed renderer's index is cleared last because it may itself be that last
    // entry.
    MeshRenderer* last = items_.back();
    items_[static_cast<size_t>(index)] = last;
    last->registryIndex_ = index;
    items_.pop_back();
    renderer.registryIndex_ = -1;
}

MeshRenderer::MeshRenderer() : material_(std::make_shared<Material>()) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(material ? std::move(material) : std::make_shared<Material>()) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, const Material& material)
    : mesh_(std::move(mesh)), material_(std::make_shared<Material>(material)), ownMaterial_(true) {}

// A private material is duplicated so that edits to one renderer don't show on the other; a shared
// one stays shared. The list index is not copied.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour<MeshRenderer>(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      mesh_(other.mesh_),
      material_(other.ownMaterial_ ? std::make_shared<Material>(*other.material_) : other.material_),
      ownMaterial_(other.ownMaterial_) {}

MeshRenderer::~MeshRenderer() {
    assert(registryIndex_ < 0 && "a mesh renderer was freed while its world still listed it");
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : std::make_shared<Material>();
    ownMaterial_ = false;
}

// Copies a shared material on first access. The reference may dangle after setSharedMaterial().
Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::onEnable() { renderListsOf(gameObject().world()).meshRenderers.add(*this); }
void MeshRenderer::onDisable() { renderListsOf(gameObject().world()).meshRenderers.remove(*this); }

}  // namespace engine
