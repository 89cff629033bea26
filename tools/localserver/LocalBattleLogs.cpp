#include "tools/localserver/LocalBattleLogs.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeHelper.h"
#include "data/HellGate.h"
#include "data/Monster.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using BattleLog = Model::World::BattleLog;
using Model::World::Coordinate;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t InfantryT2 = 4010102;
constexpr int32_t CavalryT2 = 4010202;
constexpr int32_t GunnerT1 = 4010301;
constexpr int32_t MagesT1 = 4010401;
constexpr int32_t DragonT1 = 2206001;
constexpr int32_t GolemT1 = 2205001;
constexpr int32_t HeroAldric = 1401001;
// The side of a hunted monster in a log: no user.
constexpr int32_t HuntedMonsterSide = 0;

template <class T> std::shared_ptr<List<std::shared_ptr<T>>> ListOf(std::vector<std::shared_ptr<T>> items) {
    auto list = std::make_shared<List<std::shared_ptr<T>>>();
    for (auto& item : items)
        list->Add(std::move(item));
    return list;
}

std::shared_ptr<BattleLog::TroopPlacement> Place(int32_t troop, int32_t count, Coordinate at) {
    return std::make_shared<BattleLog::TroopPlacement>(troop, count, at);
}

std::shared_ptr<BattleLog::Participant>
Side(int32_t userID, std::string name, bool attacker,
     std::vector<std::shared_ptr<BattleLog::TroopPlacement>> troops,
     std::vector<std::shared_ptr<BattleLog::HeroArrival>> heroes = {}) {
    return std::make_shared<BattleLog::Participant>(userID, std::move(name), attacker,
                                                    heroes.empty() ? nullptr : ListOf(std::move(heroes)),
                                                    ListOf(std::move(troops)));
}

template <class T> std::shared_ptr<List<std::shared_ptr<T>>> None() {
    return std::make_shared<List<std::shared_ptr<T>>>();
}

std::shared_ptr<BattleLog::Attack> Hit(Coordinate from, Coordinate to, int32_t count, int32_t user,
                                       int32_t troop) {
    auto fallen = std::make_shared<BattleLog::FallenCount>();
    SortedDictionary<int32_t, int32_t> troops;
    troops.Add(troop, count);
    fallen->Add(user, troops);
    return std::make_shared<BattleLog::Attack>(from, to, count, fallen);
}

// A formation in a recorded battle: its side, the side's id in the log, its troop, place, count and blow.
struct Formation {
    bool attacker;
    int32_t user;
    int32_t troop;
    Coordinate at;
    int32_t count;
    int32_t blow;
};

// One exchange: each formation with troops left strikes the first enemy formation still standing, in the
// units' order, which is the order the replay plays them in (as they were placed): a formation felled
// before its turn strikes no blow there either.
std::vector<std::shared_ptr<BattleLog::Attack>> Exchange(std::vector<Formation>& units) {
    std::vector<std::shared_ptr<BattleLog::Attack>> hits;
    for (Formation& from : units) {
        if (from.count < 1) continue;
        auto target = std::find_if(units.begin(), units.end(), [&](const Formation& u) {
            return u.attacker != from.attacker && u.count >= 1;
        });
        if (target == units.end()) continue;
        const int32_t blow = std::min(from.blow, target->count);
        target->count -= blow;
        hits.push_back(Hit(from.at, target->at, blow, target->user, target->troop));
    }
    return hits;
}
} // namespace

