#pragma once
// How a mesh's surface looks: a colour, an optional texture multiplied by it (through the mesh's uvs),
// and an emissive colour added after lighting (lamps, glowing markers). A colour with alpha below 1
// draws blended after the opaque scene and casts no shadow.

#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/core/Image.h"

namespace engine {

struct Material {
    Vec4 color{1.0f};
    std::shared_ptr<const Image> texture;  // null: the colour alone
    Vec3 emissive{0.0f};

    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace engine
