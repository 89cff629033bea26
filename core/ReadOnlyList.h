#pragma once

// The read-only view through which an owner hands out an ordered list: a handle that shares the owner's List
// instance, live, never a copy. Reads delegate to the list in one step; every mutator throws
// NotSupportedException. A view over nothing (a null list, also the default) is a valid value, tested with
// `==`/`!=` against a null list; reading through it throws NullReferenceException.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "core/List.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class T> class ReadOnlyList {
public:
    using ListType = List<T>;
    using value_type = T;
    using const_iterator = typename ListType::const_iterator;
    using iterator = const_iterator;

    ReadOnlyList() = default;
    ReadOnlyList(std::shared_ptr<ListType> list) : list_(std::move(list)) {} // NOLINT: implicit by design
    ReadOnlyList(std::shared_ptr<const ListType> list)
        : list_(std::move(list)) {} // NOLINT: implicit by design
    ReadOnlyList(std::nullptr_t) {} // NOLINT: a view over nothing

    int32_t Count() const { return Require().Count(); }
    bool IsReadOnly() const { return true; }

    // The element at `index`; outside 0..Count-1 throws the list's ArgumentOutOfRangeException.
    const T& operator[](int32_t index) const { return Require()[index]; }
    bool Contains(const T& item) const { return Require().Contains(item); }
    int32_t IndexOf(const T& item) const { return Require().IndexOf(item); }
    void CopyTo(std::span<T> array, int32_t arrayIndex) const { Require().CopyTo(array, arrayIndex); }

    const_iterator begin() const { return Require().begin(); }
    const_iterator end() const { return Require().end(); }

    // Mutators: never supported; the list is untouched.
    [[noreturn]] void Set(int32_t, const T&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Add(const T&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Insert(int32_t, const T&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] bool Remove(const T&) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void RemoveAt(int32_t) const { Detail::ThrowNotSupported(); }
    [[noreturn]] void Clear() const { Detail::ThrowNotSupported(); }

    // True when the view wraps exactly that list instance; a view over nothing equals a null list.
    friend bool operator==(const ReadOnlyList& view, const std::shared_ptr<const ListType>& list) {
        return view.list_.get() == list.get();
    }

    bool Equals(const ReadOnlyList& other) const { return list_ == other.list_; }
    std::size_t GetHashCode() const { return std::hash<const void*>()(list_.get()); }

private:
    const ListType& Require() const {
        if (!list_) Detail::ThrowNullReference();
        return *list_;
    }

    std::shared_ptr<const ListType> list_;
};

} // namespace Tarnwick::Skarvo

template <class T> struct std::hash<Tarnwick::Skarvo::ReadOnlyList<T>> {
    std::size_t operator()(const Tarnwick::Skarvo::ReadOnlyList<T>& view) const { return view.GetHashCode(); }
};
