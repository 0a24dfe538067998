#pragma once
// Describes a track-piece template: its entry object (the piece's root, so moving the entry carries the
// piece), its exit object, and its direction code. No behaviour of its own.

#include "driving/CheckTrack.h"
#include "engine/Component.h"

class Track : public engine::Behaviour<Track> {
public:
    engine::Ref<engine::GameObject> startpoint;
    engine::Ref<engine::GameObject> endpoint;
    CheckTrack val = CheckTrack::straight;
};
