#pragma once
// Gathers a course's static pieces into one vertex-coloured mesh: each shape is placed by a pose in the
// course's frame and painted one colour. The same triangles make the course's static collider.

#include <memory>

#include "engine/MathTypes.h"
#include "engine/Mesh.h"

namespace content {

class CourseSculpt {
public:
    // A box of full size `size` centred on `centre`, turned by `rotation`.
    void box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation, const engine::Vec4& colour);
    // A ramp whose top rises from its -z end to height size.y at its +z end (see Mesh::wedge).
    void wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
               const engine::Vec4& colour);
    void cylinder(const engine::Vec3& centre, float radius, float height, const engine::Quat& rotation,
                  const engine::Vec4& colour, int segments = 12);

    const engine::Mesh& mesh() const { return mesh_; }
    std::shared_ptr<const engine::Mesh> share() const { return std::make_shared<const engine::Mesh>(mesh_); }

private:
    void add(engine::Mesh part, const engine::Vec3& centre, const engine::Quat& rotation, const engine::Vec4& colour);
    engine::Mesh mesh_;
};

}  // namespace content
