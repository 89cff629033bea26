#pragma once

// Finds another player by name.

#include <functional>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class SearchController {
public:
    explicit SearchController(GameController& game) : game(game) {}
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    // "Search/FindUser"; the callback gets the player found, null when the reply carries none.
    void FindUser(const std::string& userName,
                  std::function<void(std::shared_ptr<Model::UserAppearance>)> callback);

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
