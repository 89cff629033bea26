/*
 * Compares and hashes clips by name alone, so that equal clips always get equal hashes.
 */
#include "core/scene/AnimationClipEqualityComparer.h"

#include <functional>
#include <string>

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Client {

bool AnimationClipEqualityComparer::Equals(const Motor::AnimationClip* x,
                                           const Motor::AnimationClip* y) const {
    if (x == nullptr || y == nullptr) throw NullReferenceException();
    return x->name == y->name;
}

int32_t AnimationClipEqualityComparer::GetHashCode(const Motor::AnimationClip* obj) const {
    if (obj == nullptr) throw NullReferenceException();
    // With a 64-bit hash the upper half is folded into the lower before narrowing;
    // 0x0000000100000002 gives 3.
    const std::size_t hash = std::hash<std::string>{}(obj->name);
    return static_cast<int32_t>(static_cast<uint32_t>(hash ^ (hash >> 32)));
}

} // namespace Tarnwick::Skarvo::Client
