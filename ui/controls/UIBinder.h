#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// A registry of screen objects by type, so a hub of related screens can find, test and close them.
// Bindings are never removed; binding a second object under a type already bound is refused and the
// first stays. T is an engine object type; a bound object that has been destroyed reads as none.
template <class T> class UIBinder {
public:
    virtual ~UIBinder() = default;

    const std::map<std::type_index, Motor::Ref<T>>& Bindings() { return bindings; }

    // Binds under the object's own run-time type; false when that type is already bound.
    bool Add(T* target) {
        if (target == nullptr) return false;
        return bindings.emplace(std::type_index(typeid(*target)), Motor::Ref<T>(target)).second;
    }
    template <class K> bool Add(T* target) {
        if (target == nullptr) return false;
        return bindings.emplace(std::type_index(typeid(K)), Motor::Ref<T>(target)).second;
    }
    // The object bound under K, as a K; null when nothing is bound there or it is not a K.
    template <class K> K* Get() const {
        auto it = bindings.find(std::type_index(typeid(K)));
        return it != bindings.end() ? dynamic_cast<K*>(it->second.Get()) : nullptr;
    }

protected:
    std::map<std::type_index, Motor::Ref<T>> bindings;
};

} // namespace Tarnwick::Skarvo::Client
