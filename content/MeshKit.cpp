/*
 * Builds one mesh out of many painted parts. The overloads that take Euler angles convert them to
 * a quaternion, make the colour opaque and pass both to the quaternion overloads. Those and
 * plate() end in add(), the one place where a part is coloured, placed and appended to mesh_.
 */
#include "MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"

namespace content {

std::shared_ptr<engine::Material> vertexColourMaterial() {
    // Created on the first call and handed to each caller after that, so a change made through one
    // pointer shows wherever the material is used.
    static const auto shared = std::make_shared<engine::Material>();
    return shared;
}

namespace {
engine::Vec4 opaque(const engine::Vec3& colour) { return {colour, 1.0f}; }
}  // namespace

void MeshKit::add(engine::Mesh part, const engine::Vec3& centre, const engine::Quat& rotation, const engine::Vec4& colour) {
    part.setColor(colour);
    // The rotation applies first, about the part's own origin, and the move second; the reverse
    // would swing the part about the kit's origin.
    mesh_.append(part, glm::translate(engine::Mat4(1.0f), centre) * glm::mat4_cast(rotation));
}

void MeshKit::box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
                  const engine::Vec4& colour) {
    add(engine::Mesh::box(size), centre, rotation, colour);
}

void MeshKit::wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
                    const engine::Vec4& colour) {
    add(engine::Mesh::wedge(size), centre, rotation, colour);
}

void MeshKit::cylinder(const engine::Vec3& centre, float radius, float height, const engine::Quat& rotation,
                       const engine::Vec4& colour, int segments) {
    add(engine::Mesh::cylinder(radius, height, segments), centre, rotation, colour);
}

void MeshKit::plate(const std::vector<engine::Vec3>& corners, const engine::Vec4& colour) {
    if (corners.size() < 3) return;
    engine::Mesh part;
    // One normal serves the whole plate, so the first three corners must not lie on one line:
    // their cross product would be zero and have no direction.
    const engine::Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    for (const engine::Vec3& c : corners) {
        part.positions.push_back(c);
        part.normals.push_back(normal);
    }
    // A fan from corner 0: five corners give the triangles (0,1,2), (0,2,3) and (0,3,4).
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) part.indices.insert(part.indices.end(), {0, i, i + 1});
    add(std::move(part), engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0), colour);
}

void MeshKit::box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
                  const engine::Vec3& euler) {
    box(centre, size, engine::quatFromEuler(euler), opaque(colour));
}

void MeshKit::wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Vec3& colour,
                    const engine::Vec3& euler) {
    wedge(centre, size, engine::quatFromEuler(euler), opaque(colour));
}

void MeshKit::cylinder(const engine::Vec3& centre, float radius, float height, const engine::Vec3& colour,
                       const engine::Vec3& euler, int segments) {
    cylinder(centre, radius, height, engine::quatFromEuler(euler), opaque(colour), segments);
}

}  // namespace content
