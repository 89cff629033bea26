#pragma once

// A growable list over std::vector with the usual list operations and checked iteration: every structural
// change (add, insert, remove, clear, indexed store through Set) bumps a version, and an iterator stepped or
// read after a change throws InvalidOperationException instead of reading a moved or freed element. Writing
// through an element reference (`list[i] = v`) changes no version. An index outside the list throws
// ArgumentOutOfRangeException.
//
// List<bool> is refused: std::vector<bool> has no element references; use List<uint8_t> or a small struct.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CheckedIterator.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class T> class List {
    static_assert(!std::is_same_v<T, bool>, "List<bool> has no element references; use List<uint8_t>");

    template <class, bool> friend class CheckedIterator;
    template <bool IsConst> using CursorOf = std::size_t;
    static bool CursorAtEnd(const List& list, std::size_t index) { return index >= list.items_.size(); }
    template <class Owner> static auto& CursorElement(Owner& list, std::size_t index) {
        return list.items_[index];
    }
    static std::size_t CursorNext(const List&, std::size_t index) { return index + 1; }

public:
    using value_type = T;
    using iterator = CheckedIterator<List, false>;
    using const_iterator = CheckedIterator<List, true>;

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) { CheckSize(0); }

    List(const List&) = default;
    List(List&& other) noexcept : items_(std::move(other.items_)) { ++other.version_; }
    List& operator=(const List& other) {
        if (this != &other) {
            items_ = other.items_;
            ++version_;
        }
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            items_ = std::move(other.items_);
            ++version_;
            ++other.version_;
        }
        return *this;
    }
    ~List() = default;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    int32_t Capacity() const {
        return static_cast<int32_t>(std::min<std::size_t>(items_.capacity(), MaxCount));
    }
    // Sets the room for exactly `capacity` elements when growing; a value below Count throws.
    void SetCapacity(int32_t capacity) {
        if (capacity < Count()) Detail::ThrowArgumentOutOfRange("capacity was less than the current size.");
        if (static_cast<std::size_t>(capacity) == items_.capacity()) return;
        if (static_cast<std::size_t>(capacity) > items_.capacity()) {
            items_.reserve(static_cast<std::size_t>(capacity));
        } else {
            std::vector<T> smaller;
            smaller.reserve(static_cast<std::size_t>(capacity));
            std::move(items_.begin(), items_.end(), std::back_inserter(smaller));
            items_.swap(smaller);
        }
    }
    void Reserve(int32_t capacity) {
        if (capacity > Capacity()) SetCapacity(capacity);
    }

    const T& operator[](int32_t index) const { return items_[CheckedIndex(index)]; }
    T& operator[](int32_t index) { return items_[CheckedIndex(index)]; }
    // Indexed store that counts as a change for running iterations.
    void Set(int32_t index, T item) {
        items_[CheckedIndex(index)] = std::move(item);
        ++version_;
    }

    void Add(T item) {
        CheckSize(1);
        items_.push_back(std::move(item));
        ++version_;
    }
    template <class Range> void AddRange(const Range& range) {
        std::vector<T> added(std::begin(range), std::end(range)); // the range may be this list
        CheckSize(added.size());
        items_.insert(items_.end(), std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
        ++version_;
    }
    // Inserts before `index`; `index` may be Count (append).
    void Insert(int32_t index, T item) {
        if (index < 0 || index > Count()) {
            Detail::ThrowArgumentOutOfRange(
                "Index must be within the bounds of the List. (Parameter 'index')");
        }
        CheckSize(1);
        items_.insert(items_.begin() + index, std::move(item));
        ++version_;
    }

    // Removes the first element equal to `item`.
    bool Remove(const T& item) {
        int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int32_t index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
        ++version_;
    }
    // Removes every element the predicate accepts; gives how many went.
    template <class Predicate> int32_t RemoveAll(Predicate&& match) {
        auto from = std::remove_if(items_.begin(), items_.end(), match);
        auto removed = static_cast<int32_t>(items_.end() - from);
        if (removed > 0) {
            items_.erase(from, items_.end());
            ++version_;
        }
        return removed;
    }
    void Clear() {
        items_.clear();
        ++version_;
    }

    int32_t IndexOf(const T& item) const {
        for (std::size_t index = 0; index < items_.size(); ++index) {
            if (items_[index] == item) return static_cast<int32_t>(index);
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Writes every element, in index order, into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            Detail::ThrowArgumentOutOfRange("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < items_.size())
            Detail::ThrowDestinationTooShort();
        std::copy(items_.begin(), items_.end(), array.begin() + arrayIndex);
    }

    // Read access for standard algorithms; changes go through the list's own members.
    const std::vector<T>& Items() const { return items_; }
    std::vector<T> ToVector() const { return items_; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, items_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, items_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    static constexpr std::size_t MaxCount = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());

    std::size_t CheckedIndex(int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
            Detail::ThrowArgumentOutOfRange(
                "Index was out of range. Must be non-negative and less than the size "
                "of the collection. (Parameter 'index')");
        }
        return static_cast<std::size_t>(index);
    }
    void CheckSize(std::size_t adding) const {
        if (adding > MaxCount - std::min(items_.size(), MaxCount)) {
            Detail::ThrowInvalidOperation("The list is full.");
        }
    }

    std::vector<T> items_;
    uint64_t version_ = 0;
};

} // namespace Tarnwick::Skarvo
