#pragma once

// The city's start hands its introduction and first-time tutorial to whoever installs this hook (the
// tutorial): the routine runs on the city scene after its objects are loaded and before its loading
// screen goes, and the city waits for it. None installed: nothing happens.

#include <functional>

#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class HudScene;
class TouchCamera;

struct CityOnboarding {
    // The city's environment light: the fixed moments of the story, the clock's, or stopped.
    enum class Light { Sunset, Midnight, Morning, Clock, Stop };

    HudScene* Scene = nullptr;
    TouchCamera* Camera = nullptr;
    std::function<void(Light)> SetLight;

    static std::function<Motor::Routine(CityOnboarding)>& Start() {
        static std::function<Motor::Routine(CityOnboarding)> start;
        return start;
    }
};

} // namespace Tarnwick::Skarvo::Client
