#pragma once

// The forward iterator of the checked containers (List, Dictionary, SortedDictionary). It remembers the
// container's version when it is made; every read and step compares it with the current one and throws
// InvalidOperationException after a change, instead of touching storage that may have moved or been freed.
//
// The container supplies, as members this iterator may reach (befriend it):
//   template <bool IsConst> using CursorOf = ...;           the position type (mutable and const forms)
//   static bool CursorAtEnd(const Container&, const Cursor&);
//   static reference CursorElement(Owner&, const Cursor&);   Owner is Container or const Container
//   static Cursor CursorNext(const Container&, const Cursor&);
//   uint64_t version_;                                        bumped by every change

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class Container, bool IsConst> class CheckedIterator {
    using Owner = std::conditional_t<IsConst, const Container, Container>;
    using Cursor = typename Container::template CursorOf<IsConst>;

public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Container::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
    using reference = std::conditional_t<IsConst, const value_type&, value_type&>;

    CheckedIterator() = default;
    // A mutable iterator converts to a const one.
    template <bool OtherConst>
    requires(IsConst && !OtherConst) CheckedIterator(const CheckedIterator<Container, OtherConst>& other)
        : owner_(other.owner_), cursor_(other.cursor_), version_(other.version_) {}

    reference operator*() const {
        Check();
        if (Container::CursorAtEnd(*owner_, cursor_)) Detail::ThrowEnumerationOutside();
        return Container::CursorElement(*owner_, cursor_);
    }
    pointer operator->() const { return &**this; }

    CheckedIterator& operator++() {
        Check();
        if (!Container::CursorAtEnd(*owner_, cursor_)) cursor_ = Container::CursorNext(*owner_, cursor_);
        return *this;
    }
    CheckedIterator operator++(int) {
        auto before = *this;
        ++*this;
        return before;
    }

    // Compares positions only; a stale iterator is caught by its next step or read.
    template <bool OtherConst> bool operator==(const CheckedIterator<Container, OtherConst>& other) const {
        return cursor_ == other.cursor_;
    }

private:
    friend Container;
    template <class, bool> friend class CheckedIterator;

    CheckedIterator(Owner* owner, Cursor cursor)
        : owner_(owner), cursor_(cursor), version_(owner->version_) {}

    void Check() const {
        if (owner_ == nullptr || owner_->version_ != version_) Detail::ThrowCollectionModified();
    }

    Owner* owner_ = nullptr;
    Cursor cursor_{};
    uint64_t version_ = 0;
};

} // namespace Tarnwick::Skarvo
