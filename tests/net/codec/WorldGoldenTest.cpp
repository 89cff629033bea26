// Byte-exact bodies of the world messages (marches, rallies, armies, march requests, battle logs), and
// what reading gives back.

#include <gtest/gtest.h>

#include <functional>

#include "model/records/ServerRecords.h"
#include "model/world/Army.h"
#include "model/world/BattleLog.h"
#include "model/world/HeroAppearance.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/codec/BattleLogCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/WorldMarchCodecs.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using namespace Model::World;
using Testing::Hex;
using Testing::ToHex;

struct Golden {
    const char* name;
    std::function<std::vector<uint8_t>()> write;
    const char* bytes;
};

template <class T, class Set> std::function<std::vector<uint8_t>()> Record(Set set) {
    return [set] {
        T record;
        set(record);
        return SkarvoSerializer::SerializeRecord(record);
    };
}

std::shared_ptr<HeroAppearance> Appearance(int32_t familyID) {
    auto appearance = std::make_shared<HeroAppearance>();
    appearance->familyID = familyID;
    return appearance;
}

using Fallen = BattleLog::FallenCount;

const Golden Table[] = {
    {"fresh rally", Record<WarRally>([](auto&) {}), "12 00 1a 00 22 04 08 01 10 0f"},
    {"rally with an empty participant", Record<WarRally>([](auto& rally) {
         rally.participants->Add(7, nullptr);
         rally.targetUserName = "Bo";
     }),
     "12 00 1a 00 22 04 08 01 10 0f 6a 02 08 07 b2 01 02 42 6f"},
    {"fresh rally participant", Record<WarRallyParticipant>([](auto&) {}), "32 04 08 01 10 0f"},
    {"participant hero of family 0", Record<WarRallyParticipant>([](auto& participant) {
         participant.heroes->Add(0, Appearance(0));
         participant.troops->Add(101, 0);
     }),
     "32 04 08 01 10 0f 3a 04 08 65 10 00 42 04 08 00 12 00"},
    {"fresh army", Record<Army>([](auto&) {}), ""},
    {"army with an empty hero list and a troop of 0", Record<Army>([](auto& army) {
         army.heroes = std::make_shared<Army::HeroList>();
         army.troops->Add(101, 0);
     }),
     "12 04 08 65 10 00"},
    {"fresh march appearance", Record<MarchAppearance>([](auto&) {}),
     "32 00 3a 00 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"march appearance counts and speed", Record<MarchAppearance>([](auto& march) {
         march.ID = -1;
         march.Trait = MarchTrait::CarryFlag;
         march.Status = MarchStatus::Reinforcing;
         march.Speed = 1.5f;
         march.Name = "";
         march.ResourceCapacity = 300;
         march.UpdateTime = march.EndTime = march.ExpireTime = DateTime(1970, 1, 1);
     }),
     "08 ff ff ff ff ff ff ff ff ff 01 20 0a 28 08 32 00 3a 00 42 00 4a 00 52 00 5d 00 00 c0 3f 6a 00 "
     "f0 01 ac 02"},
    {"march history with no marches", Record<MarchHistory>([](auto& history) { history.AreaID = 5; }),
     "08 05"},
    {"overwriting march history", Record<MarchHistory>([](auto& history) {
         history.Overwrite = true;
         history.Marches.push_back(std::make_shared<MarchAppearance>());
     }),
     "18 01 22 16 32 00 3a 00 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"troop info skips empty hero slots", Record<MarchTroopInfo>([](auto& info) {
         info.HeroAppearance = std::make_shared<MarchTroopInfo::HeroArray>();
         info.HeroAppearance->push_back(Appearance(1));
         info.HeroAppearance->push_back(nullptr);
         info.HeroAppearance->push_back(Appearance(2));
         info.troops->Add(3, 4);
     }),
     "22 02 08 01 22 02 08 02 2a 04 08 03 10 04"},
    {"fresh march parameter", Record<MarchParameter>([](auto&) {}), ""},
    {"march parameter heroes with a zero", Record<MarchParameter>([](auto& parameter) {
         parameter.trait = MarchTrait::AttackMonster;
         parameter.heroIds->Add(7);
         parameter.heroIds->Add(0);
         parameter.heroIds->Add(7);
     }),
     "08 01 18 07 18 00 18 07"},
    {"fresh treatment", Record<Model::TreatmentParameter>([](auto&) {}), ""},
    {"treatment in the sender's order", Record<Model::TreatmentParameter>([](auto& treatment) {
         treatment.troops.Add(5, 2);
         treatment.troops.Add(3, 1);
     }),
     "0a 04 08 05 10 02 0a 04 08 03 10 01"},
    {"march extra data", Record<MarchExtraData>([](auto&) {}), ""},
    {"fresh battle log", Record<BattleLog>([](auto&) {}), "12 04 08 01 10 0f"},
    {"turn with no attacks", Record<BattleLog::Turn>([](auto&) {}), ""},
    {"monster and nameless player", Record<BattleLog::Turn>([](auto& turn) {
         turn.participants->Add(std::make_shared<BattleLog::Participant>());
         auto player = std::make_shared<BattleLog::Participant>();
         player->userName = "";
         player->isAttacker = true;
         turn.participants->Add(player);
     }),
     "1a 00 1a 04 12 00 18 01"},
    {"movement on the corner", Record<BattleLog::Movement>([](auto&) {}), "0a 00 12 00"},
    {"attack with fallen troops", Record<BattleLog::Attack>([](auto& attack) {
         (*attack.detailFallenCount).Add(5, {});
         (*attack.detailFallenCount)[5].Add(101, 3);
     }),
     "0a 00 12 00 22 08 08 05 12 04 08 65 10 03"},
    {"attack with an empty fallen map and zero keys", Record<BattleLog::Attack>([](auto& attack) {
         attack.detailFallenCount->Add(0, {});
         (*attack.detailFallenCount)[0].Add(0, 0);
         attack.detailFallenCount->Add(7, {});
     }),
     "0a 00 12 00 22 08 08 00 12 04 08 00 10 00 22 02 08 07"},
    {"hero arrival", Record<BattleLog::HeroArrival>([](auto& arrival) {
         arrival.hero = std::make_shared<Model::Hero>();
         arrival.actions = std::make_shared<BattleLog::HeroArrival::ActionList>();
         arrival.actions->Add(std::make_shared<BattleLog::HeroAction>(Coordinate(0, 3), 2));
     }),
     "0a 06 42 04 08 01 10 0f 12 06 0a 02 10 03 10 02"},
    {"troop placement", Record<BattleLog::TroopPlacement>([](auto& placement) {
         placement.troopID = 101;
         placement.location = Coordinate(2, 0);
     }),
     "08 65 1a 02 08 02"},
};

