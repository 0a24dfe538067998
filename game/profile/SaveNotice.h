#pragma once
// The notice at the top of the screen that tells the player in plain words when progress cannot be
// saved (a full disk, a folder that cannot be written, a lock that lasts), and for a while after the
// start what was restored from a damaged saved game. It goes as soon as there is nothing to tell.
// Each change of it is logged ("save notice: ..."), for scripts and for whoever reads the log.
//
// Control names (for scripts): "SaveNotice" with its label "SaveNoticeText".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

class SaveNotice : public engine::Behaviour<SaveNotice> {
public:
    // Puts the notice's own canvas in the world, kept across scenes, hidden until there is news.
    static SaveNotice& install(engine::World& world);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> label;

    void update() override;

private:
    std::string shown_;
};
