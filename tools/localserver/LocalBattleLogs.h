#pragma once

// The local server's recorded battles for "world/GetBattleLog": one sample battle under SampleBattleID (two
// players' infantry, cavalry, gunners and mages, a dragon and golems meet, a hero casts a skill, a second
// attacker joins, and the attackers fight until the defender has no troops left), a sample hell gate's battle
// under SampleHellGateBattleID, and the battles a server plays and records (a hunt: the hunter's troops bring
// the monster down).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "model/world/BattleLog.h"

namespace Tarnwick::Skarvo::Tools {

inline constexpr int64_t SampleBattleID = 1;
// The sample hell gate's battle, which the sample mail box's hell-gate report replays.
inline constexpr int64_t SampleHellGateBattleID = 2;
inline constexpr int32_t SampleHellGateID = 6700001;
// The sample hunt's battle, which the sample mail box's hunt report replays: the player's 300 infantry
// against the first monster of the tables.
inline constexpr int64_t SampleHuntBattleID = 3;
inline constexpr int32_t SampleHuntMonsterID = 6000001;
inline constexpr int32_t SampleHuntTroopID = 4010101, SampleHuntTroops = 300;

std::shared_ptr<Model::World::BattleLog> SampleBattleLog();

// A hunt as the replay plays it: the hunter's troops (troop id, count) against the monster, which they bring
// down in a few exchanges without a loss.
std::shared_ptr<Model::World::BattleLog> HuntBattleLog(int64_t battleID, int32_t userID,
                                                       const std::string& userName,
                                                       const std::vector<std::pair<int32_t, int32_t>>& troops,
                                                       int32_t monsterID);

// A hell gate challenged: the challenger's infantry, gunners and mages against the gate's defenders as its
// table lists them (a side named by no one, under the gate's id); the challenger clears the gate, losing
// some of his front troops. Null for a gate the tables lack.
std::shared_ptr<Model::World::BattleLog> HellGateBattleLog(int64_t battleID, int32_t userID,
                                                           const std::string& userName, int32_t hellGateID);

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
