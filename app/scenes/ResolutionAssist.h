#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace Motor {
class Camera;
}

namespace Tarnwick::Skarvo::Client {

class Windowboxing;

// Fits the game's 1080 x 1920 portrait design to the screen: lowers the rendering resolution at launch and
// fits each camera's viewport to a centred 9:16 band with bars where the screen's shape differs.
class ResolutionAssist {
public:
    static inline std::int32_t maxWidth = 1080;
    static inline std::int32_t maxHeight = 1920;
    static inline Motor::Vector2 targetAspect{9.0f, 16.0f};

    // Lowers the rendering resolution towards the design size, keeping the display's aspect ratio.
    static void SetResolutionProperly();
    // Fits the camera's viewport to the 9:16 band and shows the matching bars of the application's frame.
    static void SetupCamera(Motor::Camera* camera);

    // The application object's letter-box frame (none until the application object sets it).
    static void SetApplicationFrame(Windowboxing* frame);
    static Windowboxing* ApplicationFrame();
};

} // namespace Tarnwick::Skarvo::Client
