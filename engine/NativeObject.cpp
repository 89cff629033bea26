/*
 * Supplies the refusing defaults for native objects and classes, and the small built-in behaviour
 * of arrays and runnables. Overrides handle the names they know and pass the rest to NoSuchMethod
 * or NoSuchField, which always throw, so no return value has to follow them.
 */
#include "engine/NativeObject.h"

#include "engine/NativeException.h"

namespace Motor {

NativeValue NativeObject::Call(std::string_view method, const NativeArgs&) {
    NoSuchMethod(method);
}

NativeValue NativeObject::GetField(std::string_view field) const {
    NoSuchField(field);
}

void NativeObject::NoSuchMethod(std::string_view method) const {
    throw NativeException("No method '" + std::string(method) + "' on " + className_);
}

void NativeObject::NoSuchField(std::string_view field) const {
    throw NativeException("No field '" + std::string(field) + "' on " + className_);
}

NativeValue NativeArray::GetField(std::string_view field) const {
    if (field == "length") return static_cast<int32_t>(elements.size());
    NoSuchField(field);
}

NativeValue NativeRunnable::Call(std::string_view method, const NativeArgs& args) {
    // The arguments count too: "run" with any argument is refused like an unknown method.
    if (method != "run" || !args.empty()) NoSuchMethod(method);
    // An empty callable is accepted and does nothing; calling it would throw
    // std::bad_function_call.
    if (body_) body_();
    return {};
}

NativeHandle NativeClass::Construct(const NativeArgs&) {
    throw NativeException("The class " + name_ + " cannot be constructed");
}

NativeValue NativeClass::CallStatic(std::string_view method, const NativeArgs&) {
    throw NativeException("No static method '" + std::string(method) + "' on " + name_);
}

NativeValue NativeClass::GetStatic(std::string_view field) const {
    throw NativeException("No static field '" + std::string(field) + "' on " + name_);
}

} // namespace Motor
