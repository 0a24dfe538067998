/*
 * Turns a LitVariant into shader defines, compiles the program and keeps it in a slot numbered by
 * the variant. init() sets the dialect the other compiles use, so it comes first; get() fills
 * further slots as draws ask for them. It remembers a failure, so a broken variant costs one
 * compile and one log line there, not one per draw.
 */
#include "render/LitPrograms.h"

#include "engine/core/Log.h"
#include "render/MeshShaders.h"

namespace engine {

namespace {
std::string definesOf(const LitVariant& variant) {
    return "#define FOG_MODE " + std::to_string(static_cast<int>(variant.fog)) + "\n#define SHADOWS " +
           (variant.shadows ? "1" : "0") + "\n#define TEXTURED " + (variant.textured ? "1" : "0") + "\n#define FLAT " +
           (variant.flat ? "1" : "0") + "\n";
}

std::string nameOf(const LitVariant& variant) {
    return "fog " + std::to_string(static_cast<int>(variant.fog)) + (variant.shadows ? ", shadows" : "") +
           (variant.textured ? ", textured" : "") + (variant.flat ? ", flat" : "");
}
}  // namespace

int LitPrograms::indexOf(const LitVariant& variant) {
    // Fog counts in steps of 8 and the flags fill the three low bits, so no two variants share a
    // slot: fog value 2 with shadows and flat is 16 + 4 + 1 = 21. The 32 slots hold fog values 0
    // to 3.
    return static_cast<int>(variant.fog) * 8 + (variant.shadows ? 4 : 0) + (variant.textured ? 2 : 0) + (variant.flat ? 1 : 0);
}

bool LitPrograms::init(GlDialect dialect, std::string& error) {
    dialect_ = dialect;
    const LitVariant common{FogMode::Linear, true, false, true};
    programs_[indexOf(common)] = compile(common, error);
    return programs_[indexOf(common)] != nullptr;
}

// The program is dropped at once; neither the slots nor the failure marks change.
bool LitPrograms::build(const LitVariant& variant, std::string& error) { return compile(variant, error) != nullptr; }

LitPrograms::Program* LitPrograms::get(const LitVariant& variant) {
    const int index = indexOf(variant);
    if (!programs_[index] && !failed_[index]) {
        std::string error;
        programs_[index] = compile(variant, error);
        if (!programs_[index]) {
            failed_[index] = true;
            Log::error("the lit shader (" + nameOf(variant) + ") does not compile, its draws are skipped: " + error);
        }
    }
    return programs_[index].get();
}

std::unique_ptr<LitPrograms::Program> LitPrograms::compile(const LitVariant& variant, std::string& error) const {
    auto program = std::make_unique<Program>();
    ShaderProgram& s = program->shader;
    if (!s.build(dialect_, shaders::kLitVertex, shaders::kLitFragment, error, definesOf(variant))) return nullptr;
    // Filled by position: the order here must match the fields of `u`, or values would go to the
    // wrong uniforms.
    program->u = {s.uniform("uViewProjection"), s.uniform("uLightViewProjection"), s.uniform("uNormalOffset"),
                  s.uniform("uColor"),          s.uniform("uEmissive"),           s.uniform("uTowardSun"),
                  s.uniform("uSunColor"),       s.uniform("uAmbientSky"),         s.uniform("uAmbientGround"),
                  s.uniform("uCameraPosition"), s.uniform("uFogColor"),           s.uniform("uFog"),
                  s.uniform("uShadow")};
    if (variant.textured) s.setSamplerUnit("uTexture", kMaterialUnit);
    if (variant.shadows) s.setSamplerUnit("uShadowMap", kShadowUnit);
    return program;
}

}  // namespace engine
