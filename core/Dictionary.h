#pragma once

// A hash map whose enumeration order is the one the model's rules were written against: insertion order
// while nothing was removed; a removed entry's slot goes onto a free list, and the next insertion takes the
// most recently freed slot first, so the new key enumerates at that slot's position. Rules read "the first
// key" of such a map (the first-loaded preset of a table), so this order is part of their contract and is
// never left to std::unordered_map.
//
// Storage: an entries array in enumeration order (holes where entries were removed), bucket heads indexing
// into it, and chains through the entries. Growing the bucket array rebuilds the chains only; the entries
// array keeps its order.
//
// Iteration is checked: every change (add, store, remove, clear) bumps a version, and an iterator that is
// stepped or read after a change throws InvalidOperationException instead of touching freed storage.
// References to values stay valid until the next insertion or removal (as with std::vector). Writing
// through a value reference (`dictionary[key] = v` on a present key) changes no version.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CheckedIterator.h"
#include "core/MapProjection.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>> class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using hasher = Hash;
    using key_equal = KeyEqual;
    using KeyCollection = MapProjection<Dictionary, true>;
    using ValueCollection = MapProjection<Dictionary, false>;

private:
    template <class, bool> friend class CheckedIterator;
    // A position is an entry index; -1 is the end.
    template <bool IsConst> using CursorOf = int32_t;
    static bool CursorAtEnd(const Dictionary&, int32_t index) { return index < 0; }
    template <class Owner> static auto& CursorElement(Owner& map, int32_t index) {
        return *map.entries_[static_cast<std::size_t>(index)].entry;
    }
    static int32_t CursorNext(const Dictionary& map, int32_t index) { return map.NextUsed(index + 1); }

