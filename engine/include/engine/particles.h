#pragma once
// The particles module, all of it: particle systems and their curves. Engine code includes the single
// headers it needs; this one is for programs that use the module.

#include "engine/particles/Curves.h"
#include "engine/particles/ParticleSystem.h"
