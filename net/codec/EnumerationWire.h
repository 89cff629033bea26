/*
 * Supplies the compile-time table that the codec templates consult: one EnumWire specialization
 * per enumeration, holding its full dotted name and the test for its numbers. Most entries come
 * from a macro that states a lowest and a highest number; ExceptionCode has a handwritten test
 * instead. A specialization must be visible before a codec for its type is instantiated, so the
 * contract headers and codec sources include this header first. The macro is undefined at the end
 * and does not leak into them.
 */
#pragma once

// The accepted numbers of every enumeration the codec carries, on both sides: a member inside a record, a
// map key and the one-field top-level message.

#include "core/ExceptionCode.h"
#include "data/EquipmentSlot.h"
#include "data/LanguageCode.h"
#include "data/ModifierTrait.h"
#include "data/RankingTrait.h"
#include "data/ResourceType.h"
#include "data/TileFamily.h"
#include "model/alliance/AllianceDiplomacyAcceptUnionTrait.h"
#include "model/alliance/AllianceDiplomacyRequestUnionTrait.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/alliance/AllianceSupportTrait.h"
#include "model/common/Gem.h"
#include "model/records/LoginPlatform.h"
#include "model/records/Mail.h"
#include "model/records/MailCategory.h"
#include "model/records/MailNotices.h"
#include "model/records/MarchAlert.h"
#include "model/records/ScoutReport.h"
#include "model/user/BookMarkData.h"
#include "model/user/Card.h"
#include "model/user/ChatMessage.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/UserAccountComponent.h"
#include "model/world/BattleTargetTrait.h"
#include "model/world/MarchTrait.h"
#include "net/codec/EnumWire.h"

// The range test is inherited from EnumRange, and both bounds belong to the accepted set. The body
// ends without a semicolon, which each use supplies. A type whose name contains a comma would be
// split into two macro arguments.
#define SKARVO_ENUM_WIRE(Type, Name, Low, High)                                                              \
    template <> struct EnumWire<Type> : EnumRange<Low, High> {                                               \
        static constexpr std::string_view FullName = Name;                                                   \
    }

