// Byte-exact bodies of the reports, mail, appearance, ranking, alert and payment messages, and what reading
// them gives back.

#include <gtest/gtest.h>

#include <functional>

#include "data/Gold.h"
#include "data/ResourceType.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/records/MailNotices.h"
#include "model/records/MarchAlert.h"
#include "model/records/ProtobufDummy.h"
#include "model/records/RankingEntity.h"
#include "model/records/ScoutReport.h"
#include "model/records/ServerRecords.h"
#include "model/user/GatheringReport.h"
#include "model/user/PlayerInfo.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/WarRally.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/DictionaryHolderCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/ScoutCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/net/codec/GoldenTable.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using namespace Model::Mails;
using Testing::Hex;
using Testing::ToHex;

using Testing::Golden;
using Testing::Record;
// The lambda changes nothing, so the bytes are those of a record as its constructor leaves it.
template <class T> std::function<std::vector<uint8_t>()> Fresh() {
    return Record<T>([](auto&) {});
}
// The view owns nothing, so the bytes must outlive its use.
template <class T> std::span<const uint8_t> Span(const T& bytes) {
    return {bytes.data(), bytes.size()};
}

// Makes a new object per call, so two entries of a side do not share one participant.
std::shared_ptr<BattleUser> Participant() {
    return std::make_shared<BattleUser>();
}

// The never-set time and its field forms.
#define NEVER "04 08 01 10 0f"

