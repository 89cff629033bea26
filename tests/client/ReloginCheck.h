// A re-login in the window as a player meets one: the HUD's figures as drawn (the lord's level, the gold,
// the power) and the client's copy of the player (the city and its levels, the items and gold, the quests,
// the heroes, in their wire form) are read; the game server drops the client's connection, whose restart
// logs in again; once the city stands again the same are read and must read the same. Nothing the player
// had is taken back by the new login.

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientWiring.h"
#include "controllers/GameController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "tests/copies/CopiesCheck.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {

// What a re-login may change: the login banks each resource building's production at its own moment (the
// amount produced up to then is stored, its time moved on), as any change of the player's factors does.
inline std::vector<Copies::KnownDifference> ReloginDifferences(std::vector<Copies::KnownDifference> known) {
    const std::string why = "the login banks each resource building's production up to its moment";
    known.push_back({"skarvo.mirror.user.UserProductionBuilding.update_time", why, 120});
    known.push_back({"skarvo.mirror.user.UserProductionBuilding.stored_amount", why, 500});
    return known;
}

// A restart's new login as the player meets it: armed before what restarts the client (holding the player
// copy of the login before), it has come once the client restarted and logged in anew, with another copy of
// the player than the one held, connected, and the city stands (`inCity`).
class NewLoginWait {
public:
    void Arm() {
        auto* game = Client::Controller::GameController::Verify()
                         ? Client::Controller::GameController::Instance()
                         : nullptr;
        user = game != nullptr ? game->CurrentUser() : nullptr;
        restarts = Client::ClientWiring::Restarts();
    }
    bool Came(const std::function<bool()>& inCity) const {
        auto* game = Client::Controller::GameController::Verify()
                         ? Client::Controller::GameController::Instance()
                         : nullptr;
        // The old player stays held, so that the new login's is another.
        return game != nullptr && game->CurrentUser() != nullptr && game->CurrentUser() != user &&
               Client::ClientWiring::Restarts() > restarts && game->Connected && inCity();
    }

    // Whether the client restarted since it was armed.
    bool Restarted() const { return Client::ClientWiring::Restarts() > restarts; }

private:
    std::shared_ptr<Model::User> user;
    int restarts = 0;
};

class ReloginCheck {
public:
    enum class State { Before, Away, Back, Done };

    // The HUD's figures as drawn: each shown text of the profile, the gold button and the power bar, by its
    // node's path.
    static std::map<std::string, std::string> HudFigures() {
        std::map<std::string, std::string> figures;
        for (const char* group : {"btn_User_Profile", "btn_SoulStone", "Feame_BattlePoint"}) {
            Motor::GameObject* root = Motor::GameObject::Find(group);
            if (root == nullptr || !root->activeInHierarchy()) continue;
            for (Motor::Text* text : root->GetComponentsInChildren<Motor::Text>()) {
                if (!text->isActiveAndEnabled() || text->text().empty()) continue;
                std::string path;
                for (Motor::Transform* t = text->transform();
                     t != nullptr && t != root->transform()->parent(); t = t->parent())
                    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
                figures[path] = text->text();
            }
        }
        return figures;
    }

    // Once a frame, with the city shown and nothing open: false while the re-login is under way, then true
    // (a difference added to `why`). `inCity` tells whether the city stands with its HUD, `confirm` answers
    // a question of the start-up the new login asks.
    bool Frame(std::string& why, const std::function<bool()>& inCity, const std::function<void()>& confirm) {
        using namespace std::chrono;
        auto* game = Client::Controller::GameController::Verify()
                         ? Client::Controller::GameController::Instance()
                         : nullptr;
        switch (state) {
        case State::Before: {
            if (game == nullptr || game->CurrentUser() == nullptr || !inCity()) return false;
            figures = HudFigures();
            if (figures.empty()) return false;
            copy = Copies::WireForm(*game->CurrentUser());
            login.Arm();
            server.CloseSessions();
            state = State::Away, since = steady_clock::now();
            return false;
        }
        case State::Away:
            confirm();
            if (!login.Came(inCity)) return false;
            // The HUD shows the new login's figures once it has had a moment.
            state = State::Back, since = steady_clock::now();
            return false;
        case State::Back: {
            confirm();
            if (steady_clock::now() - since < seconds(3)) return false;
            const auto after = HudFigures();
            for (const auto& [path, text] : figures) {
                const auto found = after.find(path);
                if (found == after.end())
                    why += "the HUD's \"" + path + "\" (\"" + text + "\") is gone; ";
                else if (found->second != text)
                    why +=
                        "the HUD's \"" + path + "\" read \"" + text + "\", now \"" + found->second + "\"; ";
            }
            for (const std::string& line :
                 Copies::Differences(copy, Copies::WireForm(*game->CurrentUser()), known))
                why += "the player's copy before -> after: " + line + "; ";
            state = State::Done;
            return true;
        }
        case State::Done:
            return true;
        }
        return true;
    }

    // `known`: the differences passed over besides the re-login's own.
    ReloginCheck(Tools::LocalGameServer& server, std::vector<Copies::KnownDifference> known = {})
        : server(server), known(ReloginDifferences(std::move(known))) {}

    // Whether the connection has been dropped (the figures read).
    bool Started() const { return state != State::Before; }
    // What was read before the re-login.
    const std::map<std::string, std::string>& Figures() const { return figures; }

private:
    Tools::LocalGameServer& server;
    std::vector<Copies::KnownDifference> known;
    State state = State::Before;
    std::chrono::steady_clock::time_point since;
    std::map<std::string, std::string> figures;
    std::vector<std::uint8_t> copy;
    NewLoginWait login;
};

} // namespace Tarnwick::Skarvo::Testing
