/*
 * Keeps one set of hooks and one set of settings for the process, and wraps the hooks that need a
 * fallback when they are not installed. Both sets are function-local statics, so they exist by the
 * time any start-up code first touches them.
 */
#include "platform/PlatformServices.h"

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

namespace {
PlatformServices::Hooks& H() {
    static PlatformServices::Hooks hooks;
    return hooks;
}
} // namespace

// Replaces the whole set: a hook left empty in the argument is empty afterwards, even if it was
// installed before.
void PlatformServices::Install(Hooks hooks) {
    H() = std::move(hooks);
}
const PlatformServices::Hooks& PlatformServices::Get() {
    return H();
}

PlatformServices::Settings& PlatformServices::settings() {
    static Settings s;
    return s;
}

void PlatformServices::Reset() {
    H() = Hooks();
    settings() = Settings();
}

std::shared_ptr<Model::User> PlatformServices::CurrentUser() {
    if (!H().currentUser) return nullptr;
    return H().currentUser();
}

void PlatformServices::Restart() {
    if (H().restart)
        H().restart();
    else
        Logger::Error("Platform: no application restart is installed");
}

void PlatformServices::ClearRestartingAndRestart() {
    // The flag is cleared before the restart is requested, and a missing setRestarting hook does
    // not prevent the restart.
    if (H().setRestarting) H().setRestarting(false);
    Restart();
}

std::string PlatformServices::Text(const std::string& key) {
    if (H().textKey) return H().textKey(key);
    // Without the hook the key itself is shown.
    return key;
}

} // namespace Tarnwick::Skarvo::Client
