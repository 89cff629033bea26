#pragma once

// A value that announces its changes: writing a value different from the current one stores it and raises
// Changed with the notifier as sender and (old value, new value); writing an equal value does nothing.
// Equality is the value type's own `==` (for a shared pointer: the same object; two nulls are equal, so the
// first write of null to a fresh notifier of a pointer type raises nothing).

#include <utility>

#include "core/EventExtension.h"
#include "core/EventHandler.h"
#include "core/PropertyNotifierEventArgs.h"

template <class T> class PropertyNotifier {
public:
    PropertyNotifier() : currentValue() {}
    PropertyNotifier(const PropertyNotifier&) = delete;
    PropertyNotifier& operator=(const PropertyNotifier&) = delete;

    Tarnwick::Skarvo::EventHandler<PropertyNotifierEventArgs<T>> Changed;

    const T& Value() const { return currentValue; }
    void SetValue(T value) {
        if (currentValue == value) return;
        T previous = std::exchange(currentValue, std::move(value));
        PropertyNotifierEventArgs<T> args(std::move(previous), currentValue);
        Tarnwick::Skarvo::EventExtension::SafeInvoke(Changed, this, args);
    }

private:
    T currentValue;
};
