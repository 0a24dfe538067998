#pragma once
// A TrueType font (stb_truetype) and its glyphs baked into the UI atlas at the pixel sizes in use.
// Layout uses the font's exact metrics at any size; drawing picks a baked size near the one on screen
// and stretches it the little that remains, so a text that scales in a tween does not bake every
// size it passes through.

#include <stb/stb_truetype.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "UiAtlas.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

struct BakedGlyph {
    AtlasRegion region;  // empty for a glyph without ink (a space)
    int x0 = 0;          // the bitmap's top-left relative to the pen on the baseline, y down, at bakePixels
    int y0 = 0;
};

class Font {
public:
    // The game's fonts (DejaVu Sans, regular and bold), loaded on first use; nullptr when the file
    // cannot be read (one error line is logged).
    static Font* get(FontStyle style);

    // Font units to pixels for an em of `emSize`.
    float scaleForEm(float emSize) const { return stbtt_ScaleForMappingEmToPixels(&info_, emSize); }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }  // negative
    int lineGap() const { return lineGap_; }

    int glyphIndex(uint32_t codepoint) const;
    int advance(int glyph) const;
    int kerning(int left, int right) const;

    // The pixel size at which a glyph drawn `pixels` high on screen is baked.
    static int bakeSizeFor(float pixels);
    BakedGlyph baked(int glyph, int bakePixels);

private:
    explicit Font(std::vector<unsigned char> data);
    bool valid() const { return valid_; }

    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    bool valid_ = false;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<uint64_t, BakedGlyph> baked_;
    uint64_t atlasReset_ = 0;
};

}  // namespace engine::ui
