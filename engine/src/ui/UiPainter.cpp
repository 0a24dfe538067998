/*
 * Turns rectangles into textured quads for the draw list. Each goes through quad(), which drops
 * the empty and the fully transparent ones. Plain fills sample the atlas's white spot and rounded
 * ones its disc, so both differ from glyphs only in their texture coordinates.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>

#include "UiAtlas.h"

namespace engine::ui {

void UiPainter::quad(float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1, const Vec4& color,
                     const std::shared_ptr<const Image>& texture) {
    if (x1 <= x0 || y1 <= y0 || color.a <= 0.0f) return;
    // Both arrays go round the rectangle in the same order; changing one alone would twist the
    // texture.
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    out_.addQuad(corners, uvs, color, texture);
}

void UiPainter::fill(const UiRect& r, const Vec4& color) {
    const UiAtlas& atlas = UiAtlas::instance();
    const Vec2 white = atlas.whiteUv();
    quad(r.x, r.y, r.x + r.width, r.y + r.height, white, white, color, atlas.image());
}

void UiPainter::fillRounded(const UiRect& r, float radius, const Vec4& color) {
    // A larger radius would make the patches overlap: 40 on a 100 x 30 bar becomes 15, and quad()
    // drops the middle row, now of no height.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    if (radius < 0.5f) return fill(r, color);
    const UiAtlas& atlas = UiAtlas::instance();
    const UiAtlas::Disc disc = atlas.disc(radius);
    const std::shared_ptr<const Image> texture = atlas.image();
    // Texel columns and rows of the disc: its edge, its centre line, its far edge.
    const float tx[3] = {static_cast<float>(disc.region.x), static_cast<float>(disc.region.x + disc.radius),
                         static_cast<float>(disc.region.x + 2 * disc.radius)};
    const float ty[3] = {static_cast<float>(disc.region.y), static_cast<float>(disc.region.y + disc.radius),
                         static_cast<float>(disc.region.y + 2 * disc.radius)};
    // Nine patches: corners take a quarter of the disc each, edges and middle stretch its centre lines.
    const float xs[4] = {r.x, r.x + radius, r.x + r.width - radius, r.x + r.width};
    const float ys[4] = {r.y, r.y + radius, r.y + r.height - radius, r.y + r.height};
    // Index pairs into tx and ty: the near half, the centre line alone, the far half. A disc of
    // radius 8 at x 32 is sampled from 32 to 40, 40 to 40 and 40 to 48.
    const int uCol[3][2] = {{0, 1}, {1, 1}, {1, 2}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Vec2 uv0 = atlas.uv({tx[uCol[col][0]], ty[uCol[row][0]]});
            const Vec2 uv1 = atlas.uv({tx[uCol[col][1]], ty[uCol[row][1]]});
            quad(xs[col], ys[row], xs[col + 1], ys[row + 1], uv0, uv1, color, texture);
        }
}

void UiPainter::picture(const UiRect& r, Vec2 uvMin, Vec2 uvMax, const Vec4& color,
                        const std::shared_ptr<const Image>& texture) {
    quad(r.x, r.y, r.x + r.width, r.y + r.height, uvMin, uvMax, color, texture);
}

// The pixels become texture coordinates at the moment of drawing, so the quad fits the atlas as it
// is then.
void UiPainter::atlasPixels(const UiRect& r, Vec2 pixelMin, Vec2 pixelMax, const Vec4& color) {
    const UiAtlas& atlas = UiAtlas::instance();
    quad(r.x, r.y, r.x + r.width, r.y + r.height, atlas.uv(pixelMin), atlas.uv(pixelMax), color, atlas.image());
}

}  // namespace engine::ui
