#pragma once

#include <optional>

#include "core/SimpleEquation.h"

namespace Tarnwick::Skarvo {

// Label size by camera distance: the line through (minDistance, maxSize) and (maxDistance, minSize), not
// clamped; callers clamp between MinSize and MaxSize. Equal distances give a constant maxSize.
class ScaleSimpleEquation {
public:
    // No line: GetValue throws std::logic_error.
    ScaleSimpleEquation() = default;
    ScaleSimpleEquation(float minDistance, float maxSize, float maxDistance, float minSize)
        : minSize(minSize), maxSize(maxSize),
          simpleEquation(SimpleEquation(minDistance, maxSize, maxDistance, minSize)) {}

    float MinSize() const { return minSize; }
    float MaxSize() const { return maxSize; }
    bool HasLine() const { return simpleEquation.has_value(); }
    float GetValue(float x) const;

private:
    float minSize = 0;
    float maxSize = 0;
    std::optional<SimpleEquation> simpleEquation;
};

} // namespace Tarnwick::Skarvo
