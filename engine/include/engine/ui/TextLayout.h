#pragma once
// Lays a UTF-8 text out in lines: glyphs with their pen positions, wrapped at spaces to a width (a
// word longer than the width is broken between letters), explicit line breaks kept. Sizes are in
// canvas units, so the layout of a label is the same at every window size.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine::ui {

enum class FontStyle { Regular, Bold };

struct TextLayoutSettings {
    FontStyle style = FontStyle::Regular;
    float fontSize = 32.0f;     // the em, canvas units
    float maxWidth = 0.0f;      // wrap width; 0 or less does not wrap
    float lineSpacing = 1.0f;   // times the font's line height
};

struct LaidOutGlyph {
    int glyph = 0;    // the font's glyph index
    float x = 0.0f;   // pen position from the line's start
    int line = 0;
};

struct TextLayout {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<float> lineWidths;  // advance width of each line, trailing spaces excluded
    float ascent = 0.0f;            // above the baseline, positive
    float descent = 0.0f;           // below the baseline, positive
    float lineHeight = 0.0f;        // baseline to baseline
    bool fontMissing = false;

    // Width of the widest line, and from the first line's top to the last line's bottom.
    Vec2 size() const;
};

TextLayout layoutText(std::string_view utf8, const TextLayoutSettings& settings);

// The code points of a UTF-8 text; malformed bytes read as U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine::ui
