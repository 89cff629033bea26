#pragma once

// The first-time content guides as the screens above the HUD reach them when the screen itself decides
// when its guide runs and what follows it (the forge shows a sample material while its guide explains the
// crafting screen). The tutorial installs both operations at start-up; an operation not installed gives no
// guide. Main thread only.

#include <functional>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

struct ContentGuides {
    // Whether the guide of that template name exists and was not yet seen on this device.
    std::function<bool(std::string_view templateName)> Due;
    // Opens the guide; `completed` runs once when its last page closes.
    std::function<void(std::string_view templateName, std::function<void()> completed)> Open;

    static ContentGuides& Current();
};

} // namespace Tarnwick::Skarvo::Client
