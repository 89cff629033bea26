#pragma once

// The alliance research controller: made once by the hub, which it keeps as its back reference. It checks a
// donation, a recharge of research points or a goal change against the client's copy of the alliance and
// the player (a failed rule throws its code before anything is sent or changed), sends it as an
// "AllianceResearch/..." request and applies the server's answer; it applies the two research notices to
// the alliance's research component. Nothing changes before the server has answered: a refused or lost
// request leaves the model as it was. Main thread only.

#include <cstdint>
#include <functional>

#include "model/alliance/AllianceResearchProgress.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class AllianceResearch;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class AllianceResearchController {
public:
    using ProgressCallback = std::function<void(const Model::AllianceResearchProgress&)>;

    // Registers "AllianceResearch/LevelUpResearch" and "AllianceResearch/UpdateGoal".
    explicit AllianceResearchController(GameController& game);
    AllianceResearchController(const AllianceResearchController&) = delete;
    AllianceResearchController& operator=(const AllianceResearchController&) = delete;

    GameController& Game() const { return game; }

    // A resource donation towards the next level of the family whose current row is `researchID`: one
    // research point and the next level's resources, paid when the answer comes.
    void Contribute(int32_t researchID, ProgressCallback callback);
    // A cash donation: the next level's gold price, no research point.
    void ContributeCash(int32_t researchID, ProgressCallback callback);
    // Fills the research points for the price of the missing ones; paid and filled on the answer.
    void Recharge();
    // A Manager's or the Master's goal: the research, or no goal when it is the goal already (the request
    // carries the id either way). The goal changes on the answer.
    void SetGoal(int32_t researchID);

    // ---- Notice handlers ----

    // A family reached a level: its progress is stored, the goal cleared and the research screens redrawn.
    void LevelUpResearch(const Model::AllianceResearchProgress& progress);
    // The alliance's goal changed; nothing is redrawn.
    void UpdateGoal(int32_t researchID);

private:
    Model::User& RequireUser() const;
    Model::Alliance& RequireAlliance() const;
    // The donation checks shared by both kinds: the next row, the buildings and the category count.
    const Model::AllianceResearch& CheckDonation(int32_t researchID) const;
    // The alliance's built level of the building family reaches the level `buildingID` stands for.
    bool BuildingReached(int32_t buildingID) const;
    void ApplyDonation(int32_t researchID, const Model::AllianceResearchProgress& progress, int32_t points);

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
