/*
 * Maps the battle log and its nested records to wire field numbers, and adds the entry form needed
 * for a map whose values are maps. Each Fields function hands its members to a visitor together
 * with their numbers; Self may be const or not, so one list can serve both writing and reading.
 * The Entry specialization must be in view before any code uses an entry with a map value, or the
 * general form would be chosen instead.
 */
#pragma once

// Field lists of the battle log of a replay and the records nested in it.

#include "model/world/BattleLog.h"
#include "net/codec/BattleLogCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

namespace Codec {
// An entry whose value is a map itself: every inner entry is one occurrence of field 2 of the entry's
// body, with no message of its own around the inner map. A later run of field 2 adds to the same map.
template <class K, class IK, class IV, class C> struct Entry<K, SortedDictionary<IK, IV, C>> {
    using Inner = SortedDictionary<IK, IV, C>;
    // Writes the key first, then the inner map directly under field 2. An inner map {101: 3, 102:
    // 5} therefore gives two field 2 messages side by side, not one message holding both.
    static void Write(ProtoWriter& writer, const K& key, const Inner& value) {
        WriteKey(writer, key);
        WriteMap(writer, 2, value);
    }
    // Merges into key and value without clearing either, so the caller decides what a missing
    // field leaves behind.
    static bool Read(ProtoReader& reader, K& key, Inner& value) {
        bool valueSeen = false;
        // A field number of 0 ends the entry's body. The loop accepts the fields in any order, and
        // if the key is repeated, the last one read stands.
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field == 1) {
                Item<K>::ReadValue(reader, key);
            } else if (field == 2) {
                // Reads a single inner entry per pass; the loop gathers the rest, even when other
                // fields lie between them.
                ReadMapOccurrence(reader, value);
                valueSeen = true;
            } else {
                // The payload of an unknown field has to be passed over, or the next header would
                // be read from the middle of it.
                reader.Skip();
            }
        }
        // False means no field 2 arrived and value is untouched. An empty inner map has no entries
        // to write, so it also comes back as false.
        return valueSeen;
    }
};
} // namespace Codec

// The numbers are the wire format: members may be renamed freely, but a changed number breaks
// peers that still use the old one.
template <> struct Contract<Model::World::BattleLog> {
    static constexpr const char* Name = "BattleLog";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.battleTime);
        v(F<3>{}, self.turns);
    }
};

template <> struct Contract<Model::World::BattleLog::Turn> {
    static constexpr const char* Name = "BattleLog.Turn";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.turnNo);
        v(F<2>{}, self.retreats);
        v(F<3>{}, self.participants);
        v(F<4>{}, self.movements);
        v(F<5>{}, self.attacks);
    }
};

template <> struct Contract<Model::World::BattleLog::Retreat> {
    static constexpr const char* Name = "BattleLog.Retreat";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.retreatedTroops);
    }
};

// A side without a name is a monster; fields 4 to 10 are not assigned.
template <> struct Contract<Model::World::BattleLog::Participant> {
    static constexpr const char* Name = "BattleLog.Participant";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.userName);
        v(F<3>{}, self.isAttacker);
        // The numbering resumes at 11; closing the gap would change the wire format.
        v(F<11>{}, self.newHeroes);
        v(F<12>{}, self.newTroops);
    }
};

template <> struct Contract<Model::World::BattleLog::HeroArrival> {
    static constexpr const char* Name = "BattleLog.HeroArrival";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.hero);
        v(F<2>{}, self.actions);
        v(F<3>{}, self.detailFallenCount);
    }
};

template <> struct Contract<Model::World::BattleLog::HeroAction> {
    static constexpr const char* Name = "BattleLog.HeroAction";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.target);
        v(F<2>{}, self.count);
    }
};

template <> struct Contract<Model::World::BattleLog::TroopPlacement> {
    static constexpr const char* Name = "BattleLog.TroopPlacement";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.troopID);
        v(F<2>{}, self.count);
        v(F<3>{}, self.location);
    }
};

template <> struct Contract<Model::World::BattleLog::Movement> {
    static constexpr const char* Name = "BattleLog.Movement";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.from);
        v(F<2>{}, self.to);
    }
};

template <> struct Contract<Model::World::BattleLog::Attack> {
    static constexpr const char* Name = "BattleLog.Attack";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.from);
        v(F<2>{}, self.to);
        v(F<3>{}, self.count);
        // This is the same member name as in HeroArrival but under field 4 here, because count
        // takes field 3.
        v(F<4>{}, self.detailFallenCount);
    }
};

} // namespace Tarnwick::Skarvo::Net
