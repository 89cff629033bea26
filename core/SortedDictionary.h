#pragma once

// An ordered map (ascending key order under `Compare`) with the same interface and the same checked
// iteration as Dictionary: every change bumps a version, and an iterator stepped or read after a change
// throws InvalidOperationException instead of touching an erased node.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <span>
#include <type_traits>
#include <utility>

#include "core/CheckedIterator.h"
#include "core/MapProjection.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo {

template <class K, class V, class Compare = std::less<K>> class SortedDictionary {
    using Storage = std::map<K, V, Compare>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using key_compare = Compare;
    using KeyCollection = MapProjection<SortedDictionary, true>;
    using ValueCollection = MapProjection<SortedDictionary, false>;

private:
    template <class, bool> friend class CheckedIterator;
    template <bool IsConst>
    using CursorOf =
        std::conditional_t<IsConst, typename Storage::const_iterator, typename Storage::iterator>;
    template <class Cursor> static bool CursorAtEnd(const SortedDictionary& map, const Cursor& position) {
        return position == map.map_.end();
    }
    template <class Owner, class Cursor> static auto& CursorElement(Owner&, const Cursor& position) {
        return *position;
    }
    template <class Cursor> static Cursor CursorNext(const SortedDictionary&, Cursor position) {
        return ++position;
    }

public:
    using iterator = CheckedIterator<SortedDictionary, false>;
    using const_iterator = CheckedIterator<SortedDictionary, true>;

    SortedDictionary() = default;
    explicit SortedDictionary(Compare compare) : map_(std::move(compare)) {}
    SortedDictionary(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& pair : pairs)
            Add(pair.first, pair.second);
    }

    SortedDictionary(const SortedDictionary&) = default;
    SortedDictionary(SortedDictionary&& other) noexcept : map_(std::move(other.map_)) { ++other.version_; }
    SortedDictionary& operator=(const SortedDictionary& other) {
        if (this != &other) {
            map_ = other.map_;
            ++version_;
        }
        return *this;
    }
    SortedDictionary& operator=(SortedDictionary&& other) noexcept {
        if (this != &other) {
            map_ = std::move(other.map_);
            ++version_;
            ++other.version_;
        }
        return *this;
    }
    ~SortedDictionary() = default;

    int32_t Count() const { return static_cast<int32_t>(map_.size()); }
    bool IsEmpty() const { return map_.empty(); }

    // The stored value; a missing key throws KeyNotFoundException. Storing goes through Set or Add.
    const V& operator[](const K& key) const { return At(key); }
    V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    const V* TryGet(const K& key) const {
        auto found = map_.find(key);
        return found == map_.end() ? nullptr : &found->second;
    }
    V* TryGet(const K& key) { return const_cast<V*>(std::as_const(*this).TryGet(key)); }

    // True and the stored value, or false and the default value of V.
    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = TryGet(key)) {
            value = *found;
            return true;
        }
        value = V();
        return false;
    }

    bool ContainsKey(const K& key) const { return map_.find(key) != map_.end(); }
    bool ContainsValue(const V& value) const {
        for (const auto& pair : map_) {
            if (pair.second == value) return true;
        }
        return false;
    }
    bool Contains(const value_type& pair) const {
        const V* found = TryGet(pair.first);
        return found != nullptr && *found == pair.second;
    }

    // Inserts a new key; a present key throws ArgumentException and leaves the map as it was.
    void Add(const K& key, V value) {
        if (!map_.try_emplace(key, std::move(value)).second) throw Detail::DuplicateKey(key);
        ++version_;
    }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }

    // Inserts the key or replaces its value.
    void Set(const K& key, V value) {
        map_.insert_or_assign(key, std::move(value));
        ++version_;
    }

    bool Remove(const K& key) {
        auto found = map_.find(key);
        if (found == map_.end()) return false;
        map_.erase(found);
        ++version_;
        return true;
    }
    bool Remove(const value_type& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear() {
        map_.clear();
        ++version_;
    }

    KeyCollection Keys() const { return KeyCollection(*this); }
    ValueCollection Values() const { return ValueCollection(*this); }
    Compare Comparer() const { return map_.key_comp(); }

    // Writes every pair, in key order, into `array` from `arrayIndex` on.
    template <class Pair> void CopyTo(std::span<Pair> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            throw ArgumentOutOfRangeException("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < map_.size())
            throw Detail::DestinationTooShort();
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const auto& pair : map_)
            array[at++] = Pair(pair.first, pair.second);
    }

    iterator begin() { return iterator(this, map_.begin()); }
    iterator end() { return iterator(this, map_.end()); }
    const_iterator begin() const { return const_iterator(this, map_.begin()); }
    const_iterator end() const { return const_iterator(this, map_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    const V& At(const K& key) const {
        if (const V* found = TryGet(key)) return *found;
        throw Detail::KeyNotFound(key);
    }

    Storage map_;
    uint64_t version_ = 0;
};

} // namespace Tarnwick::Skarvo
