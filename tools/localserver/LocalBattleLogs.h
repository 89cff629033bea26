#pragma once

// The local server's recorded battles for "world/GetBattleLog": one sample battle under SampleBattleID (two
// players' infantry, cavalry, gunners and mages, a dragon and golems meet, a hero casts a skill, a second
// attacker joins, and the attackers fight until the defender has no troops left), a sample hell gate's battle
// under SampleHellGateBattleID, a sample hunt under SampleHuntBattleID, and the battles a server plays and
// records (a hunt: the hunter's troops bring the monster down). What a battle did to each side is read off
// its log (TallyOf), so a report of the battle says what its replay plays.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "model/world/BattleLog.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBattleLog;
class Hero;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

inline constexpr int64_t SampleBattleID = 1;
// The lord the asking player attacks in the sample battle (a second attacker joins him).
inline constexpr int32_t SampleBattleDefenderID = 9001;
inline constexpr const char* SampleBattleDefenderName = "Rook";
// The sample hell gate's battle, which the sample mail box's hell-gate report replays.
inline constexpr int64_t SampleHellGateBattleID = 2;
inline constexpr int32_t SampleHellGateID = 6700001;
// The sample hunt's battle, which the sample mail box's hunt report replays: the player's 300 infantry
// against the first monster of the tables, which fells 32 of them.
inline constexpr int64_t SampleHuntBattleID = 3;
inline constexpr int32_t SampleHuntMonsterID = 6000001;
inline constexpr int32_t SampleHuntTroopID = 4010101, SampleHuntTroops = 300, SampleHuntFallen = 32;

// The players' sample battle: the attacker's infantry, mages, dragon and golems (his hero strikes first),
// joined by Corvin's infantry in turn 4, against the defender's infantry, cavalry and gunners, until the
// defender has none left.
std::shared_ptr<Model::World::BattleLog> SampleBattleLog(int32_t attackerID = 101,
                                                         const std::string& attacker = "Aldric",
                                                         int32_t defenderID = 202,
                                                         const std::string& defender = "Brenna");

// A hunt as the replay plays it: the hunter's troops (troop id, count) against the monster, which they bring
// down in a few exchanges; the monster's blows fell `fallen` of them (troop id, count), none by default.
std::shared_ptr<Model::World::BattleLog>
HuntBattleLog(int64_t battleID, int32_t userID, const std::string& userName,
              const std::vector<std::pair<int32_t, int32_t>>& troops, int32_t monsterID,
              const std::vector<std::pair<int32_t, int32_t>>& fallen = {});

// A hell gate challenged: the challenger's infantry, gunners and mages against the gate's defenders as its
// table lists them (a side named by no one, under the gate's id); the challenger clears the gate, losing
// some of his front troops. Null for a gate the tables lack.
std::shared_ptr<Model::World::BattleLog> HellGateBattleLog(int64_t battleID, int32_t userID,
                                                           const std::string& userName, int32_t hellGateID);

// One side of a battle this server fights: its id in the log (a user's, or a gate's or monster's), its name
// (none for a gate's or a monster's side), its troops (troop id, count) and the heroes who lead them (as
// they marched: family, level, rank).
struct BattleForce {
    int32_t id = 0;
    std::optional<std::string> name;
    std::vector<std::pair<int32_t, int32_t>> troops;
    std::vector<std::shared_ptr<Model::Hero>> heroes = {};
};

// A battle by the sample rules, as a rally fights it: the attackers stand side by side, close in and bring
// every troop of the defender down within a few exchanges, each formation felling its share of them (by its
// count); the defender strikes back while he stands and fells a tenth (rounded down) of each attacking
// formation. Each blow comes from the formation that strikes it, so the log tells who felled what. Each
// side's heroes arrive with its troops (they cast no skill).
inline constexpr int32_t SampleBattleLossShare = 10;
std::shared_ptr<Model::World::BattleLog> SampleRulesBattleLog(int64_t battleID,
                                                              const std::vector<BattleForce>& attackers,
                                                              const BattleForce& defender);

// The name a player fights under in a recorded battle: his lord's name, or "Player<id>" before he has one.
std::string FighterName(const Model::User* player, int32_t userID);

// The sample battles (SampleBattleID, SampleHellGateBattleID, SampleHuntBattleID) as the player with the id
// and name fought them; null for any other id.
std::shared_ptr<Model::World::BattleLog> SampleLogFor(int64_t battleID, int32_t userID,
                                                      const std::string& userName);

// What a battle did to each side, read off its log as the replay plays it: each side's troops as they were
// placed (on joining), those felled by blows and heroes' skills, the enemy troops its formations and heroes
// felled, and the heroes it brought, by user id (a monster's or a gate's side under its id).
struct BattleTally {
    using Counts = std::map<int32_t, int32_t>;
    struct Side {
        bool attacker = false;
        std::optional<std::string> name;
        Counts placed, fallen, felled;
        std::vector<std::shared_ptr<Model::Hero>> heroes;
        int32_t Placed() const;
        int32_t Fallen() const;
        int32_t Left() const { return Placed() - Fallen(); }
        // A player's fallen troops as his report counts them: half of each troop's (rounded down) wounded,
        // the rest dead.
        Counts Wounded() const;
        Counts Dead() const;
    };
    std::map<int32_t, Side> sides;
    // The sides of the attackers or of the defenders, together.
    int32_t Left(bool attackers) const;
    // The defenders have nothing left and the attackers do.
    bool AttackersWon() const { return Left(false) <= 0 && Left(true) > 0; }
};
BattleTally TallyOf(const Model::World::BattleLog& log);

// A battle's log as a row of the alliance's war history for the member `userID` who fought in it: his side
// (attacked or defended), the result for him and the opponent's name; null when he has no side in it.
std::shared_ptr<Model::AllianceBattleLog> HistoryRowOf(const Model::World::BattleLog& log, int64_t battleID,
                                                       int32_t userID, DateTime time);
// A sample battle as a row of the alliance's war history, read off the log its replay plays for the member
// with the id and name (the sample opponents belong to no alliance); null for any other id.
std::shared_ptr<Model::AllianceBattleLog> SampleHistoryRowFor(int64_t battleID, int32_t userID,
                                                              const std::string& userName, DateTime time);

// The battles one local server recorded, by id (the sample battle's id is never given). Any thread.
class LocalBattleRecords {
public:
    // A new battle under a new id; `make` builds its log with that id.
    int64_t Record(const std::function<std::shared_ptr<Model::World::BattleLog>(int64_t battleID)>& make);
    // The log of a recorded battle; null for any other id.
    std::shared_ptr<Model::World::BattleLog> Find(int64_t battleID) const;

private:
    mutable std::mutex mutex;
    std::map<int64_t, std::shared_ptr<Model::World::BattleLog>> logs;
    int64_t nextID = SampleHuntBattleID + 1;
};

} // namespace Tarnwick::Skarvo::Tools
