#pragma once
// The audio module, all of it: clips, sources, voices, the synth, the sequencer and the audio system. Engine
// code includes the single headers it needs; this one is for programs that use the module.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSequencer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
