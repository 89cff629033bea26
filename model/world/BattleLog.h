/*
 * Holds a fought battle as a tree: a log has a list of turns, and a turn has four lists, for
 * retreats, participants, movements and attacks. Participants bring hero arrivals and troop
 * placements; a hero arrival carries the hero's actions and the fallen they caused. The nodes are
 * held by shared_ptr, so copying a log or a turn copies pointers and both copies see the same
 * children. Each record's Fields hands its members by name to a visitor, which can read them, or
 * fill a default-built record when Self is not const.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/SortedDictionary.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
// A declaration is enough because the records only hold shared_ptr<Hero>; code that builds or
// looks into a hero needs the full class.
class Hero;
}

namespace Tarnwick::Skarvo::Model::World {

// The turn-by-turn record of one fought battle ("world/GetBattleLog"), played back by the replay screen.
// Positions are cells of the battle field, not world tiles. The records are plain data, whole from their
// constructors.
class BattleLog {
public:
    static constexpr std::string_view TypeName = "BattleLog";
    // Owner user id -> (troop id -> fallen count).
    using FallenCount = SortedDictionary<int32_t, SortedDictionary<int32_t, int32_t>>;

    // Serves both the troops a participant brings and the troops that retreat, so what the
    // placement means follows from the list it sits in.
    class TroopPlacement {
    public:
        TroopPlacement() = default;
        TroopPlacement(int32_t troopID, int32_t count, Coordinate location)
            : troopID(troopID), count(count), location(location) {}
        // A troop id, or for a hunted monster side the monster id.
        int32_t TroopID() const { return troopID; }
        int32_t Count() const { return count; }
        Coordinate Location() const { return location; }

        // The key strings are separate from the C++ names: a member can be renamed freely, while
        // changing a key changes the name the visitor sees. The same holds for the Fields of the
        // other records.
        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("troopID", self.troopID);
            v("count", self.count);
            v("location", self.location);
        }

        int32_t troopID = 0;
        int32_t count = 0;
        Coordinate location;
    };

    // The troops one user pulls out in a turn. The default list is empty rather than null, but the
    // other constructor keeps the pointer it is given, null included.
    class Retreat {
    public:
        using TroopList = List<std::shared_ptr<TroopPlacement>>;
        Retreat() : retreatedTroops(std::make_shared<TroopList>()) {}
        Retreat(int32_t userID, std::shared_ptr<TroopList> retreatedTroops)
            : userID(userID), retreatedTroops(std::move(retreatedTroops)) {}
        int32_t UserID() const { return userID; }
        // The list is not const through this pointer, so a change made by the caller shows in the
        // log. Copy the shared_ptr to keep the list longer than this record.
        const std::shared_ptr<TroopList>& RetreatedTroops() const { return retreatedTroops; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("userID", self.userID);
            v("retreatedTroops", self.retreatedTroops);
        }

        int32_t userID = 0;
        std::shared_ptr<TroopList> retreatedTroops;
    };

    // A default action targets (0, 0), because a Coordinate starts at its origin and not at
    // Coordinate::Invalid(), which is (-1, -1); an unset target therefore looks like a real cell.
    class HeroAction {
    public:
        HeroAction() = default;
        HeroAction(Coordinate target, int32_t count) : target(target), count(count) {}
        Coordinate Target() const { return target; }
        int32_t Count() const { return count; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("target", self.target);
            v("count", self.count);
        }

        Coordinate target;
        int32_t count = 0;
    };

    // A default arrival has no hero and no actions, yet an empty fallen map: check Hero() before
    // using it, while DetailFallenCount() can be read at once.
    class HeroArrival {
    public:
        using ActionList = List<std::shared_ptr<HeroAction>>;
        HeroArrival() : detailFallenCount(std::make_shared<FallenCount>()) {}
        HeroArrival(std::shared_ptr<Model::Hero> hero, std::shared_ptr<ActionList> actions,
                    std::shared_ptr<FallenCount> detailFallenCount)
            : hero(std::move(hero)), actions(std::move(actions)),
              detailFallenCount(std::move(detailFallenCount)) {}
        const std::shared_ptr<Model::Hero>& Hero() const { return hero; }
        // Null when the hero used no skill.
        ReadOnlyList<std::shared_ptr<HeroAction>> Actions() const { return actions; }
        // Treats a null list and an empty one alike; the pointer is tested first, so the call
        // needs no check before it.
        bool HasActions() const { return actions && !actions->IsEmpty(); }
        const std::shared_ptr<FallenCount>& DetailFallenCount() const { return detailFallenCount; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("hero", self.hero);
            v("actions", self.actions);
            v("detailFallenCount", self.detailFallenCount);
        }

        // Written as Model::Hero because the accessor Hero() hides the class name inside this
        // record.
        std::shared_ptr<Model::Hero> hero;
        // May be absent.
        std::shared_ptr<ActionList> actions;
        std::shared_ptr<FallenCount> detailFallenCount;
    };

    // A default participant counts as a monster side, since userName starts without a value.
    // IsMonster() asks whether a name is there, not whether it has text, so a player whose name is
    // empty is still a player.
    class Participant {
    public:
        using HeroList = List<std::shared_ptr<HeroArrival>>;
        using TroopList = List<std::shared_ptr<TroopPlacement>>;
        Participant() : newTroops(std::make_shared<TroopList>()) {}
        Participant(int32_t userID, std::optional<std::string> userName, bool isAttacker,
                    std::shared_ptr<HeroList> newHeroes, std::shared_ptr<TroopList> newTroops)
            : userID(userID), userName(std::move(userName)), isAttacker(isAttacker),
              newHeroes(std::move(newHeroes)), newTroops(std::move(newTroops)) {}
        // A player's id; for a monster side 5,300,000 and up is the hell gate id, below a hunted monster.
        int32_t UserID() const { return userID; }
        const std::optional<std::string>& UserName() const { return userName; }
        bool IsAttacker() const { return isAttacker; }
        // A side without a user name is a monster side, whatever its id.
        bool IsMonster() const { return !userName.has_value(); }
        // Null when the participant brings no heroes this turn.
        ReadOnlyList<std::shared_ptr<HeroArrival>> NewHeroes() const { return newHeroes; }
        ReadOnlyList<std::shared_ptr<TroopPlacement>> NewTroops() const { return newTroops; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("userID", self.userID);
            v("userName", self.userName);
            v("isAttacker", self.isAttacker);
            v("newHeroes", self.newHeroes);
            v("newTroops", self.newTroops);
        }

        int32_t userID = 0;
        std::optional<std::string> userName;
        bool isAttacker = false;
        // Left null by default, unlike newTroops, so a reader must allow for both null and an
        // empty list.
        std::shared_ptr<HeroList> newHeroes;
        std::shared_ptr<TroopList> newTroops;
    };

    // One step from cell to cell. Nothing checks it: both ends may be equal, and a default
    // movement goes from (0, 0) to (0, 0).
    class Movement {
    public:
        Movement() = default;
        Movement(Coordinate from, Coordinate to) : from(from), to(to) {}
        Coordinate From() const { return from; }
        Coordinate To() const { return to; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("from", self.from);
            v("to", self.to);
        }

        Coordinate from;
        Coordinate to;
    };

    // The count is stored as given, not derived from detailFallenCount, which splits the fallen by
    // owner and troop id: {7: {101: 20, 102: 10}} means that user 7 lost 20 of troop 101 and 10 of
    // troop 102.
    class Attack {
    public:
        Attack() : detailFallenCount(std::make_shared<FallenCount>()) {}
        Attack(Coordinate from, Coordinate to, int32_t count, std::shared_ptr<FallenCount> detailFallenCount)
            : from(from), to(to), count(count), detailFallenCount(std::move(detailFallenCount)) {}
        Coordinate From() const { return from; }
        Coordinate To() const { return to; }
        int32_t Count() const { return count; }
        const std::shared_ptr<FallenCount>& DetailFallenCount() const { return detailFallenCount; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("from", self.from);
            v("to", self.to);
            v("count", self.count);
            v("detailFallenCount", self.detailFallenCount);
        }

        Coordinate from;
        Coordinate to;
        int32_t count = 0;
        std::shared_ptr<FallenCount> detailFallenCount;
    };

    // The four lists start empty, so a turn in which nobody retreats can be walked without null
    // checks. The full constructor keeps its lists as passed; give it empty lists, not null, to
    // keep that true.
    class Turn {
    public:
        Turn()
            : retreats(std::make_shared<List<std::shared_ptr<Retreat>>>()),
              participants(std::make_shared<List<std::shared_ptr<Participant>>>()),
              movements(std::make_shared<List<std::shared_ptr<Movement>>>()),
              attacks(std::make_shared<List<std::shared_ptr<Attack>>>()) {}
        Turn(int32_t turnNo, std::shared_ptr<List<std::shared_ptr<Retreat>>> retreats,
             std::shared_ptr<List<std::shared_ptr<Participant>>> participants,
             std::shared_ptr<List<std::shared_ptr<Movement>>> movements,
             std::shared_ptr<List<std::shared_ptr<Attack>>> attacks)
            : turnNo(turnNo), retreats(std::move(retreats)), participants(std::move(participants)),
              movements(std::move(movements)), attacks(std::move(attacks)) {}
        int32_t TurnNo() const { return turnNo; }
        ReadOnlyList<std::shared_ptr<Retreat>> Retreats() const { return retreats; }
        ReadOnlyList<std::shared_ptr<Participant>> Participants() const { return participants; }
        ReadOnlyList<std::shared_ptr<Movement>> Movements() const { return movements; }
        ReadOnlyList<std::shared_ptr<Attack>> Attacks() const { return attacks; }

        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("turnNo", self.turnNo);
            v("retreats", self.retreats);
            v("participants", self.participants);
            v("movements", self.movements);
            v("attacks", self.attacks);
        }

        int32_t turnNo = 0;
        std::shared_ptr<List<std::shared_ptr<Retreat>>> retreats;
        std::shared_ptr<List<std::shared_ptr<Participant>>> participants;
        std::shared_ptr<List<std::shared_ptr<Movement>>> movements;
        std::shared_ptr<List<std::shared_ptr<Attack>>> attacks;
    };

    BattleLog() : turns(std::make_shared<List<std::shared_ptr<Turn>>>()) {}
    BattleLog(int64_t id, DateTime battleTime, std::shared_ptr<List<std::shared_ptr<Turn>>> turns)
        : id(id), battleTime(battleTime), turns(std::move(turns)) {}

    int64_t ID() const { return id; }
    DateTime BattleTime() const { return battleTime; }
    ReadOnlyList<std::shared_ptr<Turn>> Turns() const { return turns; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("battleTime", self.battleTime);
        v("turns", self.turns);
    }

    // 64 bits wide, unlike the 32-bit user and troop ids in the records, so it must not be
    // narrowed.
    int64_t id = 0;
    DateTime battleTime;
    std::shared_ptr<List<std::shared_ptr<Turn>>> turns;
};

} // namespace Tarnwick::Skarvo::Model::World
