#pragma once

// Field lists of mails, their content and notices, chat lines with their player card, and the bail list
// entries.

#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/records/MailNotices.h"
#include "model/records/ServerRecords.h"
#include "model/user/ChatMessage.h"
#include "model/user/PlayerInfo.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/ScoutCodecs.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

// The eleven slots are alternatives that the codec does not enforce: every slot that is set is written, and
// each field read fills its own slot only. Fields 1 and 13 share the notice's message.
template <> struct Contract<Model::Mails::MailContent> {
    static constexpr const char* Name = "MailContent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.systemNotice);
        v(F<11>{}, self.userMessage);
        v(F<12>{}, self.allianceInvitationNotice);
        v(F<13>{}, self.allianceStatusMessage);
        v(F<14>{}, self.captiveReturnedNotice);
        v(F<21>{}, self.scoutReport);
        v(F<22>{}, self.huntingReport);
        v(F<23>{}, self.battleReport);
        v(F<24>{}, self.dungeonReport);
        v(F<25>{}, self.hellGateReport);
        v(F<26>{}, self.scoutedReport);
    }
};

template <> struct Contract<Model::Mails::SystemNotice> {
    static constexpr const char* Name = "SystemNotice";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.title);
        v(F<2>{}, self.contentKey);
        v(F<3>{}, self.titleArgumentList);
        v(F<4>{}, self.contentArgumentList);
    }
};

template <> struct Contract<Model::Mails::UserMessage> {
    static constexpr const char* Name = "UserMessage";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.title);
        v(F<2>{}, self.content);
    }
};

// The flag is the fourth member but field 11, after the others.
template <> struct Contract<Model::Mails::AllianceInvitationNotice> {
    static constexpr const char* Name = "AllianceInvitationNotice";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.allianceID);
        v(F<2>{}, self.allianceName);
        v(F<3>{}, self.allianceShortName);
        v(F<4>{}, self.power);
        v(F<5>{}, self.memberCount);
        v(F<6>{}, self.maxMemberCount);
        v(F<7>{}, self.masterName);
        v(F<8>{}, self.masterLevel);
        v(F<9>{}, self.languageCode);
        v(F<10>{}, self.masterModelNumber);
        v(F<11>{}, self.flag);
    }
};

// Unread (0) is never written.
template <> struct Contract<Model::Mails::UnreadMailCategory> {
    static constexpr const char* Name = "UnreadMailCategory";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.MailCategory);
        v(F<2>{}, self.Count);
    }
};

// Empty bodies: every field that arrives is skipped.
template <> struct Contract<Model::Mails::AllianceNotice> {
    static constexpr const char* Name = "AllianceNotice";
    template <class Self, class V> static void Fields(Self&, V&) {}
};
template <> struct Contract<Model::Mails::EventNotice> {
    static constexpr const char* Name = "EventNotice";
    template <class Self, class V> static void Fields(Self&, V&) {}
};

// The constructor makes an empty content, so a constructed mail always writes field 13, and field 13 is
// read into that object.
template <> struct Contract<Model::Mails::Mail> {
    static constexpr const char* Name = "Mail";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.senderID);
        v(F<3>{}, self.senderName);
        v(F<4>{}, self.receiverID);
        v(F<5>{}, self.category);
        v(F<6>{}, self.senderStatus);
        v(F<7>{}, self.receiverStatus);
        v(F<8>{}, self.sendTime);
        v(F<9>{}, self.expireTime);
        v(F<10>{}, self.reward);
        v(F<11>{}, self.isRewardReceived);
        v(F<12>{}, self.iconIndex);
        v(F<13>{}, self.content);
    }
};

// The field numbers are not the declaration order: the short name is field 2 and the alliance id field 12.
template <> struct Contract<Model::PlayerInfo> {
    static constexpr const char* Name = "PlayerInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.iconIndex);
        v(F<2>{}, self.allianceShortName);
        v(F<3>{}, self.name);
        v(F<4>{}, self.lordLevel);
        v(F<5>{}, self.castleLevel);
        v(F<6>{}, self.rank);
        v(F<7>{}, self.powerRank);
        v(F<8>{}, self.battlePower);
        v(F<9>{}, self.position);
        v(F<10>{}, self.kill);
        v(F<11>{}, self.lose);
        v(F<12>{}, self.allianceID);
    }
};

// Fields 3 to 5 are not assigned; the send time is the model's whole seconds as a plain integer, and the
// position is always written ((0, 0) as an empty message). Whether the line is new is not on the wire.
template <> struct Contract<Model::Chatting::ChatMessage> {
    static constexpr const char* Name = "ChatMessage";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userID);
        v(F<2>{}, self.playerInfo);
        v(F<6>{}, self.vip);
        v(F<7>{}, self.trait);
        v(F<8>{}, self.sendTime);
        v(F<9>{}, self.message);
        v(F<10>{}, self.textKey);
        v(F<11>{}, self.argumentList);
        v(F<12>{}, self.mail);
        v(F<13>{}, self.heroAppearance);
        v(F<14>{}, self.equipmentItem);
        v(F<15>{}, self.targetCoordinate);
        v(F<16>{}, self.miniGameResult);
    }
};

template <> struct Contract<Model::BailListItemInfo> {
    static constexpr const char* Name = "BailListItemInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.OwnerID);
        v(F<2>{}, self.AllianceID);
        v(F<3>{}, self.Name);
        v(F<4>{}, self.CastleLevel);
        v(F<5>{}, self.CityLocation);
        v(F<6>{}, self.Hero);
        v(F<7>{}, self.HeroFamilyID);
    }
};

} // namespace Tarnwick::Skarvo::Net
