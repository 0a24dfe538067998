#pragma once
// A picture in memory, rows top to bottom: a core type, which the renderer draws and the UI paints
// into. Used for textures (the renderer uploads an image the first time it draws it, and again when
// `version` changes), UI pictures, the font atlas and screenshots.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class PixelFormat : uint8_t {
    Rgba8,      // four bytes a texel: red, green, blue, alpha
    Coverage8,  // one byte a texel: white, the byte its alpha (the UI's glyphs and rounded corners; a
                // mesh's texture is Rgba8)
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;  // width * height * bytesPerTexel()
    PixelFormat format = PixelFormat::Rgba8;
    uint64_t version = 0;       // bump after changing the pixels
    // A picture that only ever adds pixels where nothing has been drawn from it yet (the UI's glyph
    // atlas) sets `appendOnly` and bumps `layout` whenever it moves or clears what it holds. Adding
    // pixels then cannot change a picture already drawn from it: a window at rest stays at rest.
    bool appendOnly = false;
    uint64_t layout = 0;

    Image() = default;
    Image(int w, int h, PixelFormat f = PixelFormat::Rgba8)
        : width(w), height(h), bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * bytesPer(f), 0), format(f) {}

    static size_t bytesPer(PixelFormat f) { return f == PixelFormat::Rgba8 ? 4 : 1; }
    size_t bytesPerTexel() const { return bytesPer(format); }
    uint8_t* pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * bytesPerTexel()]; }
    const uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * bytesPerTexel()]; }
    uint8_t alpha(int x, int y) const { return pixel(x, y)[format == PixelFormat::Rgba8 ? 3 : 0]; }
};

}  // namespace engine
