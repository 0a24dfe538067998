#pragma once
// An engine::Image as a GL texture (RGBA8 with mipmaps). How it is sampled (repeat for meshes, clamp
// for the UI) comes from the sampler objects bound beside it, so one picture can serve both.

#include "platform/GlApi.h"

#include <utility>

namespace engine {

struct Image;

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(GpuTexture&& other) noexcept { *this = std::move(other); }
    GpuTexture& operator=(GpuTexture&& other) noexcept;

    void upload(const Image& image);
    GLuint id() const { return texture_; }

private:
    GLuint texture_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
