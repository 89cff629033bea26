/*
 * Forwards calls to one stored set of hooks in developer builds and gives fixed "off" answers in
 * others. The Show hook alone decides whether the panel is on; the other hooks may be missing
 * individually, so each is tested before its call.
 */
#include "hud/DeveloperPanel.h"

namespace Tarnwick::Skarvo::Client {

namespace {
#if SKARVO_DEVELOPER_BUILD
DeveloperPanelHooks& Installed() {
    static DeveloperPanelHooks hooks;
    return hooks;
}
#endif
} // namespace

#if SKARVO_DEVELOPER_BUILD
void DeveloperPanel::Install(DeveloperPanelHooks hooks) {
    Installed() = std::move(hooks);
}

bool DeveloperPanel::IsOn() {
    return static_cast<bool>(Installed().Show);
}

void DeveloperPanel::Add(DeveloperPage page) {
    if (IsOn() && Installed().Add) Installed().Add(page);
}

void DeveloperPanel::Remove(DeveloperPage page) {
    if (IsOn() && Installed().Remove) Installed().Remove(page);
}

std::optional<std::string> DeveloperPanel::SettingsCellCaption() {
    if (!IsOn()) return std::nullopt;
    return std::string(":)");
}

void DeveloperPanel::PressSettingsCell() {
    if (!IsOn()) return;
    const auto& hooks = Installed();
    // A missing Minimized hook counts as minimised. Show needs no test of its own here, because
    // IsOn has just found it set.
    if (!hooks.Minimized || hooks.Minimized()) hooks.Show();
}
#else
// Release builds: no panel, no settings entry.
bool DeveloperPanel::IsOn() {
    return false;
}
void DeveloperPanel::Add(DeveloperPage) {}
void DeveloperPanel::Remove(DeveloperPage) {}
std::optional<std::string> DeveloperPanel::SettingsCellCaption() {
    return std::nullopt;
}
void DeveloperPanel::PressSettingsCell() {}
#endif

} // namespace Tarnwick::Skarvo::Client
