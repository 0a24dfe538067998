#include "menu/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <tuple>
#include <numbers>

#include "engine/core/BackgroundWork.h"

namespace content::menu {

namespace {

using engine::Vec2;
using engine::Vec4;

// A signed distance (negative inside) and the colour there, for a point in the unit square.
struct Shade {
    float distance;
    Vec4 colour;
};
using Shader = std::function<Shade(Vec2)>;

constexpr int kSize = 128;

// Paints with 1-pixel antialiasing over a transparent background.
Picture paint(const Shader& shader, int size = kSize) {
    auto image = std::make_shared<engine::Image>(size, size);
    const float pixel = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p((x + 0.5f) * pixel, (y + 0.5f) * pixel);
            const Shade s = shader(p);
            const float coverage = std::clamp(0.5f - s.distance / pixel, 0.0f, 1.0f);
            uint8_t* out = image->pixel(x, y);
            out[0] = static_cast<uint8_t>(std::clamp(s.colour.r, 0.0f, 1.0f) * 255.0f);
            out[1] = static_cast<uint8_t>(std::clamp(s.colour.g, 0.0f, 1.0f) * 255.0f);
            out[2] = static_cast<uint8_t>(std::clamp(s.colour.b, 0.0f, 1.0f) * 255.0f);
            out[3] = static_cast<uint8_t>(std::clamp(s.colour.a * coverage, 0.0f, 1.0f) * 255.0f);
        }
    return image;
}

float circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A five-pointed star, point up (image rows run top to bottom).
float star(Vec2 p, float outer, float inner) {
    const Vec2 c(0.5f, 0.53f);
    const Vec2 d(p.x - c.x, c.y - p.y);
    const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    float angle = std::atan2(d.x, d.y);
    angle = std::fmod(std::fabs(angle) + sector / 2.0f, sector) - sector / 2.0f;
    const float r = glm::length(d);
    const Vec2 q(std::fabs(r * std::sin(angle)), r * std::cos(angle));
    // The edge from the tip (0, outer) to the inner corner.
    const Vec2 tip(0.0f, outer);
    const Vec2 corner(inner * std::sin(sector / 2.0f), inner * std::cos(sector / 2.0f));
    const Vec2 edge = corner - tip;
    const Vec2 rel = q - tip;
    const float h = std::clamp(glm::dot(rel, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const float dist = glm::length(rel - edge * h);
    const float side = edge.x * rel.y - edge.y * rel.x;
    return side > 0.0f ? dist : -dist;
}

Vec4 mix(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

const Picture& coinPicture() {
    static const Picture picture = paint([](Vec2 p) {
        const float outer = circle(p, {0.5f, 0.5f}, 0.46f);
        const float rim = circle(p, {0.5f, 0.5f}, 0.34f);
        const Vec4 gold{1.0f, 0.8f, 0.15f, 1.0f};
        const Vec4 deep{0.85f, 0.55f, 0.05f, 1.0f};
        Vec4 colour = rim < 0.0f ? mix(gold, deep, p.y * 0.8f) : deep;
        // A highlight on the upper left.
        if (circle(p, {0.38f, 0.36f}, 0.1f) < 0.0f) colour = mix(colour, {1, 1, 0.85f, 1}, 0.6f);
        return Shade{outer, colour};
    });
    return picture;
}

const Picture& starFilledPicture() {
    static const Picture picture = paint([](Vec2 p) {
        const float d = star(p, 0.47f, 0.2f);
        return Shade{d, mix({1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 0.62f, 0.05f, 1.0f}, p.y)};
    });
    return picture;
}

const Picture& starEmptyPicture() {
    static const Picture picture = paint([](Vec2 p) {
        const float d = star(p, 0.47f, 0.2f);
        // The outline stays strong, the inside is a pale grey.
        const Vec4 colour = d > -0.045f ? Vec4{0.55f, 0.58f, 0.66f, 1.0f} : Vec4{0.86f, 0.88f, 0.92f, 1.0f};
        return Shade{d, colour};
    });
    return picture;
}

const Picture& lockPicture() {
    static const Picture picture = paint([](Vec2 p) {
        const float body = box(p, {0.5f, 0.64f}, {0.3f, 0.22f}, 0.06f);
        const float ring = std::fabs(circle(p, {0.5f, 0.42f}, 0.18f)) - 0.055f;
        const float shackle = std::max(ring, p.y - 0.45f);
        const float keyhole = std::min(circle(p, {0.5f, 0.6f}, 0.06f), box(p, {0.5f, 0.7f}, {0.025f, 0.08f}, 0.0f));
        const float shape = std::max(std::min(body, shackle), -keyhole);
        const Vec4 colour = body < 0.0f ? Vec4{1.0f, 0.78f, 0.2f, 1.0f} : Vec4{0.85f, 0.87f, 0.92f, 1.0f};
        return Shade{shape, colour};
    });
    return picture;
}

// A badge's coin stacks are boxes of half height 0.12 centred 0.59 to 0.62 down the picture.
constexpr float kStacksMiddle = 0.605f;
constexpr float kStacksReach = 0.16f;

namespace {

Picture paintBadge(const BadgeLook& look) {
    return paint([look](Vec2 p) {
        const float badge = circle(p, {0.5f, 0.5f}, 0.46f);
        Vec4 shade(look.colour, 1.0f);
        shade = mix(shade, {0.0f, 0.0f, 0.0f, 1.0f}, p.y * 0.3f);
        const int count = std::clamp(look.stacks, 0, 7);
        // The stacks stand in one band across the middle; the rows above and below it (most of the
        // badge) need not test them.
        if (std::abs(p.y - kStacksMiddle) > kStacksReach) return Shade{badge, shade};
        for (int i = 0; i < count; ++i) {
            const float x = 0.5f + (static_cast<float>(i) - (count - 1) / 2.0f) * 0.1f;
            if (box(p, {x, 0.62f - 0.03f * (i % 2)}, {0.035f, 0.12f}, 0.02f) < 0.0f) shade = {1.0f, 0.82f, 0.2f, 1.0f};
        }
        return Shade{badge, shade};
    });
}

// Painted once per look for the whole run: the menu asks for them on every load, and painting them
// all cost each menu start about twenty milliseconds. Each is painted by the first to wait for it.
struct Badges {
    std::mutex mutex;
    std::map<std::tuple<float, float, float, int>, std::shared_future<Picture>> painted;
    // Last, so that it is finished with before the cache goes at exit.
    std::future<void> ahead;
};

Badges& badges() {
    static Badges store;
    return store;
}

}  // namespace

Picture priceBadgePicture(const BadgeLook& look) {
    Badges& store = badges();
    std::shared_future<Picture> picture;
    {
        std::lock_guard lock(store.mutex);
        auto& entry = store.painted[{look.colour.r, look.colour.g, look.colour.b, look.stacks}];
        if (!entry.valid()) entry = std::async(std::launch::deferred, paintBadge, look).share();
        picture = entry;
    }
    return picture.get();
}

void startPaintingPictures(std::vector<BadgeLook> looks) {
    Badges& store = badges();
    std::lock_guard lock(store.mutex);
    if (store.ahead.valid()) return;
    store.ahead = engine::startWork([looks = std::move(looks)] {
        // The menu's first build needs these before any badge.
        coinPicture();
        starFilledPicture();
        starEmptyPicture();
        lockPicture();
        for (const BadgeLook& look : looks) priceBadgePicture(look);
    });
}

}  // namespace content::menu
