#pragma once
// A picture in memory, 8-bit RGBA, rows top to bottom. Used for textures (the renderer uploads an image
// the first time it draws it, and again when `version` changes), UI pictures, the font atlas and
// screenshots.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    uint64_t version = 0;       // bump after changing the pixels
    // A picture that only ever adds pixels where nothing has been drawn from it yet (the UI's glyph
    // atlas) sets `appendOnly` and bumps `layout` whenever it moves or clears what it holds. Adding
    // pixels then cannot change a picture already drawn from it: a window at rest stays at rest.
    bool appendOnly = false;
    uint64_t layout = 0;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace engine
