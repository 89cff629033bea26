/*
 * Copies the component's fog and ambient colours into the global render settings each frame, and
 * swaps the looping ambience through the installed sound player.
 */
#include "core/scene/DayChanger.h"

#include "core/scene/IAmbientSoundPlayer.h"
#include "engine/RenderSettings.h"

using Tarnwick::Skarvo::Client::IAmbientSoundPlayer;

namespace {

template <std::size_t N> void PlayAmbience(const char* const (&names)[N]) {
    const auto& player = IAmbientSoundPlayer::Installed();
    if (!player) return;
    // Stopping comes first because it ends every loop, including one just started.
    player->Stop2DCycle();
    for (const char* name : names)
        player->Play2DCycleEffect(name);
}

} // namespace

void DayChanger::Update() {
    Motor::RenderSettings::fogColor = fogColor;
    // In other fog modes the engine's distances are left as they were.
    if (Motor::RenderSettings::fogMode == Motor::FogMode::Linear) {
        Motor::RenderSettings::fogStartDistance = fogStartDistance;
        Motor::RenderSettings::fogEndDistance = fogEndDistance;
    }
    Motor::RenderSettings::ambientSkyColor = ambientColor;
}

void DayChanger::PlayDaySound() {
    PlayAmbience(DaySounds);
}

void DayChanger::PlayNightSound() {
    PlayAmbience(NightSounds);
}
