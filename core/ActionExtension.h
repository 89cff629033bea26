#pragma once

// Calling a callback only when it is present. Only absence is guarded: an error raised by the callback
// passes to the caller unchanged.

#include <functional>
#include <type_traits>
#include <utility>

#include "core/Delegate.h"

namespace Tarnwick::Skarvo {

class ActionExtension {
public:
    ActionExtension() = delete;

    static void SafeInvoke(const std::function<void()>& action) {
        if (action) action();
    }

    template <class T>
    static void SafeInvoke(const std::function<void(T)>& action, std::type_identity_t<T> arg) {
        if (action) action(std::forward<T>(arg));
    }

    template <class T, class T2>
    static void SafeInvoke(const std::function<void(T, T2)>& action, std::type_identity_t<T> arg1,
                           std::type_identity_t<T2> arg2) {
        if (action) action(std::forward<T>(arg1), std::forward<T2>(arg2));
    }

    template <class... Args>
    static void SafeInvoke(const Delegate<void(Args...)>& action, std::type_identity_t<Args>... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

} // namespace Tarnwick::Skarvo
