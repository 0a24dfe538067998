#pragma once
// Particles as quads facing the camera, after the opaque scene: blended ones sorted back to front
// across every system, then additive ones (their order does not matter), with depth testing against
// the scene and no depth writes. Quads are built on the CPU into one streamed buffer per frame.

#include "platform/GlApi.h"

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/GlDialect.h"
#include "render/FrameView.h"
#include "render/ShaderProgram.h"

namespace engine {

class PictureRecord;
class World;

class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool init(GlDialect dialect, std::string& error);
    // Builds the quads of every live particle of `world` (none without one) as `view` sees them;
    // draw() then draws them.
    void collect(const World* world, const FrameView& view);
    void describe(PictureRecord& record) const;
    void draw(const FrameView& view);
    int drawnParticles() const { return drawn_; }

    struct Vertex {
        float position[3];
        float uv[2];
        float shape;
        uint8_t color[4];
    };

private:
    struct Sorted {
        const Particle* particle;
        ParticleTexture texture;
        float depth;
    };
    void addQuad(const Particle& p, ParticleTexture texture, const FrameView& view);
    void ensureCapacity(size_t quads);

    ShaderProgram program_;
    GLint viewProjection_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t capacityQuads_ = 0;
    std::vector<Sorted> blended_;
    std::vector<Sorted> additive_;
    std::vector<Vertex> vertices_;
    int drawn_ = 0;
};

}  // namespace engine