namespace Tarnwick::Skarvo::Net {

// The codes lie in separate blocks, which a single low and high bound cannot describe.
template <> struct EnumWire<ExceptionCode> {
    static constexpr std::string_view FullName = "Tarnwick.Skarvo.ExceptionCode";
    // Block by block: the 297 numbers of the code list.
    static bool Accepts(int64_t number) {
        // The range test must come before the cast. Without it 4294967296 (2^32) would narrow to 0
        // and pass as Unknown.
        return number >= INT32_MIN && number <= INT32_MAX && IsDefined(static_cast<int32_t>(number));
    }
};

// GameStatistics keys travel whatever their number.
SKARVO_ENUM_WIRE(Model::GameStatistics, "Tarnwick.Skarvo.Model.GameStatistics", INT32_MIN, INT32_MAX);

// Bounds are plain numbers and do not follow the enumeration: 0 and 5 pass, 6 does not. When a
// member is added above the upper bound, raise the bound too, or the new number fails in both
// directions.
SKARVO_ENUM_WIRE(Localization::LanguageCode, "Tarnwick.Skarvo.Localization.LanguageCode", 0, 5);
SKARVO_ENUM_WIRE(Model::AllianceDiplomacyTrait, "Tarnwick.Skarvo.Model.AllianceDiplomacyTrait", 0, 3);
SKARVO_ENUM_WIRE(Model::World::MarchStatus, "Tarnwick.Skarvo.Model.World.MarchStatus", 0, 8);
SKARVO_ENUM_WIRE(Model::World::MarchTrait, "Tarnwick.Skarvo.Model.World.MarchTrait", 0, 10);
SKARVO_ENUM_WIRE(Model::AllianceMemberGrade, "Tarnwick.Skarvo.Model.AllianceMemberGrade", 0, 5);
SKARVO_ENUM_WIRE(Model::Chatting::ChatMessageTrait, "Tarnwick.Skarvo.Model.Chatting.ChatMessageTrait", 0, 13);
SKARVO_ENUM_WIRE(Model::GemState, "Tarnwick.Skarvo.Model.GemState", 0, 2);
SKARVO_ENUM_WIRE(Model::HeroStatus, "Tarnwick.Skarvo.Model.HeroStatus", 0, 5);
SKARVO_ENUM_WIRE(Model::LoginPlatform, "Tarnwick.Skarvo.Model.LoginPlatform", 0, 5);
SKARVO_ENUM_WIRE(Model::ClientMarket, "Tarnwick.Skarvo.Model.ClientMarket", 0, 3);
// The nested type is written with a dot after its class in the wire name, where C++ has a double
// colon.
SKARVO_ENUM_WIRE(Model::Mails::CaptiveReturnedMessage::MailType,
                 "Tarnwick.Skarvo.Model.Mails.CaptiveReturnedMessage.MailType", 0, 1);
SKARVO_ENUM_WIRE(Model::Mails::MailCategory, "Tarnwick.Skarvo.Model.Mails.MailCategory", 0, 8);
SKARVO_ENUM_WIRE(Model::Mails::MailStatus, "Tarnwick.Skarvo.Model.Mails.MailStatus", 0, 1);
SKARVO_ENUM_WIRE(Model::Mails::ScoutMailType, "Tarnwick.Skarvo.Model.Mails.ScoutMailType", 0, 3);
SKARVO_ENUM_WIRE(Model::RankingTrait, "Tarnwick.Skarvo.Model.RankingTrait", 0, 15);
SKARVO_ENUM_WIRE(Model::TileTrait, "Tarnwick.Skarvo.Model.TileTrait", 0, 9);
// The one range here with -1 as its lower bound; it admits the slot key None. With a lower bound
// of 0, an equipment set holding that key would fail.
SKARVO_ENUM_WIRE(Model::EquipmentSlot, "Tarnwick.Skarvo.Model.EquipmentSlot", -1, 6);
SKARVO_ENUM_WIRE(Model::ModifierTrait, "Tarnwick.Skarvo.Model.ModifierTrait", 0, 270);
SKARVO_ENUM_WIRE(Model::Mails::ScoutModifierTrait, "Tarnwick.Skarvo.Model.Mails.ScoutModifierTrait", 0, 5);

SKARVO_ENUM_WIRE(MiniGame::FiveCardDraw::Card::SuitTrait,
                 "Tarnwick.Skarvo.MiniGame.FiveCardDraw.Card.SuitTrait", 0, 3);
// Ranks start at 1, so a rank left at zero is outside the set, as is 14.
SKARVO_ENUM_WIRE(MiniGame::FiveCardDraw::Card::RankTrait,
                 "Tarnwick.Skarvo.MiniGame.FiveCardDraw.Card.RankTrait", 1, 13);
SKARVO_ENUM_WIRE(Model::AccountType, "Tarnwick.Skarvo.Model.AccountType", 0, 3);
SKARVO_ENUM_WIRE(Model::AllianceDiplomacyAcceptUnionTrait,
                 "Tarnwick.Skarvo.Model.AllianceDiplomacyAcceptUnionTrait", 0, 3);
SKARVO_ENUM_WIRE(Model::AllianceDiplomacyRequestUnionTrait,
                 "Tarnwick.Skarvo.Model.AllianceDiplomacyRequestUnionTrait", 0, 3);
SKARVO_ENUM_WIRE(Model::BookmarkType, "Tarnwick.Skarvo.Model.BookmarkType", 0, 2);
SKARVO_ENUM_WIRE(Model::AllianceSupportTrait, "Tarnwick.Skarvo.Model.AllianceSupportTrait", 0, 4);
SKARVO_ENUM_WIRE(Model::ResourceType, "Tarnwick.Skarvo.Model.ResourceType", 0, 4);
SKARVO_ENUM_WIRE(Model::World::BattleTargetTrait, "Tarnwick.Skarvo.Model.World.BattleTargetTrait", 0, 3);
// Narrower than MarchTrait, which runs to 10: the number 7 passes there and fails here.
SKARVO_ENUM_WIRE(Model::MarchAlertTrait, "Tarnwick.Skarvo.Model.MarchAlertTrait", 0, 6);

} // namespace Tarnwick::Skarvo::Net

#undef SKARVO_ENUM_WIRE