std::shared_ptr<BattleLog> SampleBattleLog(int32_t attackerID, const std::string& attacker,
                                           int32_t defenderID, const std::string& defender) {
    // The two armies as they stand after the opening turn's advance: each formation's side, owner, troop,
    // tile, troops and the blow it strikes a turn. The attacker brings a dragon and his castle's golems;
    // Corvin joins him in turn 4.
    // They strike in the order the replay plays them: as they were placed, side by side.
    std::vector<Formation> units = {
        {true, attackerID, InfantryT1, {5, 6}, 12000, 420}, {true, attackerID, MagesT1, {4, 9}, 6000, 220},
        {true, attackerID, DragonT1, {6, 6}, 1, 260},       {true, attackerID, GolemT1, {3, 6}, 200, 150},
        {false, defenderID, InfantryT2, {5, 5}, 9000, 160}, {false, defenderID, CavalryT2, {6, 4}, 5000, 130},
        {false, defenderID, GunnerT1, {4, 2}, 4000, 110},
    };
    constexpr size_t DefenderInfantry = 4, Corvin = 7;
    std::vector<std::shared_ptr<BattleLog::Turn>> turns;
    // A hero starts at level 1 whatever is asked: the record carries the level he fights at.
    auto hero = std::make_shared<Model::Hero>(HeroAldric, 12, 3, 0, nullptr);
    hero->SetLevel(12);
    // The hero's bolt strikes the defender's infantry before it advances.
    auto bolt = std::make_shared<BattleLog::FallenCount>();
    SortedDictionary<int32_t, int32_t> bolted;
    bolted.Add(InfantryT2, 400);
    bolt->Add(defenderID, bolted);
    auto arrival = std::make_shared<BattleLog::HeroArrival>(
        hero, ListOf<BattleLog::HeroAction>({std::make_shared<BattleLog::HeroAction>(Coordinate(5, 3), 400)}),
        bolt);
    units[DefenderInfantry].count -= 400;
    turns.push_back(std::make_shared<BattleLog::Turn>(
        1, None<BattleLog::Retreat>(),
        ListOf<BattleLog::Participant>({Side(attackerID, attacker, true,
                                             {Place(InfantryT1, 12000, {5, 8}), Place(MagesT1, 6000, {4, 9}),
                                              Place(DragonT1, 1, {6, 9}), Place(GolemT1, 200, {3, 8})},
                                             {arrival}),
                                        Side(defenderID, defender, false,
                                             {Place(InfantryT2, 9000, {5, 3}), Place(CavalryT2, 5000, {6, 2}),
                                              Place(GunnerT1, 4000, {4, 2})})}),
        None<BattleLog::Movement>(), None<BattleLog::Attack>()));
    turns.push_back(std::make_shared<BattleLog::Turn>(
        61, None<BattleLog::Retreat>(), None<BattleLog::Participant>(),
        ListOf<BattleLog::Movement>(
            {std::make_shared<BattleLog::Movement>(Coordinate(5, 8), Coordinate(5, 6)),
             std::make_shared<BattleLog::Movement>(Coordinate(6, 9), Coordinate(6, 6)),
             std::make_shared<BattleLog::Movement>(Coordinate(3, 8), Coordinate(3, 6)),
             std::make_shared<BattleLog::Movement>(Coordinate(5, 3), Coordinate(5, 5)),
             std::make_shared<BattleLog::Movement>(Coordinate(6, 2), Coordinate(6, 4))}),
        None<BattleLog::Attack>()));
    // Every later turn each formation with troops left strikes the first enemy formation still standing,
    // until one side has none; then the field rests for a few turns.
    int32_t quiet = 0;
    for (int i = 2; i < 60 && quiet < 3; ++i) {
        std::vector<std::shared_ptr<BattleLog::Participant>> joining;
        std::vector<std::shared_ptr<BattleLog::Movement>> moves;
        if (i == 4) {
            joining.push_back(Side(103, "Corvin", true, {Place(InfantryT1, 4000, {5, 8})}));
            units.push_back({true, 103, InfantryT1, {5, 8}, 4000, 180});
        }
        if (i == 5) {
            moves.push_back(std::make_shared<BattleLog::Movement>(Coordinate(5, 8), Coordinate(5, 7)));
            units[Corvin].at = {5, 7};
        }
        std::vector<std::shared_ptr<BattleLog::Attack>> hits = Exchange(units);
        if (hits.empty()) ++quiet;
        turns.push_back(std::make_shared<BattleLog::Turn>(60 * i + 1, None<BattleLog::Retreat>(),
                                                          ListOf(std::move(joining)),
                                                          ListOf(std::move(moves)), ListOf(std::move(hits))));
    }
    return std::make_shared<BattleLog>(SampleBattleID, DateTime(2026, 12, 1, 12, 0, 0),
                                       ListOf(std::move(turns)));
}

