#pragma once
// Short sounds that mark moments of play, synthesised like the rest:
//   checkpoint  two bright bell notes rising a fourth
//   finish      a brass-like fanfare: a rising major arpeggio and a held chord
//   coin        a quick metallic tick, repeated as coins are counted
//   landing     a dull low thump of tyres and springs taking the weight
//   purchase    a cash-register ring: a bell with a short rattle under it

#include "engine/AudioClip.h"

namespace content::audio {

engine::AudioClip makeCheckpointChime();
engine::AudioClip makeFinishFanfare();
engine::AudioClip makeCoinTick();
engine::AudioClip makeLandingThump();
engine::AudioClip makePurchaseRing();

}  // namespace content::audio