// Each row has a name, a function that gives the bytes and the expected hex. NEVER carries its own
// length byte and so stands right behind a key: 12 NEVER is field 2 with a body of four bytes.
// Keys from field 16 on take two bytes, as in 8a 01 for field 17.
const Golden Table[] = {
    {"fresh battle report", Fresh<BattleReport>(), "12 " NEVER " 8a 01 " NEVER " 9a 01 00"},
    {"fresh participant", Fresh<BattleUser>(), "32 00 3a 00"},
    {"participant without a resource", Record<BattleUser>([](auto& user) { user.resource = nullptr; }),
     "32 00"},
    {"side of two players in id order", Record<BattleUserGroup>([](auto& group) {
         // Added as 5 then 3 but written as 3 then 5, so the bytes do not depend on the order of
         // insertion. Each entry is eight bytes: the id in two, then the participant's four-byte
         // body behind its key and length.
         group.users->Add(5, Participant());
         group.users->Add(3, Participant());
     }),
     "0a 08 08 03 12 04 32 00 3a 00 0a 08 08 05 12 04 32 00 3a 00"},
    {"modifier None of 0 and Max", Record<BattleUser>([](auto& user) {
         // Inside a map entry a zero key and a zero value are both written out, 08 00 10 00. The
         // other key, 270, is 8e 02: 14 + 2 * 128.
         user.defaultModifierValues->Add(Model::ModifierTrait::None, 0);
         user.additionalModifierValues->Add(static_cast<Model::ModifierTrait>(270), 5);
     }),
     "32 00 3a 00 7a 04 08 00 10 00 82 01 05 08 8e 02 10 05"},
    {"hero entry without a hero", Record<BattleUser>([](auto& user) { user.heroes->Add(0, nullptr); }),
     "32 00 3a 00 72 02 08 00"},
    {"fresh battle result", Fresh<Model::World::BattleResult>(), "9a 01 " NEVER " a2 01 " NEVER " d2 01 00"},
    {"battle result with an item of 0", Record<Model::World::BattleResult>([](auto& result) {
         // A count of 0 keeps its entry, 7a 04 08 05 10 00, so an item that is present with none
         // left differs from one that is absent.
         result.items->Add(5, 0);
         result.targetTrait = Model::World::BattleTargetTrait::HellGate;
     }),
     "18 02 7a 04 08 05 10 00 9a 01 " NEVER " a2 01 " NEVER " d2 01 00"},
    {"hunt without a result", Fresh<HuntingReport>(), "1a 00"},
    {"fresh dungeon report", Fresh<DungeonReport>(), "12 00"},
    {"encounter with a nameless player", Record<Model::World::DungeonEncounterLog>([](auto& log) {
         // An empty string is written as a present field of length 0.
         log.encounteredAllianceName = "";
         log.encounteredUserName = "";
     }),
     "12 00 1a 00"},
    {"dungeon encounter", Record<DungeonReport>([](auto& report) {
         report.dungeonEncounterLogs = std::make_shared<DungeonReport::LogList>();
         // The three arguments come out as fields 1, 12 and 13: 08 04, 60 07 and 68 02. Field 11
         // is written as 1 between them.
         report.dungeonEncounterLogs->push_back(std::make_shared<Model::World::DungeonEncounterLog>(4, 7, 2));
     }),
     "12 00 1a 08 08 04 58 01 60 07 68 02"},
    {"hell gate first kills unpacked", Record<HellGateReport>([](auto& report) {
         // Every id gets its own key, 58, and the leading 0 is kept; leaving it out would shorten
         // the list.
         report.firstKillUserIDs->push_back(0);
         report.firstKillUserIDs->push_back(7);
     }),
     "12 " NEVER " 3a 00 58 00 58 07"},
    {"gathering of no kind", Fresh<Model::GatheringReport>(), "12 00"},
    {"released captive", Fresh<CaptiveReturnedMessage>(), ""},
    {"executed captive", Record<CaptiveReturnedMessage>([](auto& notice) {
         // Executed is 1 and is written, while the released notice in the row above writes nothing
         // at all.
         notice.type = CaptiveReturnedMessage::MailType::Executed;
     }),
     "08 01"},
    {"fresh scout report", Fresh<ScoutReport>(), "12 00"},
    {"fresh scouted notice", Fresh<ScoutedReport>(), "22 00 3a 00"},
    {"fresh scouted city", Fresh<ScoutedCity>(), "2a 00"},
    {"scout modifier Invalid of 0", Record<ScoutModifierValue>([](auto& value) {
         value.individualValues.Add(ScoutModifierTrait::Invalid, 0);
     }),
     "0a 04 08 00 10 00"},
    {"empty mail content", Fresh<MailContent>(), ""},
    {"mail content of two kinds", Record<MailContent>([](auto& content) {
         // Set in one order and written in the other: the bytes follow field numbers, with the
         // scout report in field 21 ahead of the battle report in field 23. The battle report's
         // length 10 is hex for 16 bytes.
         content.battleReport = std::make_shared<BattleReport>();
         content.scoutReport = std::make_shared<ScoutReport>();
     }),
     "aa 01 02 12 00 ba 01 10 12 " NEVER " 8a 01 " NEVER " 9a 01 00"},
    {"notice with an empty argument",
     Record<SystemNotice>([](auto& notice) { notice.titleArgumentList->push_back(""); }), "1a 00"},
    {"unread count of Unread", Record<UnreadMailCategory>([](auto& unread) { unread.Count = 3; }), "10 03"},
    {"invitation with only a flag", Record<AllianceInvitationNotice>([](auto& notice) {
         // A flag with nothing set still writes its key and a zero length, which tells it apart
         // from no flag.
         notice.flag = std::make_shared<Model::AllianceComponents::AllianceFlagComponent>();
     }),
     "5a 00"},
    {"fresh mail", Fresh<Mail>(), "42 " NEVER " 4a " NEVER " 6a 00"},
    {"mail read by its sender", Record<Mail>([](auto& mail) { mail.senderStatus = MailStatus::Read; }),
     "30 01 42 " NEVER " 4a " NEVER " 6a 00"},
    {"fresh player card", Fresh<Model::PlayerInfo>(), ""},
    {"player card numbering", Record<Model::PlayerInfo>([](auto& info) {
         // The short name is field 2 and the alliance id field 12, so 60 09 comes last whichever
         // is set first.
         info.allianceShortName = "AB";
         info.allianceID = 9;
     }),
     "12 02 41 42 60 09"},
    {"fresh bail entry", Fresh<Model::BailListItemInfo>(), "2a 00"},
    {"fresh appearance", Fresh<Model::UserAppearance>(),
     "42 " NEVER " 4a " NEVER " 52 " NEVER " 72 " NEVER " 7a " NEVER " 8a 01 " NEVER},
    {"appearance of a VIP", Record<Model::UserAppearance>([](auto& appearance) { appearance.vip = true; }),
     "42 " NEVER " 4a " NEVER " 52 " NEVER " 60 01 72 " NEVER " 7a " NEVER " 8a 01 " NEVER},
    {"total power ranking row", Fresh<Model::RankingEntity>(), ""},
    {"gold", [] { return SkarvoSerializer::SerializeValue(Model::Gold(3, 4)); }, "08 03 10 04"},
    {"no gold", [] { return SkarvoSerializer::SerializeValue(Model::Gold()); }, ""},
    {"resource kind Invalid", [] { return SkarvoSerializer::SerializeEnum(Model::ResourceType::Invalid); },
     "08 00"},
    {"fresh march alert", Fresh<Model::MarchAlert>(), "3a 00 42 00 52 " NEVER " 5a " NEVER},
    {"alert troop of 0", Record<Model::MarchAlert>([](auto& alert) { alert.troops->Add(4, 0); }),
     "3a 00 42 00 52 " NEVER " 5a " NEVER " 62 04 08 04 10 00"},
    {"alert kind Attack", [] { return SkarvoSerializer::SerializeEnum(Model::MarchAlertTrait::Attack); },
     "08 00"},
    {"special deal 0",
     Record<Model::PaymentParameter>([](auto& payment) { payment.SpecialDeals.push_back(0); }),
     "18 00 22 " NEVER},
    {"purchase that went through",
     Record<Model::PaymentPurchaseResponse>([](auto& response) { response.ErrorCode = 0; }),
     "1a " NEVER " 20 00"},
};

