#pragma once
// Draws a mesh at its object's transform with a material.
//
// The material is shared by default: renderers made from one shared_ptr<Material> all change when it
// changes. `material()` gives this renderer a copy of its own on first use (later calls return the
// same copy), so one truck can turn red without repainting the others.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer final : public Behaviour<MeshRenderer> {
public:
    MeshRenderer();
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<const Mesh> mesh, const Material& material);
    // A copy (instantiate) shares the mesh and a shared material; an own material is copied again.
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (copied from the shared one the first time).
    Material& material();
    void setMaterial(const Material& value) { material() = value; }
    bool hasOwnMaterial() const { return ownMaterial_; }

    bool castShadows = true;
    bool receiveShadows = true;

    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    int registryIndex_ = -1;
    friend class MeshRendererList;
};

}  // namespace engine
