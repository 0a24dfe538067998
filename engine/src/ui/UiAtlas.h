#pragma once
// The one texture behind the UI's own drawing: a white block for plain colour, anti-aliased discs for
// rounded corners, and the glyphs of every font size in use. All of it is white, so it holds only
// coverage, a byte a texel (a quarter of an RGBA picture's memory, in the heap and on the GPU). Sharing
// one texture lets a whole panel (panels, buttons, labels) go to the renderer as one draw command.
//
// Regions are packed in shelves. When the atlas is full it doubles (up to kMaxSize), keeping every
// region's pixel position; at the maximum it starts again empty. Either way texture coordinates handed
// out before are stale, which `layoutGeneration()` tells (the draw list is then built again), and
// after a restart `resetCount()` tells the glyph caches to forget their glyphs.

#include <memory>
#include <optional>

#include "engine/core/MathTypes.h"
#include "engine/core/Image.h"

namespace engine::ui {

struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class UiAtlas {
public:
    static constexpr int kInitialSize = 512;
    static constexpr int kMaxSize = 2048;

    static UiAtlas& instance();

    const std::shared_ptr<Image>& image() const { return image_; }
    // A region of w x h pixels with a clear border around it. Empty when it cannot fit even after a
    // restart (larger than the atlas).
    std::optional<AtlasRegion> allocate(int width, int height);

    Vec2 uv(Vec2 pixel) const {
        return {pixel.x / static_cast<float>(image_->width), pixel.y / static_cast<float>(image_->height)};
    }
    // The middle of the white block: plain colour.
    Vec2 whiteUv() const { return uv(Vec2(white_.x + 2.0f, white_.y + 2.0f)); }
    // The disc whose radius (in texels) is the smallest one at least `radius`, or the largest.
    struct Disc {
        AtlasRegion region;
        int radius = 0;
    };
    Disc disc(float radius) const;

    uint64_t layoutGeneration() const { return layoutGeneration_; }
    uint64_t resetCount() const { return resetCount_; }

private:
    UiAtlas();
    void restart();
    void grow();
    std::optional<AtlasRegion> place(int width, int height);

    std::shared_ptr<Image> image_;
    AtlasRegion white_;
    static constexpr int kDiscCount = 4;
    Disc discs_[kDiscCount];
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    uint64_t layoutGeneration_ = 0;
    uint64_t resetCount_ = 0;
};

}  // namespace engine::ui
