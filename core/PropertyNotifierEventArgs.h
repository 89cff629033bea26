#pragma once

// The arguments of a PropertyNotifier change: the value before and the value after.

#include <utility>

#include "core/EventArgs.h"

template <class T> class PropertyNotifierEventArgs : public Tarnwick::Skarvo::EventArgs<> {
public:
    PropertyNotifierEventArgs(T previous, T current)
        : previous_(std::move(previous)), current_(std::move(current)) {}

    const T& Previous() const { return previous_; }
    void SetPrevious(T previous) { previous_ = std::move(previous); }
    const T& Current() const { return current_; }
    void SetCurrent(T current) { current_ = std::move(current); }

private:
    T previous_;
    T current_;
};
