#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/AnimationClip.h"

namespace Tarnwick::Skarvo::Client {

// Treats animation clips with the same name (ordinal, case-sensitive) as equal. Holds no state. The clips
// must be present (NullReferenceException otherwise).
//
//   std::unordered_set<ClipPtr, AnimationClipEqualityComparer, AnimationClipEqualityComparer> unique;
class AnimationClipEqualityComparer {
public:
    using ClipPtr = std::shared_ptr<Motor::AnimationClip>;

    // A new comparer each time; any instance serves.
    static AnimationClipEqualityComparer Instance() { return {}; }

    bool Equals(const Motor::AnimationClip* x, const Motor::AnimationClip* y) const;
    bool Equals(const ClipPtr& x, const ClipPtr& y) const { return Equals(x.get(), y.get()); }
    int32_t GetHashCode(const Motor::AnimationClip* obj) const;
    int32_t GetHashCode(const ClipPtr& obj) const { return GetHashCode(obj.get()); }

    // As the hash and the equality of the standard unordered containers.
    std::size_t operator()(const ClipPtr& obj) const { return static_cast<uint32_t>(GetHashCode(obj)); }
    bool operator()(const ClipPtr& x, const ClipPtr& y) const { return Equals(x, y); }
};

} // namespace Tarnwick::Skarvo::Client