SKARVO_GOLDEN_TABLE(ReportGolden, Table);

// The bodies are given as hex, so a test can feed the reader fields that the writer would leave
// out, repeat or put in another order.
template <class T> std::shared_ptr<T> Read(const char* hex) {
    return SkarvoSerializer::DeserializeRecord<T>(Hex(hex));
}

// Gives the message of a ProtocolException, or "no failure" if the body was read. Comparing with
// EXPECT_NE thus asks for a failure without fixing its text; an exception of another type is not
// caught here and fails the test.
template <class T> std::string FailureOf(const char* hex) {
    try {
        Read<T>(hex);
    } catch (const ProtocolException& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ReportMessageRead, BattleReportAndItsSides) {
    // These are the bytes of the fresh report in the table. The captives come back as an empty
    // list, but the two sides, which have no field here, stay null.
    const auto fresh = Read<BattleReport>("12 " NEVER " 8a 01 " NEVER " 9a 01 00");
    ASSERT_NE(fresh->captives, nullptr);
    EXPECT_TRUE(fresh->captives->empty());
    EXPECT_EQ(fresh->winner, nullptr);
    EXPECT_EQ(fresh->loser, nullptr);
    EXPECT_EQ(fresh->defenderBleedingEndTime, DateTime::MinValue);

    // Fields 4 to 10 are skipped; a captive is read through the hero appearance's own reader.
    const auto report = Read<BattleReport>("08 07 20 05 50 09 6a 05 08 e9 07 18 01 62 00");
    // e9 07 is 1001, 105 + 7 * 128, the family id in the captive's body. Field 12 stands behind
    // field 13 here, so reading does not depend on field order. Its empty body still makes a
    // loser, one with no users.
    EXPECT_EQ(report->battleID, 7);
    ASSERT_EQ(report->captives->size(), 1u);
    EXPECT_EQ(report->captives->front()->FamilyID(), 1001);
    ASSERT_NE(report->loser, nullptr);
    EXPECT_EQ(report->loser->users->Count(), 0);
    EXPECT_EQ(report->winner, nullptr);

    // Two entries of one user id on a side fail; the message names where.
    EXPECT_EQ(FailureOf<BattleUserGroup>("0a 04 08 03 12 00 0a 04 08 03 12 00").rfind("BattleUserGroup", 0),
              0u);
    // An entry without its participant or hero keeps the key with a null value (both ways in the
    // null-value round trips).
    EXPECT_EQ((*Read<BattleUserGroup>("0a 02 08 03")->users)[3], nullptr);
    // The entry holds key 0 and nothing else, the same bytes that the table expects for a hero
    // entry without a hero.
    EXPECT_EQ((*Read<BattleUser>("72 02 08 00")->heroes)[0], nullptr);

    // Field 10, then 11, then 10 again: one troop map.
    const auto user = Read<BattleUser>("52 04 08 01 10 05 5a 04 08 01 10 02 52 04 08 02 10 03");
    // Coming back to field 10 adds to the map begun earlier: it ends with 1 -> 5 and 2 -> 3, while
    // field 11 puts 1 -> 2 into the wounded.
    EXPECT_EQ(user->totalTroops->Count(), 2);
    EXPECT_EQ((*user->totalTroops)[2], 3);
    EXPECT_EQ((*user->wounded)[1], 2);
    // Without field 7 the constructor's zero resource stays.
    ASSERT_NE(user->resource, nullptr);
    EXPECT_EQ(user->resource->food, 0);
}

// The same bound holds in both directions: 270 is the last modifier key that passes, and 271 fails
// on writing and on reading.
TEST(ReportMessageRead, ModifierKeysHoldToTheirRange) {
    BattleUser user;
    user.defaultModifierValues->Add(static_cast<Model::ModifierTrait>(271), 1);
    ProtoWriter writer;
    writer.WriteInt32(1); // something the caller wrote before
    // The snapshot is taken with bytes already in the writer, so the check after the throw covers
    // both sides: the caller's bytes must stay, and those of the failed record must go.
    const auto before = writer.ToVector();
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(user, writer), ProtocolException);
    EXPECT_EQ(writer.ToVector(), before); // nothing half-written is left
    // 8f 02 is 271, 15 + 2 * 128, one past the key that the next read accepts.
    EXPECT_NE(FailureOf<BattleUser>("7a 05 08 8f 02 10 01"), "no failure");
    const auto max = Read<BattleUser>("82 01 05 08 8e 02 10 05");
    EXPECT_EQ((*max->additionalModifierValues)[static_cast<Model::ModifierTrait>(270)], 5);

    ScoutModifierValue value;
    // Scout modifiers have their own, smaller range, in which 6 is already outside.
    value.individualValues.Add(static_cast<ScoutModifierTrait>(6), 1);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(value), ProtocolException);
    EXPECT_NE(FailureOf<ScoutModifierValue>("0a 02 08 06"), "no failure");
    // An entry without its key is Invalid.
    EXPECT_EQ(Read<ScoutModifierValue>("0a 02 10 04")->individualValues[ScoutModifierTrait::Invalid], 4);
}

