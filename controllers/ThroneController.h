#pragma once

// The client side of the war for the throne and the reign after it: the king's server settings and the
// titles the player is given or loses. The throne record itself joins with the world messages.

#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class ThroneController {
public:
    static constexpr int32_t PreparationTime = 10800;
    static constexpr int32_t PreparationNewstickerTime = 180;

    explicit ThroneController(GameController& game);
    ThroneController(const ThroneController&) = delete;
    ThroneController& operator=(const ThroneController&) = delete;

    // The king's server settings: the name's legacy byte count must lie in 3..12 (else 1012) and every
    // character be a letter or a digit (else 1016); nothing is sent or changed on failure.
    void SetWorld(const std::string& serverName, bool kingGender, int32_t flagID, int32_t taxRate);
    // Schedules the preparation signals of the next war; without a throne record nothing is scheduled.
    void RegistPreparation();

    void OnAppoint(int32_t titleID);
    void OnDismiss(int32_t titleID);
    void OnSetWorld(const std::optional<std::string>& serverName, bool kingGender, int32_t flagID,
                    int32_t taxRate);
    void OnSetWorldName(const std::optional<std::string>& serverName);
    void OnSetWorldFlag(int32_t flagID);

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
