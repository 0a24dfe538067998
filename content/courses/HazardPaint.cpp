#include "courses/HazardPaint.h"

#include <algorithm>
#include <vector>

#include "courses/CoursePalette.h"

namespace content {

namespace {

using engine::Vec3;
namespace pal = palette;

constexpr engine::Quat kUnturned{1.0f, 0.0f, 0.0f, 0.0f};
// The bands: one black band this wide (across the band) in every period, laid a hair proud of the face
// so the two never flicker.
constexpr float kBandPeriod = 0.9f;
constexpr float kBandShare = 0.45f;
constexpr float kProud = 0.004f;

// The part of a polygon (in a face's u, v) on the side of the line u + v = c where `keepAbove` says.
std::vector<engine::Vec2> clipDiagonal(const std::vector<engine::Vec2>& polygon, float c, bool keepAbove) {
    std::vector<engine::Vec2> kept;
    auto inside = [&](const engine::Vec2& p) { return keepAbove ? p.x + p.y >= c : p.x + p.y <= c; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            const float t = (c - a.x - a.y) / ((b.x + b.y) - (a.x + a.y));
            kept.push_back(a + (b - a) * t);
        }
    }
    return kept;
}

// Black bands across one face: its middle, its outward normal and two axes along it (u x v = normal)
// with the face's half sizes along them.
void bandFace(MeshKit& s, const Vec3& middle, const Vec3& normal, const Vec3& u, const Vec3& v, float halfU, float halfV) {
    const std::vector<engine::Vec2> face{{-halfU, -halfV}, {halfU, -halfV}, {halfU, halfV}, {-halfU, halfV}};
    // Along u + v a period spans kBandPeriod across the bands times the square root of two.
    const float step = kBandPeriod * 1.41421356f;
    for (float c = -halfU - halfV; c < halfU + halfV; c += step) {
        const std::vector<engine::Vec2> band = clipDiagonal(clipDiagonal(face, c, true), c + step * kBandShare, false);
        if (band.size() < 3) continue;
        std::vector<Vec3> corners;
        for (const engine::Vec2& p : band) corners.push_back(middle + normal * kProud + u * p.x + v * p.y);
        s.plate(corners, pal::kHazardBlack);
    }
}

}  // namespace

void stripedHead(MeshKit& s, const Vec3& centre, const Vec3& size) {
    s.box(centre, size, kUnturned, pal::kHazardYellow);
    const Vec3 half = size * 0.5f;
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    bandFace(s, centre + z * half.z, z, x, y, half.x, half.y);
    bandFace(s, centre - z * half.z, -z, -x, y, half.x, half.y);
    bandFace(s, centre + x * half.x, x, -z, y, half.z, half.y);
    bandFace(s, centre - x * half.x, -x, z, y, half.z, half.y);
    bandFace(s, centre + y * half.y, y, z, x, half.z, half.x);
    bandFace(s, centre - y * half.y, -y, x, z, half.x, half.z);
}

void slicedBlock(MeshKit& s, const Vec3& centre, const Vec3& size) {
    const int slices = std::max(1, static_cast<int>(size.x / 0.6f + 0.5f));
    const float width = size.x / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i)
        s.box(centre + Vec3(-size.x / 2 + width * (static_cast<float>(i) + 0.5f), 0, 0), {width, size.y, size.z}, kUnturned,
              i % 2 ? pal::kHazardBlack : pal::kHazardYellow);
}

void bandedPole(MeshKit& s, const Vec3& top, float length, float thickness) {
    const int bands = std::max(1, static_cast<int>(length / 0.7f + 0.5f));
    const float band = length / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i)
        s.box(top - Vec3(0, band * (static_cast<float>(i) + 0.5f), 0), {thickness, band, thickness}, kUnturned,
              i % 2 ? pal::kKerbWhite : pal::kKerbRed);
}

}  // namespace content
