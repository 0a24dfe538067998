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

// Whether this run can be heard: a run in a window opens a sound device, a headless one does not.
// Where nothing is heard the clips are never synthesised; until told otherwise, nothing is heard.
void setSoundHeard(bool heard);
bool soundHeard();

// The clips a scene's sources are made with: the game's own once they are made, else stand-ins that
// are silent. Where sound is heard the stand-ins are empty, for the moments until the real clips come
// (scene/LateClips swaps them in); where it is not, they keep the real ones' lengths and shapes.
const GameClips& sceneClips();
// The game's own clips if they are made, else null; never waits for them (where there are no threads
// to make them on, asking makes them).
const GameClips* madeClips();

// Starts synthesising the clips on a worker thread of low priority and returns at once (all of them
// take about a tenth of a second of one core): started once the first frame is shown, it keeps
// off the start's path and out of the GL driver's way.
void startMakingClips();
// The clips, shared; waits for the worker if it has not finished (or makes them here if never started).
const GameClips& gameClips();
// Waits for a worker still making the clips, if one was started (before the program's static data goes).
void finishMakingClips();
// Whether a worker was started and is still making the clips.
bool makingClips();

}  // namespace content::audio
