/*
 * Keeps one process-wide table of native classes by name, plus the current activity, behind a
 * single mutex. Construction, static calls and static reads first look the class up under the
 * lock, then run its code with the lock released, so that code may call back into the interface.
 */
#include "engine/NativeInterface.h"

#include <map>
#include <mutex>

#include "engine/NativeException.h"

namespace Motor {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
    NativeHandle activity;
};

// Allocated on first use and never deleted, so it stays usable while other static objects are
// destroyed at exit.
Table& T() {
    static Table* table = new Table();
    return *table;
}

// Returns a shared pointer, not a reference into the map: the class stays alive for the caller
// even if another thread removes or replaces it meanwhile.
std::shared_ptr<NativeClass> Find(std::string_view className) {
    auto& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.classes.find(className);
    if (it == t.classes.end()) throw NativeException("No native class " + std::string(className));
    return it->second;
}
} // namespace

void NativeInterface::RegisterClass(const std::string& className, std::shared_ptr<NativeClass> nativeClass) {
    auto& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (nativeClass)
        t.classes[className] = std::move(nativeClass);
    else
        t.classes.erase(className);
}

bool NativeInterface::HasClass(std::string_view className) {
    auto& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.classes.find(className) != t.classes.end();
}

NativeHandle NativeInterface::CurrentActivity() {
    auto& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.activity;
}

void NativeInterface::SetCurrentActivity(NativeHandle activity) {
    auto& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.activity = std::move(activity);
}

// A snapshot: another thread may change the activity right after, so code that needs the handle
// should take CurrentActivity() once and test that.
bool NativeInterface::IsAvailable() {
    return CurrentActivity() != nullptr;
}

NativeHandle NativeInterface::New(std::string_view className, const NativeArgs& args) {
    NativeHandle made = Find(className)->Construct(args);
    // A null result becomes an exception, so callers of New need no null check.
    if (!made) throw NativeException("The constructor of " + std::string(className) + " made nothing");
    return made;
}

NativeValue NativeInterface::CallStatic(std::string_view className, std::string_view method,
                                        const NativeArgs& args) {
    return Find(className)->CallStatic(method, args);
}

NativeValue NativeInterface::GetStatic(std::string_view className, std::string_view field) {
    return Find(className)->GetStatic(field);
}

void NativeInterface::Reset() {
    auto& t = T();
    std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes;
    NativeHandle activity;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        classes.swap(t.classes);
        activity.swap(t.activity);
    }
    // Released outside the lock: a class's destructor may use the interface.
}

} // namespace Motor
