/*
 * Builds each shape as a mesh of its own and hands it to add(), which paints it, places it and
 * appends it to the one mesh that grows with each call.
 */
#include "courses/CourseSculpt.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

void CourseSculpt::add(engine::Mesh part, const engine::Vec3& centre, const engine::Quat& rotation,
                       const engine::Vec4& colour) {
    part.setColor(colour);
    // The turn applies first, about the part's own origin, then the move. In the reverse order a
    // quarter turn about y would swing a part meant for (10, 0, 0) to (0, 0, -10).
    mesh_.append(part, glm::translate(engine::Mat4(1.0f), centre) * glm::mat4_cast(rotation));
}

void CourseSculpt::box(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
                       const engine::Vec4& colour) {
    add(engine::Mesh::box(size), centre, rotation, colour);
}

void CourseSculpt::wedge(const engine::Vec3& centre, const engine::Vec3& size, const engine::Quat& rotation,
                         const engine::Vec4& colour) {
    add(engine::Mesh::wedge(size), centre, rotation, colour);
}

void CourseSculpt::cylinder(const engine::Vec3& centre, float radius, float height, const engine::Quat& rotation,
                            const engine::Vec4& colour, int segments) {
    add(engine::Mesh::cylinder(radius, height, segments), centre, rotation, colour);
}

}  // namespace content
