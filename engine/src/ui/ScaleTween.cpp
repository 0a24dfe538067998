/*
 * Sets the object's local scale to the point between from_ and to_ that the eased progress gives.
 */
#include "engine/ui/ScaleTween.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void ScaleTween::apply(float eased) { transform().setLocalScale(from_ + (to_ - from_) * eased); }

}  // namespace engine::ui
