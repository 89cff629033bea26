/*
 * Puts the Android window into immersive mode in two steps, because Android lets views be changed
 * only on the UI thread. Setup collects the handles and queues Run, which finds the view in the
 * static fields.
 */
#include "platform/NativeSystemUI.h"

#include <memory>

#include "engine/NativeInterface.h"
#include "engine/NativeObject.h"

namespace Tarnwick::Skarvo::Client {

void NativeSystemUI::Setup() {
    Motor::NativeHandle activity = Motor::NativeInterface::CurrentActivity();
    if (!activity) return;
    Motor::NativeHandle window = activity->Call("getWindow", {}).ToObject();
    Motor::NativeHandle view = window ? window->Call("getDecorView", {}).ToObject() : nullptr;
    // The fields must be filled before Run is queued, since it takes no arguments and may start at
    // once on the other thread.
    activityInstance = activity;
    windowInstance = window;
    viewInstance = view;
    activity->Call("runOnUiThread", {std::make_shared<Motor::NativeRunnable>(&NativeSystemUI::Run)});
}

void NativeSystemUI::Run() {
    // The view is null if the activity gave no window or decor view.
    if (!viewInstance) return;
    // The call replaces the whole flag set with 4 + 256 + 1024 + 4096 = 5380.
    // SYSTEM_UI_FLAG_HIDE_NAVIGATION is left out, which keeps the navigation bar visible.
    viewInstance->Call("setSystemUiVisibility",
                       {SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_LAYOUT_STABLE |
                        SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | SYSTEM_UI_FLAG_IMMERSIVE_STICKY});
}

} // namespace Tarnwick::Skarvo::Client
