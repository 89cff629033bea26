// The alliance as one message: byte-exact bodies of the alliance, its world and territory components and
// their records, and what reading gives back.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/records/ServerRecords.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/WarRally.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/net/codec/GoldenTable.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Model::AllianceComponents::AllianceTerritoryComponent;
using Model::AllianceComponents::AllianceWorldComponent;
using Testing::Hex;
using Testing::ToHex;

using Testing::Golden;
using Testing::Record;

// A fresh general component writes nothing, so does a fresh member, research, support and world component.
constexpr const char* FreshTerritory = "82 01 00 9a 01 00";

const Golden Table[] = {
    {"fresh alliance", Record<Model::Alliance>([](auto&) {}),
     "5a 00 62 00 6a 00 72 00 7a 00 82 01 06 82 01 00 9a 01 00 8a 01 06 12 04 08 01 10 0f 92 01 00"},
    {"active alliance", Record<Model::Alliance>([](auto& alliance) {
         alliance.id = 300;
         alliance.active = true;
     }),
     "08 ac 02 10 01 5a 00 62 00 6a 00 72 00 7a 00 82 01 06 82 01 00 9a 01 00 8a 01 06 12 04 08 01 10 0f 92 "
     "01 "
     "00"},
    {"fresh territory", Record<AllianceTerritoryComponent>([](auto&) {}), FreshTerritory},
    {"building level of zero",
     Record<AllianceTerritoryComponent>([](auto& territory) { territory.buildingLevels->Add(3, 0); }),
     "0a 04 08 03 10 00 82 01 00 9a 01 00"},
    {"territory with queues and an elite site", Record<AllianceTerritoryComponent>([](auto& territory) {
         territory.capitalFinishedConstruction = true;
         territory.metroConstruction = std::make_shared<Model::SimpleQueue>();
         territory.resource->food = 5;
         territory.elitePlantations->Add({});
         territory.elitePlantations->Add(
             Model::World::TileDetails::ElitePlantationSummary(9, Model::World::Coordinate(0, 2), nullptr));
     }),
     "28 01 62 0c 12 04 08 01 10 0f 1a 04 08 01 10 0f 82 01 02 08 05 9a 01 00 a2 01 02 12 00 a2 01 06 08 09 "
     "12 02 "
     "10 02"},
    {"execution log", Record<AllianceTerritoryComponent>([](auto& territory) {
         auto log = std::make_shared<Model::HeroExecutionLog>();
         log->HeroFamilyID = 5;
         territory.heroExecutionLogs->Add(0, log);
     }),
     "72 06 08 00 12 02 08 05 82 01 00 9a 01 00"},
    {"march info with a fresh rally", Record<Model::AllianceMarchInfo>([](auto& info) {
         info.Rally = std::make_shared<Model::World::WarRally>();
     }),
     "2a 04 08 01 10 0f 6a 00 c2 01 00 f2 01 0a 12 00 1a 00 22 04 08 01 10 0f"},
    {"rally under its host march", Record<AllianceWorldComponent>([](auto& world) {
         world.currentRallies->Add(9, std::make_shared<Model::World::WarRally>());
     }),
     "62 0e 08 09 12 0a 12 00 1a 00 22 04 08 01 10 0f"},
    {"fresh world component", Record<AllianceWorldComponent>([](auto&) {}), ""},
    {"march under key -1", Record<AllianceWorldComponent>([](auto& world) {
         world.currentMarches->Add(-1, std::make_shared<Model::AllianceMarchInfo>());
     }),
     "5a 18 08 ff ff ff ff ff ff ff ff ff 01 12 0b 2a 04 08 01 10 0f 6a 00 c2 01 00"},
    {"battle log and incoming march", Record<AllianceWorldComponent>([](auto& world) {
         world.battleLogID = 2;
         world.battleLogs->Add(2, std::make_shared<Model::AllianceBattleLog>());
         world.incomingMarches->Add(7, std::make_shared<Model::AllianceMarchInfo>());
     }),
     "08 02 12 0a 08 02 12 06 12 04 08 01 10 0f aa 01 0f 08 07 12 0b 2a 04 08 01 10 0f 6a 00 c2 01 00"},
    {"fresh battle log", Record<Model::AllianceBattleLog>([](auto&) {}), "12 04 08 01 10 0f"},
    {"battle id of -1", Record<Model::AllianceBattleLog>([](auto& log) {
         log.battleID = -1;
         log.won = true;
         log.opponentUserName = "";
     }),
     "08 ff ff ff ff ff ff ff ff ff 01 12 04 08 01 10 0f 20 01 62 00"},
    {"march info of zeros", Record<Model::AllianceMarchInfo>([](auto&) {}),
     "2a 04 08 01 10 0f 6a 00 c2 01 00"},
    {"march info with troops and a hero", Record<Model::AllianceMarchInfo>([](auto& info) {
         info.Trait = Model::World::MarchTrait::CarryFlag;
         info.Destination = {0, 3};
         info.heroes = std::make_shared<Model::AllianceMarchInfo::HeroList>();
         info.heroes->Add(std::make_shared<Model::World::HeroAppearance>());
         info.troops = std::make_shared<Model::AllianceMarchInfo::TroopMap>();
         info.troops->Add(101, 0);
     }),
     "20 0a 2a 04 08 01 10 0f 6a 00 c2 01 02 10 03 e2 01 00 ea 01 04 08 65 10 00"},
};

