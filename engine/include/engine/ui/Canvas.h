#pragma once
// The root of a UI tree. Everything below the canvas's object is laid out in the canvas's rectangle,
// which covers the window and is measured in reference units: the window is scaled from the reference
// resolution (1280x720) by a factor between the width ratio and the height ratio, taken on a log scale
// (match 0 follows the width, 1 the height, 0.5 both evenly), so a panel keeps its proportions on
// phones of any shape.
//
// Canvases draw in ascending sort order (equal orders in creation order); inside a canvas, the
// hierarchy order is the drawing order: a later sibling draws on top of an earlier one and is hit first.
// A canvas below another canvas is an ordinary element of the outer one.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine::ui {

class Canvas : public Behaviour<Canvas> {
public:
    static constexpr Vec2 kReferenceResolution{1280.0f, 720.0f};

    Canvas() = default;
    explicit Canvas(int sortOrder) : sortOrder_(sortOrder) {}

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = match; }

    // Window pixels per canvas unit for a window of that size.
    float scaleFactor(int windowWidth, int windowHeight) const;
    // The canvas's size in canvas units for a window of that size.
    Vec2 sizeFor(int windowWidth, int windowHeight) const;

private:
    int sortOrder_ = 0;
    Vec2 reference_ = kReferenceResolution;
    float match_ = 0.5f;
};

}  // namespace engine::ui
