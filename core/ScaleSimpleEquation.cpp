/*
 * Evaluates the stored line without clamping, so a distance beyond either point extrapolates past
 * that point's size.
 */
#include "core/ScaleSimpleEquation.h"

#include <stdexcept>

namespace Tarnwick::Skarvo {

float ScaleSimpleEquation::GetValue(float x) const {
    if (!simpleEquation)
        throw std::logic_error("ScaleSimpleEquation has no line; construct it from two points");
    return simpleEquation->GetValue(x);
}

} // namespace Tarnwick::Skarvo
