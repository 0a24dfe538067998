#pragma once
// The game's sounds, synthesised at start-up: nothing is loaded from files.
//
//   click      a short, soft tick for buttons and toggles
//   crash      a metal-and-dirt impact: a low thump under a noise burst that darkens as it dies
//   music      a cheerful loop of four bars at 120 beats a minute; play it with loop on
//   engineHum  a looping engine note; set the source's pitch from the revs (1 is idle)
//   and the cues of play (audio/CueClips.h): checkpoint, finish, coin, landing, purchase, skid

#include <memory>

#include "engine/audio/AudioClip.h"

namespace content::audio {

// At pitch 1 the hum's firing note is this many hertz (a big diesel at idle).
inline constexpr double kEngineHumIdleHz = 44.0;

engine::AudioClip makeClick();
engine::AudioClip makeCrash();
engine::AudioClip makeMusicLoop();
engine::AudioClip makeEngineHum();

struct GameClips {
    std::shared_ptr<const engine::AudioClip> click;
    std::shared_ptr<const engine::AudioClip> crash;
    std::shared_ptr<const engine::AudioClip> music;
    std::shared_ptr<const engine::AudioClip> engineHum;
    std::shared_ptr<const engine::AudioClip> checkpoint;
    std::shared_ptr<const engine::AudioClip> finish;
    std::shared_ptr<const engine::AudioClip> coin;
    std::shared_ptr<const engine::AudioClip> landing;
    std::shared_ptr<const engine::AudioClip> purchase;
    std::shared_ptr<const engine::AudioClip> skid;
};

// Starts synthesising the clips on a worker thread and returns at once (the music loop takes about a
// tenth of a second); the application calls it first thing, so the work overlaps opening the window.
void startMakingClips();
// The clips, shared; waits for the worker if it has not finished (or makes them here if never started).
const GameClips& gameClips();

}  // namespace content::audio
