#pragma once

// The read-only view through which an owner hands out a hash map (see ReadOnlyMapView): live, never a copy,
// enumerating in the map's own order (insertion order with freed slots reused).

#include <functional>

#include "core/Dictionary.h"
#include "core/ReadOnlyMapView.h"

namespace Tarnwick::Skarvo {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ReadOnlyDictionary : public ReadOnlyMapView<Dictionary<K, V, Hash, KeyEqual>> {
    using Base = ReadOnlyMapView<Dictionary<K, V, Hash, KeyEqual>>;

public:
    using Base::Base;

    bool Equals(const ReadOnlyDictionary& other) const { return Base::Equals(other); }
};

} // namespace Tarnwick::Skarvo

template <class K, class V, class Hash, class KeyEqual>
struct std::hash<Tarnwick::Skarvo::ReadOnlyDictionary<K, V, Hash, KeyEqual>> {
    std::size_t operator()(const Tarnwick::Skarvo::ReadOnlyDictionary<K, V, Hash, KeyEqual>& view) const {
        return view.GetHashCode();
    }
};
