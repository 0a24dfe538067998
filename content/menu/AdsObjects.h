#pragma once
// The advertising objects of a scene: the advertising service (made once, kept across scenes) and a
// facade object. Every load of the scene brings a facade; only the first one lives on (it keeps itself
// across scenes), later ones remove themselves.

#include "engine/core/World.h"

namespace content {

void buildAdsObjects(engine::World& world);

}  // namespace content
