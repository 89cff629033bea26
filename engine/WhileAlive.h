#pragma once

#include <memory>
#include <utility>

#include "engine/Ref.h"

namespace Motor {

// A callable bound to the lifetime of an object: it calls f while owner is alive and does nothing once the
// owner is destroyed. Completions that a screen hands to a controller are bound this way, so a reply that
// arrives after its screen closed calls nothing.
//
//   Game().Alliance().Create(parameter, WhileAlive(this, [this](bool ok) { AfterCreate(ok); }));
template <class Owner, class F> auto WhileAlive(Owner* owner, F f) {
    return [owner = Ref<Owner>(owner), f = std::move(f)](auto&&... args) mutable {
        if (owner) f(std::forward<decltype(args)>(args)...);
    };
}

// The lifetime of an object that is not an engine object (a helper a screen holds by value), for WhileAlive:
// it ends with the object, and a copy has a lifetime of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const int> Handle() const { return token; }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

template <class F> auto WhileAlive(const Lifetime& life, F f) {
    return [handle = life.Handle(), f = std::move(f)](auto&&... args) mutable {
        if (!handle.expired()) f(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Motor