TEST(ReportMessageRead, BattleResultAndTheSmallReports) {
    const auto fresh = Read<Model::World::BattleResult>("9a 01 " NEVER " a2 01 " NEVER " d2 01 00");
    EXPECT_EQ(fresh->Items()->Count(), 0);
    EXPECT_EQ(fresh->Dead()->Count(), 0);
    // Field 26 came with length 0, so the name is present and empty, which is not the same as no
    // name.
    EXPECT_EQ(fresh->territoryName, std::optional<std::string>(""));
    EXPECT_EQ(fresh->PlunderedResource(), nullptr);
    // No field 3 came, and an absent kind reads as User.
    EXPECT_EQ(fresh->TargetTrait(), Model::World::BattleTargetTrait::User);

    // Three of these keys take two bytes: 92 01 is field 18, whose body 08 05 gives the food, c8
    // 01 is field 25 and f8 01 is field 31.
    const auto result = Read<Model::World::BattleResult>("18 03 92 01 02 08 05 c8 01 07 f8 01 02");
    EXPECT_EQ(result->TargetTrait(), Model::World::BattleTargetTrait::Throne);
    EXPECT_EQ(result->PlunderedResource()->food, 5);
    EXPECT_EQ(result->GetRecoveryStamina(), 7);
    EXPECT_EQ(result->HellgateLevel, 2);

    Model::World::BattleResult outside;
    // Throne is 3 and the last kind that passes, so 4 has to fail on writing as well as on
    // reading.
    outside.targetTrait = static_cast<Model::World::BattleTargetTrait>(4);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(outside), ProtocolException);
    EXPECT_NE(FailureOf<Model::World::BattleResult>("18 04"), "no failure");

    const auto hunt = Read<HuntingReport>("08 09 12 02 08 02 1a 02 08 01");
    ASSERT_NE(hunt->battleResult, nullptr);
    // The result's body holds field 2 of the hunt with a single number, 2. It must land in the
    // agent's id and leave the opponent's at 0.
    EXPECT_EQ(hunt->battleResult->OpponentID(), 0);
    EXPECT_EQ(hunt->battleResult->AgentID(), 2);
    EXPECT_EQ(hunt->coordinate, Model::World::Coordinate(1, 0));
    // With no field 2 in the body, no result is made.
    EXPECT_EQ(Read<HuntingReport>("")->battleResult, nullptr);

    // A report without any log entry leaves the list null; the reader does not put an empty one in
    // its place.
    EXPECT_EQ(Read<DungeonReport>("12 00")->dungeonEncounterLogs, nullptr);
    EXPECT_EQ(Read<HellGateReport>("5a 02 00 07")->firstKillUserIDs->size(), 2u);
    // 5a is the packed form of field 11: one key, a length of 2 and then the ids 0 and 7. The
    // writer uses one key per id, but both forms are read.
    EXPECT_EQ(*Read<HellGateReport>("5a 02 00 07")->firstKillUserIDs, (std::vector<int32_t>{0, 7}));

    Model::GatheringReport gathering;
    gathering.resourceType = static_cast<Model::ResourceType>(5);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(gathering), ProtocolException);
    EXPECT_NE(FailureOf<Model::GatheringReport>("20 05"), "no failure");
    // Mana is 4, the last kind that passes; the 5 above fails in both directions.
    EXPECT_EQ(Read<Model::GatheringReport>("20 04 28 0a")->ResourceType(), Model::ResourceType::Mana);

    CaptiveReturnedMessage captive;
    // The notice knows the values 0 and 1, so 2 is the first one outside.
    captive.type = static_cast<CaptiveReturnedMessage::MailType>(2);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(captive), ProtocolException);
    EXPECT_NE(FailureOf<CaptiveReturnedMessage>("08 02"), "no failure");
}