SKARVO_GOLDEN_TABLE(AllianceGolden, Table);

TEST(AllianceCodec, ElitePlantationSummaryAtTheOrigin) {
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeValue(Model::World::TileDetails::ElitePlantationSummary())),
              "12 00");
}

TEST(AllianceCodec, ReadsEveryComponentIntoTheOneItHolds) {
    const auto alliance = SkarvoSerializer::DeserializeRecord<Model::Alliance>(Hex("08 07"));
    EXPECT_EQ(alliance->ID(), 7);
    EXPECT_EQ(&alliance->General().GetAlliance(), alliance.get());
    EXPECT_EQ(&alliance->World().GetAlliance(), alliance.get());
    EXPECT_EQ(&alliance->Territory().GetAlliance(), alliance.get());
    EXPECT_EQ(alliance->Member().members->Count(), 0);
    EXPECT_EQ(alliance->Territory().ElitePlantations().Count(), 0);
    ASSERT_NE(alliance->Territory().Resource(), nullptr);

    // A component body updates the component field by field: what it does not carry stays.
    auto held = std::make_shared<Model::Alliance>();
    held->general->name = "North";
    held->territory->nextSiteKey = 4;
    const auto* world = held->world.get();
    const auto body = Hex("5a 02 28 0a 7a 02 08 03 82 01 02 20 02");
    ProtoReader reader(body);
    const auto read = SkarvoSerializer::ReadAlliance(held, reader);
    EXPECT_EQ(read.get(), held.get());
    EXPECT_EQ(held->general->name, std::optional<std::string>("North"));
    EXPECT_EQ(held->general->requiredPower, 10);
    EXPECT_EQ(held->world.get(), world);
    EXPECT_EQ(held->world->battleLogID, 3);
    EXPECT_EQ(held->territory->nextSiteKey, 4);
    EXPECT_EQ(held->territory->capitalSiteKey, 2);
    EXPECT_FALSE(held->status == nullptr);
}

