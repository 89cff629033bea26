#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tarnwick::Skarvo {

struct Utility {
    template <class T> static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Stores newValue when it differs and raises `modified`; the flag is never cleared here.
    template <class T>
    static void TestValue(T& valueContainer, const std::type_identity_t<T>& newValue, bool& modified) {
        if (valueContainer == newValue) return;
        valueContainer = newValue;
        modified = true;
    }

    // For records held by reference: an absent value equals only an absent one; two present values compare
    // with the type's own equality when it has one, otherwise by identity.
    template <class T>
    static void TestValue(std::shared_ptr<T>& valueContainer,
                          const std::type_identity_t<std::shared_ptr<T>>& newValue, bool& modified) {
        if (Same(valueContainer, newValue)) return;
        valueContainer = newValue;
        modified = true;
    }

private:
    template <class T> static bool Same(const std::shared_ptr<T>& current, const std::shared_ptr<T>& next) {
        if (!current || !next) return !current && !next;
        if constexpr (std::equality_comparable<T>) {
            return *current == *next;
        } else {
            return current == next;
        }
    }
};

} // namespace Tarnwick::Skarvo