TEST(ReportMessageRead, ScoutReports) {
    // Two equal field-3 bodies give two distinct records, in order.
    const auto report = Read<ScoutReport>("1a 02 18 04 1a 02 18 04 60 03");
    ASSERT_EQ(report->scoutedUsers->size(), 2u);
    // Compares the pointers, not the contents, which are equal here.
    EXPECT_NE((*report->scoutedUsers)[0], (*report->scoutedUsers)[1]);
    EXPECT_EQ((*report->scoutedUsers)[1]->Level(), 4);
    EXPECT_EQ(report->ScoutType(), ScoutMailType::ThronePost);
    // Without field 12 the kind falls back to UserCity.
    EXPECT_EQ(Read<ScoutReport>("")->ScoutType(), ScoutMailType::UserCity);
    EXPECT_NE(FailureOf<ScoutReport>("60 04"), "no failure");

    // Field 7 is a hero of level 3, field 10 a reinforcement of alliance 2, and field 9 comes last
    // with the city's own alliance id.
    const auto city = Read<ScoutedCity>("3a 02 10 03 52 02 10 02 48 06");
    ASSERT_EQ(city->Heroes()->size(), 1u);
    EXPECT_EQ(city->Heroes()->front()->Level(), 3);
    EXPECT_EQ(city->Reinforcements()->front()->AllianceID(), 2);
    EXPECT_EQ(city->AlliacneID(), 6);

    ScoutedUser user;
    // A list has no key that could stand for a missing element, so a null hero makes the write
    // fail. In the participant's hero map a null value is written as its key alone.
    user.heroes->push_back(nullptr);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(user), ProtocolException);
}

