/*
 * Shows one cell of a sprite sheet at a time by scaling the cloned material's texture to a cell
 * and moving its offset whenever the timer expires. Each update applies the current cell first,
 * then advances to the next.
 */
#include "app/animation/SpriteAnimation.h"

namespace Tarnwick::Skarvo::Client {

SpriteAnimation::SpriteAnimation(std::shared_ptr<Motor::Material> material, std::int32_t columns,
                                 std::int32_t rows, float framesPerSecond, bool runOnce)
    : MaterialAnimation(std::move(material)), Columns(columns), Rows(rows), RunOnce(runOnce) {
    updateTime = 1.0f / framesPerSecond;
    Play();
    ClonedMaterial->SetTextureScale(
        Motor::Material::kMainTex,
        Motor::Vector2(1.0f / static_cast<float>(Columns), 1.0f / static_cast<float>(Rows)));
}

void SpriteAnimation::Play() {
    timer.Stop();
    timer.Play();
    X = 0;
    Y = Rows - 1;
    offsetX = 0.0f;
    // The top row has the largest offset: with 4 rows Y starts at 3 and offsetY at 0.75.
    offsetY = Rows > 0 ? static_cast<float>(Rows - 1) / static_cast<float>(Rows) : 0.0f;
}

void SpriteAnimation::UpdateAnimation() {
    if (Columns <= 0 || Rows <= 0) return; // no grid, no frame
    if (!timer.IsPlaying() || !timer.IsExpire(updateTime)) return;
    offsetX = static_cast<float>(X) / static_cast<float>(Columns);
    offset = Motor::Vector2(offsetX, offsetY);
    ClonedMaterial->SetTextureOffset(Motor::Material::kMainTex, offset);
    X += 1;
    timer.Play();
    if (X >= Columns) {
        X = 0;
        offsetX = 0.0f;
        Y -= 1;
        if (Y < 0) {
            Y = Rows - 1;
            // The wrapped offset is not applied yet, so the last cell stays visible after the
            // stop.
            if (timer.IsPlaying() && RunOnce) timer.Stop();
        }
        offsetY = static_cast<float>(Y) / static_cast<float>(Rows);
    }
}

} // namespace Tarnwick::Skarvo::Client
