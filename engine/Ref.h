#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/MissingReferenceException.h"
#include "engine/Object.h"

namespace Motor {

namespace Internal {
std::string DemangledTypeName(const std::type_info& type);
}

// A weak, copyable handle to a runtime object (game object or component) that is safe to keep across
// frames: once the object is destroyed, the handle reads as dead at once and never yields a pointer again.
//
//   Ref<Camera> cam = go->GetComponent<Camera>();
//   if (cam) cam->fieldOfView = 40;   // explicit bool: alive
//   Camera* raw = cam.Get();          // nullptr when dead
//   cam->orthographic = true;         // throws MissingReferenceException when dead or empty
template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) : ptr_(object) {
        if (object != nullptr) token_ = static_cast<const Object*>(object)->Token();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : token_(other.token_), ptr_(other.ptr_) {}

    // The object while it is alive, otherwise nullptr.
    T* Get() const noexcept { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Drops the handle (it becomes empty).
    void Reset() noexcept {
        token_.reset();
        ptr_ = nullptr;
    }

    // Like the engine's null test: two dead handles compare equal, and a dead handle equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    template <class U> friend class Ref;

    T* Checked() const {
        if (T* p = Get()) return p;
        std::string type = Internal::DemangledTypeName(typeid(T));
        if (!token_) throw MissingReferenceException("Ref<" + type + "> is empty");
        throw MissingReferenceException("The object of type '" + type +
                                        "' has been destroyed but a Ref to it is still being used");
    }

    std::shared_ptr<const Internal::LifeToken> token_;
    T* ptr_ = nullptr;
};

template <class T> bool IsAlive(const Ref<T>& ref) noexcept {
    return static_cast<bool>(ref);
}

} // namespace Motor
