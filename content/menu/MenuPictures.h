#pragma once
// The menu's pictures, drawn in code at start-up (nothing is loaded from files): a coin, a filled and
// an empty star, a padlock and the stepper's price badges. Each is made once and shared.

#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"

namespace content::menu {

using Picture = std::shared_ptr<const engine::Image>;

const Picture& coinPicture();
const Picture& starFilledPicture();
const Picture& starEmptyPicture();
const Picture& lockPicture();
// A round badge in `colour` with `stacks` coin stacks drawn on it (the stepper's price pictures).
Picture priceBadgePicture(const engine::Vec3& colour, int stacks);

}  // namespace content::menu
