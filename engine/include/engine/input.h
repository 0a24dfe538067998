#pragma once
// The input module, all of it: keys, pointers, touches and tilt, the input system and its script commands.
// Engine code includes the single headers it needs; this one is for programs that use the module.

#include "engine/input/Input.h"
#include "engine/input/InputScriptCommands.h"
#include "engine/input/InputSystem.h"
