#pragma once
// The ui module, all of it: canvases, controls, text, tweens and the UI builder. Engine code includes the
// single headers it needs; this one is for programs that use the module.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Easing.h"
#include "engine/ui/FreeTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScriptCommands.h"
#include "engine/ui/UiSystem.h"
