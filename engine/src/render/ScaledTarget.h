#pragma once
// Where the scene is drawn when it is drawn at fewer pixels than the window has: a colour and depth
// buffer of the scaled size, stretched over the window's own framebuffer once the scene is in it (the
// UI is then drawn on top at the window's full size, so its text stays sharp).

#include <cstddef>
#include <cstdint>

namespace engine {

class ScaledTarget {
public:
    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // Binds a target of that size (made, or made again when the size changed) for drawing.
    void bind(int width, int height);
    // Stretches what was drawn over `framebuffer`'s width x height, smoothly, and binds `framebuffer`.
    void resolveTo(uint32_t framebuffer, int width, int height) const;
    // The buffers go (a scale of 1 needs none).
    void release();
    // Their storage: four bytes of colour and four of depth a pixel.
    size_t bytes() const { return framebuffer_ ? static_cast<size_t>(width_) * static_cast<size_t>(height_) * 8 : 0; }

private:
    uint32_t framebuffer_ = 0;
    uint32_t colour_ = 0;
    uint32_t depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
