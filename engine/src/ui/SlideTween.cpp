#include "engine/ui/SlideTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// An object without a RectTransform (yet: components may be added in any order) is left alone.
void SlideTween::apply(float eased) {
    if (RectTransform* rt = getComponent<RectTransform>()) rt->setAnchoredPosition(from_ + (to_ - from_) * eased);
}

}  // namespace engine::ui
