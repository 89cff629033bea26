/*
 * Ties each member of the alliance request records to its field number on the wire. A codec calls
 * Fields with an object and a visitor, and the visitor receives one call per member, in the order
 * written, with the number as a type. Writing and reading can share the one list because the
 * object's type is a template parameter and may be const. A number is the member's identity in a
 * stored or sent body, so a new member needs a fresh number and an existing one has to keep its
 * own.
 */
#pragma once

// Field lists of writers and readers of the alliance requests' parameters, diplomacy answers and leaflets..

#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyParameter.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceSupportReceiveParameter.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::AllianceCreateParameter> {
    static constexpr const char* Name = "AllianceCreateParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // The self prefix matters here: a bare Name would be the contract's own constant, the text
        // AllianceCreateParameter, and not the name the player chose for the alliance.
        v(F<1>{}, self.Name);
        v(F<2>{}, self.ShortName);
        v(F<3>{}, self.Notice);
    }
};

// The language comes fourth here, unlike in the general component.
template <> struct Contract<Model::AllianceConfigParameter> {
    static constexpr const char* Name = "AllianceConfigParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // Numbers 1 to 3 match the create parameter, and the settings that only a configuration
        // has start at 4.
        v(F<1>{}, self.Name);
        v(F<2>{}, self.ShortName);
        v(F<3>{}, self.Notice);
        v(F<4>{}, self.LanguageCode);
        v(F<5>{}, self.RequireApproval);
        // Power comes before castle level here, while the leaflet has castle level at 14 and power
        // at 15, so lines cannot be copied between the two lists without renumbering.
        v(F<6>{}, self.RequiredPower);
        v(F<7>{}, self.RequiredCastleLevel);
    }
};

// The attendance rate is not on the wire; the castle level comes before the power.
template <> struct Contract<Model::AllianceLeaflet> {
    static constexpr const char* Name = "AllianceLeaflet";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AllianceID);
        v(F<2>{}, self.AllianceName);
        v(F<3>{}, self.AllianceShortName);
        v(F<4>{}, self.MasterID);
        v(F<5>{}, self.MasterName);
        v(F<6>{}, self.Notice);
        v(F<7>{}, self.MemberCount);
        v(F<8>{}, self.MaxMemberCount);
        v(F<9>{}, self.LanguageCode);
        v(F<10>{}, self.Power);
        v(F<11>{}, self.AreaSize);
        v(F<12>{}, self.Rank);
        v(F<13>{}, self.RequireApproval);
        v(F<14>{}, self.RequiredCastleLevel);
        v(F<15>{}, self.RequiredPower);
        // From this field on, a protocol buffers tag takes two bytes. The tag is the number times
        // 8 plus the wire type: field 15 starts at 120 and fits in seven bits, field 16 starts at
        // 128 and does not.
        v(F<16>{}, self.Active);
        v(F<17>{}, self.FlagShapeID);
        v(F<18>{}, self.FlagColorID);
        v(F<19>{}, self.FlagMarkID);
    }
};

template <> struct Contract<Model::AllianceDiplomacyParameter> {
    static constexpr const char* Name = "AllianceDiplomacyParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AllianceID);
        v(F<2>{}, self.DiplomacyTrait);
        // This is the member, which has the same name as the record type Model::AllianceLeaflet.
        v(F<3>{}, self.AllianceLeaflet);
    }
};

template <> struct Contract<Model::AllianceDiplomacyResponse> {
    static constexpr const char* Name = "AllianceDiplomacyResponse";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.removedDiplomacies);
        v(F<2>{}, self.addedDiplomacies);
        v(F<3>{}, self.removedRequests);
        v(F<4>{}, self.acceptUnionTrait);
    }
};

template <> struct Contract<Model::AllianceSupportParameter> {
    static constexpr const char* Name = "AllianceSupportParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // The numbers differ from those of AllianceSupport, where the queue is field 2, the target
        // field 4 and its trait field 5; here they are 1, 3 and 4.
        v(F<1>{}, self.QueueID);
        v(F<2>{}, self.StartTime);
        v(F<3>{}, self.TargetID);
        v(F<4>{}, self.TargetTrait);
    }
};

template <> struct Contract<Model::AllianceSupportComponentParameter> {
    static constexpr const char* Name = "AllianceSupportComponentParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.Requests);
        v(F<2>{}, self.TotalSupportCount);
    }
};

template <> struct Contract<Model::AllianceSupportReceiveParameter> {
    static constexpr const char* Name = "AllianceSupportReceiveParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        // One body can name several queues, with one supporter name and one shorten time beside
        // them.
        v(F<1>{}, self.QueueIDs);
        v(F<2>{}, self.SupporterName);
        v(F<3>{}, self.ShortenTime);
    }
};

} // namespace Tarnwick::Skarvo::Net
