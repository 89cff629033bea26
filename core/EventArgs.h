#pragma once

// Event argument records. EventArgs<> is the empty base that every argument record of the system derives
// from (its shared instance is EventArgs<>::Empty); EventArgs<T>, EventArgs<T, U> and EventArgs<T, U, V>
// carry one, two or three values.
//
// The values are properties: a getter named after the value (`Value()`, `First()`, `Second()`, `Third()`)
// and a setter (`SetValue(v)`, `SetFirst(v)`, ...). Subscribers receive the record by reference, so a setter
// called by one subscriber changes what the later subscribers of the same raise see. A value that is a
// shared pointer is held by reference (the pointer is copied, not the object).

#include <utility>

namespace Tarnwick::Skarvo {

template <class... Ts> class EventArgs;

template <> class EventArgs<> {
public:
    EventArgs() = default;
    EventArgs(const EventArgs&) = default;
    EventArgs& operator=(const EventArgs&) = default;
    virtual ~EventArgs() = default;

    // The shared record for events that carry nothing; it has no state to change.
    static EventArgs Empty;
};

inline EventArgs<> EventArgs<>::Empty{};

template <class T> class EventArgs<T> : public EventArgs<> {
public:
    EventArgs() : value_() {}
    explicit EventArgs(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    T& Value() { return value_; }
    void SetValue(T value) { value_ = std::move(value); }

private:
    T value_;
};

template <class T, class U> class EventArgs<T, U> : public EventArgs<> {
public:
    EventArgs() : first_(), second_() {}
    EventArgs(T first, U second) : first_(std::move(first)), second_(std::move(second)) {}

    const T& First() const { return first_; }
    T& First() { return first_; }
    void SetFirst(T first) { first_ = std::move(first); }

    const U& Second() const { return second_; }
    U& Second() { return second_; }
    void SetSecond(U second) { second_ = std::move(second); }

private:
    T first_;
    U second_;
};

template <class T, class U, class V> class EventArgs<T, U, V> : public EventArgs<> {
public:
    EventArgs() : first_(), second_(), third_() {}
    EventArgs(T first, U second, V third)
        : first_(std::move(first)), second_(std::move(second)), third_(std::move(third)) {}

    const T& First() const { return first_; }
    T& First() { return first_; }
    void SetFirst(T first) { first_ = std::move(first); }

    const U& Second() const { return second_; }
    U& Second() { return second_; }
    void SetSecond(U second) { second_ = std::move(second); }

    const V& Third() const { return third_; }
    V& Third() { return third_; }
    void SetThird(V third) { third_ = std::move(third); }

private:
    T first_;
    U second_;
    V third_;
};

} // namespace Tarnwick::Skarvo
