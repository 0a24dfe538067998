/*
 * Turns UTF-8 text into glyphs with an x position and a line index, plus the width of each line.
 * layoutText() decodes the bytes, moves a pen by scaled advances and kerning, and collects a
 * pending line that it emits at a newline, at a wrap and at the end. x counts from the start of
 * the line; alignment and vertical placement are left to the caller.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "Font.h"

namespace engine::ui {

std::vector<uint32_t> decodeUtf8(std::string_view text) {
    constexpr uint32_t kReplacement = 0xFFFD;
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (lead < 0x80) cp = lead;
        else if ((lead & 0xE0) == 0xC0) extra = 1, cp = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) extra = 2, cp = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) extra = 3, cp = lead & 0x07;
        else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips the lead byte alone, so a valid character right after a broken sequence
            // survives: E2 41 gives the replacement character and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

Vec2 TextLayout::size() const {
    float width = 0.0f;
    for (float w : lineWidths) width = std::max(width, w);
    const float lines = static_cast<float>(lineWidths.size());
    // The last line adds no full line height: ascent 10, descent 3 and line height 15 give 13 + 2
    // * 15 = 43 for three lines.
    const float height = lines > 0.0f ? ascent + descent + (lines - 1.0f) * lineHeight : 0.0f;
    return {width, height};
}

namespace {
struct Pending {
    int glyph;
    float x;
    float advance;
    bool space;
};

// The advance width of a line without its trailing spaces.
float inkWidth(const std::vector<Pending>& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (!it->space) return it->x + it->advance;
    return 0.0f;
}
}  // namespace

TextLayout layoutText(std::string_view utf8, const TextLayoutSettings& settings) {
    TextLayout layout;
    Font* font = Font::get(settings.style);
    if (!font) {
        layout.fontMissing = true;
        return layout;
    }
    const float scale = font->scaleForEm(settings.fontSize);
    layout.ascent = static_cast<float>(font->ascent()) * scale;
    // The font's descent is negative; it is stored here as a positive distance below the baseline.
    layout.descent = static_cast<float>(-font->descent()) * scale;
    layout.lineHeight =
        static_cast<float>(font->ascent() - font->descent() + font->lineGap()) * scale * settings.lineSpacing;

    const bool wrap = settings.maxWidth > 0.0f;
    std::vector<Pending> line;
    int lineIndex = 0;
    auto emit = [&](const std::vector<Pending>& glyphs) {
        for (const Pending& p : glyphs) layout.glyphs.push_back({p.glyph, p.x, lineIndex});
        layout.lineWidths.push_back(inkWidth(glyphs));
        ++lineIndex;
    };

    for (uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            emit(line);
            line.clear();
            continue;
        }
        const bool space = cp == ' ' || cp == '\t';
        const int glyph = font->glyphIndex(cp == '\t' ? ' ' : cp);
        const float advance = static_cast<float>(font->advance(glyph)) * scale;
        float pen = 0.0f;
        if (!line.empty())
            pen = line.back().x + line.back().advance +
                  static_cast<float>(font->kerning(line.back().glyph, glyph)) * scale;

        // A space does not cause a break, so spaces may hang past the width, and inkWidth() leaves
        // them out at the line's end. The first glyph of a line stays even when it alone is too
        // wide, since a break there would only emit an empty line.
        if (wrap && !space && !line.empty() && pen + advance > settings.maxWidth) {
            // Break after the last space of the line, or else before this letter.
            auto lastSpace = std::find_if(line.rbegin(), line.rend(), [](const Pending& p) { return p.space; });
            std::vector<Pending> tail;
            if (lastSpace != line.rend()) {
                // base() of the reverse iterator is the element after the space, so the space
                // stays on the finished line and the tail starts with the letter behind it.
                const auto firstOfTail = lastSpace.base();
                tail.assign(firstOfTail, line.end());
                line.erase(firstOfTail, line.end());
            }
            emit(line);
            line.clear();
            // Moves the tail to the start of the new line: letters at 50 and 58 go to 0 and 8. The
            // pen computed for the old line is then out of date and is worked out again.
            const float shift = tail.empty() ? 0.0f : tail.front().x;
            for (Pending& p : tail) p.x -= shift;
            line = std::move(tail);
            pen = line.empty() ? 0.0f
                               : line.back().x + line.back().advance +
                                     static_cast<float>(font->kerning(line.back().glyph, glyph)) * scale;
        }
        line.push_back({glyph, pen, advance, space});
    }
    // Emitted even when empty, so an empty text has one line of zero width and a newline at the
    // end adds an empty line.
    emit(line);
    return layout;
}

}  // namespace engine::ui
