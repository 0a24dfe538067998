#pragma once
// Collects coloured primitives into one mesh, so a truck body, a piece of scenery or a whole course
// draws in one call (and, for a course, makes its static collider from the same triangles). A part is
// placed at `centre`, turned by Euler angles in degrees or by a rotation, and painted one colour.

#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {
struct Material;
}

namespace content {

// White, shared: a kit's vertex colours show through it unchanged.
std::shared_ptr<engine::Material> vertexColourMaterial();

class MeshKit {
public:
    void box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
             const engine::Vec3& euler = engine::Vec3(0.0f));
    void wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
               const engine::Vec3& euler = engine::Vec3(0.0f));
    void cylinder(const engine::Vec3& centre, float radius, float height, const engine::Vec3& colour,
                  const engine::Vec3& euler = engine::Vec3(0.0f), int segments = 12);

    // A wedge's top rises from its -z end to height size.y at its +z end (see Mesh::wedge).
    void box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation, const engine::Vec4& colour);
    void wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
               const engine::Vec4& colour);
    void cylinder(const engine::Vec3& centre, float radius, float height, const engine::Quat& rotation,
                  const engine::Vec4& colour, int segments = 12);

    // A flat convex plate through `corners`, in order counter-clockwise as seen from the side it faces.
    void plate(const std::vector<engine::Vec3>& corners, const engine::Vec4& colour);

    bool empty() const { return mesh_.positions.empty(); }
    const engine::Mesh& mesh() const { return mesh_; }
    std::shared_ptr<const engine::Mesh> share() const { return std::make_shared<const engine::Mesh>(mesh_); }

private:
    void add(engine::Mesh part, const engine::Vec3& centre, const engine::Quat& rotation, const engine::Vec4& colour);
    engine::Mesh mesh_;
};

}  // namespace content