TEST(ReportMessageRead, MailAndItsContent) {
    // The kinds do not exclude each other: fields 21 and 23 each fill their own member, even with
    // an empty body, and the rest stay null.
    const auto both = Read<MailContent>("aa 01 02 12 00 ba 01 00");
    EXPECT_NE(both->scoutReport, nullptr);
    EXPECT_NE(both->battleReport, nullptr);
    EXPECT_EQ(both->huntingReport, nullptr);
    // Field 13 holds a status message whose title arrived with length 0, so the title is present
    // and empty.
    const auto status = Read<MailContent>("6a 02 0a 00");
    EXPECT_NE(status->allianceStatusMessage, nullptr);
    EXPECT_EQ(status->systemNotice, nullptr);
    EXPECT_EQ(status->allianceStatusMessage->title, std::optional<std::string>(""));

    const auto notice = Read<SystemNotice>("1a 00");
    // One field 3 of length 0 is one argument, the empty string, and not an empty list.
    EXPECT_EQ(*notice->titleArgumentList, (SystemNotice::TextList{""}));
    SystemNotice nullArgument;
    // A null list writes nothing and does not fail.
    nullArgument.contentArgumentList = nullptr;
    EXPECT_EQ(SkarvoSerializer::SerializeRecord(nullArgument), std::vector<uint8_t>{});

    // A body of any fields reads as the empty notice.
    EXPECT_NE(Read<AllianceNotice>("08 01 12 01 41 1d 00 00 00 00"), nullptr);
    EXPECT_NE(Read<EventNotice>("08 01"), nullptr);

    EXPECT_NE(FailureOf<AllianceInvitationNotice>("48 06"), "no failure");
    EXPECT_NE(FailureOf<UnreadMailCategory>("08 09"), "no failure");
    // The flag, field 11, stands ahead of the language, field 9, and both are still taken.
    // Language 2 is English; the 6 tried above is refused.
    const auto invitation = Read<AllianceInvitationNotice>("5a 02 10 04 48 02");
    EXPECT_EQ(invitation->Flag()->colorID, 4);
    EXPECT_EQ(invitation->LanguageCode(), Localization::LanguageCode::English);

    // A mail carrying a battle report and a reward: three levels rebuilt, and the same bytes again.
    Mail mail;
    mail.id = 77;
    mail.category = MailCategory::Battle;
    auto reward = std::make_shared<Model::Reward>();
    reward->gold = 5;
    mail.reward = reward;
    // The content exists in a fresh mail, which writes it as 6a 00, so it can be filled without
    // making one first.
    mail.content->battleReport = std::make_shared<BattleReport>();
    // The second argument marks the side as the attacker, which is checked after the round trip.
    mail.content->battleReport->winner = std::make_shared<BattleUserGroup>(Participant(), true);
    const auto bytes = SkarvoSerializer::SerializeRecord(mail);
    const auto back = SkarvoSerializer::DeserializeRecord<Mail>(Span(bytes));
    EXPECT_EQ(back->Category(), MailCategory::Battle);
    EXPECT_EQ(back->Reward()->gold, 5);
    ASSERT_NE(back->BattleReport(), nullptr);
    EXPECT_TRUE(back->BattleReport()->Winner()->IsAttacker());
    // Writing the copy again compares the whole mail, including fields that no line above looks
    // at.
    EXPECT_EQ(SkarvoSerializer::SerializeRecord(*back), bytes);
    // A sender status of 1 is Read; 2 is outside the range.
    EXPECT_NE(FailureOf<Mail>("30 02"), "no failure");

    const auto info = Read<Model::PlayerInfo>("12 02 41 42 1a 01 4e 50 0a 60 09");
    EXPECT_EQ(info->AllianceShortName(), "AB");
    EXPECT_EQ(info->Name(), "N");
    EXPECT_EQ(info->Kill(), 10);
    EXPECT_EQ(info->AllianceID(), 9);

    const auto bail = Read<Model::BailListItemInfo>("2a 02 10 05 32 02 08 07");
    // A coordinate body without its first field takes 0 for it, so 10 05 alone gives (0, 5).
    EXPECT_EQ(bail->CityLocation, Model::World::Coordinate(0, 5));
    EXPECT_EQ(bail->Hero->familyID, 7);
}

