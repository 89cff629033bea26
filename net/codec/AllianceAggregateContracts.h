/*
 * Gives each record and component a Contract: the one list of which members go on the wire and
 * under which number. Fields hands the listed members to the visitor v in the order written, and
 * the same list serves both directions, so a writer and a reader built from it agree. Self is
 * deduced, which lets it stand for a const record when writing and a mutable one when reading. The
 * visitor gets the number and the member but not the member's name, so renaming a member leaves
 * the wire format alone, while renumbering it breaks exchange with a peer that uses the old
 * number.
 */
#pragma once

// Field lists of writers and readers of the alliance's components that travel on their own or inside the
// alliance, with the records only they embed (research progress, timed effects), diplomacy relations and
// applicants..

#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceResearchProgress.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/AllianceGift.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::AllianceResearchProgress> {
    static constexpr const char* Name = "AllianceResearchProgress";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // F<1> carries the number in its type, so the visitor has it as a compile-time constant.
        v(F<1>{}, self.researchID);
        v(F<2>{}, self.point);
    }
};

// The expiry and deletion times are not on the wire.
template <> struct Contract<Model::AllianceGift> {
    static constexpr const char* Name = "AllianceGift";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // A reader gets nothing for the two times left out, so code that needs them after a read
        // has to set them from another source.
        v(F<1>{}, self.gachaID);
        v(F<2>{}, self.receiveTime);
        v(F<3>{}, self.openedItems);
    }
};

template <> struct Contract<Model::SimpleQueue> {
    static constexpr const char* Name = "SimpleQueue";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.targetID);
        v(F<2>{}, self.startTime);
        v(F<3>{}, self.endTime);
    }
};

template <> struct Contract<Model::AllianceApplicant> {
    static constexpr const char* Name = "AllianceApplicant";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.userName);
        v(F<3>{}, self.castleLevel);
        v(F<4>{}, self.power);
        v(F<5>{}, self.iconIndex);
    }
};

template <> struct Contract<Model::AllianceDiplomacy> {
    static constexpr const char* Name = "AllianceDiplomacy";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.allianceID);
        v(F<2>{}, self.diplomacyTrait);
        // Members of the same type are told apart by number alone. If 3 and 4 were swapped on one
        // side, the code would still compile, but the full name would arrive in allianceShortName
        // and the short one in allianceName.
        v(F<3>{}, self.allianceName);
        v(F<4>{}, self.allianceShortName);
        v(F<5>{}, self.masterName);
        v(F<6>{}, self.memberCount);
        v(F<7>{}, self.maxMemberCount);
        v(F<8>{}, self.languageCode);
        v(F<9>{}, self.power);
        v(F<10>{}, self.requestedTime);
        v(F<11>{}, self.ignore);
    }
};

// The back reference to the alliance is not on the wire.
template <> struct Contract<Model::AllianceComponents::AllianceGeneralComponent> {
    static constexpr const char* Name = "AllianceGeneralComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.name);
        v(F<2>{}, self.shortName);
        v(F<3>{}, self.notice);
        v(F<4>{}, self.requireApproval);
        v(F<5>{}, self.requiredPower);
        v(F<6>{}, self.requiredCastleLevel);
        // Numbers are local to each contract: the language code is 7 here and 8 in
        // AllianceDiplomacy.
        v(F<7>{}, self.languageCode);
    }
};

// The invitation list's cleaning time and the back reference are not on the wire.
template <> struct Contract<Model::AllianceComponents::AllianceMemberComponent> {
    static constexpr const char* Name = "AllianceMemberComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.masterUserID);
        v(F<2>{}, self.members);
        v(F<3>{}, self.applicants);
        v(F<4>{}, self.invitedUsers);
        // The numbers jump from 4 to 11, and a gap is harmless because a field is found by its
        // number, not by its position in the list. Closing the gap to 5 would change the wire
        // format. The tag stays one byte: 11 shifted left by 3 is 88, and adding the wire type
        // keeps it below 128.
        v(F<11>{}, self.gradeNames);
    }
};

template <> struct Contract<Model::AllianceComponents::AllianceResearchComponent> {
    static constexpr const char* Name = "AllianceResearchComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.researches);
        v(F<2>{}, self.goalResearchID);
    }
};

template <> struct Contract<Model::AllianceComponents::AllianceSupportComponent> {
    static constexpr const char* Name = "AllianceSupportComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.supportID);
        v(F<2>{}, self.requests);
    }
};

template <> struct Contract<Model::AllianceComponents::AllianceDiplomacyComponent> {
    static constexpr const char* Name = "AllianceDiplomacyComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.dailyRelationshipCount);
        v(F<2>{}, self.lastRelationshipTime);
        // On the wire, the numbers are all that separates the relations from the requested ones;
        // exchanging 3 and 4 on one side would turn requests into relations.
        v(F<3>{}, self.diplomacies);
        v(F<4>{}, self.requestedDiplomacies);
    }
};

} // namespace Tarnwick::Skarvo::Net
