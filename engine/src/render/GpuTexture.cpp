#include "render/GpuTexture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Image.h"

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
        mipmapped_ = other.mipmapped_;
        format_ = other.format_;
    }
    return *this;
}

namespace {

// The next mipmap level down: each texel the mean of the 2x2 block above it (the last row or column of
// an odd size is reused). `n` bytes a texel.
std::vector<unsigned char> halve(const unsigned char* above, int w, int h, size_t n, int& outW, int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<unsigned char> below(static_cast<size_t>(outW) * static_cast<size_t>(outH) * n);
    for (int y = 0; y < outH; ++y) {
        const unsigned char* row0 = above + static_cast<size_t>(std::min(2 * y, h - 1)) * static_cast<size_t>(w) * n;
        const unsigned char* row1 = above + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * static_cast<size_t>(w) * n;
        unsigned char* out = below.data() + static_cast<size_t>(y) * static_cast<size_t>(outW) * n;
        for (int x = 0; x < outW; ++x) {
            const size_t x0 = static_cast<size_t>(std::min(2 * x, w - 1)) * n;
            const size_t x1 = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * n;
            for (size_t c = 0; c < n; ++c)
                out[static_cast<size_t>(x) * n + c] =
                    static_cast<unsigned char>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
        }
    }
    return below;
}

}  // namespace

size_t GpuTexture::bytes() const {
    if (!texture_) return 0;
    size_t total = 0;
    for (int w = width_, h = height_;; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        total += static_cast<size_t>(w) * static_cast<size_t>(h) * Image::bytesPer(format_);
        if (!mipmapped_ || (w == 1 && h == 1)) break;
    }
    return total;
}

void GpuTexture::upload(const Image& image, bool withMipmaps) {
    const size_t texels = static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    const bool valid = texels > 0 && image.bytes.size() >= texels * image.bytesPerTexel();
    // A broken image draws as one white texel rather than reading past its pixels.
    static constexpr unsigned char kWhite[4] = {255, 255, 255, 255};
    int w = valid ? image.width : 1, h = valid ? image.height : 1;
    const auto* pixels = valid ? image.bytes.data() : kWhite;
    const PixelFormat format = valid ? image.format : PixelFormat::Rgba8;
    // Coverage goes to the red channel; the UI's shader reads it as white with that alpha.
    const GLenum internal = format == PixelFormat::Rgba8 ? GL_RGBA8 : GL_R8;
    const GLenum layout = format == PixelFormat::Rgba8 ? GL_RGBA : GL_RED;
    const bool sameStorage = texture_ && w == width_ && h == height_ && withMipmaps == mipmapped_ && format == format_;
    if (!sameStorage) {
        // A new name rather than new levels on the old one: the driver frees the old storage at once
        // instead of holding both while the levels are redefined one by one.
        if (texture_) glDeleteTextures(1, &texture_);
        glGenTextures(1, &texture_);
        width_ = w;
        height_ = h;
        mipmapped_ = withMipmaps;
        format_ = format;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!sameStorage) {
        // Told before the first level how many levels there will be, the driver allocates the texture
        // once; otherwise it keeps each level apart and copies them all together at the first draw.
        int levels = 1;
        for (int size = std::max(w, h); withMipmaps && size > 1; size /= 2) ++levels;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    // The mipmaps are made here rather than by glGenerateMipmap: a software rasteriser makes them by
    // drawing, and compiling the shaders for that cost the first screen a tenth of a second.
    std::vector<unsigned char> level;
    for (int index = 0;; ++index) {
        if (sameStorage)
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, layout, GL_UNSIGNED_BYTE, pixels);
        else
            glTexImage2D(GL_TEXTURE_2D, index, static_cast<GLint>(internal), w, h, 0, layout, GL_UNSIGNED_BYTE, pixels);
        if (!withMipmaps || (w == 1 && h == 1)) break;
        level = halve(pixels, w, h, Image::bytesPer(format), w, h);
        pixels = level.data();
    }
}

}  // namespace engine