TEST(ReportMessageRead, AppearanceRankingAndGold) {
    const auto fresh = Read<Model::UserAppearance>("42 " NEVER " 4a " NEVER " 52 " NEVER " 72 " NEVER
                                                   " 7a " NEVER " 8a 01 " NEVER);
    // Compared through their bytes, so a time that did not come back as never set would show as a
    // difference.
    EXPECT_EQ(SkarvoSerializer::SerializeRecord(*fresh),
              SkarvoSerializer::SerializeRecord(Model::UserAppearance()));
    // e8 07 is 1000, 104 + 7 * 128.
    EXPECT_EQ(Read<Model::UserAppearance>("30 e8 07")->castleUpgradeFinishTime, 1000);

    const auto row = Read<Model::RankingEntity>("08 05 10 00 18 09 22 02 08 03");
    // The trait arrives as an explicit 0 and means TotalPower, although the writer leaves it out
    // for a fresh row.
    EXPECT_EQ(row->Trait(), Model::RankingTrait::TotalPower);
    EXPECT_EQ(row->TargetID(), 5);
    EXPECT_EQ(row->UserAppearance()->UserID(), 3);
    Model::RankingEntity outside;
    // 16 is the first trait outside the range; in the body below it is the second 10, since the
    // first is the key of field 2.
    outside.trait = static_cast<Model::RankingTrait>(16);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(outside), ProtocolException);
    EXPECT_NE(FailureOf<Model::RankingEntity>("10 10"), "no failure");

    // An empty body keeps the gold handed in; what arrives replaces its amount.
    EXPECT_EQ(SkarvoSerializer::DeserializeValue<Model::Gold>(Hex(""), Model::Gold(3, 4)), Model::Gold(3, 4));
    // Field 2 alone arrives, so 9 replaces the 4 and the 3 handed in stays.
    EXPECT_EQ(SkarvoSerializer::DeserializeValue<Model::Gold>(Hex("10 09"), Model::Gold(3, 4)),
              Model::Gold(3, 9));

    // A bare enum travels as field 1 of a body of its own, and its range is checked there as it is
    // inside a record.
    EXPECT_THROW(SkarvoSerializer::SerializeEnum(static_cast<Model::ResourceType>(5)), ProtocolException);
    EXPECT_THROW(SkarvoSerializer::DeserializeEnum<Model::ResourceType>(Hex("08 05")), ProtocolException);
    EXPECT_EQ(SkarvoSerializer::DeserializeEnum<Model::ResourceType>(Hex("08 02")),
              Model::ResourceType::Wood);
}

TEST(ReportMessageRead, AlertsAndPayment) {
    // Field 12 maps troop 4 to 0. Field 13 is a hero entry with the key 1001 and an empty hero
    // body.
    const auto alert = Read<Model::MarchAlert>("10 03 62 04 08 04 10 00 6a 05 08 e9 07 12 00");
    EXPECT_EQ(alert->Trait, Model::MarchAlertTrait::Scout);
    EXPECT_EQ((*alert->troops)[4], 0);
    EXPECT_EQ((*alert->heroes)[1001]->familyID, 0); // the key stands apart from the hero's own body
    // Attack is the value 0 and also what an alert without field 2 reads as.
    EXPECT_EQ(Read<Model::MarchAlert>("")->Trait, Model::MarchAlertTrait::Attack);
    EXPECT_NE(FailureOf<Model::MarchAlert>("10 07"), "no failure");
    EXPECT_THROW(SkarvoSerializer::DeserializeEnum<Model::MarchAlertTrait>(Hex("08 07")), ProtocolException);
    // None is 6, the last kind of alert and not the first, so 7 is the first value refused.
    EXPECT_EQ(SkarvoSerializer::DeserializeEnum<Model::MarchAlertTrait>(Hex("08 06")),
              Model::MarchAlertTrait::None);

    // Packed and unpacked special deals read alike.
    EXPECT_EQ(Read<Model::PaymentParameter>("1a 03 01 02 03")->SpecialDeals, (std::vector<int32_t>{1, 2, 3}));
    // Here each value has its own key, 18, where the packed body has one key, 1a, and a length of
    // 3.
    EXPECT_EQ(Read<Model::PaymentParameter>("18 01 18 02 18 03")->SpecialDeals,
              (std::vector<int32_t>{1, 2, 3}));
    const auto packages = Read<Model::PaymentParameter>("0a 02 08 05");
    // The entry has the key 5 and no time, which reads as the never-set one.
    EXPECT_EQ(packages->Packages[5], DateTime::MinValue);

    // The answer's error code tells success: 0 on the wire is a success, an answer that does not tell it is
    // a failure, whatever else it carries.
    const auto success = Read<Model::PaymentPurchaseResponse>("10 04 1a " NEVER " 20 00");
    EXPECT_TRUE(success->Succeeded());
    // Fields 1, 2 and 3 are filled here and field 4 is missing. The code then stays at NoAnswer,
    // which must not be 0 or a silent answer would count as a success.
    const auto silent = Read<Model::PaymentPurchaseResponse>("0a 01 50 10 04 1a " NEVER);
    EXPECT_FALSE(silent->Succeeded());
    EXPECT_EQ(silent->ErrorCode, Model::PaymentPurchaseResponse::NoAnswer);
    EXPECT_FALSE(Read<Model::PaymentPurchaseResponse>("")->Succeeded());
    const auto refused = Read<Model::PaymentPurchaseResponse>("20 e9 07");
    EXPECT_FALSE(refused->Succeeded());
    // An error code from the wire is kept as it came: e9 07 is 1001.
    EXPECT_EQ(refused->ErrorCode, 1001);
}

