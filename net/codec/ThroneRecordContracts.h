#pragma once

// Field lists of the throne's history entries, the king's privileges and the title states.

#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/ThroneRecordCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::World::ThroneConqueror> {
    static constexpr const char* Name = "ThroneConqueror";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.generation);
        v(F<2>{}, self.conqueredTime);
        v(F<3>{}, self.kingName);
        v(F<4>{}, self.allianceName);
        v(F<5>{}, self.allianceShortName);
        v(F<6>{}, self.kingIconIndex);
        v(F<7>{}, self.allianceID);
        v(F<8>{}, self.allianceMasterID);
    }
};

template <> struct Contract<Model::World::ThronePrivilege> {
    static constexpr const char* Name = "ThronePrivilege";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.rewardedGifts);
        v(F<2>{}, self.titleStates);
    }
};

// Fields 6 to 10 are not assigned; the applicant counter is not on the wire, so a state read into keeps
// its own.
template <> struct Contract<Model::World::ThroneTitleState> {
    static constexpr const char* Name = "ThroneTitleState";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.titleID);
        v(F<2>{}, self.userID);
        v(F<3>{}, self.appointTime);
        v(F<4>{}, self.appliedUserIds);
        v(F<5>{}, self.queuedUserIds);
        v(F<11>{}, self.userAppearances);
    }
};

} // namespace Tarnwick::Skarvo::Net
