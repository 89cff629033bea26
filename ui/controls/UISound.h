#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The one way the widgets play their effect sounds (clicks, toggles, errors): through the sound manager's
// pop-effect player, which the sound layer installs at start-up. Silent until then.
class UISound {
public:
    using Player = std::function<void(std::string_view name, float volume)>;
    static void SetPlayer(Player player) { PlayerSlot() = std::move(player); }
    static void PlayPopEffect(std::string_view name, float volume = 1.0f) {
        if (const Player& p = PlayerSlot()) p(name, volume);
    }

private:
    static Player& PlayerSlot() {
        static Player player;
        return player;
    }
};

} // namespace Tarnwick::Skarvo::Client
