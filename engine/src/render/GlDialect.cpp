/*
 * Turns the STUNTHAUL_GL setting into the ordered list of GL dialects to try, and names a dialect
 * for display.
 */
#include "engine/render/GlDialect.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

const char* glDialectName(GlDialect dialect) {
    return dialect == GlDialect::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

std::vector<GlDialect> parseGlDialects(std::string_view setting) {
    using enum GlDialect;
    // Matching is exact, spaces and case included: "gl, es" with a space is logged and falls back
    // to ES first.
    if (setting.empty() || setting == "es,gl") return {Es30, Gl33};
    if (setting == "es") return {Es30};
    if (setting == "gl") return {Gl33};
    if (setting == "gl,es") return {Gl33, Es30};
    Log::error("STUNTHAUL_GL='" + std::string(setting) + "' is not es, gl, es,gl or gl,es; trying ES then GL");
    return {Es30, Gl33};
}

std::vector<GlDialect> glDialectsFromEnvironment() {
    const char* value = std::getenv("STUNTHAUL_GL");
    return parseGlDialects(value ? value : "");
}

}  // namespace engine
