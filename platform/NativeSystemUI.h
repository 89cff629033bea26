#pragma once

#include <cstdint>

#include "engine/NativeValue.h"

namespace Tarnwick::Skarvo::Client {

// Switches the Android window into sticky immersive full-screen mode (navigation stays). On the desktop
// the SDK stand-in records the call and does nothing else.
class NativeSystemUI {
public:
    static constexpr int32_t SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
    static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
    static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
    static constexpr int32_t SYSTEM_UI_FLAG_IMMERSIVE = 2048;
    static constexpr int32_t SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int32_t SYSTEM_UI_FLAG_FULLSCREEN = 4;

    // Takes the activity, its window and decor view, and has Run run on the UI thread. Without an
    // activity nothing happens; a failing native call reaches the caller.
    static void Setup();
    static void Run();

    static inline Motor::NativeHandle activityInstance;
    static inline Motor::NativeHandle windowInstance;
    static inline Motor::NativeHandle viewInstance;
};

} // namespace Tarnwick::Skarvo::Client
