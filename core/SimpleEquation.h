#pragma once

namespace Tarnwick::Skarvo {

// The line y = a * x + b through two points. Two points with the same x give no slope: the line is then taken
// as horizontal through the first point (a = 0, b = y1) instead of dividing by zero.
class SimpleEquation {
public:
    struct Point {
        float x = 0;
        float y = 0;
    };

    float a = 0; // slope
    float b = 0; // intercept

    SimpleEquation() = default;
    SimpleEquation(float x1, float y1, float x2, float y2);
    SimpleEquation(Point p1, Point p2) : SimpleEquation(p1.x, p1.y, p2.x, p2.y) {}

    float GetValue(float x) const { return a * x + b; }
};

} // namespace Tarnwick::Skarvo
