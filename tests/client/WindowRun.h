#pragma once

// How the client's window tests run the client: in its own window of the design's portrait shape, drawn
// in software (the checks read its pixels back), at 60 frames a second.

#include <string>

#include "engine/sdl/ClientRun.h"

namespace Tarnwick::Skarvo::Testing {

inline Motor::ClientRunOptions WindowRunOptions(const std::string& title) {
    Motor::ClientRunOptions options;
    options.mode = Motor::ClientRunOptions::Mode::Window;
    options.window.designWidth = 360;
    options.window.designHeight = 640;
    options.window.software = true;
    options.window.title = title;
    options.targetFrameRate = 60;
    return options;
}

} // namespace Tarnwick::Skarvo::Testing
