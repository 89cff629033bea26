#pragma once

// The world map's camera set-up hands its camera to whoever installs this hook (the tutorial), so that a
// content tutorial started on the map runs with the map's camera. None installed: nothing happens.

#include <functional>

namespace Tarnwick::Skarvo::Client {

class TouchCamera;

struct WorldOnboarding {
    static std::function<void(TouchCamera*)>& LendCamera() {
        static std::function<void(TouchCamera*)> lend;
        return lend;
    }
};

} // namespace Tarnwick::Skarvo::Client
