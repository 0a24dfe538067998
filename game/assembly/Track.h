#pragma once
// Describes a track-piece template: its entry object (the piece's root, so moving the entry carries the
// piece), its exit object, and its direction code. No behaviour of its own.

#include "assembly/CheckTrack.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class Track : public engine::Behaviour<Track> {
public:
    engine::Ref<engine::GameObject> startpoint;
    engine::Ref<engine::GameObject> endpoint;
    CheckTrack val = CheckTrack::straight;
    // The way along the piece's road from its entry to its exit, in the piece's own frame, with the
    // speed to drive each stretch at (the autopilot follows it).
    std::vector<engine::Vec3> guide;
    std::vector<float> guideSpeeds;
    // The road's width round the guide and the side of the square pads at its corners (metres): what
    // of the piece another piece's dressing has to keep off.
    float roadWidth = 0.0f;
    float padSize = 0.0f;
};
