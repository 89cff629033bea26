#pragma once

// The shared body of the read-only map views (ReadOnlyDictionary, ReadOnlySortedDictionary): a handle that
// shares the owner's map instance. It never copies and never changes the map: every read delegates to the
// map in one step and every mutator throws NotSupportedException. A view over nothing (a null map, also the
// default) is a valid value; it is tested with `==`/`!=` against a null map, and reading through it throws
// NullReferenceException.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class Map> class ReadOnlyMapView {
public:
    using MapType = Map;
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;
    using iterator = const_iterator;
    using KeyCollection = typename Map::KeyCollection;
    using ValueCollection = typename Map::ValueCollection;

    ReadOnlyMapView() = default;
    ReadOnlyMapView(std::shared_ptr<Map> map) : map_(std::move(map)) {}       // NOLINT: implicit by design
    ReadOnlyMapView(std::shared_ptr<const Map> map) : map_(std::move(map)) {} // NOLINT: implicit by design
    ReadOnlyMapView(std::nullptr_t) {}                                        // NOLINT: a view over nothing

    int32_t Count() const { return Require().Count(); }
    bool IsReadOnly() const { return true; }

    // The map's value; a missing key throws the map's KeyNotFoundException.
    const mapped_type& operator[](const key_type& key) const { return Require()[key]; }
    const mapped_type* TryGet(const key_type& key) const { return Require().TryGet(key); }
    bool TryGetValue(const key_type& key, mapped_type& value) const {
        return Require().TryGetValue(key, value);
    }
    bool ContainsKey(const key_type& key) const { return Require().ContainsKey(key); }
    bool ContainsValue(const mapped_type& value) const { return Require().ContainsValue(value); }
    bool Contains(const value_type& pair) const { return Require().Contains(pair); }

    // The map's own live key and value collections; they keep the map alive while held.
    KeyCollection Keys() const {
        Require();
        return KeyCollection(map_);
    }
    ValueCollection Values() const {
        Require();
        return ValueCollection(map_);
    }

    template <class Pair> void CopyTo(std::span<Pair> array, int32_t arrayIndex) const {
        Require().CopyTo(array, arrayIndex);
    }

    const_iterator begin() const { return Require().begin(); }
    const_iterator end() const { return Require().end(); }

    // Mutators: never supported; the map is untouched.
    [[noreturn]] void Set(const key_type&, const mapped_type&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Add(const key_type&, const mapped_type&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Add(const value_type&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] bool Remove(const key_type&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] bool Remove(const value_type&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Clear() const { Detail::ThrowNotSupported(); }

    // True when the view wraps exactly that map instance; a view over nothing equals a null map.
    friend bool operator==(const ReadOnlyMapView& view, const std::shared_ptr<const Map>& map) {
        return view.map_.get() == map.get();
    }

    // Identity of the wrapped map (both over nothing counts as equal); a bare map is never Equal to a view.
    bool Equals(const ReadOnlyMapView& other) const { return map_ == other.map_; }
    std::size_t GetHashCode() const { return std::hash<const void*>()(map_.get()); }

protected:
    const Map& Require() const {
        if (!map_) Detail::ThrowNullReference();
        return *map_;
    }

private:
    std::shared_ptr<const Map> map_;
};

} // namespace Tarnwick::Skarvo
