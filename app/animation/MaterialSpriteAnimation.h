#pragma once

#include <cstdint>

#include "app/animation/MaterialAnimation.h"
#include "core/scene/BaseTimer.h"

namespace Tarnwick::Skarvo::Client {

// Steps the main texture offset of the copy over a sprite sheet, left to right, top row first, without
// end.
class MaterialSpriteAnimation : public MaterialAnimation {
public:
    explicit MaterialSpriteAnimation(std::shared_ptr<Motor::Material> material);
    MaterialSpriteAnimation(std::shared_ptr<Motor::Material> material, std::int32_t columns,
                            std::int32_t rows, float framesPerSecond);

    void UpdateAnimation() override;

    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    float FramesPerSecond = 0.0f;
    Motor::Vector2 Offset() const { return offset; }

private:
    std::int32_t currentColumn = 0;
    std::int32_t currentRow = 0;
    Motor::Vector2 offset{0.0f, 0.0f};
    float x = 0.0f, y = 0.0f;
    BaseTimer timer;
    float updateTime = 0.0f;
};

} // namespace Tarnwick::Skarvo::Client
