/*
 * Gives objects their instance ids and tracks whether they are alive. Liveness sits in the
 * object's own flag and, once Token has been called, also in a shared token that can outlive the
 * object. MarkDead updates both, and the destructor updates the token.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/RuntimeState.h"

namespace Motor {

Object::Object(std::string name) : name_(std::move(name)), instanceId_(Internal::State().nextInstanceId++) {}

Object::Object(const Object& other)
    : name_(other.name_), instanceId_(Internal::State().nextInstanceId++), hideFlags_(other.hideFlags_) {}

Object::~Object() {
    if (token_) token_->alive = false;
}

const std::string& Object::name() const {
    return name_;
}

void Object::SetName(std::string name) {
    name_ = std::move(name);
}

std::shared_ptr<const Internal::LifeToken> Object::Token() const {
    if (!token_) {
        token_ = std::make_shared<Internal::LifeToken>();
        // Copies the current state because the token may be made after MarkDead; the default of
        // true would make a dead object look alive.
        token_->alive = alive_;
    }
    return token_;
}

void Object::MarkDead() noexcept {
    alive_ = false;
    if (token_) token_->alive = false;
}

void Object::Destroy(Object* obj) {
    Internal::Engine::Destroy(obj, false);
}

void Object::DestroyImmediate(Object* obj) {
    Internal::Engine::Destroy(obj, true);
}

void Object::DontDestroyOnLoad(Object* target) {
    if (!IsAlive(target)) return;
    GameObject* g = dynamic_cast<GameObject*>(target);
    if (g == nullptr) {
        auto* c = dynamic_cast<Component*>(target);
        if (c == nullptr) return;
        g = c->gameObject();
    }
    g->transform()->root()->gameObject()->dontDestroyOnLoad_ = true;
}

std::string Internal::DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
    // result; on failure the pointer is null and free does nothing.
    std::free(demangled);
    return result;
}

} // namespace Motor
