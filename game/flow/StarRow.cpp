/*
 * Clamps the count to the row's size, then gives each present star its picture.
 */
#include "flow/StarRow.h"

#include <algorithm>

#include "engine/ui/UiImage.h"

void StarRow::show(int n) {
    shown_ = std::clamp(n, 0, static_cast<int>(stars.size()));
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->setPicture(static_cast<int>(i) < shown_ ? filled : empty);
}
