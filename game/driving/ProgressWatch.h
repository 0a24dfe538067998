#pragma once
// Logs the driving HUD's progress bar beside what the truck did, for a check to weigh from outside:
// every `every` seconds of real time, at each checkpoint reached, at the finish, after each move of the truck that no
// drive makes (a drop, a put-back) and after each revive, one line on stdout
//   progress KIND T: bar B, driven D m, at X Y Z
// KIND is sample, checkpoint, finished, moved or revived; T the seconds since the watch began; D the metres the
// truck has covered frame by frame, its moves left out.

#include "driving/reviveManager.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

class DrivingHud;

class ProgressWatch : public engine::Behaviour<ProgressWatch>, public ReviveWatcher {
public:
    double every = 1.0;

    void lateUpdate() override;
    void revived() override { revived_ = true; }

private:
    void log(const char* kind) const;

    engine::Ref<DrivingHud> hud_;
    engine::Ref<reviveManager> revives_;
    engine::Ref<engine::GameObject> checkpoint_;
    engine::Vec3 last_{0.0f};
    double watched_ = 0.0;
    double nextSample_ = 0.0;
    double driven_ = 0.0;
    bool seen_ = false;
    bool revived_ = false;
    bool finished_ = false;
};
