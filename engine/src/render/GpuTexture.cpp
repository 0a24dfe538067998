#include "render/GpuTexture.h"

#include <utility>

#include "engine/Image.h"

namespace engine {

GpuTexture::~GpuTexture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

GpuTexture& GpuTexture::operator=(GpuTexture&& other) noexcept {
    if (this != &other) {
        if (texture_) glDeleteTextures(1, &texture_);
        texture_ = std::exchange(other.texture_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void GpuTexture::upload(const Image& image) {
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool valid = image.width > 0 && image.height > 0 &&
                       image.rgba.size() >= static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    // A broken image draws as one white texel rather than reading past its pixels.
    static constexpr unsigned char kWhite[4] = {255, 255, 255, 255};
    const int w = valid ? image.width : 1, h = valid ? image.height : 1;
    const void* pixels = valid ? static_cast<const void*>(image.rgba.data()) : kWhite;
    if (w == width_ && h == height_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    width_ = w;
    height_ = h;
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
