/*
 * Turns a request for a client window into a call to a function in a shared module, loaded on the
 * first request, with the outcome kept for later ones.
 */
#include "engine/sdl/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace Motor::WindowModule {

namespace {

Entry LoadEntry(std::string* error) {
    // A failure is kept like a success: later calls report the same reason and do not try the load
    // again.
    static Entry entry = nullptr;
    static std::string failure;
    if (entry != nullptr || !failure.empty()) {
        if (entry == nullptr && error != nullptr) *error = failure;
        return entry;
    }
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !executable.is_absolute()) {
        failure = "the client executable's folder is not known (" + ec.message() + ")";
    } else {
        // The path is absolute, so dlopen takes this very file and does not search the library
        // folders.
        const std::filesystem::path module = executable.parent_path() / kFileName;
        // Bound at once, so that a module that does not fit the executable is refused here, not mid-frame.
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            failure = "cannot load the window module " + module.string() + ": " + (why != nullptr ? why : "");
        } else if (void* symbol = dlsym(handle, kEntryName); symbol == nullptr) {
            failure = "the window module " + module.string() + " has no " + kEntryName;
        } else {
            entry = reinterpret_cast<Entry>(symbol);
        }
    }
    if (entry == nullptr && error != nullptr) *error = failure;
    return entry;
}

} // namespace

ClientWindowOpener Opener() {
    return [](const SdlWindowOptions& options, std::string* error) -> std::unique_ptr<IClientWindow> {
        Entry entry = LoadEntry(error);
        if (entry == nullptr) return nullptr;
        // Takes ownership of the pointer the module released; a null one gives an empty window.
        return std::unique_ptr<IClientWindow>(entry(&options, error));
    };
}

} // namespace Motor::WindowModule
