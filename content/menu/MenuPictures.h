#pragma once
// The menu's pictures, drawn in code at start-up (nothing is loaded from files): a coin, a filled and
// an empty star, a padlock and the stepper's price badges. Each is made once and shared.

#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Image.h"

namespace content::menu {

using Picture = std::shared_ptr<const engine::Image>;

const Picture& coinPicture();
const Picture& starFilledPicture();
const Picture& starEmptyPicture();
const Picture& lockPicture();
// A round badge's look: its colour and how many coin stacks stand on it (the stepper's price pictures
// and the daily reward's days).
struct BadgeLook {
    engine::Vec3 colour;
    int stacks;
};
// The badge of that look, painted once for the whole run.
Picture priceBadgePicture(const BadgeLook& look);
// Paints the menu's pictures on a worker from now on, where the platform has threads: the coin, the
// stars and the padlock, then these badges. A picture asked for meanwhile is waited for if the worker
// has it in hand; a badge it has not reached yet is painted by whoever asks first.
void startPaintingPictures(std::vector<BadgeLook> looks);

}  // namespace content::menu
