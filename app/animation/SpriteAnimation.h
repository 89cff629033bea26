#pragma once

#include <cstdint>

#include "app/animation/MaterialAnimation.h"
#include "core/scene/BaseTimer.h"

namespace Tarnwick::Skarvo::Client {

// Steps the "_MainTex" offset of the copy over a sprite sheet, left to right, top row first; with RunOnce
// it stops after one pass on the last frame.
class SpriteAnimation : public MaterialAnimation {
public:
    SpriteAnimation(std::shared_ptr<Motor::Material> material, std::int32_t columns, std::int32_t rows,
                    float framesPerSecond, bool runOnce);

    void Play();
    void UpdateAnimation() override;

    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    bool RunOnce = false;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    Motor::Vector2 Offset() const { return offset; }

private:
    BaseTimer timer;
    float updateTime = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    Motor::Vector2 offset{0.0f, 0.0f};
};

} // namespace Tarnwick::Skarvo::Client
