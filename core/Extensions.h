#pragma once

#include <ranges>
#include <utility>

namespace Tarnwick::Skarvo {

struct Extensions {
    // Calls action on every element in order. An exception from action ends the walk and reaches the caller;
    // the range's iterators are plain values, so nothing is left to release.
    template <std::ranges::input_range Range, class Action> static void ForEach(Range&& ie, Action&& action) {
        for (auto&& element : ie)
            action(element);
    }
};

} // namespace Tarnwick::Skarvo
