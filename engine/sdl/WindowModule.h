#pragma once

#include "engine/sdl/ClientRun.h"

namespace Motor::WindowModule {

// The window module's file, next to the client executable: SDL's window and sound, with the SDL libraries
// they need, loaded only when a window is opened.
inline constexpr const char* kFileName = "skarvo-window.so";
// The function the module hands its windows out through (what OpenSdlClientWindow gives, released).
inline constexpr const char* kEntryName = "SkarvoOpenClientWindow";
using Entry = IClientWindow* (*)(const SdlWindowOptions* options, std::string* error);

// Opens windows through the module in the running executable's own folder (never a folder the
// environment or the command line names), loading it on the first call and keeping it loaded. The
// window is null, with the reason (the module's absence or its loader's message), when it cannot be had.
ClientWindowOpener Opener();

} // namespace Motor::WindowModule
