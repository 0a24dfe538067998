#pragma once
// The sky: a gradient from the horizon colour up to the zenith (and down to the ground colour below
// the horizon) with a soft glow around the sun, drawn as one triangle over the screen at the far plane
// after the opaque meshes, so only the pixels they left uncovered are shaded.

#include "platform/GlApi.h"

#include <string>

#include "engine/render/GlDialect.h"
#include "render/FrameView.h"
#include "render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool init(GlDialect dialect, std::string& error);
    void draw(const FrameView& view, const FrameLighting& lighting);

private:
    ShaderProgram program_;
    GLuint emptyVertexArray_ = 0;
    GLint inverseRotation_ = -1, zenith_ = -1, horizon_ = -1, ground_ = -1, towardSun_ = -1, sunColor_ = -1;
};

}  // namespace engine
