/*
 * Builds up one mesh from simple solids. Each public call makes a primitive at the origin, then
 * `add` paints it, moves it into place and appends it to the shared `mesh_`. The Euler versions
 * only convert their arguments and hand over to the quaternion ones.
 */
#include "MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"

namespace content {

std::shared_ptr<engine::Material> vertexColourMaterial() {
    // Created on the first call and kept for the whole program. Every caller gets the same object,
    // so a change made through one pointer shows wherever it is used.
    static const auto shared = std::make_shared<engine::Material>();
    return shared;
}

namespace {
engine::Vec4 opaque(const engine::Vec3& colour) { return {colour, 1.0f}; }
}  // namespace

void MeshKit::add(engine::Mesh part, const engine::Vec3& centre, const engine::Quat& rotation, const engine::Vec4& colour) {
    // `part` is the function's own copy, so painting it affects no other mesh.
    part.setColor(colour);
    // The rotation applies first, then the move, so a part turns about its own origin. With centre
    // (0, 0, 5) and a quarter turn about y it stays at (0, 0, 5); the reverse order would swing it
    // to (5, 0, 0).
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