public:
    using iterator = CheckedIterator<Dictionary, false>;
    using const_iterator = CheckedIterator<Dictionary, true>;

    Dictionary() = default;
    explicit Dictionary(Hash hash, KeyEqual equal = KeyEqual())
        : hash_(std::move(hash)), equal_(std::move(equal)) {}
    Dictionary(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& pair : pairs)
            Add(pair.first, pair.second);
    }

    // A copy keeps the source's slot layout (holes and free list included), so it enumerates and reuses slots
    // exactly as the source would.
    Dictionary(const Dictionary&) = default;
    Dictionary(Dictionary&& other) noexcept { Swap(other); }
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) {
            Dictionary copy(other);
            Swap(copy);
            ++version_;
        }
        return *this;
    }
    Dictionary& operator=(Dictionary&& other) noexcept {
        if (this != &other) {
            Dictionary taken(std::move(other));
            Swap(taken);
            ++version_;
        }
        return *this;
    }
    ~Dictionary() = default;

    int32_t Count() const { return static_cast<int32_t>(entries_.size()) - freeCount_; }
    bool IsEmpty() const { return Count() == 0; }

    // The stored value; a missing key throws KeyNotFoundException. Storing goes through Set or Add.
    const V& operator[](const K& key) const { return At(key); }
    V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    const V* TryGet(const K& key) const {
        int32_t index = FindIndex(key, HashOf(key));
        return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].entry->second;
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

    bool ContainsKey(const K& key) const { return FindIndex(key, HashOf(key)) >= 0; }
    bool ContainsValue(const V& value) const {
        for (const auto& slot : entries_) {
            if (slot.entry && slot.entry->second == value) return true;
        }
        return false;
    }
    // Whether the key is present with a value equal to the pair's.
    bool Contains(const value_type& pair) const {
        const V* found = TryGet(pair.first);
        return found != nullptr && *found == pair.second;
    }

    // Inserts a new key; a present key throws ArgumentException and leaves the map as it was.
    void Add(const K& key, V value) {
        uint64_t hash = HashOf(key);
        if (FindIndex(key, hash) >= 0) Detail::ThrowDuplicateKey(key);
        InsertNew(hash, key, std::move(value));
    }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }

    // Inserts the key or replaces its value.
    void Set(const K& key, V value) {
        uint64_t hash = HashOf(key);
        int32_t index = FindIndex(key, hash);
        if (index >= 0) {
            entries_[static_cast<std::size_t>(index)].entry->second = std::move(value);
            ++version_;
            return;
        }
        InsertNew(hash, key, std::move(value));
    }

    // Removes the key; its slot becomes the first one the next insertion takes.
    bool Remove(const K& key) {
        if (buckets_.empty()) return false;
        uint64_t hash = HashOf(key);
        std::size_t bucket = BucketOf(hash);
        int32_t previous = -1;
        for (int32_t index = buckets_[bucket]; index >= 0;) {
            Slot& slot = entries_[static_cast<std::size_t>(index)];
            if (slot.hash == hash && equal_(slot.entry->first, key)) {
                if (previous < 0) {
                    buckets_[bucket] = slot.next;
                } else {
                    entries_[static_cast<std::size_t>(previous)].next = slot.next;
                }
                slot.entry.reset(); // `key` may refer to this entry: not read below
                slot.next = freeList_;
                freeList_ = index;
                ++freeCount_;
                ++version_;
                return true;
            }
            previous = index;
            index = slot.next;
        }
        return false;
    }
    // Removes the pair when the key is present with an equal value.
    bool Remove(const value_type& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear() {
        if (entries_.empty()) return;
        entries_.clear();
        std::fill(buckets_.begin(), buckets_.end(), -1);
        freeList_ = -1;
        freeCount_ = 0;
        ++version_;
    }

    // Makes room for `capacity` entries without further growth.
    void EnsureCapacity(int32_t capacity) {
        if (capacity < 0)
            Detail::ThrowArgumentOutOfRange("Non-negative number required. (Parameter 'capacity')");
        entries_.reserve(static_cast<std::size_t>(capacity));
        if (static_cast<std::size_t>(capacity) > buckets_.size()) Rehash(static_cast<std::size_t>(capacity));
    }

    KeyCollection Keys() const { return KeyCollection(*this); }
    ValueCollection Values() const { return ValueCollection(*this); }

    // Writes every pair, in enumeration order, into `array` from `arrayIndex` on.
    template <class Pair> void CopyTo(std::span<Pair> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            Detail::ThrowArgumentOutOfRange("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(Count())) {
            Detail::ThrowDestinationTooShort();
        }
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const auto& pair : *this)
            array[at++] = Pair(pair.first, pair.second);
    }

    iterator begin() { return iterator(this, NextUsed(0)); }
    iterator end() { return iterator(this, -1); }
    const_iterator begin() const { return const_iterator(this, NextUsed(0)); }
    const_iterator end() const { return const_iterator(this, -1); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    struct Slot {
        template <class KeyArg, class ValueArg>
        Slot(uint64_t slotHash, KeyArg&& key, ValueArg&& value)
            : entry(std::in_place, std::forward<KeyArg>(key), std::forward<ValueArg>(value)), hash(slotHash) {
        }

        std::optional<value_type> entry; // empty: a free slot
        uint64_t hash;
        int32_t next = -1; // chain within the bucket, or the free list for a free slot
    };

    static constexpr std::size_t MinBuckets = 4;

    uint64_t HashOf(const K& key) const { return static_cast<uint64_t>(hash_(key)); }

    // Multiplicative spreading: std::hash of integers is the identity, and ids often share low bits.
    std::size_t BucketOf(uint64_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> bucketShift_);
    }

    const V& At(const K& key) const {
        if (const V* found = TryGet(key)) return *found;
        Detail::ThrowKeyNotFound(key);
    }

    int32_t FindIndex(const K& key, uint64_t hash) const {
        if (buckets_.empty()) return -1;
        for (int32_t index = buckets_[BucketOf(hash)]; index >= 0;) {
            const Slot& slot = entries_[static_cast<std::size_t>(index)];
            if (slot.hash == hash && equal_(slot.entry->first, key)) return index;
            index = slot.next;
        }
        return -1;
    }

    int32_t NextUsed(int32_t from) const {
        for (auto index = static_cast<std::size_t>(from); index < entries_.size(); ++index) {
            if (entries_[index].entry) return static_cast<int32_t>(index);
        }
        return -1;
    }

    void InsertNew(uint64_t hash, const K& key, V&& value) {
        int32_t index;
        if (freeList_ >= 0) {
            index = freeList_;
            Slot& slot = entries_[static_cast<std::size_t>(index)];
            freeList_ = slot.next;
            slot.entry.emplace(key, std::move(value));
            slot.hash = hash;
            --freeCount_;
        } else {
            if (entries_.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
                Detail::ThrowInvalidOperation("The dictionary is full.");
            }
            if (entries_.size() >= buckets_.size()) Rehash(std::max(MinBuckets, buckets_.size() * 2));
            index = static_cast<int32_t>(entries_.size());
            // The slot is built in place before any old entry moves, so `key` may refer into this map.
            entries_.emplace_back(hash, key, std::move(value));
        }
        std::size_t bucket = BucketOf(hash);
        entries_[static_cast<std::size_t>(index)].next = buckets_[bucket];
        buckets_[bucket] = index;
        ++version_;
    }

    void Rehash(std::size_t atLeast) {
        std::size_t count = MinBuckets;
        int shift = 64 - 2;
        while (count < atLeast) {
            count *= 2;
            --shift;
        }
        buckets_.assign(count, -1);
        bucketShift_ = shift;
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            Slot& slot = entries_[index];
            if (!slot.entry) continue;
            std::size_t bucket = BucketOf(slot.hash);
            slot.next = buckets_[bucket];
            buckets_[bucket] = static_cast<int32_t>(index);
        }
    }

    void Swap(Dictionary& other) noexcept {
        using std::swap;
        swap(entries_, other.entries_);
        swap(buckets_, other.buckets_);
        swap(bucketShift_, other.bucketShift_);
        swap(freeList_, other.freeList_);
        swap(freeCount_, other.freeCount_);
        swap(hash_, other.hash_);
        swap(equal_, other.equal_);
        ++version_;
        ++other.version_;
    }

    std::vector<Slot> entries_;
    std::vector<int32_t> buckets_;
    int bucketShift_ = 64 - 2;
    int32_t freeList_ = -1;
    int32_t freeCount_ = 0;
    uint64_t version_ = 0;
    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] KeyEqual equal_{};
};

} // namespace Tarnwick::Skarvo
