#pragma once

// Field lists of writers and readers of the alliance itself with its world and territory components, the
// records only those embed (battle-log entries, the alliance's view of a march, elite site summaries), and
// their map entries.
//
// Members whose record codecs come with the world's tile messages (the territory's sites and an elite
// site's detail) are not in these lists yet; a body carrying them is read with those fields skipped.

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"

namespace Tarnwick::Skarvo::Net {

// Field numbers 5 to 9 are not assigned.
template <> struct Contract<Model::AllianceBattleLog> {
    static constexpr const char* Name = "AllianceBattleLog";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.battleID);
        v(F<2>{}, self.battleTime);
        v(F<3>{}, self.isAttacker);
        v(F<4>{}, self.won);
        v(F<10>{}, self.hostUserName);
        v(F<11>{}, self.opponentAllianceName);
        v(F<12>{}, self.opponentUserName);
    }
};

// The constructor leaves the heroes, troops and rally null; the lists are made when their first element
// arrives.
template <> struct Contract<Model::AllianceMarchInfo> {
    static constexpr const char* Name = "AllianceMarchInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.MarchID);
        v(F<2>{}, self.RallyHostMarchID);
        v(F<3>{}, self.Status);
        v(F<4>{}, self.Trait);
        v(F<5>{}, self.EndTime);
        v(F<11>{}, self.MarchOwnerName);
        v(F<12>{}, self.MarchOwnerAllianceID);
        v(F<13>{}, self.Origin);
        v(F<21>{}, self.TileOwnerName);
        v(F<22>{}, self.TileOwnerAllianceID);
        v(F<23>{}, self.TileOwnerIconIndex);
        v(F<24>{}, self.Destination);
        v(F<25>{}, self.MaxReinforcementCount);
        v(F<26>{}, self.TileFamilyID);
        v(F<27>{}, self.MarchOwnerIconIndex);
        v(F<28>{}, self.heroes);
        v(F<29>{}, self.troops);
        v(F<30>{}, self.Rally);
    }
};

// The coordinate is always written, (0, 0) included.
template <> struct Contract<Model::World::TileDetails::ElitePlantationSummary> {
    static constexpr const char* Name = "ElitePlantationSummary";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.tileFamilyID);
        v(F<2>{}, self.coordinate);
    }
};

template <> struct Contract<Model::AllianceComponents::AllianceWorldComponent> {
    static constexpr const char* Name = "AllianceWorldComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.battleLogID);
        v(F<2>{}, self.battleLogs);
        v(F<11>{}, self.currentMarches);
        v(F<12>{}, self.currentRallies);
        v(F<21>{}, self.incomingMarches);
    }
};

// Field numbers 6 to 10 are not assigned; the execution reset time and the back reference are not on the
// wire. The constructor makes both resource records, so a fresh component writes fields 16 and 19.
template <> struct Contract<Model::AllianceComponents::AllianceTerritoryComponent> {
    static constexpr const char* Name = "AllianceTerritoryComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.buildingLevels);
        v(F<3>{}, self.nextSiteKey);
        v(F<4>{}, self.capitalSiteKey);
        v(F<5>{}, self.capitalFinishedConstruction);
        v(F<11>{}, self.preparedCosts);
        v(F<12>{}, self.metroConstruction);
        v(F<13>{}, self.flagConstruction);
        v(F<14>{}, self.heroExecutionLogs);
        v(F<15>{}, self.heroExecutionPoint);
        v(F<16>{}, self.resource);
        v(F<17>{}, self.activateExecutionPointQueue);
        v(F<18>{}, self.accumulatedTaxGold);
        v(F<19>{}, self.accumulatedTaxResource);
        v(F<20>{}, self.elitePlantations);
    }
};

// The status component, the card and the tax rates are not on the wire. The constructor makes every
// component, so each field is read into the component already there and its back reference stays.
template <> struct Contract<Model::Alliance> {
    static constexpr const char* Name = "Alliance";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.active);
        v(F<11>{}, self.general);
        v(F<12>{}, self.member);
        v(F<13>{}, self.research);
        v(F<14>{}, self.support);
        v(F<15>{}, self.world);
        v(F<16>{}, self.territory);
        v(F<17>{}, self.diplomacy);
        v(F<18>{}, self.flag);
    }
};

} // namespace Tarnwick::Skarvo::Net
