// The primitive meshes face outward, stay consistent when merged, and the material of a mesh renderer
// is shared until a renderer asks for its own.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Mesh;
using engine::Vec3;

// Every triangle of a convex solid faces away from a point inside it, and the normals of its corners
// lean the same way.
void expectFacingOutward(const Mesh& mesh, const std::string& name, const Vec3& inside = Vec3(0.0f)) {
    ASSERT_FALSE(mesh.indices.empty()) << name;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << name;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 cross = glm::cross(b - a, c - a);
        const Vec3 centroid = (a + b + c) / 3.0f;
        ASSERT_GT(glm::dot(cross, centroid - inside), 0.0f) << name << " triangle " << i / 3 << " faces inward";
        for (int k = 0; k < 3; ++k) {
            const Vec3 n = mesh.normals[mesh.indices[i + k]];
            ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << name;
            ASSERT_GT(glm::dot(n, cross), 0.0f) << name << " normal against its triangle";
        }
    }
}

TEST(MeshTest, SolidsFaceOutwardAndFillTheirSize) {
    struct Case {
        std::string name;
        Mesh mesh;
        Vec3 min, max;
        Vec3 inside{0.0f};
    };
    const Case cases[] = {
        {"box", Mesh::box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}},
        // The slope passes through the wedge's centre, so look from lower and further back.
        {"wedge", Mesh::wedge({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}, {0, -0.25f, 1}},
        {"cylinder", Mesh::cylinder(0.5f, 3.0f, 12), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"sphere", Mesh::sphere(2.0f, 16, 8), {-2, -2, -2}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        expectFacingOutward(c.mesh, c.name, c.inside);
        Vec3 lo, hi;
        c.mesh.bounds(lo, hi);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], c.min[axis], 1e-3f) << c.name << " axis " << axis;
            EXPECT_NEAR(hi[axis], c.max[axis], 1e-3f) << c.name << " axis " << axis;
        }
        EXPECT_EQ(c.mesh.colors.size(), c.mesh.positions.size()) << c.name;
        EXPECT_EQ(c.mesh.uvs.size(), c.mesh.positions.size()) << c.name;
    }
}

TEST(MeshTest, WedgeRisesTowardPlusZ) {
    const Mesh wedge = Mesh::wedge({2, 1, 4});
    // The top edge is at the back (+z): no vertex at full height toward -z.
    for (const Vec3& p : wedge.positions) {
        if (p.y > 0.49f) {
            EXPECT_GT(p.z, 1.99f);
        }
    }
}

TEST(MeshTest, PlaneFacesUp) {
    const Mesh plane = Mesh::plane(10, 4, 3);
    EXPECT_EQ(plane.vertexCount(), 16u);
    EXPECT_EQ(plane.triangleCount(), 18u);
    for (size_t i = 0; i < plane.indices.size(); i += 3) {
        const Vec3 a = plane.positions[plane.indices[i]];
        const Vec3 cross = glm::cross(plane.positions[plane.indices[i + 1]] - a, plane.positions[plane.indices[i + 2]] - a);
        EXPECT_GT(cross.y, 0.0f);
    }
}

TEST(MeshTest, AppendMovesPiecesAndKeepsThemFacingOutThroughAMirror) {
    Mesh merged;
    const Mesh box = Mesh::box({1, 1, 1});
    merged.append(box, glm::translate(engine::Mat4(1.0f), Vec3(10, 0, 0)));
    // Mirrored in x: the triangles must be turned back so they still face out.
    merged.append(box, glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1)));
    ASSERT_EQ(merged.vertexCount(), 2 * box.vertexCount());
    Mesh mirrored;
    mirrored.positions.assign(merged.positions.begin() + static_cast<long>(box.vertexCount()), merged.positions.end());
    mirrored.normals.assign(merged.normals.begin() + static_cast<long>(box.vertexCount()), merged.normals.end());
    for (size_t i = box.indices.size(); i < merged.indices.size(); ++i)
        mirrored.indices.push_back(merged.indices[i] - static_cast<uint32_t>(box.vertexCount()));
    expectFacingOutward(mirrored, "mirrored box");
    Vec3 lo, hi;
    merged.bounds(lo, hi);
    EXPECT_FLOAT_EQ(hi.x, 10.5f);
    EXPECT_FLOAT_EQ(lo.x, -0.5f);
}

TEST(MeshTest, AppendFillsMissingColoursWithWhite) {
    Mesh merged = Mesh::fromTriangles(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {1, 0, 0, 1});
    Mesh bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.normals.assign(3, Vec3(0, 0, 1));
    bare.indices = {0, 1, 2};
    merged.append(bare);
    ASSERT_EQ(merged.colors.size(), 6u);
    EXPECT_EQ(merged.colors[0], engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(merged.colors[5], engine::Vec4(1.0f));
    ASSERT_EQ(merged.uvs.size(), 0u);
    // fromTriangles takes the front from the winding.
    EXPECT_GT(merged.normals[0].y, 0.99f);
}

class MaterialTest : public testing_support::EngineTest {};

TEST_F(MaterialTest, SharedUntilARendererTakesItsOwn) {
    auto mesh = std::make_shared<const Mesh>(Mesh::box({1, 1, 1}));
    auto paint = std::make_shared<engine::Material>();
    auto& a = world().createObject("a").addComponent<engine::MeshRenderer>(mesh, paint);
    auto& b = world().createObject("b").addComponent<engine::MeshRenderer>(mesh, paint);

    paint->color = {0, 0, 1, 1};
    EXPECT_EQ(b.sharedMaterial()->color, engine::Vec4(0, 0, 1, 1));

    a.material().color = {1, 0, 0, 1};
    EXPECT_TRUE(a.hasOwnMaterial());
    EXPECT_EQ(paint->color, engine::Vec4(0, 0, 1, 1)) << "an own material must not repaint the others";
    EXPECT_EQ(a.sharedMaterial()->color, engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(&a.material(), a.sharedMaterial().get()) << "later calls return the same copy";

    // A copy of a renderer with its own material gets its own again; a shared one stays shared.
    engine::GameObject& copyA = world().instantiate(a.gameObject());
    engine::GameObject& copyB = world().instantiate(b.gameObject());
    auto* ra = copyA.getComponent<engine::MeshRenderer>();
    auto* rb = copyB.getComponent<engine::MeshRenderer>();
    EXPECT_NE(ra->sharedMaterial(), a.sharedMaterial());
    EXPECT_EQ(ra->sharedMaterial()->color, engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(rb->sharedMaterial(), paint);
}

}  // namespace
