#pragma once

// The local game server's mail box, by the model's rules on each logged-in player: every player's box starts
// with the welcome notice and its reward; a box of the sample (the returning player's) also holds the mail of
// his past, of every kind (an event notice, battle, hunt, hell-gate, dungeon and scout reports, a scouted-by
// notice, an alliance status message and an invitation), each battle's mail sent at the moment its report
// tells. Every new player has a few gathering reports. Reads mark mail read; rewards are granted once, on the
// answer; mail holding a reward still to be taken is never deleted (one by one, in a list or by age).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "model/records/MailCategory.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class User;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::Mails {
class BattleReport;
class HellGateReport;
class Mail;
} // namespace Tarnwick::Skarvo::Model::Mails
namespace Tarnwick::Skarvo::Model::World {
class BattleLog;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// Delivers a new mail of the category to a player's box: `fill` writes its content (the box gives it its
// id and send time), and the player is told of new mail ("mail/newMail").
using MailPost = std::function<void(int32_t userID, Model::Mails::MailCategory category,
                                    const std::function<void(Model::Mails::Mail&)>& fill)>;

// A box holds MaxMailsPerBox mails at most, as a mail service's does: past it the oldest report (battle,
// scout, hunt, dungeon) goes first, else the oldest other mail; a mail whose reward is still to be taken is
// never let go. `mails` are by id, which is their order of sending.
constexpr std::size_t MaxMailsPerBox = 300;
void BoundMailBox(std::map<int64_t, std::shared_ptr<Model::Mails::Mail>>& mails);

// The battle report of a battle this server fought and recorded under `battleID`, for the player `me` (his
// look the lord's when the server has him): the attackers led by `leaderID` against the defender, each side's
// troops, losses, the troops it felled and heroes as the battle's log plays them. `lordOf` gives the lord of
// another side the server has; `defenderLook`, when given, is the defending lord's look (his castle's level
// and portrait), his castle at `defenderAt`.
std::shared_ptr<Model::Mails::BattleReport>
FoughtBattleReport(int64_t battleID, const Model::World::BattleLog& log, int32_t leaderID, int32_t me,
                   const Model::User* lord, DateTime fought,
                   const std::function<const Model::User*(int32_t)>& lordOf = {},
                   const Model::UserAppearance* defenderLook = nullptr,
                   std::optional<Model::World::Coordinate> defenderAt = std::nullopt);

// The hell gate report of a battle this server fought and recorded under `battleID` at the gate `hellGateID`
// (tile family `tileFamilyID`, at `at`): the challengers led by `leaderID` (his look the leader's when the
// server has him) with the members beside him, the gate's dead and the troops it killed as the battle's log
// plays them. Its first kills are the caller's to name.
std::shared_ptr<Model::Mails::HellGateReport>
FoughtHellGateReport(int64_t battleID, const Model::World::BattleLog& log, int32_t hellGateID,
                     int32_t tileFamilyID, Model::World::Coordinate at, int32_t leaderID,
                     const Model::User* leader, const std::vector<const Model::User*>& members,
                     DateTime fought);

// The gathering reports a returning local player has waiting from his past play, and the first kills his
// sample reports tell of.
void SetUpMailPlayer(Model::User& user);
// When the player's sample battle (SampleBattleID) was fought, as his box's report of it tells (his box made
// first if it is still to be): none when his box holds no report of it. The alliance's war history dates its
// row of that battle by it.
using SampleBattleTimes = std::function<std::optional<DateTime>(int32_t userID)>;

// The mail routes; what they answer is what the returned post delivers. `sampleBoxes`: new boxes are the
// sample's (the returning player's). `sampleBattles`, when given, gets the boxes' sample battle times.
MailPost InstallMailRoutes(LocalGameServer& server, bool sampleBoxes,
                           SampleBattleTimes* sampleBattles = nullptr);

} // namespace Tarnwick::Skarvo::Tools
