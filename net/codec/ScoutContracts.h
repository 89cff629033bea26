/*
 * Maps the members of the scout records to their field numbers on the wire. Each contract offers a
 * name and one Fields function that shows a visitor the number and the member together, so writing
 * and reading share a single list and cannot drift apart. The number, not the member's name,
 * identifies a field: members may be renamed freely, but a changed number no longer matches
 * messages from the other side.
 */
#pragma once

// Field lists of the scout report, the notice of being scouted and the records nested in them.

#include "model/records/ScoutReport.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/ScoutCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

// A city report (UserCity, 0) has no field 12.
template <> struct Contract<Model::Mails::ScoutReport> {
    // This text is what a failed read shows in its error path, so it serves diagnosis and is not a
    // key on the wire.
    static constexpr const char* Name = "ScoutReport";
    // Self is deduced from the argument: a const record gives the visitor const members, a mutable
    // one gives members it can assign.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.watchableLevel);
        v(F<2>{}, self.coordinate);
        v(F<3>{}, self.scoutedUsers);
        v(F<4>{}, self.scoutedCity);
        v(F<5>{}, self.representativeID);
        v(F<6>{}, self.durability);
        v(F<7>{}, self.allianceBuildingID);
        v(F<8>{}, self.tileFamilyID);
        v(F<9>{}, self.flagShapeID);
        v(F<10>{}, self.flagColorID);
        v(F<11>{}, self.flagMarkID);
        v(F<12>{}, self.scoutType);
    }
};

// The scout's own details take fields 1 to 5 and the scouted side follows in 6 and 7.
template <> struct Contract<Model::Mails::ScoutedReport> {
    static constexpr const char* Name = "ScoutedReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.scoutUserName);
        v(F<2>{}, self.scoutUserAllianceID);
        v(F<3>{}, self.scoutUserLevel);
        v(F<4>{}, self.scoutUserCoordinate);
        v(F<5>{}, self.scoutUserWatchTowerLv);
        v(F<6>{}, self.scoutedUserName);
        v(F<7>{}, self.scoutedUserCoordinate);
    }
};

// The level comes before the name here and the alliance is field 9, unlike a scouted user.
template <> struct Contract<Model::Mails::ScoutedCity> {
    static constexpr const char* Name = "ScoutedCity";
    // For example, field 3 is the name here but the level in a scouted user, so the two lists
    // cannot stand in for each other.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.iconIndex);
        v(F<2>{}, self.level);
        v(F<3>{}, self.name);
        v(F<4>{}, self.hp);
        v(F<5>{}, self.resource);
        v(F<6>{}, self.troops);
        v(F<7>{}, self.heroes);
        v(F<8>{}, self.availableHeroCount);
        v(F<9>{}, self.allianceID);
        v(F<10>{}, self.reinforcements);
        v(F<11>{}, self.defaultModifierValues);
        v(F<12>{}, self.additionalModifierValues);
    }
};

// The modifier values are fields 7 and 8 here, against 11 and 12 in a scouted city.
template <> struct Contract<Model::Mails::ScoutedUser> {
    static constexpr const char* Name = "ScoutedUser";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.iconIndex);
        v(F<2>{}, self.allianceID);
        v(F<3>{}, self.level);
        v(F<4>{}, self.name);
        v(F<5>{}, self.troops);
        v(F<6>{}, self.heroes);
        v(F<7>{}, self.defaultModifierValues);
        v(F<8>{}, self.additionalModifierValues);
    }
};

template <> struct Contract<Model::Mails::ScoutModifierValue> {
    static constexpr const char* Name = "ScoutModifierValue";
    // The values sit one level down, inside a message whose sole field is number 1.
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.individualValues); }
};

} // namespace Tarnwick::Skarvo::Net
