#pragma once
// A banner's custom position, in the form the advertising service takes it.

struct AdPosition {
    double x = 0.0;
    double y = 0.0;

    AdPosition() = default;
    AdPosition(double xPosition, double yPosition) : x(xPosition), y(yPosition) {}
};
