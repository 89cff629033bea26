#pragma once

// Field lists of the battle reports (their sides and participants), the battle result, and the hunting,
// dungeon, hell-gate, gathering and captive-returned reports.

#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/MailNotices.h"
#include "model/user/GatheringReport.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

// The constructor makes a zero resource, so a fresh participant writes field 7 as an empty message. A hero
// entry without its hero is refused, like every other map of records.
template <> struct Contract<Model::Mails::BattleUser> {
    static constexpr const char* Name = "BattleUser";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.allianceID);
        v(F<3>{}, self.iconIndex);
        v(F<4>{}, self.castleLevel);
        v(F<5>{}, self.name);
        v(F<6>{}, self.coordinate);
        v(F<7>{}, self.resource);
        v(F<8>{}, self.spirit);
        v(F<9>{}, self.spiritMaximum);
        v(F<10>{}, self.totalTroops);
        v(F<11>{}, self.wounded);
        v(F<12>{}, self.dead);
        v(F<13>{}, self.killed);
        v(F<14>{}, self.heroes);
        v(F<15>{}, self.defaultModifierValues);
        v(F<16>{}, self.additionalModifierValues);
    }
};

// The client tag is not on the wire.
template <> struct Contract<Model::Mails::BattleUserGroup> {
    static constexpr const char* Name = "BattleUserGroup";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.users);
        v(F<2>{}, self.representativeUserID);
        v(F<3>{}, self.isAttacker);
    }
};

// Fields 4 to 10 are not assigned. A fresh report writes its two times and the building's coordinate.
template <> struct Contract<Model::Mails::BattleReport> {
    static constexpr const char* Name = "BattleReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.battleID);
        v(F<2>{}, self.battleTime);
        v(F<3>{}, self.attackerWon);
        v(F<11>{}, self.winner);
        v(F<12>{}, self.loser);
        v(F<13>{}, self.captives);
        v(F<14>{}, self.tileFamilyID);
        v(F<15>{}, self.defenderMaxHP);
        v(F<16>{}, self.defenderHP);
        v(F<17>{}, self.defenderBleedingEndTime);
        v(F<18>{}, self.defeatAllianceID);
        v(F<19>{}, self.allianceBuildingCoordinate);
        v(F<20>{}, self.flagShapeID);
        v(F<21>{}, self.flagColorID);
        v(F<22>{}, self.flagMarkID);
    }
};

// Fields 6 to 9, 14 and 27 to 30 are not assigned. A battle against a player (User, 0) has no field 3; the
// territory name starts as "", so a fresh result writes field 26 with length 0.
template <> struct Contract<Model::World::BattleResult> {
    static constexpr const char* Name = "BattleResult";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.agentID);
        v(F<2>{}, self.opponentID);
        v(F<3>{}, self.targetTrait);
        v(F<4>{}, self.firstKill);
        v(F<5>{}, self.won);
        v(F<10>{}, self.totalTroops);
        v(F<11>{}, self.wounded);
        v(F<12>{}, self.dead);
        v(F<13>{}, self.killed);
        v(F<15>{}, self.items);
        v(F<16>{}, self.spirit);
        v(F<17>{}, self.spiritMaximum);
        v(F<18>{}, self.plunderedResource);
        v(F<19>{}, self.eventTime);
        v(F<20>{}, self.bleedingEndTime);
        v(F<21>{}, self.isAttacker);
        v(F<22>{}, self.isCityDefender);
        v(F<23>{}, self.marchID);
        v(F<24>{}, self.isCityWar);
        v(F<25>{}, self.RecoveryStamina);
        v(F<26>{}, self.territoryName);
        v(F<31>{}, self.HellgateLevel);
        v(F<32>{}, self.HellgateScore);
    }
};

template <> struct Contract<Model::Mails::HuntingReport> {
    static constexpr const char* Name = "HuntingReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.battleID);
        v(F<2>{}, self.battleResult);
        v(F<3>{}, self.coordinate);
        v(F<4>{}, self.rewardExp);
    }
};

// Fields 4 to 10 are not assigned.
template <> struct Contract<Model::World::DungeonEncounterLog> {
    static constexpr const char* Name = "DungeonEncounterLog";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.monsterID);
        v(F<2>{}, self.encounteredAllianceName);
        v(F<3>{}, self.encounteredUserName);
        v(F<11>{}, self.won);
        v(F<12>{}, self.itemID);
        v(F<13>{}, self.itemCount);
    }
};

// The encounter list stays absent until its first element arrives; the item sum is not on the wire.
template <> struct Contract<Model::Mails::DungeonReport> {
    static constexpr const char* Name = "DungeonReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.dungeonID);
        v(F<2>{}, self.coordinate);
        v(F<3>{}, self.dungeonEncounterLogs);
    }
};

// Fields 8 and 9 are not assigned; the first-kill ids go one varint each (packed runs are read too).
template <> struct Contract<Model::Mails::HellGateReport> {
    static constexpr const char* Name = "HellGateReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.battleID);
        v(F<2>{}, self.battleTime);
        v(F<3>{}, self.attackerWon);
        v(F<4>{}, self.tileFamilyID);
        v(F<5>{}, self.dead);
        v(F<6>{}, self.killed);
        v(F<7>{}, self.hellGateCoordinate);
        v(F<10>{}, self.challenger);
        v(F<11>{}, self.firstKillUserIDs);
    }
};

// An Invalid resource kind (0) is not written.
template <> struct Contract<Model::GatheringReport> {
    static constexpr const char* Name = "GatheringReport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.tileFamilyID);
        v(F<2>{}, self.coordinate);
        v(F<3>{}, self.sendTime);
        v(F<4>{}, self.resourceType);
        v(F<5>{}, self.amount);
        v(F<6>{}, self.gold);
    }
};

// A release (0) has no field 1.
template <> struct Contract<Model::Mails::CaptiveReturnedMessage> {
    static constexpr const char* Name = "CaptiveReturnedMessage";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.type);
        v(F<2>{}, self.message);
        v(F<3>{}, self.heroFamilyID);
    }
};

} // namespace Tarnwick::Skarvo::Net
