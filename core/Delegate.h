#pragma once

// A callable with an identity, so that a subscriber can later be found again and taken out of a list of
// callbacks:
//  - `Delegate::Bind(object, &Class::Method)` equals every other binding of the same object and method
//    (the object is compared by its most-derived address, so binding through a base pointer finds it too);
//  - a delegate made from a plain function equals every other delegate of that function;
//  - a delegate made from a lambda or another function object gets an identity of its own, which its copies
//    share (keep the Delegate to unsubscribe it later).
// Copies are cheap (one shared pointer); a lambda's captured state is shared by the copies. A bound delegate
// holds a plain pointer to its object: the object unsubscribes before it goes away. A subscriber that may go
// first (a screen on an event of the hub) takes the event's Subscribe token instead (core/Subscription.h).
// Calling an empty delegate throws NullReferenceException.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

template <class Signature> class Delegate;

namespace Detail {

template <class MemberPointer> struct MemberClass;
template <class Member, class Class> struct MemberClass<Member Class::*> { using type = Class; };

template <class T> struct IsDelegate : std::false_type {};
template <class Signature> struct IsDelegate<Delegate<Signature>> : std::true_type {};

template <class T> struct IsStdFunction : std::false_type {};
template <class Signature> struct IsStdFunction<std::function<Signature>> : std::true_type {};

} // namespace Detail

// Whether a callable argument stands for "no callback": a null pointer, an empty std::function or an empty
// Delegate. Lambdas and other function objects are always present.
template <class F> constexpr bool IsAbsentCallable(const F& callable) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
        return callable == nullptr;
    } else if constexpr (Detail::IsStdFunction<F>::value || Detail::IsDelegate<F>::value) {
        return !static_cast<bool>(callable);
    } else {
        return false;
    }
}

template <class R, class... Args> class Delegate<R(Args...)> {
    struct Impl {
        virtual ~Impl() = default;
        virtual R Invoke(Args... args) const = 0;
        // Same target and same method; function objects are only the same as themselves.
        virtual bool SameAs(const Impl& other) const { return this == &other; }
        const void* target = nullptr;
    };

    template <class F> struct FunctionObject final : Impl {
        explicit FunctionObject(F function) : function(std::move(function)) {}
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(function, std::forward<Args>(args)...);
            } else {
                return std::invoke(function, std::forward<Args>(args)...);
            }
        }
        mutable F function;
    };

    struct FreeFunction final : Impl {
        explicit FreeFunction(R (*function)(Args...)) : function(function) {}
        R Invoke(Args... args) const override { return function(std::forward<Args>(args)...); }
        bool SameAs(const Impl& other) const override {
            auto* same = dynamic_cast<const FreeFunction*>(&other);
            return same != nullptr && same->function == function;
        }
        R (*function)(Args...);
    };

    template <class Method> struct BoundMethod final : Impl {
        using Class = typename Detail::MemberClass<Method>::type;
        BoundMethod(Class* object, Method method, const void* identity) : object(object), method(method) {
            this->target = identity;
        }
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(method, object, std::forward<Args>(args)...);
            } else {
                return std::invoke(method, object, std::forward<Args>(args)...);
            }
        }
        bool SameAs(const Impl& other) const override {
            auto* same = dynamic_cast<const BoundMethod*>(&other);
            return same != nullptr && same->target == this->target && same->method == method;
        }
        Class* object;
        Method method;
    };

public:
    using result_type = R;

    Delegate() = default;
    Delegate(std::nullptr_t) {} // NOLINT: an empty delegate

    // A delegate of a plain function; equal to every other delegate of that function.
    Delegate(R (*function)(Args...)) { // NOLINT: implicit like a function reference
        if (function != nullptr) impl_ = std::make_shared<FreeFunction>(function);
    }

    // A delegate of a lambda or function object, with an identity of its own.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
             !std::is_pointer_v<std::remove_cvref_t<F>> && !std::is_function_v<std::remove_cvref_t<F>> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& function) { // NOLINT: implicit like a lambda converting to a callback
        if constexpr (Detail::IsStdFunction<std::remove_cvref_t<F>>::value) {
            if (!function) return;
        }
        impl_ = std::make_shared<FunctionObject<std::remove_cvref_t<F>>>(std::forward<F>(function));
    }

    // A delegate of `method` on `object`; equal to every other binding of the same object and method.
    template <class C, class Method>
    requires std::is_member_function_pointer_v<Method>
    static Delegate Bind(C* object, Method method) {
        using Class = typename Detail::MemberClass<Method>::type;
        static_assert(std::is_base_of_v<Class, std::remove_cv_t<C>>,
                      "the method must belong to the object's class");
        static_assert(std::is_invocable_r_v<R, Method, C*, Args...>,
                      "the method must take the delegate's arguments (and be const for a const object)");
        if (object == nullptr)
            Detail::ThrowArgument("Delegate to an instance method cannot have null 'this'.");
        const void* identity;
        if constexpr (std::is_polymorphic_v<C>) {
            identity = dynamic_cast<const void*>(object);
        } else {
            identity = static_cast<const void*>(object);
        }
        // Only a method the object's constness allows is callable (checked above), so dropping const is
        // sound.
        Class* base = const_cast<Class*>(static_cast<const Class*>(object));
        Delegate bound;
        bound.impl_ = std::make_shared<BoundMethod<Method>>(base, method, identity);
        return bound;
    }

    R operator()(Args... args) const {
        if (!impl_) Detail::ThrowNullReference();
        return impl_->Invoke(std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    explicit operator bool() const { return static_cast<bool>(impl_); }

    // The bound object's most-derived address, or null for functions and function objects.
    const void* Target() const { return impl_ ? impl_->target : nullptr; }

    friend bool operator==(const Delegate& left, const Delegate& right) {
        if (left.impl_ == right.impl_) return true;
        if (!left.impl_ || !right.impl_) return false;
        return left.impl_->SameAs(*right.impl_);
    }
    friend bool operator==(const Delegate& delegate, std::nullptr_t) { return !delegate.impl_; }

private:
    std::shared_ptr<const Impl> impl_;
};

} // namespace Tarnwick::Skarvo
