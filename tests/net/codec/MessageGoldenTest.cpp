// Byte-exact bodies of the hero, equipment, reward and alliance messages, and what reading gives back.

#include <gtest/gtest.h>

#include <functional>

#include "data/Cost.h"
#include "data/EquipmentSet.h"
#include "data/Reward.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberGradeParameter.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/common/SimpleQueue.h"
#include "model/user/AllianceGift.h"
#include "model/user/AuctionStatus.h"
#include "model/user/BookMarkData.h"
#include "model/user/Captive.h"
#include "model/user/CityQueue.h"
#include "model/user/CompetitionProgress.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "model/user/MiniGameDealResponse.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/AuctionBookmarkCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/net/codec/GoldenTable.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Testing::Hex;
using Testing::ToHex;

using Testing::Golden;
using Testing::Record;

// GoldenName turns each name into a test name by replacing anything but letters and digits with an
// underscore, so "fresh hero" runs as fresh_hero. Names must stay distinct after that, because
// GoogleTest rejects duplicates within a suite. Record starts from a default-constructed object,
// so an empty function gives the bytes of a fresh one.
const Golden Table[] = {
    {"fresh hero", Record<Model::Hero>([](auto&) {}), "42 04 08 01 10 0f"},
    {"hero with an empty name", Record<Model::Hero>([](auto& hero) { hero.name = ""; }),
     "12 00 42 04 08 01 10 0f"},
    {"captive of a nameless owner outside alliances", Record<Model::Captive>([](auto& captive) {
         // An empty text that was assigned is written with length 0, as 12 00 and 1a 00; the fresh
         // captive below lacks both fields.
         captive.ownerUserName = "";
         captive.ownerAllianceName = "";
     }),
     "12 00 1a 00 3a 04 08 01 10 0f 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"fresh captive", Record<Model::Captive>([](auto&) {}),
     "3a 04 08 01 10 0f 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"equipment set with no slot",
     Record<Model::EquipmentSet>([](auto& set) { set.slots->Add(Model::EquipmentSlot::None, 0); }),
     "0a 0d 08 ff ff ff ff ff ff ff ff ff 01 10 00"},
    {"ability materials of zeros", Record<Model::EquipmentItem>([](auto& item) {
         // Two equal zeros must give two elements, so neither the zero rule for single numbers nor
         // any merging of duplicates applies to the list.
         item.abilityMaterials->Add(0);
         item.abilityMaterials->Add(0);
     }),
     "20 00 20 00"},
    {"fresh reward", Record<Model::Reward>([](auto&) {}), "1a 00"},
    {"reward with items", Record<Model::Reward>([](auto& reward) {
         // Gold appears as 10 05 and the item as an entry with key 7 and count 2. The empty field
         // 1a 00 is there for the fresh reward as well.
         reward.gold = 5;
         reward.items->Add(7, 2);
     }),
     "10 05 1a 00 2a 04 08 07 10 02"},
    {"simple queue at the epoch", Record<Model::SimpleQueue>([](auto& queue) {
         // The epoch gives a field of length 0, unlike the minimum time, which takes four bytes of
         // content.
         queue.startTime = DateTime(1970, 1, 1);
         queue.endTime = DateTime(1970, 1, 1);
     }),
     "12 00 1a 00"},
    {"research progress of zero",
     Record<Model::AllianceComponents::AllianceResearchComponent>(
         [](auto& research) { research.researches->Add(7, Model::AllianceResearchProgress{}); }),
     "0a 04 08 07 12 00"},
    {"fresh diplomacy component", Record<Model::AllianceComponents::AllianceDiplomacyComponent>([](auto&) {}),
     "12 04 08 01 10 0f"},
    {"support numbering", Record<Model::AllianceSupport>([](auto& support) {
         // The two values differ, so swapped field numbers would show: 2 belongs under field 2
         // (key 10) and 3 under field 3 (key 18).
         support.queueID = 2;
         support.userID = 3;
     }),
     "10 02 18 03"},
    {"fresh deal response", Record<Model::UserComponents::MiniGameDealResponse>([](auto&) {}),
     "12 04 08 00 10 00"},
    {"deal of two cards", Record<Model::UserComponents::MiniGameDealResponse>([](auto& deal) {
         using Card = MiniGame::FiveCardDraw::Card;
         // The list has to be created first; the fresh response above writes no field for it.
         deal.dealResult = std::make_shared<std::vector<Card>>();
         // A default card has no content but is still written as 0a 00, so it keeps its place
         // ahead of the second card.
         deal.dealResult->push_back(Card());
         deal.dealResult->push_back(Card(Card::SuitTrait::Gunner, Card::RankTrait::Two));
         // Both halves of the pair are written, even when zero: the fresh response shows 08 00 10
         // 00.
         deal.gainedReward = {5, 1};
     }),
     "0a 00 0a 04 08 01 10 02 12 04 08 05 10 01"},
    {"competition phases", Record<Model::CompetitionProgress>([](auto& progress) {
         // A phase index of 0 is left out, whereas the 0 in the list of points is kept as 58 00.
         // Key 58 is 11 * 8, repeated for each element.
         progress.phaseIndex = 0;
         progress.phasePoints = {0, 5};
     }),
     "58 00 58 05"},
    {"fresh diplomacy response", Record<Model::AllianceDiplomacyResponse>([](auto&) {}), ""},
    {"settings with the language fourth", Record<Model::AllianceConfigParameter>([](auto& config) {
         // The empty name is written as 0a 00. The language then follows under field 4 (key 20)
         // with value 2, and the power under field 6 (key 30).
         config.Name = "";
         config.LanguageCode = Localization::LanguageCode::English;
         config.RequiredPower = 1;
     }),
     "0a 00 20 02 30 01"},
    {"fresh grade parameter", Record<Model::AllianceMemberGradeParameter>([](auto&) {}), "0a 00"},
    {"fresh alliance gift", Record<Model::AllianceGift>([](auto&) {}), "12 04 08 02 10 0f"},
    {"fresh auction", Record<Model::AuctionStatus>([](auto&) {}), "6a 04 08 01 10 0f"},
    {"starred bookmark at the origin", [] { return SkarvoSerializer::SerializeValue(Model::BookMarkData{}); },
     "0a 00"},
    {"member at the origin", Record<Model::AllianceMember>([](auto& member) {
         // The origin is a real place, so the location is written as 5a 00 rather than left out.
         member.cityLocation = {0, 0};
     }),
     "5a 00 62 04 08 01 10 0f 6a 04 08 01 10 0f"},
};

