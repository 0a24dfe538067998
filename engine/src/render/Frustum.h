#pragma once
// The six planes of a view-projection matrix, for throwing away what a view cannot see.

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/MathTypes.h"

namespace engine {

class Frustum {
public:
    Frustum() = default;
    // Planes point inward; from the rows of the matrix (GL clip space, -w <= z <= w).
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 m = glm::transpose(viewProjection);
        planes_[0] = m[3] + m[0];
        planes_[1] = m[3] - m[0];
        planes_[2] = m[3] + m[1];
        planes_[3] = m[3] - m[1];
        planes_[4] = m[3] + m[2];
        planes_[5] = m[3] - m[2];
        for (Vec4& p : planes_) p /= glm::length(Vec3(p));
    }

    bool intersectsSphere(const Vec3& centre, float radius) const {
        for (const Vec4& p : planes_)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }

private:
    Vec4 planes_[6]{};
};

}  // namespace engine
