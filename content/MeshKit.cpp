#include "MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

void MeshKit::add(engine::Mesh part, const engine::Vec3& centre, const engine::Vec3& colour, const engine::Vec3& euler) {
    part.setColor(engine::Vec4(colour, 1.0f));
    const engine::Mat4 m = glm::translate(engine::Mat4(1.0f), centre) * glm::mat4_cast(engine::quatFromEuler(euler));
    mesh_.append(part, m);
}

void MeshKit::box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
                  const engine::Vec3& euler) {
    add(engine::Mesh::box(size), centre, colour, euler);
}

void MeshKit::wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
                    const engine::Vec3& euler) {
    add(engine::Mesh::wedge(size), centre, colour, euler);
}

void MeshKit::cylinder(const engine::Vec3& centre, float radius, float height, const engine::Vec3& colour,
                       const engine::Vec3& euler, int segments) {
    add(engine::Mesh::cylinder(radius, height, segments), centre, colour, euler);
}

}  // namespace content