TEST(AllianceCodec, ReadsTheWorldAndTerritoryRecords) {
    // A march info without heroes and troops keeps them null; CarryFlag is the last march trait.
    const auto info = SkarvoSerializer::DeserializeRecord<Model::AllianceMarchInfo>(
        Hex("08 ff ff ff ff ff ff ff ff ff 01 20 0a"));
    EXPECT_EQ(info->MarchID, -1);
    EXPECT_EQ(info->Trait, Model::World::MarchTrait::CarryFlag);
    EXPECT_EQ(info->heroes, nullptr);
    EXPECT_EQ(info->troops, nullptr);

    // The march maps take 64-bit keys; the march's heroes and troops are made with their first element.
    const auto world = SkarvoSerializer::DeserializeRecord<AllianceWorldComponent>(
        Hex("5a 15 08 80 80 80 80 80 01 12 0c e2 01 02 08 05 ea 01 04 08 65 10 02"));
    ASSERT_EQ(world->currentMarches->Count(), 1);
    const auto& march = (*world->currentMarches)[int64_t{1} << 35];
    ASSERT_NE(march->heroes, nullptr);
    EXPECT_EQ((*march->heroes)[0]->familyID, 5);
    EXPECT_EQ((*march->troops)[101], 2);

    // Elite site summaries are appended, each read from zero: (0, 2) stays (0, 2).
    const auto territory = SkarvoSerializer::DeserializeRecord<AllianceTerritoryComponent>(
        Hex("a2 01 06 08 09 12 02 10 02 a2 01 00 0a 04 08 03 10 00"));
    ASSERT_EQ(territory->ElitePlantations().Count(), 2);
    EXPECT_EQ(territory->ElitePlantations()[0].TileFamilyID(), 9);
    EXPECT_EQ(territory->ElitePlantations()[0].Coordinate(), Model::World::Coordinate(0, 2));
    EXPECT_EQ(territory->ElitePlantations()[1].TileFamilyID(), 0);
    EXPECT_EQ((*territory->buildingLevels)[3], 0);

    // A site entry and a summary with its detail.
    const auto held = SkarvoSerializer::DeserializeRecord<AllianceTerritoryComponent>(
        Hex("12 04 08 01 12 00 a2 01 04 08 09 1a 00"));
    ASSERT_EQ(held->Sites().Count(), 1);
    EXPECT_NE(held->Sites()[1], nullptr);
    ASSERT_EQ(held->ElitePlantations().Count(), 1);
    EXPECT_NE(held->ElitePlantations()[0].Detail(), nullptr);

    const auto log = SkarvoSerializer::DeserializeRecord<Model::AllianceBattleLog>(Hex("18 01 52 01 41"));
    EXPECT_TRUE(log->IsAttacker());
    EXPECT_EQ(log->HostUserName(), std::optional<std::string>("A"));
    EXPECT_EQ(log->BattleTime(), DateTime());
}

TEST(AllianceCodec, RefusesBadBodies) {
    struct Case {
        const char* bytes;
        const char* message;
    };
    const Case cases[] = {
        // A march status of 9 and a march trait of 11 are not members.
        {"7a 06 5a 04 12 02 18 09",
         "No Tarnwick.Skarvo.Model.World.MarchStatus enum is mapped to the wire-value 9"},
        {"7a 07 aa 01 04 12 02 20 0b",
         "No Tarnwick.Skarvo.Model.World.MarchTrait enum is mapped to the wire-value 11"},
        // The same battle-log key twice, also when the first came without its log.
        {"7a 0c 12 04 08 01 12 00 12 04 08 01 12 00",
         "Alliance > AllianceWorldComponent: An item with the same key has already been added"},
        {"7a 0a 12 02 08 01 12 04 08 01 12 00",
         "Alliance > AllianceWorldComponent: An item with the same key has already been added"},
        // A body cut inside the territory component.
        {"82 01 05 0a 04 08 03", "Alliance: End of stream"},
    };
    for (const auto& c : cases) {
        try {
            SkarvoSerializer::DeserializeRecord<Model::Alliance>(Hex(c.bytes));
            ADD_FAILURE() << c.bytes;
        } catch (const ProtocolException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.bytes << ": " << error.what();
        }
    }
}

TEST(AllianceCodec, MapEntriesOnTheirOwn) {
    ProtoWriter writer;
    SkarvoSerializer::WriteKeyValuePair(SkarvoSerializer::AllianceMarchInfoEntry{-1, nullptr}, writer);
    EXPECT_EQ(ToHex(writer.ToVector()), "08 ff ff ff ff ff ff ff ff ff 01");

    ProtoWriter progress;
    SkarvoSerializer::WriteKeyValuePair(SkarvoSerializer::AllianceResearchProgressEntry{7, {}}, progress);
    EXPECT_EQ(ToHex(progress.ToVector()), "08 07 12 00");

    const auto body = Hex("08 04 12 02 18 01");
    ProtoReader reader(body);
    const auto entry = SkarvoSerializer::ReadKeyValuePair(SkarvoSerializer::AllianceBattleLogEntry{}, reader);
    EXPECT_EQ(entry.first, 4);
    ASSERT_NE(entry.second, nullptr);
    EXPECT_TRUE(entry.second->IsAttacker());
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
