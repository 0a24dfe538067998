/*
 * Hands out GL objects for shared meshes and images, filling them through the upload callbacks
 * given to two caches. Images are bound with one of two samplers, and null images share a white
 * texel. The constructor and destructor issue GL calls, so both need the context current.
 */
#include "render/GpuResources.h"

namespace engine {

GpuResources::GpuResources() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    static constexpr unsigned char kWhite[4] = {255, 255, 255, 255};
    // One level is the full mipmap chain of a 1x1 texture, so it stays complete even under the
    // mipmapped repeat sampler.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenSamplers(1, &repeatSampler_);
    // A bound sampler overrides the texture's own filter and wrap settings, which lets the same
    // image repeat on a mesh and clamp elsewhere.
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenSamplers(1, &clampSampler_);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuResources::~GpuResources() {
    meshes_.clear();
    textures_.clear();
    glDeleteTextures(1, &white_);
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &clampSampler_);
}

const GpuMesh& GpuResources::mesh(const std::shared_ptr<const Mesh>& mesh) {
    return meshes_.get(mesh, [](const Mesh& m, GpuMesh& gpu) { gpu.upload(m); });
}

GLuint GpuResources::texture(const std::shared_ptr<const Image>& image, Mipmaps mipmaps) {
    if (!image) return white_;
    const bool withMipmaps = mipmaps == Mipmaps::Yes;
    // An upload asked for without mipmaps still makes them if the copy had them before, so a mesh
    // and the UI sharing an image don't undo each other's choice.
    GpuTexture& gpu = textures_.get(image, [withMipmaps](const Image& i, GpuTexture& t) {
        t.upload(i, withMipmaps || t.hasMipmaps());
    });
    // A picture the UI showed first, now on a mesh too.
    if (withMipmaps && !gpu.hasMipmaps()) gpu.upload(*image, true);
    return gpu.id();
}

size_t GpuResources::textureBytes() const {
    size_t total = 0;
    textures_.forEach([&total](const GpuTexture& t) { total += t.bytes(); });
    return total;
}

// Does its work on every 30th call and only counts on the others.
void GpuResources::prune() {
    // Walking the maps every frame would cost more than the memory it frees a few frames sooner.
    if (++frame_ % 30 != 0) return;
    meshes_.prune();
    textures_.prune();
}

}  // namespace engine
