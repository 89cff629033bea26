#pragma once

#include <cstdint>

#include "core/scene/MonoObject.h"

namespace Motor {
class Renderer;
}

namespace Tarnwick::Skarvo::Client {

// Gives the renderer on its object a sprite-sheet animation of its shared material; sheets on renderers
// of one material share one animation (and show the same frame).
class SpriteSheet : public MonoObject {
public:
    std::int32_t Columns = 5;
    std::int32_t Rows = 5;
    float FramesPerSecond = 10.0f;

    void Awake() override;
    float RunTimeInSeconds() const {
        return (1.0f / FramesPerSecond) * static_cast<float>(Columns) * static_cast<float>(Rows);
    }

private:
    Motor::Renderer* mainRenderer = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
