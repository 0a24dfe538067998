#pragma once
// The platform module, all of it: the application's window and loop, offscreen graphics. Engine code
// includes the single headers it needs; this one is for programs that use the module.

#include "engine/platform/Application.h"
#include "engine/platform/OffscreenGraphics.h"
