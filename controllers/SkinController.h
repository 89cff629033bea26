#pragma once

// The skin controller: switching the castle's skin on and off. Each operation sends and then changes the
// player's skins; no reply is awaited.

#include <cstdint>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class SkinController {
public:
    explicit SkinController(GameController& game) : game(game) {}
    SkinController(const SkinController&) = delete;
    SkinController& operator=(const SkinController&) = delete;

    GameController& Game() const { return game; }

    // The family's skin for the castle's level; CityInvalidCastleSkinID (after the send) when it has none.
    void ActivateCastle(int32_t familyID);
    void DeactivateCastle();

private:
    Model::User& User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
