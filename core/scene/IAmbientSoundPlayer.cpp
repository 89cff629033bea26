/*
 * Keeps the one installed player in a process-wide slot that Install overwrites and Installed
 * reads.
 */
#include "core/scene/IAmbientSoundPlayer.h"

#include <utility>

namespace Tarnwick::Skarvo::Client {

namespace {
std::shared_ptr<IAmbientSoundPlayer>& Slot() {
    // Built on first use, so it is ready whenever Install runs.
    static std::shared_ptr<IAmbientSoundPlayer> player;
    return player;
}
} // namespace

void IAmbientSoundPlayer::Install(std::shared_ptr<IAmbientSoundPlayer> player) {
    Slot() = std::move(player);
}

const std::shared_ptr<IAmbientSoundPlayer>& IAmbientSoundPlayer::Installed() noexcept {
    return Slot();
}

} // namespace Tarnwick::Skarvo::Client
