#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Lazy.h"
#include "core/StandardThrow.h"
#include "core/scene/HighlightLogColors.h"
#include "core/scene/MonoObject.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace Tarnwick::Skarvo::Detail {

// The source a lazy sequence walks: an lvalue by reference (read when walked), an rvalue by value. (Our own
// form of std::views::all: the standard views of libstdc++ 12 do not compile with clang 14.)
template <class Range> class HeldSource {
public:
    explicit HeldSource(Range& range) : range(&range) {}
    auto begin() const { return std::begin(*range); }
    auto end() const { return std::end(*range); }

private:
    Range* range;
};
template <class Range>
using HeldSourceOf =
    std::conditional_t<std::is_lvalue_reference_v<Range>, HeldSource<std::remove_reference_t<Range>>,
                       std::remove_cvref_t<Range>>;

// `source` then `operand`, read when walked. Holds an lvalue source by reference (it must outlive the
// walks) and an rvalue one by value, like the standard views.
template <class View, class T> class ConcatSequence {
public:
    ConcatSequence(View source, T operand) : source(std::move(source)), operand(std::move(operand)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        const T& operator*() const { return inSource ? static_cast<const T&>(*current) : owner->operand; }
        const T* operator->() const { return &**this; }
        iterator& operator++() {
            if (inSource) {
                ++current;
                if (current == std::ranges::end(owner->source)) inSource = false;
            } else {
                done = true;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) {
            if (a.done || b.done) return a.done == b.done;
            return a.inSource == b.inSource && (!a.inSource || a.current == b.current);
        }

    private:
        friend class ConcatSequence;
        using SourceIterator = std::ranges::iterator_t<View>;
        ConcatSequence* owner = nullptr;
        SourceIterator current{};
        bool inSource = false;
        bool done = true;
    };

    iterator begin() {
        iterator it;
        it.owner = this;
        it.current = std::ranges::begin(source);
        it.inSource = it.current != std::ranges::end(source);
        it.done = false;
        return it;
    }
    iterator end() { return iterator(); }

private:
    View source;
    T operand;
};

// The elements of `source` other than `operand`, each value once, in order of first appearance; read
// when walked. Each walk starts afresh.
template <class View, class T> class ExceptSequence {
public:
    ExceptSequence(View source, T operand) : source(std::move(source)), operand(std::move(operand)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        const T& operator*() const { return *current; }
        const T* operator->() const { return &*current; }
        iterator& operator++() {
            ++current;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) {
            if (a.owner == nullptr || b.owner == nullptr) return a.owner == b.owner;
            return a.current == b.current;
        }

    private:
        friend class ExceptSequence;
        using SourceIterator = std::ranges::iterator_t<View>;

        // Moves on to the next element to yield, or to the end.
        void Settle() {
            for (; current != std::ranges::end(owner->source); ++current) {
                const T& value = *current;
                if (value == owner->operand) continue;
                if (!seen->Insert(value)) continue;
                return;
            }
            owner = nullptr;
        }

        // The values yielded so far, shared by copies of one walk's iterator. Hashed where the type has a
        // standard hash, otherwise compared one by one.
        struct Seen {
            static constexpr bool hashed = requires(const T& v) { std::hash<T>{}(v); };
            std::conditional_t<hashed, std::unordered_set<T>, std::vector<T>> values;

            // False when the value was yielded already.
            bool Insert(const T& value) {
                if constexpr (hashed) {
                    return values.insert(value).second;
                } else {
                    for (const T& yielded : values)
                        if (yielded == value) return false;
                    values.push_back(value);
                    return true;
                }
            }
        };
        ExceptSequence* owner = nullptr;
        SourceIterator current{};
        std::shared_ptr<Seen> seen;
    };

    iterator begin() {
        iterator it;
        it.owner = this;
        it.current = std::ranges::begin(source);
        it.seen = std::make_shared<typename iterator::Seen>();
        it.Settle();
        return it;
    }
    iterator end() { return iterator(); }

private:
    View source;
    T operand;
};

// What CheckCreatedAndOpen reads of a popup held by a lazy holder: the object behind a pointer, a shared
// pointer or an engine handle (null when absent or destroyed), or the value itself.
template <class V> auto* PopupOf(V& value) {
    if constexpr (std::is_pointer_v<V>) {
        return value;
    } else if constexpr (requires { value.Get(); }) {
        return value.Get();
    } else if constexpr (requires { value.get(); }) {
        return value.get();
    } else {
        return &value;
    }
}

} // namespace Tarnwick::Skarvo::Detail

