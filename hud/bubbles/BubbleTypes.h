#pragma once

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

namespace Tarnwick::Skarvo::Client {

// The kind of a bubble over a scene object. It decides whether a tap hides the bubble and whether the fill
// gauge shows, and orders the bubbles of one object: the highest value first.
enum class BubbleTypes : int32_t {
    None = 0,
    Notify = 1,
    Help = 2,
    Free = 3,
    Functional = 4,
    Gather = 5,
    HoldingFirst = 6,
    HoldingSecond = 7,
};

// A tap hides every kind but Notify, HoldingFirst and HoldingSecond, which their own logic hides.
constexpr bool HidesOnTap(BubbleTypes type) {
    return type != BubbleTypes::Notify && type != BubbleTypes::HoldingFirst &&
           type != BubbleTypes::HoldingSecond;
}

// One bubble per object and type: the object by identity, and the type.
struct BubbleKey {
    Client::Scenes::Model* Model = nullptr;
    BubbleTypes Type = BubbleTypes::None;

    friend bool operator==(const BubbleKey& a, const BubbleKey& b) {
        return a.Model == b.Model && a.Type == b.Type;
    }
    friend bool operator<(const BubbleKey& a, const BubbleKey& b) {
        if (a.Model != b.Model) return std::less<const Client::Scenes::Model*>()(a.Model, b.Model);
        return a.Type < b.Type;
    }
};

} // namespace Tarnwick::Skarvo::Client
