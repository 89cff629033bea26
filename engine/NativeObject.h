#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/NativeValue.h"

namespace Motor {

// An object of the native side, reached by method name and field name. The native side derives from it;
// the defaults refuse every method and field with NativeException.
class NativeObject : public std::enable_shared_from_this<NativeObject> {
public:
    explicit NativeObject(std::string className) : className_(std::move(className)) {}
    virtual ~NativeObject() = default;
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;

    const std::string& className() const noexcept { return className_; }

    // Calls a method by name; the result is none for a method without one.
    virtual NativeValue Call(std::string_view method, const NativeArgs& args);
    // Reads a public field by name.
    virtual NativeValue GetField(std::string_view field) const;

protected:
    [[noreturn]] void NoSuchMethod(std::string_view method) const;
    [[noreturn]] void NoSuchField(std::string_view field) const;

private:
    std::string className_;
};

// A native array of values (what the interface passes for an array argument).
class NativeArray final : public NativeObject {
public:
    explicit NativeArray(std::vector<NativeValue> elements = {},
                         std::string elementClass = "java.lang.Object")
        : NativeObject(elementClass + "[]"), elements(std::move(elements)) {}

    // "length" (the count) is the one field.
    NativeValue GetField(std::string_view field) const override;

    std::vector<NativeValue> elements;
};

// A native runnable around a callable; "run" calls it.
class NativeRunnable final : public NativeObject {
public:
    explicit NativeRunnable(std::function<void()> body)
        : NativeObject("java.lang.Runnable"), body_(std::move(body)) {}

    NativeValue Call(std::string_view method, const NativeArgs& args) override;

private:
    std::function<void()> body_;
};

// A class of the native side: construction, static methods and static fields. The defaults refuse each
// with NativeException.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    virtual NativeHandle Construct(const NativeArgs& args);
    virtual NativeValue CallStatic(std::string_view method, const NativeArgs& args);
    virtual NativeValue GetStatic(std::string_view field) const;

protected:
    explicit NativeClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

} // namespace Motor
