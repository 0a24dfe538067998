#pragma once
// The core module, all of it: scene objects, components, scenes, timed routines, the clock, the preference
// store, the log, the script runner, pictures in memory. Engine code includes the single headers it needs; this one is for
// programs that use the module.

#include "engine/core/Analytics.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Script.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/StartupTrace.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
