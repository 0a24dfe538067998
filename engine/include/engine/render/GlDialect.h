#pragma once
// The two GL dialects the renderer speaks with the same shaders: OpenGL ES 3.0 (phones, and desktop
// Mesa) and OpenGL 3.3 core (desktop drivers without ES).

#include <string_view>
#include <vector>

namespace engine {

enum class GlDialect { Es30, Gl33 };

const char* glDialectName(GlDialect dialect);  // "OpenGL ES 3.0" / "OpenGL 3.3 core"

// Which dialects to try, in order, from a setting: "es" or "gl" alone, "es,gl" or "gl,es". Empty
// means the default, ES first then GL. Anything else logs one line and keeps the default.
std::vector<GlDialect> parseGlDialects(std::string_view setting);
// The same, from the environment variable STUNTHAUL_GL.
std::vector<GlDialect> glDialectsFromEnvironment();

}  // namespace engine
