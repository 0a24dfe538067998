#pragma once
// Collects coloured primitives into one mesh, so a truck body or a piece of scenery draws in one call.

#include <memory>

#include "engine/MathTypes.h"
#include "engine/Mesh.h"

namespace content {

class MeshKit {
public:
    // Each part is turned by Euler angles in degrees, then moved to `centre`.
    void box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
             const engine::Vec3& euler = engine::Vec3(0.0f));
    void wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
               const engine::Vec3& euler = engine::Vec3(0.0f));
    void cylinder(const engine::Vec3& centre, float radius, float height, const engine::Vec3& colour,
                  const engine::Vec3& euler = engine::Vec3(0.0f), int segments = 12);
    bool empty() const { return mesh_.positions.empty(); }
    std::shared_ptr<const engine::Mesh> mesh() const { return std::make_shared<const engine::Mesh>(mesh_); }

private:
    void add(engine::Mesh part, const engine::Vec3& centre, const engine::Vec3& colour, const engine::Vec3& euler);
    engine::Mesh mesh_;
};

}  // namespace content
