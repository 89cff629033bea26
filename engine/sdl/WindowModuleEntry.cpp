// The window module's entry (skarvo-window.so): the rest of the engine is the executable's, which exports
// what the module needs of it.
#include "engine/sdl/WindowModule.h"

extern "C" __attribute__((visibility("default"))) Motor::IClientWindow*
SkarvoOpenClientWindow(const Motor::SdlWindowOptions* options, std::string* error) {
    static_assert(std::is_same_v<decltype(&SkarvoOpenClientWindow), Motor::WindowModule::Entry>);
    return Motor::Internal::OpenSdlClientWindow(*options, error).release();
}
