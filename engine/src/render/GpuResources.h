#pragma once
// The GPU copies of meshes and pictures the renderer has drawn, made on first use and kept while the
// data lives, plus the samplers and the white texture that stands in for "no texture".

#include "platform/GlApi.h"

#include <memory>

#include "engine/core/Image.h"
#include "engine/render/Mesh.h"
#include "render/GpuMesh.h"
#include "render/GpuTexture.h"
#include "render/WeakKeyCache.h"

namespace engine {

class GpuResources {
public:
    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    const GpuMesh& mesh(const std::shared_ptr<const Mesh>& mesh);
    // The texture of a picture, or the white texel for null; with mipmaps for pictures drawn smaller than
    // they are (on meshes), its one level for the UI's.
    enum class Mipmaps { No, Yes };
    GLuint texture(const std::shared_ptr<const Image>& image, Mipmaps mipmaps);
    GLuint whiteTexture() const { return white_; }

    // Repeat with mipmaps, for meshes; clamped, for the UI and particles.
    GLuint repeatSampler() const { return repeatSampler_; }
    GLuint clampSampler() const { return clampSampler_; }

    // Frees the copies of meshes and pictures that are gone; cheap enough to call every frame.
    void prune();
    size_t meshCount() const { return meshes_.size(); }
    size_t textureCount() const { return textures_.size(); }
    uint64_t textureUploads() const { return textures_.uploads(); }
    size_t textureBytes() const;

private:
    WeakKeyCache<Mesh, GpuMesh> meshes_;
    WeakKeyCache<Image, GpuTexture> textures_;
    GLuint white_ = 0;
    GLuint repeatSampler_ = 0;
    GLuint clampSampler_ = 0;
    unsigned frame_ = 0;
};

}  // namespace engine
