#pragma once

// Free operations on indexable lists: our List and ReadOnlyList, std::vector, std::array and spans. Every
// element read is bounds-checked (an index outside the list throws ArgumentOutOfRangeException), so a broken
// comparator or random source gives an error, never a read outside the list.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Delegate.h"
#include "core/IRandom.h"
#include "core/List.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

namespace Detail {

template <class L> int32_t ListCount(const L& list) {
    if constexpr (requires { list.Count(); }) {
        return static_cast<int32_t>(list.Count());
    } else {
        return static_cast<int32_t>(std::size(list));
    }
}

template <class L> decltype(auto) ListAt(const L& list, int64_t index) {
    if (index < 0 || index >= ListCount(list)) {
        Detail::ThrowArgumentOutOfRange(
            "Index was out of range. Must be non-negative and less than the size of "
            "the collection. (Parameter 'index')");
    }
    if constexpr (requires { list.Count(); }) {
        return list[static_cast<int32_t>(index)];
    } else {
        return list[static_cast<std::size_t>(index)];
    }
}

template <class L> using ListElement = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

} // namespace Detail

class ListExtension {
public:
    ListExtension() = delete;

    // The index of an element that compares equal (comparator(element, value) == 0), or the complement of
    // the index where `value` would be inserted. The list is in ascending order under `comparator`.
    template <class L, class U, class Comparator>
    static int32_t BinarySearch(const L& list, const U& value, Comparator&& comparator) {
        int64_t low = 0;
        int64_t high = Detail::ListCount(list);
        while (low < high) {
            int64_t middle = (low + high) / 2;
            int comparison = std::invoke(comparator, Detail::ListAt(list, middle), value);
            if (comparison < 0) {
                low = middle + 1;
            } else if (comparison == 0) {
                return static_cast<int32_t>(middle);
            } else {
                high = middle;
            }
        }
        return ~static_cast<int32_t>(low);
    }

    // The last element; an empty list throws ArgumentOutOfRangeException.
    template <class L> static Detail::ListElement<L> Last(const L& list) {
        return Detail::ListAt(list, int64_t(Detail::ListCount(list)) - 1);
    }

    // A uniformly drawn element (`random.Next(count)`); the default of T for an empty list, without a draw.
    template <class L> static Detail::ListElement<L> Pick(const L& list, Model::IRandom& random) {
        int32_t count = Detail::ListCount(list);
        if (count == 0) return Detail::ListElement<L>();
        return Detail::ListAt(list, random.Next(count));
    }

    // A weighted draw over entries in ascending order of accumulated weight: r = random.Next(total), where
    // total is the last entry's accumulated weight, picks the first entry whose accumulated weight is greater
    // than r (an entry of weight 0 is never picked). The default of T for an empty list, without a draw.
    // A total of 0 or below leaves nothing to pick: ArgumentOutOfRangeException, without a draw.
    template <class L, class WeightConverter>
    static Detail::ListElement<L> Pick(const L& list, Model::IRandom& random,
                                       WeightConverter&& accumulatedWeightConverter) {
        int32_t count = Detail::ListCount(list);
        if (count == 0) return Detail::ListElement<L>();
        if (IsAbsentCallable(accumulatedWeightConverter)) Detail::ThrowNullReference();
        auto weightAt = [&](int64_t index) -> int64_t {
            return std::invoke(accumulatedWeightConverter, Detail::ListAt(list, index));
        };
        int64_t total = weightAt(count - 1);
        if (total <= 0) {
            Detail::ThrowArgumentOutOfRange("The accumulated weight of the last entry must be above 0.");
        }
        int64_t drawn =
            random.Next(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
        int64_t low = 0;
        int64_t high = count;
        while (low < high) {
            int64_t middle = (low + high) / 2;
            if (weightAt(middle) <= drawn) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return Detail::ListAt(list, low);
    }

    // Page `page` (from 0) of `pageSize` elements as a new array; empty when the list is absent or holds no
    // more than page × pageSize elements. A negative start or page size throws ArgumentOutOfRangeException.
    template <class L>
    static std::vector<Detail::ListElement<L>> GetSublist(const L& list, int32_t page, int32_t pageSize) {
        int64_t start = int64_t(page) * pageSize;
        int64_t count = Detail::ListCount(list);
        if (count <= start) return {};
        int64_t taken = std::min<int64_t>(pageSize, count - start);
        if (start < 0 || taken < 0) {
            Detail::ThrowArgumentOutOfRange("Non-negative number required. (Parameter 'index')");
        }
        std::vector<Detail::ListElement<L>> result;
        result.reserve(static_cast<std::size_t>(taken));
        for (int64_t index = start; index < start + taken; ++index)
            result.push_back(Detail::ListAt(list, index));
        return result;
    }
    template <class L>
    static std::vector<Detail::ListElement<L>> GetSublist(const std::shared_ptr<L>& list, int32_t page,
                                                          int32_t pageSize) {
        if (!list) return {};
        return GetSublist(*list, page, pageSize);
    }

    // Grows the list to `newSize` with default elements, reserving exactly `newSize` first when the capacity
    // is short; a list already that long is left as it is.
    template <class T> static void EnsureSize(List<T>& list, int32_t newSize) {
        if (list.Count() >= newSize) return;
        if (list.Capacity() < newSize) list.SetCapacity(newSize);
        while (list.Count() < newSize)
            list.Add(T());
    }
    template <class T> static void EnsureSize(std::vector<T>& list, int32_t newSize) {
        if (static_cast<int64_t>(list.size()) >= newSize) return;
        if (list.capacity() < static_cast<std::size_t>(newSize))
            list.reserve(static_cast<std::size_t>(newSize));
        list.resize(static_cast<std::size_t>(newSize));
    }
};

} // namespace Tarnwick::Skarvo