std::shared_ptr<BattleLog> HuntBattleLog(int64_t battleID, int32_t userID, const std::string& userName,
                                         const std::vector<std::pair<int32_t, int32_t>>& troops,
                                         int32_t monsterID,
                                         const std::vector<std::pair<int32_t, int32_t>>& fallen) {
    const auto monster = Model::Monster::Get(monsterID);
    const int32_t health = monster && monster->HealthPoint() > 0 ? monster->HealthPoint() : 1000;
    const Coordinate lair(5, 3);
    // The hunter's troops stand in a row, close in on the monster and strike it turn by turn.
    std::vector<std::shared_ptr<BattleLog::TroopPlacement>> placed;
    std::vector<std::shared_ptr<BattleLog::Movement>> advance;
    std::vector<Coordinate> fronts;
    // Each troop's front and what is left of it, for the monster's blows.
    std::map<int32_t, std::pair<Coordinate, int32_t>> standing;
    for (const auto& [troop, count] : troops) {
        if (count < 1) continue;
        const int32_t column = 4 + static_cast<int32_t>(placed.size());
        placed.push_back(Place(troop, count, {column, 8}));
        advance.push_back(
            std::make_shared<BattleLog::Movement>(Coordinate(column, 8), Coordinate(column, 5)));
        fronts.emplace_back(column, 5);
        standing.try_emplace(troop, Coordinate(column, 5), count);
    }
    std::vector<std::shared_ptr<BattleLog::Turn>> turns;
    // A monster side has no name, and its id stays below the hell gates' ids.
    auto beast = std::make_shared<BattleLog::Participant>(
        HuntedMonsterSide, std::nullopt, false, nullptr,
        ListOf<BattleLog::TroopPlacement>({Place(monsterID, health, lair)}));
    turns.push_back(std::make_shared<BattleLog::Turn>(
        1, None<BattleLog::Retreat>(),
        ListOf<BattleLog::Participant>({Side(userID, userName, true, std::move(placed)), beast}),
        None<BattleLog::Movement>(), None<BattleLog::Attack>()));
    turns.push_back(std::make_shared<BattleLog::Turn>(61, None<BattleLog::Retreat>(),
                                                      None<BattleLog::Participant>(),
                                                      ListOf(std::move(advance)), None<BattleLog::Attack>()));
    // Every troop strikes once a turn; the strikes add up to the monster's health.
    constexpr int32_t Rounds = 5;
    const int32_t strikes = Rounds * std::max<int32_t>(1, static_cast<int32_t>(fronts.size()));
    int32_t left = health;
    for (int32_t round = 0; round < Rounds && !fronts.empty(); ++round) {
        std::vector<std::shared_ptr<BattleLog::Attack>> hits;
        for (size_t front = 0; front < fronts.size(); ++front) {
            const Coordinate from = fronts[front];
            const int32_t blow =
                front + 1 == fronts.size() && round + 1 == Rounds ? left : std::min(left, health / strikes);
            left -= blow;
            hits.push_back(Hit(from, lair, blow, HuntedMonsterSide, monsterID));
        }
        // The monster strikes back after them, as the replay plays a turn (formation by formation, the
        // monster last), its share of the hunters' losses; in the last round it has fallen first.
        for (const auto& [troop, lost] : fallen) {
            const auto target = standing.find(troop);
            if (target == standing.end() || lost < 1 || round + 1 == Rounds) continue;
            auto& [at, alive] = target->second;
            const int32_t share = Rounds - 1;
            const int32_t blow = std::min(alive, lost * (round + 1) / share - lost * round / share);
            if (blow < 1) continue;
            alive -= blow;
            hits.push_back(Hit(lair, at, blow, userID, troop));
        }
        turns.push_back(std::make_shared<BattleLog::Turn>(
            60 * (round + 2) + 1, None<BattleLog::Retreat>(), None<BattleLog::Participant>(),
            None<BattleLog::Movement>(), ListOf(std::move(hits))));
    }
    return std::make_shared<BattleLog>(battleID, TimeHelper::UtcNow(), ListOf(std::move(turns)));
}

