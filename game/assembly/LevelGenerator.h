#pragma once
// Assembles the courses of levels 41 to 100 from the piece templates in `list`: two or three pieces
// placed end to start, each turned by the direction codes involved, one `stpoint` copy at `stoppoint`,
// and a finish line copy at the last piece's exit. The templates themselves are moved and turned in
// place and then copied, so one template can serve twice in a course.

#include <cstdint>
#include <vector>

#include "assembly/Track.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class LevelGenerator : public engine::Behaviour<LevelGenerator> {
public:
    engine::Ref<engine::GameObject> startpint;
    engine::Ref<engine::GameObject> stoppoint;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    std::vector<engine::Ref<engine::GameObject>> list;
    engine::Ref<engine::GameObject> finishline;
    engine::Ref<engine::GameObject> stpoint;

    // A two-piece course from the templates at indices c and d.
    void Generate(int32_t c, int32_t d);
    // A three-piece course from the templates at indices d, e and f.
    void Generate1(int32_t d, int32_t e, int32_t f);
    // No course, only the `stpoint` copy at `stoppoint`: the truck of a level past the last stands on it.
    void StartPadAlone();

    // The piece copies of the last course, in the order they were made (for inspection).
    struct MadePiece {
        int32_t templateIndex;
        engine::Ref<engine::GameObject> copy;
    };
    const std::vector<MadePiece>& madePieces() const { return madePieces_; }
    engine::GameObject* madeFinishLine() const { return madeFinishLine_.get(); }
    engine::GameObject* madeStpoint() const { return madeStpoint_.get(); }

private:
    // The orientation step, from the codes of the pieces at a, b and c.
    void Rot();

    Track* piece(int32_t index) const;
    void copyPiece(int32_t index);
    void copyFinishLineAt(const Track& last);
    void copyStpoint();

    std::vector<MadePiece> madePieces_;
    engine::Ref<engine::GameObject> madeFinishLine_;
    engine::Ref<engine::GameObject> madeStpoint_;
};

// The heading a first piece is given for its code; nullopt for an unknown code.
std::optional<float> firstPieceHeading(CheckTrack code);