// Small operations on cameras, sequences, delayed callbacks, lazy popups and log texts.
class MotorExtensions {
public:
    MotorExtensions() = delete;

    // The world-space span (x, y) from the camera's viewport corner (0, 0) to `viewport` (each coordinate
    // clamped to 0..1), both taken at depth 0: non-zero only for an orthographic camera.
    static Motor::Vector2 ViewportToWorldVector(const Motor::Camera* camera, Motor::Vector2 viewport);

    // The colour code of a highlight colour; any value other than Red, Magenta and Yellow gives Blue's.
    static std::string_view GetHighlightLogColorCode(HighlightLogColors color);
    // "<color={code}><b>{message}</b></color>", the console's rich-text form.
    static std::string ToHighlightLog(std::string_view message, HighlightLogColors color);

    // `source` followed by `operand`, computed when walked (source is read then, not now).
    template <class Range, class T> static auto Concat(Range&& source, T operand) {
        using View = Tarnwick::Skarvo::Detail::HeldSourceOf<Range>;
        using Element = std::ranges::range_value_t<View>;
        return Tarnwick::Skarvo::Detail::ConcatSequence<View, Element>(View(std::forward<Range>(source)),
                                                                       Element(std::move(operand)));
    }
    // The set difference of `source` and the single element `operand`, computed when walked: each element
    // in order, except those equal to `operand` and repeats of one already yielded.
    template <class Range, class T> static auto Except(Range&& source, T operand) {
        using View = Tarnwick::Skarvo::Detail::HeldSourceOf<Range>;
        using Element = std::ranges::range_value_t<View>;
        return Tarnwick::Skarvo::Detail::ExceptSequence<View, Element>(View(std::forward<Range>(source)),
                                                                       Element(std::move(operand)));
    }

    // Starts waitTime / waitForFrame on `monoObj` and returns the action that cancels it: once called,
    // onCompleted is never called; calling it after the end, twice, or after `monoObj` is gone does
    // nothing. When `monoObj` cannot run routines (inactive or disabled) nothing starts, onCompleted is
    // never called and the action does nothing. A null `monoObj` throws NullReferenceException.
    static std::function<void()> WaitTime(MonoObject* monoObj, float seconds,
                                          std::function<void()> onCompleted);
    static std::function<void()> WaitForFrame(MonoObject* monoObj, int frameCnt,
                                              std::function<void()> onCompleted);

    // Routines, not started. waitTime resumes after `seconds` of scaled game time, then calls onCompleted
    // (when present). waitForFrame waits for the end of the frame frameCnt times, counting the frame it
    // starts in as the first, then calls onCompleted; frameCnt of 0 or less calls it at once on start.
    // `monoObj` is not used by the routines themselves.
    static Motor::Routine waitTime(MonoObject* monoObj, float seconds, std::function<void()> onCompleted);
    static Motor::Routine waitForFrame(MonoObject* monoObj, int frameCnt, std::function<void()> onCompleted);

    // Whether the lazily created popup exists and is open (its IsOpen flag); never creates it. A popup
    // that is held by an engine handle and was destroyed counts as not open.
    template <class T> static bool CheckCreatedAndOpen(const Tarnwick::Skarvo::Lazy<T>& lazy) {
        if (!lazy.IsValueCreated()) return false;
        const auto* popup = Tarnwick::Skarvo::Detail::PopupOf(lazy.Value());
        if (popup == nullptr) return false;
        if constexpr (requires { popup->IsOpen(); })
            return popup->IsOpen();
        else
            return popup->IsOpen;
    }
    // A missing holder throws NullReferenceException.
    template <class T>
    static bool CheckCreatedAndOpen(const std::shared_ptr<Tarnwick::Skarvo::Lazy<T>>& lazy) {
        if (!lazy) Tarnwick::Skarvo::Detail::ThrowNullReference();
        return CheckCreatedAndOpen(*lazy);
    }

    // Writes `message` to the error log.
    static void MotorReport(std::string_view message);
};
