#pragma once
// An engine::Image as a GL texture (RGBA8, or R8 for coverage), with mipmaps when it is drawn minified
// (meshes) or as its one level when it is not (the UI, drawn at about one texel a pixel: its atlas is
// the largest picture the game has). How it is sampled (repeat for meshes, clamp for the UI) comes
// from the sampler objects bound beside it, so one picture can serve both: asked for mipmaps once, it
// keeps them.

#include "platform/GlApi.h"

#include <cstddef>
#include <utility>

#include "engine/core/Image.h"

namespace engine {

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(GpuTexture&& other) noexcept { *this = std::move(other); }
    GpuTexture& operator=(GpuTexture&& other) noexcept;

    void upload(const Image& image, bool withMipmaps);
    GLuint id() const { return texture_; }
    bool hasMipmaps() const { return mipmapped_; }
    // What the driver holds for it, over every level.
    size_t bytes() const;

private:
    GLuint texture_ = 0;
    int width_ = 0, height_ = 0;
    bool mipmapped_ = false;
    PixelFormat format_ = PixelFormat::Rgba8;
};

}  // namespace engine
