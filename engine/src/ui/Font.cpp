/*
 * Loads the UI font files and bakes their glyphs as coverage bitmaps into the shared atlas. A
 * caller gets a Font by style, turns a codepoint into a glyph index, picks a bake size and asks
 * baked for the atlas region. Baked glyphs are cached per Font, and that cache holds only until
 * the atlas restarts, which is noticed by comparing reset counts.
 */
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {
// The order matters: get uses index 0 for the regular style and 1 for bold.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
// Larger glyphs are stretched from this size: a title fills the screen at most a few times.
constexpr int kLargestBake = 192;
}  // namespace

Font* Font::get(FontStyle style) {
    static std::unique_ptr<Font> fonts[2];
    static bool tried[2] = {false, false};
    const int i = style == FontStyle::Bold ? 1 : 0;
    if (!tried[i]) {
        // Set before loading, so a failed file is read and logged once and later calls just return
        // null.
        tried[i] = true;
        std::ifstream in(kFontFiles[i], std::ios::binary);
        std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::unique_ptr<Font> font(new Font(std::move(data)));
        if (font->valid())
            fonts[i] = std::move(font);
        else
            Log::error(std::string("cannot load the UI font ") + kFontFiles[i] + " (install fonts-dejavu-core); texts stay blank");
    }
    return fonts[i].get();
}

Font::Font(std::vector<unsigned char> data) : data_(std::move(data)) {
    if (data_.empty()) return;
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    // stb_truetype keeps a pointer into these bytes, so data_ must stay unchanged for as long as
    // info_ is used.
    if (offset < 0 || !stbtt_InitFont(&info_, data_.data(), offset)) return;
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
    valid_ = true;
}

int Font::glyphIndex(uint32_t codepoint) const {
    const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
    // Glyph 0 means the font lacks the character, and a question mark stands in for it.
    if (glyph != 0 || codepoint == '?') return glyph;
    return stbtt_FindGlyphIndex(&info_, '?');
}

int Font::advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
    return advance;
}

int Font::kerning(int left, int right) const { return stbtt_GetGlyphKernAdvance(&info_, left, right); }

// Steps of 1, 2 and 4 pixels limit how many sizes get baked: 101 becomes 100, and 300 is held at
// 192.
int Font::bakeSizeFor(float pixels) {
    if (pixels <= 48.0f) return std::max(1, static_cast<int>(std::lround(pixels)));
    if (pixels <= 96.0f) return 2 * static_cast<int>(std::lround(pixels / 2.0f));
    return std::min(kLargestBake, 4 * static_cast<int>(std::lround(pixels / 4.0f)));
}

BakedGlyph Font::baked(int glyph, int bakePixels) {
    UiAtlas& atlas = UiAtlas::instance();
    if (atlasReset_ != atlas.resetCount()) {
        baked_.clear();
        atlasReset_ = atlas.resetCount();
    }
    // The glyph fills the high 32 bits and the size the low 32, so no two pairs share a key.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 32) | static_cast<uint32_t>(bakePixels);
    if (auto it = baked_.find(key); it != baked_.end()) return it->second;

    const float scale = scaleForEm(static_cast<float>(bakePixels));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
    BakedGlyph g;
    g.x0 = x0;
    g.y0 = y0;
    const int w = x1 - x0, h = y1 - y0;
    // A space has an empty box and takes no atlas room, yet it is cached below like the others.
    if (w > 0 && h > 0) {
        if (auto region = atlas.allocate(w, h)) {
            // A restart while allocating dropped every glyph baked before: forget them here too.
            if (atlasReset_ != atlas.resetCount()) {
                baked_.clear();
                atlasReset_ = atlas.resetCount();
            }
            std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
            stbtt_MakeGlyphBitmap(&info_, coverage.data(), w, h, w, scale, scale, glyph);
            Image& image = *atlas.image();
            // Copied row by row because the bitmap's rows are packed w bytes apart, while the
            // atlas has its own width.
            for (int y = 0; y < h; ++y)
                std::memcpy(image.pixel(region->x, region->y + y), &coverage[static_cast<size_t>(y) * w], static_cast<size_t>(w));
            g.region = *region;
        }
    }
    return baked_[key] = g;
}

}  // namespace engine::ui
