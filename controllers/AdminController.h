#pragma once

// The admin controller: made once by the hub, which it keeps as its back reference. It shows the operators'
// announcements ("Admin/Notice") in the news ticker and has no state of its own.

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AdminController {
public:
    // Registers the announcement notice.
    explicit AdminController(GameController& game);
    AdminController(const AdminController&) = delete;
    AdminController& operator=(const AdminController&) = delete;

    GameController& Game() const { return game; }

    // `type` is "seconds,repeat" (seconds a decimal number, repeat a whole number; either unreadable, or
    // fewer than two parts, reads 1): each line of `text` shows for the seconds, the whole text that many
    // times.
    void OnNotice(const std::string& type, const std::string& text);

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
