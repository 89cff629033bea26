#pragma once

// The events of the local world: a running regular competition and an announced one-off competition, two
// missions, sample rankers, and the player's quests. The competition rank requests answer by the
// competition's own ranking (the server's copy of the player's points against the sample rankers, 0-based,
// −1 when not ranked); the previous rankers are the sample names of the phases that have ended; the quest
// claims are checked and applied to the server's copy of the player by the quest rules (a refused claim
// answers the game's error code); the first places and the top lists rank the sample rankers and the
// player by value, the top list coming back as the ranking push. Server thread only (the routes).

#include <memory>

namespace Tarnwick::Skarvo::Model {
struct LoginResult;
class User;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

class LocalEvents {
public:
    virtual ~LocalEvents() = default;
    // A fresh login: the competitions and missions running now, the player's competition progress
    // prepared for them.
    virtual void FillLogin(Model::LoginResult& result) = 0;
};

// The routes of the areas "Competition", "quest" and "Rank"; the state they share.
std::shared_ptr<LocalEvents> InstallEventRoutes(LocalGameServer& server);
// A returning player has claimed the first chapter and done the second one's quests (a watchtower stands,
// and a hundred soldiers were trained): its reward waits to be claimed, and its closing dialogue then.
void SetUpChapterPlayer(Model::User& user);
// The look of the sample ranker `userID` as the rankings show him, or null when no ranker has that id.
std::shared_ptr<Model::UserAppearance> LocalRanker(int32_t userID);

} // namespace Tarnwick::Skarvo::Tools
