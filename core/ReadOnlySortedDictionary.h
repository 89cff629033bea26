#pragma once

// The read-only view through which an owner hands out an ordered map (see ReadOnlyMapView): live, never a
// copy, enumerating in ascending key order under the map's comparer.

#include <functional>

#include "core/ReadOnlyMapView.h"
#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo {

template <class K, class V, class Compare = std::less<K>>
class ReadOnlySortedDictionary : public ReadOnlyMapView<SortedDictionary<K, V, Compare>> {
    using Base = ReadOnlyMapView<SortedDictionary<K, V, Compare>>;

public:
    using Base::Base;

    bool Equals(const ReadOnlySortedDictionary& other) const { return Base::Equals(other); }
};

} // namespace Tarnwick::Skarvo

template <class K, class V, class Compare>
struct std::hash<Tarnwick::Skarvo::ReadOnlySortedDictionary<K, V, Compare>> {
    std::size_t operator()(const Tarnwick::Skarvo::ReadOnlySortedDictionary<K, V, Compare>& view) const {
        return view.GetHashCode();
    }
};
