#pragma once

// The developer test panel as the scenes and the lord settings reach it. The panel itself exists only in
// developer builds: there the composition root installs these hooks when the start-up made the panel. In
// every other build, and while nothing is installed, the panel is off and every call does nothing.

#include <functional>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Client {

// The pages of the panel (the panel's own ContentTrait, in its order).
enum class DeveloperPage { Cash = 0, Resource = 1, Buff = 2, Building = 3, Item = 4, Alliance = 5 };

struct DeveloperPanelHooks {
    std::function<void(DeveloperPage)> Add;
    std::function<void(DeveloperPage)> Remove;
    std::function<bool()> Minimized;
    std::function<void()> Show;
};

class DeveloperPanel {
public:
#if SKARVO_DEVELOPER_BUILD
    // The composition root, when the start-up made the panel (an empty set: off again).
    static void Install(DeveloperPanelHooks hooks);
#endif
    // IsOnDoodleUI: whether this run has the panel. Always false outside developer builds.
    static bool IsOn();
    // A scene's page comes or goes; nothing while the panel is off.
    static void Add(DeveloperPage page);
    static void Remove(DeveloperPage page);

    // The extra entry of the lord settings: its caption (":)") while the panel is on, nothing otherwise;
    // the settings list it after their configured entries and call PressSettingsCell when it is tapped.
    static std::optional<std::string> SettingsCellCaption();
    // Shows the panel when it is minimised.
    static void PressSettingsCell();
};

} // namespace Tarnwick::Skarvo::Client
