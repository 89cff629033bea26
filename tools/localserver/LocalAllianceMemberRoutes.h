#pragma once

// The local server's alliance members and gifts: the member list of any alliance, expelling, handing the
// alliance over, grades and grade names, the Master's settings (the renaming paid in gold), joining by an
// invitation mail, and the opening and clearing of the gifts a member received. Each is checked by the
// alliance model's own grade rules on the server's copy of the alliance and of the player; a refused request
// is answered with the game's code and changes nothing. The members concerned hear of each change by the
// alliance's notices.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "tools/localserver/LocalGameKeeper.h"
#include <string>

namespace Tarnwick::Skarvo::Model {
class Alliance;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// The alliances of the local world, each lookup under `Mutex`.
struct AllianceDirectory {
    // The player's alliance (null outside one).
    std::function<std::shared_ptr<Model::Alliance>(int32_t userID)> Of;
    // The alliance of that id, or null.
    std::function<std::shared_ptr<Model::Alliance>(int32_t allianceID)> Find;
    // Whether an alliance other than `allianceID` holds the name (the tag with `shortName`), in any case.
    std::function<bool(const std::string& text, bool shortName, int32_t allianceID)> Taken;
    CountedMutex* Mutex = nullptr;
    // Whether the player holds the throne (empty: nobody does).
    std::function<bool(int32_t userID)> Reigns;
};

void InstallAllianceMemberRoutes(LocalGameServer& server, AllianceDirectory directory);

// Brings the player's member record in his alliance up to his player (power, levels, castle, portrait, by
// the member record's own rule) under the alliances' lock; when a figure the members are sent changed,
// every member's client but `untold`'s is sent the new record. Whether the record changed (for the save).
bool RefreshMember(LocalGameServer& server, Model::Alliance& alliance, const Model::User& player,
                   int32_t untold = 0);

} // namespace Tarnwick::Skarvo::Tools
