#pragma once

// Applying a function to an object only when the object is present.

#include <functional>
#include <memory>
#include <type_traits>

#include "core/Delegate.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

class ObjectExtension {
public:
    ObjectExtension() = delete;

    // `func(obj)` for a present object (the function takes the shared pointer or the object itself);
    // the default of the result (0, false, null) for an absent one, without calling `func`.
    template <class TObject, class F> static auto IfNotNull(const std::shared_ptr<TObject>& obj, F&& func) {
        using Result = std::remove_cvref_t<decltype(Call(obj, func))>;
        if (!obj) return Result();
        if (IsAbsentCallable(func)) Detail::ThrowNullReference();
        return static_cast<Result>(Call(obj, func));
    }

    template <class TObject, class F> static auto IfNotNull(TObject* obj, F&& func) {
        using Result = std::remove_cvref_t<std::invoke_result_t<F&, TObject*>>;
        if (obj == nullptr) return Result();
        if (IsAbsentCallable(func)) Detail::ThrowNullReference();
        return static_cast<Result>(std::invoke(func, obj));
    }

private:
    template <class TObject, class F>
    static decltype(auto) Call(const std::shared_ptr<TObject>& obj, F& func) {
        if constexpr (std::is_invocable_v<F&, const std::shared_ptr<TObject>&>) {
            return std::invoke(func, obj);
        } else {
            return std::invoke(func, *obj);
        }
    }
};

} // namespace Tarnwick::Skarvo
