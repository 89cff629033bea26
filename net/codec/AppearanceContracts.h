#pragma once

// Field lists of the small records that many messages embed: a player's appearance, a ranking row, gold and
// an entry of a territory's hero execution log.

#include "data/Gold.h"
#include "model/common/UserAppearance.h"
#include "model/records/RankingEntity.h"
#include "model/records/ServerRecords.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"

namespace Tarnwick::Skarvo::Net {

// The six times are always written, so the smallest body has six fields. castleUpgradeFinishTime is the
// model's whole seconds as a plain integer, not a time message.
template <> struct Contract<Model::UserAppearance> {
    static constexpr const char* Name = "UserAppearance";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.lordIconIndex);
        v(F<3>{}, self.name);
        v(F<4>{}, self.lordLevel);
        v(F<5>{}, self.castleLevel);
        v(F<6>{}, self.castleUpgradeFinishTime);
        v(F<7>{}, self.allianceID);
        v(F<8>{}, self.bleedingEndTime);
        v(F<9>{}, self.banishTime);
        v(F<10>{}, self.lastCaptiveReleaseTime);
        v(F<11>{}, self.power);
        v(F<12>{}, self.vip);
        v(F<13>{}, self.throneTitleID);
        v(F<14>{}, self.ShieldEndTime);
        v(F<15>{}, self.FogEndTime);
        v(F<16>{}, self.castleSkinID);
        v(F<17>{}, self.castleSkinEndTime);
    }
};

// The row id and the registration time stay on this side.
template <> struct Contract<Model::RankingEntity> {
    static constexpr const char* Name = "RankingEntity";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.targetID);
        v(F<2>{}, self.trait);
        v(F<3>{}, self.value);
        v(F<4>{}, self.userAppearance);
    }
};

template <> struct Contract<Model::Gold> {
    static constexpr const char* Name = "Gold";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.paid);
        v(F<2>{}, self.free);
    }
};

template <> struct Contract<Model::HeroExecutionLog> {
    static constexpr const char* Name = "HeroExecutionLog";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.HeroFamilyID);
        v(F<2>{}, self.HeroLevel);
        v(F<3>{}, self.HeroRank);
        v(F<4>{}, self.OwnerName);
        v(F<5>{}, self.OwnerAlliance);
        v(F<6>{}, self.ExcutionerName);
        v(F<7>{}, self.AcquiredPoint);
    }
};

} // namespace Tarnwick::Skarvo::Net
