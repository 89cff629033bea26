#pragma once

// Field lists of the world map's tiles with their details and battles, area pushes and subscriptions, and
// alliance sites.

#include "model/world/AllianceSite.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MarchGathering.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/UserCityTileDetail.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"

namespace Tarnwick::Skarvo::Net {

// Fields 5 to 10 are not assigned. The details in fields 11 to 18 are no one-of: each that is present is
// written and each that arrives is read into its own member, whatever the kind. The id, the throne and the
// march events are not on the wire (a tile read keeps id 0; the map binds it when it places the tile).
template <> struct Contract<Model::World::Tile> {
    static constexpr const char* Name = "Tile";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.familyID);
        v(F<2>{}, self.trait);
        v(F<3>{}, self.location);
        v(F<4>{}, self.battleInfo);
        v(F<11>{}, self.userCity);
        v(F<12>{}, self.territory);
        v(F<13>{}, self.plantation);
        v(F<14>{}, self.monster);
        v(F<15>{}, self.dungeon);
        v(F<16>{}, self.elitePlantation);
        v(F<17>{}, self.hellGate);
        v(F<18>{}, self.thronePost);
    }
};

// The battle's id is not on the wire. The constructor makes the retreat list, so a read appends to it.
template <> struct Contract<Model::World::TileBattleInfo> {
    static constexpr const char* Name = "TileBattleInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.StartTime);
        v(F<2>{}, self.EndTime);
        v(F<3>{}, self.AttackerAppearance);
        v(F<4>{}, self.AttackerCounts);
        v(F<5>{}, self.DefenderAppearance);
        v(F<6>{}, self.DefenderCounts);
        v(F<7>{}, self.RetreatedUserIds);
    }
};

// A changed cell without its tile is a removed tile, so the changes keep entries without a value.
template <> struct Contract<Model::World::AreaHistory> {
    static constexpr const char* Name = "AreaHistory";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.areaID);
        v(F<2>{}, self.version);
        v(F<3>{}, NullableValues{self.diff});
        v(F<4>{}, self.whole);
    }
};

template <> struct Contract<Model::World::AreaSubscription> {
    static constexpr const char* Name = "AreaSubscription";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.tileVersion);
        v(F<3>{}, self.marchVersion);
    }
};

// Fields 4 to 20 are not assigned; the cached building row is not on the wire.
template <> struct Contract<Model::World::AllianceSite> {
    static constexpr const char* Name = "AllianceSite";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.buildingID);
        v(F<2>{}, self.location);
        v(F<3>{}, self.durability);
        v(F<21>{}, self.onTerritory);
    }
};

template <> struct Contract<Model::World::TileDetails::UserCityTileDetail> {
    static constexpr const char* Name = "UserCityTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userAppearance);
        v(F<2>{}, self.updateTime);
    }
};

// Fields 4 to 10 are not assigned; the completion time (14) comes before the start (15). The reinforcing
// marches are not on the wire.
template <> struct Contract<Model::World::TileDetails::TerritoryMarkerTileDetail> {
    static constexpr const char* Name = "TerritoryMarkerTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.tileSize);
        v(F<2>{}, self.allianceID);
        v(F<3>{}, self.siteKey);
        v(F<11>{}, self.buildingID);
        v(F<12>{}, self.addons);
        v(F<13>{}, self.durability);
        v(F<14>{}, self.buildCompleteTime);
        v(F<15>{}, self.buildStartTime);
        v(F<16>{}, self.onTerritory);
        v(F<17>{}, self.currentReinforcementTroopCount);
        v(F<18>{}, self.flagPresetShapeID);
        v(F<19>{}, self.flagPresetColorID);
        v(F<20>{}, self.flagPresetMarkID);
    }
};

// A reset time of -1 (no reset) is written like any other number.
template <> struct Contract<Model::World::TileDetails::PlantationTileDetail> {
    static constexpr const char* Name = "PlantationTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.gathering);
        v(F<2>{}, self.gatheredAmount);
        v(F<3>{}, self.updateTime);
        v(F<4>{}, self.remainResetTime);
    }
};

// Field 5 is not assigned; the family comes from the tile when the map binds it.
template <> struct Contract<Model::World::TileDetails::ElitePlantationTileDetail> {
    static constexpr const char* Name = "ElitePlantationTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.gatherings);
        v(F<2>{}, self.gatheredAmount);
        v(F<3>{}, self.updateTime);
        v(F<4>{}, self.gatheringEndTime);
        v(F<6>{}, self.assignedAmount);
    }
};

// The update time travels as a plain tick count, not as a time message.
template <> struct Contract<Model::World::TileDetails::MonsterTileDetail> {
    static constexpr const char* Name = "MonsterTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.updateTime);
        v(F<2>{}, self.remainVanishTime);
        v(F<3>{}, self.fixedItems);
    }
};

// The encounters are not on the wire.
template <> struct Contract<Model::World::TileDetails::DungeonTileDetail> {
    static constexpr const char* Name = "DungeonTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.bossMonsterID);
        v(F<2>{}, self.monsters);
        v(F<3>{}, self.bossReward);
        v(F<4>{}, self.exploringUserCount);
    }
};

// The attacker's id and the cached hell gate row are not on the wire.
template <> struct Contract<Model::World::TileDetails::HellGateTileDetail> {
    static constexpr const char* Name = "HellGateTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.updateTime);
        v(F<2>{}, self.resetEndTime);
        v(F<3>{}, self.attackerAppearance);
    }
};

template <> struct Contract<Model::World::TileDetails::ThronePostTileDetail> {
    static constexpr const char* Name = "ThronePostTileDetail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.conqueredAllianceID);
        v(F<2>{}, self.currentReinforcementTroopCount);
    }
};

// Fields 7 and 8 are not assigned; the march, its id and the update time are the tile's business.
template <> struct Contract<Model::World::MarchGathering> {
    static constexpr const char* Name = "MarchGathering";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.GatheredAmount);
        v(F<2>{}, self.AssignedAmount);
        v(F<3>{}, self.GatheringCapacity);
        v(F<4>{}, self.originalBuffRate);
        v(F<5>{}, self.itemBuffRate);
        v(F<6>{}, self.ItemBuffEndTime);
        v(F<9>{}, self.MarchFilledTime);
        v(F<10>{}, self.GatheringEndTime);
        v(F<11>{}, self.MarchAppearance);
    }
};

} // namespace Tarnwick::Skarvo::Net
