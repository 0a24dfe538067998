#pragma once
// How what ends a run is painted, so that it reads as dangerous at a glance and stands apart from the
// harmless course round it (yellow ramps, red and white kerbs, steel frames): a moving head (a slider's
// block, a crusher, a hammer's head) is yellow with black bands at 45 degrees on every face, a
// standing block yellow and black slices, a hammer's arm a red and white banded pole. Plain primitives
// in the obstacle's one mesh, a few dozen triangles more than a bare box.

#include "MeshKit.h"
#include "engine/core/MathTypes.h"

namespace content {

// A box of `size` round `centre`, unturned in the mesh's frame, with diagonal warning bands.
void stripedHead(MeshKit& s, const engine::Vec3& centre, const engine::Vec3& size);
// A box of `size` round `centre` in yellow and black slices across its x.
void slicedBlock(MeshKit& s, const engine::Vec3& centre, const engine::Vec3& size);
// A square pole `thickness` across from `top` straight down by `length`, in red and white bands.
void bandedPole(MeshKit& s, const engine::Vec3& top, float length, float thickness);

}  // namespace content
