#pragma once

// Field lists of the marches and what travels with them: rallies and their participants, armies, march
// appearances and histories, troop information, march requests and their answers, treatment requests.

#include "model/records/ServerRecords.h"
#include "model/world/Army.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"

namespace Tarnwick::Skarvo::Net {

// An array whose empty slots are left out when it is written (no field and no error); reading appends
// every element that arrives, as for a list.
template <class P> struct SkippingNulls { P& array; };
template <class P> SkippingNulls(P&) -> SkippingNulls<P>;

namespace Codec {
template <class P> struct Member<SkippingNulls<P>> {
    static void Write(ProtoWriter& writer, int32_t field, const SkippingNulls<P>& member) {
        if (!member.array) return;
        for (const auto& element : *member.array) {
            if (element) WriteElement(writer, field, element);
        }
    }
    static void Read(ProtoReader& reader, SkippingNulls<P>& member) {
        Member<std::remove_const_t<P>>::Read(reader, member.array);
    }
};
} // namespace Codec

// The march map is not on the wire; the constructor makes the participant map empty.
template <> struct Contract<Model::World::WarRally> {
    static constexpr const char* Name = "WarRally";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.hostMarchID);
        v(F<2>{}, self.origin);
        v(F<3>{}, self.destination);
        v(F<4>{}, self.departureTime);
        v(F<11>{}, self.maxParticipantCount);
        v(F<12>{}, self.maxTroopCount);
        v(F<13>{}, self.participants);
        v(F<21>{}, self.targetTileID);
        v(F<22>{}, self.targetUserName);
    }
};

// The user id is the upper half of the march id and does not travel.
template <> struct Contract<Model::World::WarRallyParticipant> {
    static constexpr const char* Name = "WarRallyParticipant";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.marchID);
        v(F<2>{}, self.name);
        v(F<3>{}, self.castleLevel);
        v(F<4>{}, self.portrait);
        v(F<5>{}, self.troopCount);
        v(F<6>{}, self.arrivalTime);
        v(F<7>{}, self.troops);
        v(F<8>{}, self.heroes);
    }
};

template <> struct Contract<Model::World::Army> {
    static constexpr const char* Name = "Army";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.heroes);
        v(F<2>{}, self.troops);
        v(F<3>{}, self.speed);
        v(F<4>{}, self.resource);
        v(F<5>{}, self.gold);
    }
};

// Fields 15 to 19 and 29 are not assigned.
template <> struct Contract<Model::World::MarchAppearance> {
    static constexpr const char* Name = "MarchAppearance";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.ID);
        v(F<2>{}, self.AllianceID);
        v(F<3>{}, self.TargetAllianceID);
        v(F<4>{}, self.Trait);
        v(F<5>{}, self.Status);
        v(F<6>{}, self.Origin);
        v(F<7>{}, self.Destination);
        v(F<8>{}, self.UpdateTime);
        v(F<9>{}, self.EndTime);
        v(F<10>{}, self.ExpireTime);
        v(F<11>{}, self.Speed);
        v(F<12>{}, self.Progress);
        v(F<13>{}, self.Name);
        v(F<14>{}, self.LordIconIndex);
        v(F<20>{}, self.EvenInfantryCount);
        v(F<21>{}, self.EvenCavalryCount);
        v(F<22>{}, self.EvenGunnerCount);
        v(F<23>{}, self.EvenMagesCount);
        v(F<24>{}, self.OddInfantryCount);
        v(F<25>{}, self.OddCavalryCount);
        v(F<26>{}, self.OddGunnerCount);
        v(F<27>{}, self.OddMagesCount);
        v(F<28>{}, self.DragonCount);
        v(F<30>{}, self.ResourceCapacity);
    }
};

// Nothing of it travels: the body is empty and every field that arrives is skipped.
template <> struct Contract<Model::World::MarchExtraData> {
    static constexpr const char* Name = "MarchExtraData";
    template <class Self, class V> static void Fields(Self&, V&) {}
};

template <> struct Contract<Model::World::MarchHistory> {
    static constexpr const char* Name = "MarchHistory";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AreaID);
        v(F<2>{}, self.Version);
        v(F<3>{}, self.Overwrite);
        v(F<4>{}, self.Marches);
    }
};

// The hero array leaves its empty slots out.
template <> struct Contract<Model::World::MarchTroopInfo> {
    static constexpr const char* Name = "MarchTroopInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.ID);
        v(F<2>{}, self.AllianceName);
        v(F<3>{}, self.UserName);
        SkippingNulls heroes{self.HeroAppearance};
        v(F<4>{}, heroes);
        v(F<5>{}, self.troops);
    }
};

// Fields 7 to 10, 19 and 20 are not assigned; the resource capacity, the extra data and the divine-power
// abilities are not on the wire. The current end time is the original one minus the shortening.
template <> struct Contract<Model::World::March> {
    static constexpr const char* Name = "March";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.trait);
        v(F<3>{}, self.status);
        v(F<4>{}, self.userAppearance);
        v(F<5>{}, self.rallyHostMarchID);
        v(F<6>{}, self.rally);
        v(F<11>{}, self.origin);
        v(F<12>{}, self.destination);
        v(F<13>{}, self.updateTime);
        v(F<14>{}, self.shortenTime);
        v(F<15>{}, self.originalEndTime);
        v(F<16>{}, self.progress);
        v(F<17>{}, self.heroes);
        v(F<18>{}, self.troops);
        v(F<21>{}, self.tileFamilyID);
        v(F<22>{}, self.speed);
        v(F<23>{}, self.resource);
        v(F<24>{}, self.gold);
        v(F<25>{}, self.destinationAllianceID);
        v(F<26>{}, self.targetName);
    }
};

template <> struct Contract<Model::World::MarchResultParameter> {
    static constexpr const char* Name = "MarchResultParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.March);
        v(F<2>{}, self.MonsterID);
    }
};

// The divine-power abilities and the rally's purpose are not on the wire.
template <> struct Contract<Model::World::MarchParameter> {
    static constexpr const char* Name = "MarchParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.trait);
        v(F<2>{}, self.troops);
        v(F<3>{}, self.heroIds);
    }
};

template <> struct Contract<Model::TreatmentParameter> {
    static constexpr const char* Name = "TreatmentParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.troops); }
};

} // namespace Tarnwick::Skarvo::Net