class WorldGolden : public testing::TestWithParam<Golden> {};

TEST_P(WorldGolden, WritesExactly) {
    EXPECT_EQ(ToHex(GetParam().write()), ToHex(Hex(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(Table, WorldGolden, testing::ValuesIn(Table), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

template <class T> std::shared_ptr<T> Read(const char* bytes, std::shared_ptr<T> existing = nullptr) {
    const auto body = Hex(bytes);
    if (!existing) return SkarvoSerializer::DeserializeRecord<T>(body);
    ProtoReader reader(body);
    return RecordCodec<T>::Read(existing, reader);
}

std::string ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const ProtocolException& error) {
        return error.what();
    }
    return "no error";
}

TEST(WorldRead, MarchRecordsReadBack) {
    // The troop information's hero array: the current elements first, then every one that arrives.
    auto info = std::make_shared<MarchTroopInfo>();
    info->HeroAppearance = std::make_shared<MarchTroopInfo::HeroArray>();
    info->HeroAppearance->push_back(Appearance(9));
    Read<MarchTroopInfo>("22 02 08 01 22 02 08 02", info);
    ASSERT_EQ(info->HeroAppearance->size(), 3u);
    EXPECT_EQ((*info->HeroAppearance)[0]->familyID, 9);
    EXPECT_EQ((*info->HeroAppearance)[2]->familyID, 2);
    EXPECT_EQ(Read<MarchTroopInfo>("22 02 08 01 22 02 08 02")->HeroAppearance->size(), 2u);
    EXPECT_EQ(Read<MarchTroopInfo>("")->HeroAppearance, nullptr);
    EXPECT_NE(ReadError([] { Read<MarchTroopInfo>("2a 04 08 03 10 04 2a 04 08 03 10 05"); }), "no error");

    // Hero ids: the repeated and the packed form read alike; the trait is held to its set.
    EXPECT_EQ(Read<MarchParameter>("18 07 18 00 18 07")->HeroIds().Count(), 3);
    const auto packed = Read<MarchParameter>("1a 03 07 00 07 08 00");
    ASSERT_EQ(packed->heroIds->Count(), 3);
    EXPECT_EQ((*packed->heroIds)[1], 0);
    EXPECT_EQ((*packed->heroIds)[2], 7);
    EXPECT_EQ(
        ReadError([] { Read<MarchParameter>("08 0b"); }),
        "MarchParameter: No Tarnwick.Skarvo.Model.World.MarchTrait enum is mapped to the wire-value 11");
    EXPECT_NE(ReadError([] { Read<MarchAppearance>("28 09"); }), "no error");
    EXPECT_NE(ReadError([] { Read<MarchAppearance>("20 ff ff ff ff ff ff ff ff ff 01"); }), "no error");

    // A fresh army keeps the constructor's troop map and no hero list or resource.
    const auto army = Read<Army>("");
    EXPECT_EQ(army->troops->Count(), 0);
    EXPECT_EQ(army->heroes, nullptr);
    EXPECT_EQ(army->resource, nullptr);

    // Extra data: every field is skipped, and a record handed in keeps its logs.
    EXPECT_EQ(Read<MarchExtraData>("08 05 12 02 08 01")->encounterLogs->Count(), 0);
    auto extra = std::make_shared<MarchExtraData>();
    extra->AddDungeonEncounter(DateTime(2018, 1, 1), std::make_shared<DungeonEncounterLog>());
    EXPECT_EQ(Read<MarchExtraData>("08 05", extra)->encounterLogs->Count(), 1);

    // A participant entry without its participant has no meaning: refused.
    EXPECT_EQ(ReadError([] { Read<WarRally>("6a 02 08 07"); }), "WarRally: A map entry carries no value");
    const auto rally = Read<WarRally>("08 05 6a 08 08 07 12 04 12 02 42 6f");
    EXPECT_EQ(rally->hostMarchID, 5);
    EXPECT_EQ((*rally->participants)[7]->name, "Bo");

    const auto treatment = Read<Model::TreatmentParameter>("0a 04 08 05 10 02 0a 04 08 03 10 01");
    EXPECT_EQ(treatment->troops[3], 1);
    EXPECT_NE(ReadError([] { Read<Model::TreatmentParameter>("0a 04 08 05 10 02 0a 04 08 05 10 01"); }),
              "no error");
}

TEST(WorldRead, WriterRefusesValuesOutsideTheirSets) {
    MarchParameter parameter;
    parameter.trait = static_cast<MarchTrait>(11);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(parameter), ProtocolException);
    MarchAppearance appearance;
    appearance.Status = static_cast<MarchStatus>(9);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(appearance), ProtocolException);
    // The enumeration check comes after the field's tag: the bytes so far stay in an open writer.
    ProtoWriter writer;
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(parameter, writer), ProtocolException);
    EXPECT_EQ(writer.Bytes().size(), 0u);
}