std::shared_ptr<BattleLog> HellGateBattleLog(int64_t battleID, int32_t userID, const std::string& userName,
                                             int32_t hellGateID) {
    const auto gate = Model::HellGate::Get(hellGateID);
    if (!gate) return nullptr;
    // The challenger stands in a row at the near end and closes in; the gate's defenders hold a row before
    // it, one formation a column.
    std::vector<Formation> units = {{true, userID, InfantryT1, {5, 8}, 3000, 50},
                                    {true, userID, GunnerT1, {4, 8}, 1500, 20},
                                    {true, userID, MagesT1, {6, 8}, 1000, 20}};
    std::vector<std::shared_ptr<BattleLog::TroopPlacement>> defenders;
    int32_t column = 4;
    for (const auto& troop : gate->Troops()) {
        if (!troop || troop->TroopCount() < 1) continue;
        const Coordinate at(column++, 3);
        defenders.push_back(Place(troop->TroopID(), troop->TroopCount(), at));
        units.push_back({false, hellGateID, troop->TroopID(), at, troop->TroopCount(), 60});
    }
    std::vector<std::shared_ptr<BattleLog::TroopPlacement>> challenger;
    std::vector<std::shared_ptr<BattleLog::Movement>> advance;
    for (Formation& unit : units) {
        if (!unit.attacker) continue;
        challenger.push_back(Place(unit.troop, unit.count, unit.at));
        const Coordinate front(unit.at.X, 5);
        advance.push_back(std::make_shared<BattleLog::Movement>(unit.at, front));
        unit.at = front;
    }
    // A gate's side has no user name: the replay takes it for a monster side, and by its id for a gate.
    auto gateSide = std::make_shared<BattleLog::Participant>(hellGateID, std::nullopt, false, nullptr,
                                                             ListOf(std::move(defenders)));
    std::vector<std::shared_ptr<BattleLog::Turn>> turns;
    turns.push_back(std::make_shared<BattleLog::Turn>(
        1, None<BattleLog::Retreat>(),
        ListOf<BattleLog::Participant>({Side(userID, userName, true, std::move(challenger)), gateSide}),
        None<BattleLog::Movement>(), None<BattleLog::Attack>()));
    turns.push_back(std::make_shared<BattleLog::Turn>(61, None<BattleLog::Retreat>(),
                                                      None<BattleLog::Participant>(),
                                                      ListOf(std::move(advance)), None<BattleLog::Attack>()));
    // Each formation with troops left strikes the first enemy formation still standing, until the gate's
    // side has none.
    for (int i = 2; i < 40; ++i) {
        std::vector<std::shared_ptr<BattleLog::Attack>> hits = Exchange(units);
        if (hits.empty()) break;
        turns.push_back(std::make_shared<BattleLog::Turn>(
            60 * i + 1, None<BattleLog::Retreat>(), None<BattleLog::Participant>(),
            None<BattleLog::Movement>(), ListOf(std::move(hits))));
    }
    return std::make_shared<BattleLog>(battleID, TimeHelper::UtcNow(), ListOf(std::move(turns)));
}

