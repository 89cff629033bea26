#pragma once

// Field lists of writers and readers of hero appearances, alliance members and member lists, alliance
// preferences and support requests..

#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberGradeParameter.h"
#include "model/alliance/AllianceMemberParameter.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/alliance/AllianceSupport.h"
#include "model/world/HeroAppearance.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

// The skill levels are not on the wire; the constructor leaves gems null.
template <> struct Contract<Model::World::HeroAppearance> {
    static constexpr const char* Name = "HeroAppearance";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.familyID);
        v(F<2>{}, self.level);
        v(F<3>{}, self.rank);
        v(F<4>{}, self.gems);
    }
};

template <> struct Contract<Model::AllianceMember> {
    static constexpr const char* Name = "AllianceMember";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.userName);
        v(F<3>{}, self.grade);
        v(F<4>{}, self.lordLevel);
        v(F<5>{}, self.castleLevel);
        v(F<6>{}, self.battlePower);
        v(F<7>{}, self.iconIndex);
        v(F<11>{}, self.cityLocation);
        v(F<12>{}, self.joinedTime);
        v(F<13>{}, self.lastLogoutTime);
    }
};

template <> struct Contract<Model::AllianceMemberGradeParameter> {
    static constexpr const char* Name = "AllianceMemberGradeParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.Name);
        v(F<2>{}, self.Max);
    }
};

template <> struct Contract<Model::AllianceMemberParameter> {
    static constexpr const char* Name = "AllianceMemberParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.userName);
        v(F<3>{}, self.battlePower);
        v(F<4>{}, self.iconIndex);
        v(F<5>{}, self.lastLogoutTime);
        v(F<6>{}, self.grade);
        v(F<7>{}, self.castleLevel);
        v(F<8>{}, self.online);
    }
};

// The grade map's key is written always, Invalid (0) included.
template <> struct Contract<Model::AllianceMembersParameter> {
    static constexpr const char* Name = "AllianceMembersParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.grades);
        v(F<2>{}, self.members);
    }
};

template <> struct Contract<Model::AlliancePreferenceData> {
    static constexpr const char* Name = "AlliancePreferenceData";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AllianceID);
        v(F<2>{}, self.AllianceName);
        v(F<3>{}, self.ShortName);
        v(F<4>{}, self.BaseTaxRate);
        v(F<5>{}, self.Flag);
    }
};

// A request names the wanted alliances with empty values, and a reply leaves empty the ones without data,
// so the table keeps entries without a value.
template <> struct Contract<Model::AlliancePreferencesParameter> {
    static constexpr const char* Name = "AlliancePreferencesParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, NullableValues{self.table});
    }
};

// The numbering is not the declaration order: queueID is field 2, userID field 3.
template <> struct Contract<Model::AllianceSupport> {
    static constexpr const char* Name = "AllianceSupport";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.supportID);
        v(F<2>{}, self.queueID);
        v(F<3>{}, self.userID);
        v(F<4>{}, self.targetID);
        v(F<5>{}, self.targetTrait);
        v(F<6>{}, self.maxCount);
        v(F<7>{}, self.helpers);
    }
};

} // namespace Tarnwick::Skarvo::Net