TEST(WorldRead, BattleLogReadsBack) {
    const auto participant = Read<BattleLog::Participant>("12 00 18 01");
    EXPECT_FALSE(participant->IsMonster());
    EXPECT_TRUE(participant->isAttacker);
    EXPECT_TRUE(Read<BattleLog::Participant>("")->IsMonster());

    // Inner entries in two runs land in one map; an entry without field 2 gives an empty map.
    const auto attack =
        Read<BattleLog::Attack>("22 0e 08 05 12 04 08 65 10 03 2a 00 12 02 08 66 22 02 08 07");
    ASSERT_EQ(attack->detailFallenCount->Count(), 2);
    EXPECT_EQ((*attack->detailFallenCount)[5][101], 3);
    EXPECT_EQ((*attack->detailFallenCount)[5][102], 0);
    EXPECT_EQ((*attack->detailFallenCount)[7].Count(), 0);
    EXPECT_NE(ReadError([] { Read<BattleLog::Attack>("22 02 08 05 22 02 08 05"); }), "no error");
    EXPECT_NE(ReadError([] { Read<BattleLog::Attack>("22 0c 08 05 12 02 08 65 12 04 08 65 10 01"); }),
              "no error");

    // A whole log: turns, each list in its own field, heroes through the hero codec.
    const auto body =
        Hex("08 09 12 04 08 01 10 0f 1a 1e 08 01 12 08 08 03 12 04 10 01 1a 00 1a 0a 12 02 42 6f "
            "62 04 08 02 1a 00 22 04 0a 00 12 00");
    const auto log = SkarvoSerializer::DeserializeRecord<BattleLog>(body);
    EXPECT_EQ(log->id, 9);
    ASSERT_EQ(log->turns->Count(), 1);
    const auto& turn = (*log->turns)[0];
    EXPECT_EQ(turn->turnNo, 1);
    EXPECT_EQ((*turn->retreats)[0]->userID, 3);
    EXPECT_EQ((*(*turn->retreats)[0]->retreatedTroops)[0]->count, 1);
    EXPECT_EQ((*turn->participants)[0]->userName, std::optional<std::string>("Bo"));
    EXPECT_EQ((*(*turn->participants)[0]->newTroops)[0]->location, Coordinate(0, 0));
    EXPECT_EQ(turn->movements->Count(), 1);
    EXPECT_EQ(turn->attacks->Count(), 0);
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(*log)), ToHex(body));
    // A hero out of its status set fails in the hero codec, naming where.
    EXPECT_EQ(ReadError([] { Read<BattleLog::HeroArrival>("0a 02 38 06"); }),
              "BattleLog.HeroArrival > Hero: No Tarnwick.Skarvo.Model.HeroStatus enum is mapped to the "
              "wire-value 6");
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