std::shared_ptr<BattleLog> SampleRulesBattleLog(int64_t battleID, const std::vector<BattleForce>& attackers,
                                                const BattleForce& defender) {
    constexpr int32_t Rounds = 5, PerRow = 8;
    // A formation on the field: its side's id, troop, front, troops left, the enemies it is to fell (an
    // attacker's share of the defender) and the troops it is to lose.
    struct Unit {
        int32_t side;
        int32_t troop;
        Coordinate at;
        int32_t count;
        int32_t share;
        int32_t loss;
    };
    std::vector<Unit> attacking, defending;
    std::vector<std::shared_ptr<BattleLog::Participant>> joining;
    std::vector<std::shared_ptr<BattleLog::Movement>> advance;
    // The attackers in rows from the near end, side after side; they advance three tiles.
    int32_t slot = 0;
    int64_t attackingTroops = 0;
    for (const BattleForce& force : attackers) {
        std::vector<std::shared_ptr<BattleLog::TroopPlacement>> placed;
        for (const auto& [troop, count] : force.troops) {
            if (count < 1) continue;
            const Coordinate at(2 + slot % PerRow, 8 + slot / PerRow);
            ++slot;
            placed.push_back(Place(troop, count, at));
            const Coordinate front(at.X, at.Y - 3);
            advance.push_back(std::make_shared<BattleLog::Movement>(at, front));
            attacking.push_back({force.id, troop, front, count, 0, count / SampleBattleLossShare});
            attackingTroops += count;
        }
        std::vector<std::shared_ptr<BattleLog::HeroArrival>> arrivals;
        for (const auto& hero : force.heroes)
            if (hero)
                arrivals.push_back(std::make_shared<BattleLog::HeroArrival>(
                    hero, nullptr, std::make_shared<BattleLog::FallenCount>()));
        if (!placed.empty())
            joining.push_back(std::make_shared<BattleLog::Participant>(
                force.id, force.name, true, arrivals.empty() ? nullptr : ListOf(std::move(arrivals)),
                ListOf(std::move(placed))));
    }
    // The replay names the attackers' camp after the last of them it places: the leader comes last.
    if (joining.size() > 1) std::rotate(joining.begin(), joining.begin() + 1, joining.end());
    // The defender holds rows before the far end.
    std::vector<std::shared_ptr<BattleLog::TroopPlacement>> held;
    int64_t defendingTroops = 0;
    for (const auto& [troop, count] : defender.troops) {
        if (count < 1) continue;
        const auto index = static_cast<int32_t>(defending.size());
        const Coordinate at(2 + index % PerRow, 3 - index / PerRow);
        held.push_back(Place(troop, count, at));
        defending.push_back({defender.id, troop, at, count, 0, 0});
        defendingTroops += count;
    }
    joining.push_back(std::make_shared<BattleLog::Participant>(defender.id, defender.name, false, nullptr,
                                                               ListOf(std::move(held))));
    // Each attacking formation's share of the defender by its count; the last takes what rounding leaves.
    int64_t dealt = 0;
    for (std::size_t i = 0; i < attacking.size(); ++i) {
        const int64_t share = i + 1 == attacking.size() ? defendingTroops - dealt
                                                        : defendingTroops * attacking[i].count /
                                                              std::max<int64_t>(1, attackingTroops);
        attacking[i].share = static_cast<int32_t>(share);
        dealt += share;
    }
    std::vector<std::shared_ptr<BattleLog::Turn>> turns;
    turns.push_back(std::make_shared<BattleLog::Turn>(1, None<BattleLog::Retreat>(),
                                                      ListOf(std::move(joining)), None<BattleLog::Movement>(),
                                                      None<BattleLog::Attack>()));
    turns.push_back(std::make_shared<BattleLog::Turn>(61, None<BattleLog::Retreat>(),
                                                      None<BattleLog::Participant>(),
                                                      ListOf(std::move(advance)), None<BattleLog::Attack>()));
    const auto standing = [&defending]() -> Unit* {
        for (Unit& unit : defending)
            if (unit.count >= 1) return &unit;
        return nullptr;
    };
    for (int32_t round = 0; round < Rounds && !attacking.empty(); ++round) {
        std::vector<std::shared_ptr<BattleLog::Attack>> hits;
        // Each attacking formation strikes its part of its share, on the defender's formations in turn.
        for (const Unit& unit : attacking) {
            int32_t blow = static_cast<int32_t>(static_cast<int64_t>(unit.share) * (round + 1) / Rounds -
                                                static_cast<int64_t>(unit.share) * round / Rounds);
            while (blow > 0) {
                Unit* target = standing();
                if (target == nullptr) break;
                const int32_t felled = std::min(blow, target->count);
                target->count -= felled;
                blow -= felled;
                hits.push_back(Hit(unit.at, target->at, felled, target->side, target->troop));
            }
        }
        // The defender strikes back while he stands: by the last round he has fallen.
        for (Unit& unit : attacking) {
            Unit* striker = standing();
            if (striker == nullptr || unit.loss < 1 || round + 1 == Rounds) continue;
            const int32_t share = Rounds - 1;
            const int32_t blow =
                std::min(unit.count, unit.loss * (round + 1) / share - unit.loss * round / share);
            if (blow < 1) continue;
            unit.count -= blow;
            hits.push_back(Hit(striker->at, unit.at, blow, unit.side, unit.troop));
        }
        turns.push_back(std::make_shared<BattleLog::Turn>(
            60 * (round + 2) + 1, None<BattleLog::Retreat>(), None<BattleLog::Participant>(),
            None<BattleLog::Movement>(), ListOf(std::move(hits))));
    }
    return std::make_shared<BattleLog>(battleID, TimeHelper::UtcNow(), ListOf(std::move(turns)));
}

