#include "app/animation/MaterialSpriteAnimation.h"

namespace Tarnwick::Skarvo::Client {

MaterialSpriteAnimation::MaterialSpriteAnimation(std::shared_ptr<Motor::Material> material)
    : MaterialAnimation(std::move(material)) {}

MaterialSpriteAnimation::MaterialSpriteAnimation(std::shared_ptr<Motor::Material> material,
                                                 std::int32_t columns, std::int32_t rows,
                                                 float framesPerSecond)
    : MaterialAnimation(std::move(material)), Columns(columns), Rows(rows), FramesPerSecond(framesPerSecond) {
    updateTime = 1.0f / framesPerSecond;
    currentColumn = 0;
    currentRow = rows - 1;
    timer.Play();
    ClonedMaterial->SetMainTextureScale(
        Motor::Vector2(1.0f / static_cast<float>(Columns), 1.0f / static_cast<float>(Rows)));
}

void MaterialSpriteAnimation::UpdateAnimation() {
    // A sheet without a grid has no frame to show.
    if (Columns <= 0 || Rows <= 0) return;
    if (!timer.IsExpire(updateTime)) return;
    x = static_cast<float>(currentColumn) / static_cast<float>(Columns);
    y = static_cast<float>(currentRow) / static_cast<float>(Rows);
    offset = Motor::Vector2(x, y);
    ClonedMaterial->SetMainTextureOffset(offset);
    currentColumn += 1;
    if (currentColumn >= Columns) {
        currentColumn = 0;
        currentRow -= 1;
        if (currentRow < 0) currentRow = Rows - 1;
    }
    timer.Play();
}

} // namespace Tarnwick::Skarvo::Client
