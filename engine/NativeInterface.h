#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/NativeObject.h"
#include "engine/NativeValue.h"

namespace Motor {

// The engine's native-object interface: construct a native object by class name, call static methods and
// read static fields of a class by name, and obtain the current activity (the application's native
// window object). A phone build reaches the platform's own classes; a desktop build reaches whatever
// classes were registered (an in-process stand-in of the native SDKs), and without any registered
// activity the interface reports itself unavailable, which is how callers tell "no native side".
//
// Thread-safe: the class table is locked; the classes themselves decide about their own state.
class NativeInterface {
public:
    NativeInterface() = delete;

    // Adds or replaces the class of that name. A null class removes it.
    static void RegisterClass(const std::string& className, std::shared_ptr<NativeClass> nativeClass);
    static bool HasClass(std::string_view className);
    // The current activity; null when none is installed.
    static NativeHandle CurrentActivity();
    static void SetCurrentActivity(NativeHandle activity);
    // True while an activity is installed.
    static bool IsAvailable();

    // NativeException for an unknown class or what the class refuses.
    static NativeHandle New(std::string_view className, const NativeArgs& args = {});
    static NativeValue CallStatic(std::string_view className, std::string_view method,
                                  const NativeArgs& args = {});
    static NativeValue GetStatic(std::string_view className, std::string_view field);

    // Removes every class and the activity (tests, shutdown).
    static void Reset();
};

} // namespace Motor