std::string FighterName(const Model::User* player, int32_t userID) {
    const std::string byID = "Player" + std::to_string(userID);
    return player ? player->General().Name().value_or(byID) : byID;
}

std::shared_ptr<BattleLog> SampleLogFor(int64_t battleID, int32_t userID, const std::string& userName) {
    switch (battleID) {
    case SampleBattleID:
        return SampleBattleLog(userID, userName, SampleBattleDefenderID, SampleBattleDefenderName);
    case SampleHellGateBattleID:
        return HellGateBattleLog(battleID, userID, userName, SampleHellGateID);
    case SampleHuntBattleID:
        return HuntBattleLog(battleID, userID, userName, {{SampleHuntTroopID, SampleHuntTroops}},
                             SampleHuntMonsterID, {{SampleHuntTroopID, SampleHuntFallen}});
    default:
        return nullptr;
    }
}

namespace {
int32_t SumOf(const BattleTally::Counts& counts) {
    int64_t sum = 0;
    for (const auto& [troop, count] : counts)
        sum += count;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The troops a blow or a skill felled, on the sides that lost them and to the credit of the side that struck
// (when known) for each enemy it felled.
void Fell(BattleTally& tally, const BattleLog::FallenCount* fallen, std::optional<int32_t> striker) {
    if (fallen == nullptr) return;
    for (const auto& [userID, troops] : *fallen)
        for (const auto& [troop, count] : troops) {
            tally.sides[userID].fallen[troop] += count;
            if (striker && *striker != userID) tally.sides[*striker].felled[troop] += count;
        }
}
} // namespace

int32_t BattleTally::Side::Placed() const {
    return SumOf(placed);
}

int32_t BattleTally::Side::Fallen() const {
    return SumOf(fallen);
}

BattleTally::Counts BattleTally::Side::Wounded() const {
    Counts wounded;
    for (const auto& [troop, count] : fallen)
        if (count / 2 > 0) wounded[troop] = count / 2;
    return wounded;
}

BattleTally::Counts BattleTally::Side::Dead() const {
    Counts dead;
    for (const auto& [troop, count] : fallen)
        if (count - count / 2 > 0) dead[troop] = count - count / 2;
    return dead;
}

int32_t BattleTally::Left(bool attackers) const {
    int32_t left = 0;
    for (const auto& [userID, side] : sides)
        if (side.attacker == attackers) left += side.Left();
    return left;
}

BattleTally TallyOf(const BattleLog& log) {
    BattleTally tally;
    if (!log.turns) return tally;
    // Whose formation stands where, as the replay places and moves them: a blow is its striker's.
    std::map<std::pair<int32_t, int32_t>, int32_t> standing;
    const auto key = [](Coordinate at) { return std::make_pair(at.X, at.Y); };
    for (const auto& turn : *log.turns) {
        if (!turn) continue;
        if (turn->participants)
            for (const auto& joining : *turn->participants) {
                if (!joining) continue;
                BattleTally::Side& side = tally.sides[joining->UserID()];
                side.attacker = joining->IsAttacker();
                side.name = joining->UserName();
                if (joining->newTroops)
                    for (const auto& placed : *joining->newTroops)
                        if (placed) {
                            side.placed[placed->TroopID()] += placed->Count();
                            standing[key(placed->Location())] = joining->UserID();
                        }
                if (joining->newHeroes)
                    for (const auto& arrival : *joining->newHeroes) {
                        if (!arrival) continue;
                        if (arrival->Hero()) side.heroes.push_back(arrival->Hero());
                        Fell(tally, arrival->DetailFallenCount().get(), joining->UserID());
                    }
            }
        if (turn->movements)
            for (const auto& move : *turn->movements) {
                if (!move) continue;
                const auto from = standing.find(key(move->From()));
                if (from == standing.end()) continue;
                const int32_t owner = from->second;
                standing.erase(from);
                standing[key(move->To())] = owner;
            }
        if (turn->attacks)
            for (const auto& attack : *turn->attacks) {
                if (!attack) continue;
                const auto striker = standing.find(key(attack->From()));
                Fell(tally, attack->DetailFallenCount().get(),
                     striker != standing.end() ? std::optional(striker->second) : std::nullopt);
            }
    }
    return tally;
}

std::shared_ptr<Model::AllianceBattleLog> SampleHistoryRowFor(int64_t battleID, int32_t userID,
                                                              const std::string& userName, DateTime time) {
    const auto log = SampleLogFor(battleID, userID, userName);
    return log ? HistoryRowOf(*log, battleID, userID, time) : nullptr;
}

std::shared_ptr<Model::AllianceBattleLog> HistoryRowOf(const BattleLog& log, int64_t battleID, int32_t userID,
                                                       DateTime time) {
    const BattleTally tally = TallyOf(log);
    const auto mine = tally.sides.find(userID);
    if (mine == tally.sides.end()) return nullptr;
    const bool attacked = mine->second.attacker;
    std::optional<std::string> opponent;
    for (const auto& [id, side] : tally.sides)
        if (side.attacker != attacked) {
            opponent = side.name;
            break;
        }
    const bool won = attacked ? tally.AttackersWon() : !tally.AttackersWon();
    return std::make_shared<Model::AllianceBattleLog>(battleID, time, attacked, won, mine->second.name,
                                                      std::nullopt, std::move(opponent));
}

int64_t LocalBattleRecords::Record(const std::function<std::shared_ptr<BattleLog>(int64_t battleID)>& make) {
    std::lock_guard lock(mutex);
    const int64_t id = nextID++;
    logs[id] = make ? make(id) : nullptr;
    return id;
}

std::shared_ptr<BattleLog> LocalBattleRecords::Find(int64_t battleID) const {
    std::lock_guard lock(mutex);
    const auto found = logs.find(battleID);
    return found != logs.end() ? found->second : nullptr;
}

} // namespace Tarnwick::Skarvo::Tools