// Creates the suite and runs its one test for each row. The expected text is parsed and formatted
// again before comparing, so both sides of a failure are printed in one form.
SKARVO_GOLDEN_TABLE(MessageGolden, Table);

TEST(MessageGoldenRead, CityQueueAndCompetitionRead) {
    // A run of phase points replaces the list read before; a packed run counts as one run.
    const auto progress =
        SkarvoSerializer::DeserializeRecord<Model::CompetitionProgress>(Hex("58 01 58 02 10 03 5a 02 07 08"));
    // The points 1 and 2 come first, then 10 03 sets the phase index and ends that run. The packed
    // field 5a 02 07 08 begins a new run, so 7 and 8 replace the earlier points instead of
    // following them.
    EXPECT_EQ(progress->phasePoints, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(progress->phaseIndex, 3);

    // The queue's cost is merged into a copy: a shared, read-only cost stays as it was.
    auto shared = std::make_shared<Model::Cost>();
    shared->time = 60;
    auto queue = std::make_shared<Model::CityQueue>();
    // The queue and the test now hold the same cost object, so a reader that wrote into it
    // directly would change `shared` as well.
    queue->cost = shared;
    // 18 0a sets the start time to 10; 3a 02 28 05 is the cost, a nested record of two bytes that
    // sets its time to 5.
    const auto body = Hex("18 0a 3a 02 28 05");
    ProtoReader reader(body);
    SkarvoSerializer::ReadCityQueue(queue, reader);
    EXPECT_EQ(queue->startTime, 10);
    EXPECT_EQ(queue->cost->time, 5);
    EXPECT_EQ(shared->time, 60);

    // The body carries just the second half of the pair; the missing first half reads as 0.
    const auto deal =
        SkarvoSerializer::DeserializeRecord<Model::UserComponents::MiniGameDealResponse>(Hex("12 02 10 04"));
    EXPECT_EQ(deal->gainedReward, (std::pair<int32_t, int32_t>(0, 4)));
}

TEST(MessageGoldenRead, BookmarkRead) {
    const auto mark =
        SkarvoSerializer::DeserializeValue<Model::BookMarkData>(Hex("0a 02 10 05 12 01 41 18 02"));
    // The location's content is 10 05, the second coordinate alone. The first reads as 0 and not
    // as the -1 of an invalid place.
    EXPECT_EQ(mark.location, Model::World::Coordinate(0, 5));
    EXPECT_EQ(mark.tagIcon, Model::BookmarkType::Enemy);
    // 2 is read as Enemy above, while 3 is refused.
    EXPECT_THROW(SkarvoSerializer::DeserializeValue<Model::BookMarkData>(Hex("18 03")), ProtocolException);
}

TEST(MessageGoldenRead, ReadsBack) {
    const auto reward = SkarvoSerializer::DeserializeRecord<Model::Reward>(Hex(""));
    // An empty body still gives a reward whose resource and item map exist, so callers can use
    // them without a null check.
    ASSERT_NE(reward->resource, nullptr);
    ASSERT_NE(reward->items, nullptr);
    EXPECT_EQ(reward->items->Count(), 0);

    const auto set = SkarvoSerializer::DeserializeRecord<Model::EquipmentSet>(Hex("0a 04 08 06 10 09"));
    // Slot 6 is Max, the highest one accepted; the same body with slot 7 is refused.
    EXPECT_EQ((*set->slots)[Model::EquipmentSlot::Max], 9);
    EXPECT_THROW(SkarvoSerializer::DeserializeRecord<Model::EquipmentSet>(Hex("0a 04 08 07 10 09")),
                 ProtocolException);

    const auto hero = SkarvoSerializer::DeserializeRecord<Model::Hero>(
        Hex("08 e9 07 12 03 41 6e 61 38 01 4a 08 08 02 12 04 08 b1 ed 01"));
    // e9 07 is 105 + 7 * 128 = 1001. The gem entry holds slot 2 and a nested gem whose number b1
    // ed 01 is 49 + 109 * 128 + 16384 = 30385.
    EXPECT_EQ(hero->familyID, 1001);
    EXPECT_EQ(hero->name, "Ana");
    EXPECT_EQ(hero->status, Model::HeroStatus::Normal);
    ASSERT_EQ(hero->gems->Count(), 1);
    EXPECT_EQ((*hero->gems)[2]->itemID, 30385);
    EXPECT_EQ(hero->user, nullptr);
    // A gem entry without its gem keeps the slot with no gem.
    const auto slotOnly = SkarvoSerializer::DeserializeRecord<Model::Hero>(Hex("4a 02 08 02"));
    // Checked before the lookup to tell a slot that is present with no gem from a slot that was
    // never read.
    ASSERT_TRUE(slotOnly->gems->ContainsKey(2));
    EXPECT_EQ((*slotOnly->gems)[2], nullptr);

    // A member's city at (0, 5) stays (0, 5).
    const auto member = SkarvoSerializer::DeserializeRecord<Model::AllianceMember>(Hex("5a 02 10 05"));
    EXPECT_EQ(member->cityLocation, Model::World::Coordinate(0, 5));

    const auto general =
        SkarvoSerializer::DeserializeRecord<Model::AllianceComponents::AllianceGeneralComponent>(
            Hex("0a 00 20 01 38 02"));
    // The field was present with length 0, so the name must be an empty text and not an absent
    // one.
    EXPECT_EQ(general->name, std::optional<std::string>(""));
    EXPECT_TRUE(general->requireApproval);
    EXPECT_EQ(general->languageCode, Localization::LanguageCode::English);
    // Field 7 carries the language here: 2 was read as English above, and 6 is refused.
    EXPECT_THROW(SkarvoSerializer::DeserializeRecord<Model::AllianceComponents::AllianceGeneralComponent>(
                     Hex("38 06")),
                 ProtocolException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
