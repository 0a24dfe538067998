/*
 * Packs regions into one coverage image, in shelves filled from left to right and stacked by
 * rising y. allocate() retries place() after doubling the image or, at the maximum size, after
 * clearing it. restart() also serves the constructor and puts the white block and the discs back
 * first. The version and layout counters rise with these changes, so that users of the image can
 * notice them.
 */
#include "UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::ui {

namespace {
// Texels kept free on each side of a region, so a 4 x 4 block takes up 6 x 6.
constexpr int kPadding = 1;
constexpr int kDiscRadii[] = {8, 16, 32, 64};

void fillWhite(Image& image, const AtlasRegion& r) {
    for (int y = r.y; y < r.y + r.height; ++y) std::memset(image.pixel(r.x, y), 255, static_cast<size_t>(r.width));
}

// A texel's coverage is how far its centre lies inside the circle, which gives a one-texel soft edge.
void fillDisc(Image& image, const AtlasRegion& r, int radius) {
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(radius);
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(radius);
            // The half texel centres the soft edge on the circle: a texel centre right on it gets
            // 0.5, one half a texel further in gets 1.
            const float coverage =
                std::clamp(static_cast<float>(radius) - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            *image.pixel(r.x + x, r.y + y) = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
}
}  // namespace

UiAtlas& UiAtlas::instance() {
    static UiAtlas atlas;
    return atlas;
}

UiAtlas::UiAtlas() : image_(std::make_shared<Image>(kInitialSize, kInitialSize, PixelFormat::Coverage8)) {
    image_->appendOnly = true;
    restart();
}

void UiAtlas::restart() {
    // Cleared in place: the picture keeps its identity, its version and its layout count.
    image_->width = image_->height = kInitialSize;
    image_->bytes.assign(static_cast<size_t>(kInitialSize) * kInitialSize, uint8_t{0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // The result is used unchecked because the image has just been emptied: block and discs need 6
    // + 18 + 34 + 66 + 130 = 254 texels of a shelf 512 wide.
    white_ = *place(4, 4);
    fillWhite(*image_, white_);
    for (int i = 0; i < kDiscCount; ++i) {
        const int radius = kDiscRadii[i];
        discs_[i] = {*place(2 * radius, 2 * radius), radius};
        fillDisc(*image_, discs_[i].region, radius);
    }
    ++image_->version;
    ++image_->layout;
    ++layoutGeneration_;
    ++resetCount_;
}

void UiAtlas::grow() {
    Image bigger(image_->width * 2, image_->height * 2, PixelFormat::Coverage8);
    // Copied row by row because a row of the new image is twice as long; one block copy would
    // shear the picture.
    for (int y = 0; y < image_->height; ++y)
        std::memcpy(bigger.pixel(0, y), image_->pixel(0, y), static_cast<size_t>(image_->width));
    image_->width = bigger.width;
    image_->height = bigger.height;
    image_->bytes = std::move(bigger.bytes);
    ++image_->version;
    ++image_->layout;
    ++layoutGeneration_;
}

std::optional<AtlasRegion> UiAtlas::place(int width, int height) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (shelfX_ + w > image_->width) {
        // The next shelf starts below the tallest region of this one, so regions of different
        // heights cannot overlap.
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w > image_->width || shelfY_ + h > image_->height) return std::nullopt;
    AtlasRegion r{shelfX_ + kPadding, shelfY_ + kPadding, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return r;
}

std::optional<AtlasRegion> UiAtlas::allocate(int width, int height) {
    if (width + 2 * kPadding > kMaxSize || height + 2 * kPadding > kMaxSize) return std::nullopt;
    bool restarted = false;
    for (;;) {
        if (auto r = place(width, height)) {
            ++image_->version;
            return r;
        }
        if (image_->width < kMaxSize) {
            grow();
        } else {
            // A restart returns to the initial size, so the loop may grow the image again. Running
            // out of room at the maximum a second time ends it; without the flag it would clear
            // the atlas forever.
            if (restarted) return std::nullopt;
            restart();
            restarted = true;
        }
    }
}

// Relies on the radii being in rising order: 20 gets the disc of 32, and anything above 64 gets
// the one of 64.
UiAtlas::Disc UiAtlas::disc(float radius) const {
    for (const Disc& d : discs_)
        if (static_cast<float>(d.radius) >= radius) return d;
    return discs_[kDiscCount - 1];
}

}  // namespace engine::ui
