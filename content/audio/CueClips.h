#pragma once
// Short sounds that mark moments of play, synthesised like the rest:
//   checkpoint  two bright bell notes rising a fourth
//   finish      a brass-like fanfare: a rising major arpeggio and a held chord
//   coin        a quick metallic tick, repeated as coins are counted
//   landing     a dull low thump of tyres and springs taking the weight
//   purchase    a cash-register ring: a bell with a short rattle under it
//   skid        a looping tyre squeal: a wavering pitched hiss; set its volume from the slide

#include "engine/audio/AudioClip.h"

namespace content::audio {

engine::AudioClip makeCheckpointChime();
engine::AudioClip makeFinishFanfare();
engine::AudioClip makeCoinTick();
engine::AudioClip makeLandingThump();
engine::AudioClip makePurchaseRing();
engine::AudioClip makeSkidLoop();

}  // namespace content::audio
