#pragma once
// The lit mesh shader, one program per variant: the fog's formula, whether the draw receives shadows,
// whether its material has a texture, whether its mesh's faces are all flat. A software rasteriser pays for both sides of every branch in
// every pixel, so these choices, fixed for a whole draw, are made when the program is compiled. A
// variant is compiled the first time a draw needs it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Environment.h"
#include "engine/render/GlDialect.h"
#include "render/ShaderProgram.h"

namespace engine {

struct LitVariant {
    FogMode fog = FogMode::Linear;
    bool shadows = false;
    bool textured = false;
    // Every face of the mesh flat (its corners share one normal): lit at the corners.
    bool flat = false;
};

class LitPrograms {
public:
    struct Program {
        ShaderProgram shader;
        struct {
            GLint viewProjection, lightViewProjection, normalOffset, color, emissive, towardSun, sunColor,
                ambientSky, ambientGround, cameraPosition, fogColor, fog, shadow;
        } u{};
        // The draw pass whose frame uniforms the program holds (see MeshPass).
        uint32_t pass = 0;
    };

    // Compiles the variant most draws use, so a fault in the shader's source shows at start.
    bool init(GlDialect dialect, std::string& error);
    // The variant's program, compiled now if it is new; null when it does not compile (logged once).
    Program* get(const LitVariant& variant);
    // Compiles `variant` on its own, for a check that every variant builds.
    bool build(const LitVariant& variant, std::string& error);

    // The texture units the programs read: material textures and the shadow map.
    static constexpr GLint kMaterialUnit = 0;
    static constexpr GLint kShadowUnit = 1;
    static constexpr int kVariants = 32;
    static int indexOf(const LitVariant& variant);

private:
    std::unique_ptr<Program> compile(const LitVariant& variant, std::string& error) const;

    GlDialect dialect_ = GlDialect::Es30;
    std::array<std::unique_ptr<Program>, kVariants> programs_;
    std::array<bool, kVariants> failed_{};
};

}  // namespace engine
