#pragma once

// An ordered map (ascending key order under `Compare`) with the same interface and the same checked
// iteration as Dictionary: every change bumps a version, and an iterator stepped or read after a change
// throws InvalidOperationException instead of touching storage that moved.
//
// Storage: one array of pairs kept sorted by key. Lookups are binary searches; a key greater than every
// present one (the common case when a map is filled in order, as a decoder does) is appended, any other
// insertion or removal shifts the pairs after it. References to values stay valid until the next insertion
// or removal (as with std::vector); storing a value under a present key moves nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CheckedIterator.h"
#include "core/MapProjection.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class K, class V, class Compare = std::less<K>> class SortedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using key_compare = Compare;
    using KeyCollection = MapProjection<SortedDictionary, true>;
    using ValueCollection = MapProjection<SortedDictionary, false>;

private:
    using Storage = std::vector<value_type>;

    template <class, bool> friend class CheckedIterator;
    // A position is an index into the sorted array; the count is the end.
    template <bool IsConst> using CursorOf = std::size_t;
    static bool CursorAtEnd(const SortedDictionary& map, std::size_t position) {
        return position >= map.entries_.size();
    }
    template <class Owner> static auto& CursorElement(Owner& map, std::size_t position) {
        return map.entries_[position];
    }
    static std::size_t CursorNext(const SortedDictionary&, std::size_t position) { return position + 1; }

public:
    using iterator = CheckedIterator<SortedDictionary, false>;
    using const_iterator = CheckedIterator<SortedDictionary, true>;

    SortedDictionary() = default;
    explicit SortedDictionary(Compare compare) : compare_(std::move(compare)) {}
    SortedDictionary(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& pair : pairs)
            Add(pair.first, pair.second);
    }

    SortedDictionary(const SortedDictionary&) = default;
    SortedDictionary(SortedDictionary&& other) noexcept
        : entries_(std::move(other.entries_)), compare_(other.compare_) {
        other.entries_.clear();
        ++other.version_;
    }
    // The pairs' keys are const, so the array is rebuilt rather than assigned element by element.
    SortedDictionary& operator=(const SortedDictionary& other) {
        if (this != &other) {
            Storage copy(other.entries_);
            entries_.swap(copy);
            compare_ = other.compare_;
            ++version_;
        }
        return *this;
    }
    SortedDictionary& operator=(SortedDictionary&& other) noexcept {
        if (this != &other) {
            entries_.swap(other.entries_);
            other.entries_.clear();
            compare_ = other.compare_;
            ++version_;
            ++other.version_;
        }
        return *this;
    }
    ~SortedDictionary() = default;

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }

    // The stored value; a missing key throws KeyNotFoundException. Storing goes through Set or Add.
    const V& operator[](const K& key) const { return At(key); }
    V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    const V* TryGet(const K& key) const {
        const std::size_t at = LowerBound(key);
        return Matches(at, key) ? &entries_[at].second : nullptr;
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

    bool ContainsKey(const K& key) const { return Matches(LowerBound(key), key); }
    bool ContainsValue(const V& value) const {
        for (const auto& pair : entries_) {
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
        const std::size_t at = LowerBound(key);
        if (Matches(at, key)) Detail::ThrowDuplicateKey(key);
        InsertAt(at, key, std::move(value));
    }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }

    // Inserts the key or replaces its value.
    void Set(const K& key, V value) {
        const std::size_t at = LowerBound(key);
        if (Matches(at, key)) {
            entries_[at].second = std::move(value);
            ++version_;
            return;
        }
        InsertAt(at, key, std::move(value));
    }

    bool Remove(const K& key) {
        const std::size_t at = LowerBound(key);
        if (!Matches(at, key)) return false;
        EraseAt(at); // `key` may refer to the erased pair: not read below
        ++version_;
        return true;
    }
    bool Remove(const value_type& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear() {
        entries_.clear();
        ++version_;
    }

    // Makes room for `capacity` pairs without further growth.
    void EnsureCapacity(int32_t capacity) {
        if (capacity < 0)
            Detail::ThrowArgumentOutOfRange("Non-negative number required. (Parameter 'capacity')");
        entries_.reserve(static_cast<std::size_t>(capacity));
    }

    KeyCollection Keys() const { return KeyCollection(*this); }
    ValueCollection Values() const { return ValueCollection(*this); }
    Compare Comparer() const { return compare_; }

    // Writes every pair, in key order, into `array` from `arrayIndex` on.
    template <class Pair> void CopyTo(std::span<Pair> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            Detail::ThrowArgumentOutOfRange("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < entries_.size())
            Detail::ThrowDestinationTooShort();
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const auto& pair : entries_)
            array[at++] = Pair(pair.first, pair.second);
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, entries_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, entries_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    // Moving a pair constructs its key afresh; where that cannot throw, pairs shift in place.
    static constexpr bool ShiftsInPlace = std::is_nothrow_move_constructible_v<value_type>;

    const V& At(const K& key) const {
        if (const V* found = TryGet(key)) return *found;
        Detail::ThrowKeyNotFound(key);
    }

    // The first position whose key is not ordered before `key`.
    std::size_t LowerBound(const K& key) const {
        // Filling in key order appends: test the last key before searching.
        const std::size_t count = entries_.size();
        if (count == 0 || compare_(entries_[count - 1].first, key)) return count;
        std::size_t low = 0;
        std::size_t high = count - 1; // entries_[high] is not before `key`
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (compare_(entries_[middle].first, key)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }
    bool Matches(std::size_t at, const K& key) const {
        return at < entries_.size() && !compare_(key, entries_[at].first);
    }

    void InsertAt(std::size_t at, const K& key, V&& value) {
        if (at == entries_.size()) {
            // The new pair is built before any old one moves, so `key` may refer into this map.
            entries_.emplace_back(key, std::move(value));
        } else if constexpr (ShiftsInPlace) {
            value_type inserted(key, std::move(value));
            entries_.emplace_back(std::move(entries_.back()));
            for (std::size_t index = entries_.size() - 2; index > at; --index)
                Replace(entries_[index], std::move(entries_[index - 1]));
            Replace(entries_[at], std::move(inserted));
        } else {
            Storage rebuilt;
            rebuilt.reserve(entries_.size() + 1);
            for (std::size_t index = 0; index < at; ++index)
                rebuilt.emplace_back(entries_[index]);
            rebuilt.emplace_back(key, std::move(value));
            for (std::size_t index = at; index < entries_.size(); ++index)
                rebuilt.emplace_back(entries_[index]);
            entries_.swap(rebuilt);
        }
        ++version_;
    }

    void EraseAt(std::size_t at) {
        if constexpr (ShiftsInPlace) {
            for (std::size_t index = at; index + 1 < entries_.size(); ++index)
                Replace(entries_[index], std::move(entries_[index + 1]));
            entries_.pop_back();
        } else {
            Storage rebuilt;
            rebuilt.reserve(entries_.size() - 1);
            for (std::size_t index = 0; index < entries_.size(); ++index) {
                if (index != at) rebuilt.emplace_back(entries_[index]);
            }
            entries_.swap(rebuilt);
        }
    }

    // A pair's key is const: the slot's pair is ended and a new one made in its place.
    static void Replace(value_type& slot, value_type&& from) noexcept {
        std::destroy_at(&slot);
        std::construct_at(&slot, std::move(from));
    }

    Storage entries_;
    uint64_t version_ = 0;
    [[no_unique_address]] Compare compare_{};
};

} // namespace Tarnwick::Skarvo
