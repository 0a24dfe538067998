#pragma once
// The animation module, all of it: the animator and its procedural clips. Engine code includes the single
// headers it needs; this one is for programs that use the module.

#include "engine/animation/Animator.h"
#include "engine/animation/ProceduralClip.h"
