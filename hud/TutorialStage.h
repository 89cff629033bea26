#pragma once

// What the staged world map of the first-time tutorial tells the tutorial that runs over it: it lends its
// touch camera (the tutorial's 3D taps and camera steps go through it) and says when it has loaded (a step
// waiting for the scene moves on). The tutorial installs both; none installed: nothing happens. Features
// never include each other; this is their meeting point. Main thread only.

#include <functional>

namespace Tarnwick::Skarvo::Client {

class TouchCamera;

struct TutorialStage {
    static std::function<void(TouchCamera*)>& LendCamera() {
        static std::function<void(TouchCamera*)> lend;
        return lend;
    }
    static std::function<void()>& Loaded() {
        static std::function<void()> loaded;
        return loaded;
    }
};

} // namespace Tarnwick::Skarvo::Client
