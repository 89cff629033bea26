#pragma once

// Field lists of writers and readers of heroes, gems, captives, equipment, craft materials, gacha results and
// rewards..

#include "data/CraftMaterial.h"
#include "data/EquipmentSet.h"
#include "data/Reward.h"
#include "model/common/Gem.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::Gem> {
    static constexpr const char* Name = "Gem";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.itemID);
        v(F<2>{}, self.state);
    }
};

// Field 6 is not assigned; the family row and the owner are not on the wire.
template <> struct Contract<Model::Hero> {
    static constexpr const char* Name = "Hero";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.familyID);
        v(F<2>{}, self.name);
        v(F<3>{}, self.level);
        v(F<4>{}, self.rank);
        v(F<5>{}, self.exp);
        v(F<7>{}, self.status);
        v(F<8>{}, self.availableTime);
        v(F<9>{}, self.gems);
    }
};

template <> struct Contract<Model::Captive> {
    static constexpr const char* Name = "Captive";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.ownerUserID);
        v(F<2>{}, self.ownerUserName);
        v(F<3>{}, self.ownerAllianceName);
        v(F<4>{}, self.ownerCastleLevel);
        v(F<5>{}, self.hero);
        v(F<6>{}, self.iconIndex);
        v(F<7>{}, self.capturedTime);
        v(F<8>{}, self.torturedTime);
        v(F<9>{}, self.releaseTime);
        v(F<10>{}, self.gemExtractionTime);
    }
};

template <> struct Contract<Model::EquipmentItem> {
    static constexpr const char* Name = "EquipmentItem";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.recipe);
        v(F<3>{}, self.quality);
        v(F<4>{}, self.abilityMaterials);
        v(F<5>{}, self.infoID);
    }
};

// One entry per slot in ascending slot order; the slot key None (-1) travels in ten bytes.
template <> struct Contract<Model::EquipmentSet> {
    static constexpr const char* Name = "EquipmentSet";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.slots); }
};

template <> struct Contract<Model::CraftMaterial> {
    static constexpr const char* Name = "CraftMaterial";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.slotID);
        v(F<2>{}, self.qualityID);
        v(F<3>{}, self.materialID);
        v(F<4>{}, self.materialCount);
    }
};

// The constructor makes an empty resource, so a constructed reward always writes field 3.
template <> struct Contract<Model::Reward> {
    static constexpr const char* Name = "Reward";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.lordXP);
        v(F<2>{}, self.gold);
        v(F<3>{}, self.resource);
        v(F<4>{}, self.medal);
        v(F<5>{}, self.items);
    }
};

template <> struct Contract<Model::GachaParameter> {
    static constexpr const char* Name = "GachaParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.Reward); }
};

} // namespace Tarnwick::Skarvo::Net
