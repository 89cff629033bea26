/*
 * Fits the line through two points: (1, 5) and (3, 9) give a = 2, b = 3.
 */
#include "core/SimpleEquation.h"

namespace Tarnwick::Skarvo {

SimpleEquation::SimpleEquation(float x1, float y1, float x2, float y2) {
    if (x2 == x1) {
        a = 0;
        b = y1;
        return;
    }
    a = (y2 - y1) / (x2 - x1);
    b = y1 - a * x1;
}

} // namespace Tarnwick::Skarvo