TEST(ReportMessageRead, AlertOfARally) {
    Model::MarchAlert alert;
    alert.Trait = Model::MarchAlertTrait::RallyIncoming;
    alert.Rally = std::make_shared<Model::World::WarRally>();
    // One value is set in the rally, enough to show that its body was written and read back into a
    // rally of its own.
    alert.Rally->SetHostMarchID(5);
    // The bytes are a temporary that lives until the end of this whole expression, so they are
    // still there while the record is read.
    const auto back =
        SkarvoSerializer::DeserializeRecord<Model::MarchAlert>(SkarvoSerializer::SerializeRecord(alert));
    ASSERT_NE(back->Rally, nullptr);
    EXPECT_EQ(back->Rally->HostMarchID(), 5);
    EXPECT_EQ(Read<Model::MarchAlert>("")->Rally, nullptr);
}

TEST(ReportMessageRead, TheMapHolder) {
    // All four maps are null at first, and a null map writes nothing; reading the empty body gives
    // null maps again.
    const ProtobufDummy empty;
    EXPECT_EQ(SkarvoSerializer::SerializeRecord(empty), std::vector<uint8_t>{});
    const auto none = Read<ProtobufDummy>("");
    EXPECT_EQ(none->dic1, nullptr);
    EXPECT_EQ(none->dic2, nullptr);
    EXPECT_EQ(none->dic3, nullptr);
    EXPECT_EQ(none->dic4, nullptr);

    ProtobufDummy holder;
    holder.dic1 = std::make_shared<ProtobufDummy::TextListMap>();
    // The entry is seven bytes long: a key, a length and the five letters of "token".
    holder.dic1->Add("token", std::make_shared<List<std::string>>());
    holder.dic3 = std::make_shared<ProtobufDummy::MailCountMap>();
    holder.dic3->Add(MailCategory::Unread, 0);
    // An empty list writes its key alone; Unread is written as 08 00 inside its entry.
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(holder)),
              "0a 07 0a 05 74 6f 6b 65 6e 1a 04 08 00 10 00");
    const auto back =
        SkarvoSerializer::DeserializeRecord<ProtobufDummy>(SkarvoSerializer::SerializeRecord(holder));
    ASSERT_NE(back->dic1, nullptr);
    EXPECT_EQ((*back->dic1)["token"], nullptr); // no list came, so none is made
    EXPECT_EQ(back->dic2, nullptr);
    EXPECT_EQ((*back->dic3)[MailCategory::Unread], 0);

    // The entries added before are valid, so the throw comes from category 9 alone.
    holder.dic3->Add(static_cast<MailCategory>(9), 1);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(holder), ProtocolException);

    const auto sites = Read<ProtobufDummy>("12 08 08 07 12 02 08 05 12 00");
    // In the eight bytes of the entry, 08 07 is the key and each 12 that follows is one element of
    // the list. The second is empty and still counts.
    ASSERT_EQ((*sites->dic2)[7]->Count(), 2);
    EXPECT_EQ((*(*sites->dic2)[7])[0]->buildingID, 5);
    // The same ranking twice in one body fails.
    EXPECT_NE(FailureOf<ProtobufDummy>("22 04 08 02 12 00 22 04 08 02 12 00"), "no failure");
    // The entry has the key 2 and an empty value body, so a ranking is made and its value is 0.
    EXPECT_EQ(
        (*Read<ProtobufDummy>("22 04 08 02 12 00")->dic4)[Model::RankingTrait::KilledTroopCount]->Value(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
