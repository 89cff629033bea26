// Byte-exact bodies of the world messages (marches, rallies, armies, march requests, battle logs), and
// what reading gives back.

#include <gtest/gtest.h>

#include <functional>

#include "core/StandardExceptions.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerRecords.h"
#include "model/world/AllianceSite.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/Army.h"
#include "model/world/BattleLog.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchGathering.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/UserCityTileDetail.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "model/world/WorldMap.h"
#include "net/codec/BattleLogCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/ThroneRecordCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/net/codec/GoldenTable.h"
#include "tests/net/codec/WorldSamples.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using namespace Model::World;
using namespace Model::World::TileDetails;
using Testing::Hex;
using Testing::ToHex;

using Testing::Golden;
using Testing::Record;

// Only the family id is set, so in the rows below the hero's body is short: family 3 gives "08
// 03", and family 0 gives an empty body because a plain zero field is left out.
std::shared_ptr<HeroAppearance> Appearance(int32_t familyID) {
    auto appearance = std::make_shared<HeroAppearance>();
    appearance->familyID = familyID;
    return appearance;
}

using Fallen = BattleLog::FallenCount;

// Each row holds a name, a function that changes a freshly built record, and the bytes expected
// from writing it. Rows whose function does nothing pin what the constructor's own values put on
// the wire, so changing a default in a model class breaks them. An empty string as the last item
// means that nothing at all is written.
const Golden Table[] = {
    {"fresh rally", Record<WarRally>([](auto&) {}), "12 00 1a 00 22 04 08 01 10 0f"},
    {"rally with an empty participant", Record<WarRally>([](auto& rally) {
         // A null participant is allowed in this map: its entry carries the key alone, "6a 02 08
         // 07", with no field 2. Reading that entry gives the null back.
         rally.participants->Add(7, nullptr);
         // Field numbers above 15 need a tag of two bytes. The name is field 22, so its tag is 22
         // * 8 + 2 = 178, written b2 01, followed by the length 2 and the two letters.
         rally.targetUserName = "Bo";
     }),
     "12 00 1a 00 22 04 08 01 10 0f 6a 02 08 07 b2 01 02 42 6f"},
    {"fresh rally participant", Record<WarRallyParticipant>([](auto&) {}), "32 04 08 01 10 0f"},
    // Empty names are present, with length 0.
    {"rally at a nameless target", Record<WarRally>([](auto& rally) { rally.targetUserName = ""; }),
     "12 00 1a 00 22 04 08 01 10 0f b2 01 00"},
    {"nameless rally participant",
     Record<WarRallyParticipant>([](auto& participant) { participant.name = ""; }),
     "12 00 32 04 08 01 10 0f"},
    {"march at a nameless target", Record<March>([](auto& march) { march.targetName = ""; }),
     "5a 00 62 00 6a 04 08 01 10 0f 7a 04 08 01 10 0f ba 01 00 d2 01 00"},
    {"participant hero of family 0", Record<WarRallyParticipant>([](auto& participant) {
         // A map entry writes its key even when it is 0 ("08 00"), while the hero inside drops his
         // family of 0 and leaves "12 00". The heroes are added before the troops but come out
         // after them, since output follows field numbers.
         participant.heroes->Add(0, Appearance(0));
         participant.troops->Add(101, 0);
     }),
     "32 04 08 01 10 0f 3a 04 08 65 10 00 42 04 08 00 12 00"},
    {"fresh army", Record<Army>([](auto&) {}), ""},
    {"army with an empty hero list and a troop of 0", Record<Army>([](auto& army) {
         // An empty list writes no bytes, exactly like a null one, so a reader can't tell the two
         // apart. Reading a body without heroes gives null.
         army.heroes = std::make_shared<Army::HeroList>();
         army.troops->Add(101, 0);
     }),
     "12 04 08 65 10 00"},
    {"fresh march appearance", Record<MarchAppearance>([](auto&) {}),
     "32 00 3a 00 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"march appearance counts and speed", Record<MarchAppearance>([](auto& march) {
         // A negative number is written as a 64-bit varint, so -1 takes ten bytes: nine of ff and
         // a final 01.
         march.ID = -1;
         // This trait goes out as 10 and the status below as 8. Both are the last values accepted
         // before the refused ones in the read tests, 11 and 9.
         march.Trait = MarchTrait::CarryFlag;
         march.Status = MarchStatus::Reinforcing;
         march.Speed = 1.5f;
         march.Name = "";
         // 300 doesn't fit in seven bits: its low seven are 2c, sent as ac with the continuation
         // bit, and the rest is 02. The tag is f0 01 because this is field 30.
         march.ResourceCapacity = 300;
         // The epoch is the zero of the time encoding, so each of these times becomes an empty
         // message ("42 00"). An unset time is a different value and takes the four bytes seen in
         // the fresh row.
         march.UpdateTime = march.EndTime = march.ExpireTime = DateTime(1970, 1, 1);
     }),
     "08 ff ff ff ff ff ff ff ff ff 01 20 0a 28 08 32 00 3a 00 42 00 4a 00 52 00 5d 00 00 c0 3f 6a 00 "
     "f0 01 ac 02"},
    {"march history with no marches", Record<MarchHistory>([](auto& history) { history.AreaID = 5; }),
     "08 05"},
    {"overwriting march history", Record<MarchHistory>([](auto& history) {
         history.Overwrite = true;
         // The default appearance takes 22 bytes, hence the length 16 in hex: two empty
         // coordinates of two bytes each and three unset times of six bytes each.
         history.Marches.push_back(std::make_shared<MarchAppearance>());
     }),
     "18 01 22 16 32 00 3a 00 42 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f"},
    {"troop info skips empty hero slots", Record<MarchTroopInfo>([](auto& info) {
         info.HeroAppearance = std::make_shared<MarchTroopInfo::HeroArray>();
         info.HeroAppearance->push_back(Appearance(1));
         // The null slot is passed over without an error, so three slots become two messages and
         // the position of the gap is lost. The lists in the writer test below refuse a null
         // element instead.
         info.HeroAppearance->push_back(nullptr);
         info.HeroAppearance->push_back(Appearance(2));
         info.troops->Add(3, 4);
     }),
     "22 02 08 01 22 02 08 02 2a 04 08 03 10 04"},
    {"fresh march parameter", Record<MarchParameter>([](auto&) {}), ""},
    {"march parameter heroes with a zero", Record<MarchParameter>([](auto& parameter) {
         parameter.trait = MarchTrait::AttackMonster;
         parameter.heroIds->Add(7);
         // Elements of a list are written even when zero, and the repeated 7 stays, because
         // position and count carry meaning here. Each id gets its own tag; the packed form is
         // accepted only on reading.
         parameter.heroIds->Add(0);
         parameter.heroIds->Add(7);
     }),
     "08 01 18 07 18 00 18 07"},
    {"fresh treatment", Record<Model::TreatmentParameter>([](auto&) {}), ""},
    {"treatment in the sender's order", Record<Model::TreatmentParameter>([](auto& treatment) {
         // Adding 5 before 3 shows that the map is written in the order of insertion and not
         // sorted by key.
         treatment.troops.Add(5, 2);
         treatment.troops.Add(3, 1);
     }),
     "0a 04 08 05 10 02 0a 04 08 03 10 01"},
    {"march extra data", Record<MarchExtraData>([](auto&) {}), ""},
    {"fresh battle log", Record<BattleLog>([](auto&) {}), "12 04 08 01 10 0f"},
    {"turn with no attacks", Record<BattleLog::Turn>([](auto&) {}), ""},
    {"monster and nameless player", Record<BattleLog::Turn>([](auto& turn) {
         // No name is set, so this participant writes an empty message, and such a message reads
         // back as a monster.
         turn.participants->Add(std::make_shared<BattleLog::Participant>());
         auto player = std::make_shared<BattleLog::Participant>();
         // An empty name is still a name: "12 00" is what marks this participant as a player.
         // Dropping empty strings on writing would turn him into a monster on the other side.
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
         // The outer key 0, the inner key 0 and the count 0 are each written out, giving "08 00 12
         // 04 08 00 10 00".
         attack.detailFallenCount->Add(0, {});
         (*attack.detailFallenCount)[0].Add(0, 0);
         // An empty inner map adds nothing after its key, so the entry is just "08 07". The read
         // test expects such an entry to come back as an empty map.
         attack.detailFallenCount->Add(7, {});
     }),
     "0a 00 12 00 22 08 08 00 12 04 08 00 10 00 22 02 08 07"},
    {"hero arrival", Record<BattleLog::HeroArrival>([](auto& arrival) {
         arrival.hero = std::make_shared<Model::Hero>();
         arrival.actions = std::make_shared<BattleLog::HeroArrival::ActionList>();
         // Zero coordinates are dropped: (0, 3) is written as "10 03" alone, inside "0a 02". The
         // "10 02" after it belongs to the action itself and holds the second argument.
         arrival.actions->Add(std::make_shared<BattleLog::HeroAction>(Coordinate(0, 3), 2));
     }),
     "0a 06 42 04 08 01 10 0f 12 06 0a 02 10 03 10 02"},
    {"troop placement", Record<BattleLog::TroopPlacement>([](auto& placement) {
         placement.troopID = 101;
         placement.location = Coordinate(2, 0);
     }),
     "08 65 1a 02 08 02"},
    // Marches: the coordinates, the two end times and the constructor's resource always.
    {"fresh march", Record<March>([](auto&) {}), "5a 00 62 00 6a 04 08 01 10 0f 7a 04 08 01 10 0f ba 01 00"},
    {"march shortened by one tick", Record<March>([](auto& march) {
         // The smallest non-zero span must already bring field 14 in; the fresh march above, with
         // a span of zero, has no such field. Signed coding doubles the 1, so it appears as 02,
         // and the 05 that follows marks the unit as ticks.
         march.shortenTime = TimeSpan::FromTicks(1);
         march.troops->Add(0, 0);
         march.targetName = "Ka";
     }),
     "5a 00 62 00 6a 04 08 01 10 0f 72 04 08 02 10 05 7a 04 08 01 10 0f 92 01 04 08 00 10 00 ba 01 00 d2 01 "
     "02 4b 61"},
    {"march with its rally and progress", Record<March>([](auto& march) {
         // The id fills 35 bits, which is exactly five varint bytes of seven bits each: "ff ff ff
         // ff 7f". Cutting it to 32 bits anywhere in the codec would change these bytes.
         march.id = (int64_t{7} << 32) | 0xffffffffLL;
         march.rallyHostMarchID = march.id;
         march.rally = std::make_shared<WarRally>();
         // A double is sent as eight raw bytes, lowest first, so 0.5 ends in "e0 3f".
         march.progress = 0.5;
         // The constructor makes a resource, and even an empty one writes "ba 01 00". Setting it
         // to null is what removes that field from the expected bytes.
         march.resource = nullptr;
         march.heroes->Add(Appearance(3));
     }),
     "08 ff ff ff ff 7f 28 ff ff ff ff 7f 32 0a 12 00 1a 00 22 04 08 01 10 0f 5a 00 62 00 6a 04 08 01 10 0f "
     "7a 04 "
     "08 01 10 0f 81 01 00 00 00 00 00 00 e0 3f 8a 01 02 08 03"},
    {"march answer without its march", Record<MarchResultParameter>([](auto&) {}), ""},
    // Tiles: the location always; every detail present, in field order.
    {"empty tile", Record<Tile>([](auto&) {}), "1a 00"},
    {"tile holding a city and a plantation", Record<Tile>([](auto& tile) {
         // The tile's trait stays unset and still both details are written: the writer goes by
         // which detail pointers are filled, not by the trait.
         tile.userCity = std::make_shared<UserCityTileDetail>();
         tile.plantation = std::make_shared<PlantationTileDetail>();
     }),
     "1a 00 5a 06 12 04 08 01 10 0f 6a 06 1a 04 08 01 10 0f"},
    {"battle without counts", Record<TileBattleInfo>([](auto&) {}), "0a 04 08 01 10 0f 12 04 08 01 10 0f"},
    {"area with changes and the whole list", Record<AreaHistory>([](auto& area) {
         area.areaID = 3;
         area.diff = std::make_shared<AreaHistory::TileDiff>();
         // A null tile is valid in the changes and stands for a removed cell, so the entry holds
         // only its coordinate. In the whole list a null tile is refused.
         area.diff->Add(Coordinate(0, 5), nullptr);
         area.whole = std::make_shared<AreaHistory::TileList>();
         area.whole->Add(std::make_shared<Tile>());
     }),
     "08 03 1a 04 0a 02 10 05 22 02 1a 00"},
    {"area with an empty whole list",
     Record<AreaHistory>([](auto& area) { area.whole = std::make_shared<AreaHistory::TileList>(); }), ""},
    {"subscription of zeros", Record<AreaSubscription>([](auto&) {}), ""},
    {"site off the territory", Record<AllianceSite>([](auto& site) { site.buildingID = 2; }), "08 02 12 00"},
    {"site on the territory", Record<AllianceSite>([](auto& site) { site.onTerritory = true; }),
     "12 00 a8 01 01"},
    {"fresh hell gate", Record<HellGateTileDetail>([](auto&) {}), "0a 04 08 01 10 0f 12 04 08 01 10 0f"},
    {"fresh territory marker", Record<TerritoryMarkerTileDetail>([](auto&) {}),
     "72 04 08 02 10 0f 7a 04 08 02 10 0f"},
    {"elite site with an empty and a zero gathering", Record<ElitePlantationTileDetail>([](auto& elite) {
         // The null gathering leaves an entry with the key alone. The next one has key 0 and a
         // default gathering of 18 bytes, so its entry is 2 + 2 + 18 = 22 bytes long, 16 in hex.
         elite.gatherings->Add(7, nullptr);
         elite.gatherings->Add(0, std::make_shared<MarchGathering>());
     }),
     "0a 02 08 07 0a 16 08 00 12 12 32 04 08 01 10 0f 4a 04 08 01 10 0f 52 04 08 01 10 0f 1a 04 08 01 10 0f "
     "22 04 "
     "08 01 10 0f"},
    {"monster without a reset",
     Record<MonsterTileDetail>([](auto& monster) { monster.remainVanishTime = -1; }),
     "10 ff ff ff ff ff ff ff ff ff 01"},
    {"dungeon", Record<DungeonTileDetail>([](auto& dungeon) {
         dungeon.monsters->Add(2, 1);
         dungeon.bossReward->Add(9, 0);
     }),
     "12 04 08 02 10 01 1a 04 08 09 10 00"},
    {"plantation without a reset", Record<PlantationTileDetail>([](auto& plantation) {
         // -1 must reach the reader as a value distinct from 0, since a zero would simply be left
         // out.
         plantation.remainResetTime = -1;
         // A time at midnight is sent as whole days from 1970-01-01. Here that is 17167 days,
         // doubled to 34334 by the signed coding, which makes the varint 9e 8c 02. No unit
         // follows, because days are the default.
         plantation.updateTime = DateTime(2017, 1, 1);
     }),
     "1a 04 08 9e 8c 02 20 ff ff ff ff ff ff ff ff ff 01"},
    // Throne records.
    {"fresh conqueror", Record<ThroneConqueror>([](auto&) {}), "12 04 08 01 10 0f"},
    {"fresh privilege", Record<ThronePrivilege>([](auto&) {}), ""},
    {"privilege with an empty title", Record<ThronePrivilege>([](auto& privilege) {
         privilege.rewardedGifts->Add(4, 0);
         privilege.titleStates->Add(3, nullptr);
     }),
     "0a 04 08 04 10 00 12 02 08 03"},
    {"fresh title state", Record<ThroneTitleState>([](auto&) {}), "1a 04 08 01 10 0f"},
    {"title queue with a zero", Record<ThroneTitleState>([](auto& state) {
         state.queuedUserIds->Add(12);
         state.queuedUserIds->Add(0);
         // Filled last but written first, as the applied ids are field 4 and the queue is field 5.
         // The queue's 0 is kept as "28 00".
         state.appliedUserIds->Add(12, 1);
     }),
     "1a 04 08 01 10 0f 22 04 08 0c 10 01 28 0c 28 00"},
};

SKARVO_GOLDEN_TABLE(WorldGolden, Table);

// Reads hex bytes into a new record, or into the one handed in when a test wants to see merging.
// Tests that pass a record often ignore the result and inspect their own pointer, so they depend
// on the codec filling that object in place.
template <class T> std::shared_ptr<T> Read(const char* bytes, std::shared_ptr<T> existing = nullptr) {
    const auto body = Hex(bytes);
    if (!existing) return SkarvoSerializer::DeserializeRecord<T>(body);
    ProtoReader reader(body);
    try {
        return RecordCodec<T>::Read(existing, reader);
    } catch (...) {
        // This call runs inside the handler so that it can work on the exception in flight. It has
        // to throw: the function has no value to return after it.
        SkarvoSerializer::Detail::RethrowRead(reader);
    }
}

// Gives the message of a ProtocolException, or "no error" if the read succeeds. Comparing with "no
// error" therefore checks that input is refused without fixing the wording. An exception of
// another type passes through and fails the test.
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
    // One hero held plus two arriving makes three, in the order 9, 1, 2.
    Read<MarchTroopInfo>("22 02 08 01 22 02 08 02", info);
    ASSERT_EQ(info->HeroAppearance->size(), 3u);
    EXPECT_EQ((*info->HeroAppearance)[0]->familyID, 9);
    EXPECT_EQ((*info->HeroAppearance)[2]->familyID, 2);
    EXPECT_EQ(Read<MarchTroopInfo>("22 02 08 01 22 02 08 02")->HeroAppearance->size(), 2u);
    EXPECT_EQ(Read<MarchTroopInfo>("")->HeroAppearance, nullptr);
    // Troop 3 arrives with 4 and then with 5. A repeated map key is an error; the last count
    // doesn't win.
    EXPECT_NE(ReadError([] { Read<MarchTroopInfo>("2a 04 08 03 10 04 2a 04 08 03 10 05"); }), "no error");

    // Hero ids: the repeated and the packed form read alike; the trait is held to its set.
    EXPECT_EQ(Read<MarchParameter>("18 07 18 00 18 07")->HeroIds().Count(), 3);
    // The packed run is one field of three bytes: 7, 0, 7. The "08 00" behind it checks that the
    // reader stops at the end of the run and takes the next tag normally.
    const auto packed = Read<MarchParameter>("1a 03 07 00 07 08 00");
    ASSERT_EQ(packed->heroIds->Count(), 3);
    EXPECT_EQ((*packed->heroIds)[1], 0);
    EXPECT_EQ((*packed->heroIds)[2], 7);
    // 11 is one past the highest trait written in the table. The full text is compared here, so
    // the record name, the enumeration name and the number are all part of the contract.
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

    // A participant entry without its participant keeps the user with no participant.
    const auto bare = Read<WarRally>("6a 02 08 07");
    ASSERT_TRUE(bare->participants->ContainsKey(7));
    EXPECT_EQ((*bare->participants)[7], nullptr);
    // The entry of eight bytes holds the key 7 and a participant of four bytes, whose field 2 is
    // the name.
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
    // The writer is used again for the area below, so it has to be empty at this point for the
    // later check to mean anything.
    EXPECT_EQ(writer.Bytes().size(), 0u);

    // A null element of a list is refused, and what was written before it is taken back.
    AreaHistory area;
    // With the id and one good tile ahead of the null, there is output to undo when the write
    // fails.
    area.areaID = 4;
    area.whole = std::make_shared<AreaHistory::TileList>();
    area.whole->Add(std::make_shared<Tile>());
    area.whole->Add(nullptr);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(area, writer), ProtocolException);
    EXPECT_EQ(writer.Bytes().size(), 0u);
    March march;
    // A null hero in a march's list is refused, although the hero array of the troop information
    // tolerates empty slots.
    march.heroes->Add(nullptr);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(march), ProtocolException);
    MarchHistory history;
    history.Marches.push_back(nullptr);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(history), ProtocolException);
}

TEST(WorldRead, BattleLogReadsBack) {
    const auto participant = Read<BattleLog::Participant>("12 00 18 01");
    EXPECT_FALSE(participant->IsMonster());
    EXPECT_TRUE(participant->isAttacker);
    EXPECT_TRUE(Read<BattleLog::Participant>("")->IsMonster());

    // Inner entries in two runs land in one map; an entry without field 2 gives an empty map.
    const auto attack =
        Read<BattleLog::Attack>("22 0e 08 05 12 04 08 65 10 03 2a 00 12 02 08 66 22 02 08 07");
    // The first entry carries troop 101 with count 3, then an empty field 5 that is skipped, then
    // troop 102. The skipped field splits the inner entries into two runs, and both must end up
    // under key 5.
    ASSERT_EQ(attack->detailFallenCount->Count(), 2);
    EXPECT_EQ((*attack->detailFallenCount)[5][101], 3);
    // Troop 102 arrived without a count, so it is present with 0.
    EXPECT_EQ((*attack->detailFallenCount)[5][102], 0);
    EXPECT_EQ((*attack->detailFallenCount)[7].Count(), 0);
    EXPECT_NE(ReadError([] { Read<BattleLog::Attack>("22 02 08 05 22 02 08 05"); }), "no error");
    // The repeated key is inside one entry this time: troop 101 first without a count, then with
    // 1. Inner maps follow the same rule as outer ones.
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
    // Writing the log again must give the same bytes. This works because the body above lists its
    // fields in the writer's order and contains no explicit zeros that the writer would drop.
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(*log)), ToHex(body));
    // A hero out of its status set fails in the hero codec, naming where.
    EXPECT_EQ(ReadError([] { Read<BattleLog::HeroArrival>("0a 02 38 06"); }),
              "BattleLog.HeroArrival > Hero: No Tarnwick.Skarvo.Model.HeroStatus enum is mapped to the "
              "wire-value 6");
}

TEST(WorldRead, MarchMergesAndChecks) {
    // Read into an existing march: heroes grow, the shortening and unmentioned members stay.
    auto march = std::make_shared<March>();
    march->heroes->Add(Appearance(1));
    march->heroes->Add(Appearance(2));
    march->shortenTime = TimeSpan::FromSeconds(5);
    march->divinePowerAbilities->Add(Model::ModifierTrait::SpeedupMarchRate, 3);
    // The pointer is kept to show that the arriving resource is merged into the same object and
    // doesn't replace it.
    const auto resource = march->resource;
    // The fields come out of numeric order: two heroes, the resource with food 7, then the origin.
    // The reader accepts them in any such order, and the heroes are added behind the two already
    // held.
    Read<March>("8a 01 02 08 03 8a 01 02 08 04 ba 01 02 08 07 5a 02 10 05", march);
    ASSERT_EQ(march->heroes->Count(), 4);
    EXPECT_EQ((*march->heroes)[3]->familyID, 4);
    EXPECT_EQ(march->shortenTime, TimeSpan::FromSeconds(5));
    EXPECT_EQ(march->divinePowerAbilities->Count(), 1);
    EXPECT_EQ(march->resource, resource);
    EXPECT_EQ(resource->food, 7);
    // A coordinate that arrives is read from zero: (0, 5) stays (0, 5).
    EXPECT_EQ(march->origin, Coordinate(0, 5));

    const auto fresh = Read<March>("72 04 08 02 10 05");
    EXPECT_EQ(fresh->shortenTime.Ticks(), 1);
    EXPECT_NE(fresh->extraData, nullptr);
    EXPECT_EQ(fresh->resource->food, 0);
    // An explicit zero on the wire is a member of the set and reads as Invalid; only numbers
    // outside the set raise an error.
    EXPECT_EQ(Read<March>("10 00")->trait, MarchTrait::Invalid);
    EXPECT_EQ(ReadError([] { Read<March>("10 0b"); }),
              "March: No Tarnwick.Skarvo.Model.World.MarchTrait enum is mapped to the wire-value 11");
    EXPECT_NE(ReadError([] { Read<March>("18 09"); }), "no error");
    EXPECT_NE(ReadError([] { Read<March>("92 01 04 08 01 10 01 92 01 04 08 01 10 02"); }), "no error");
    March wrong;
    wrong.status = static_cast<MarchStatus>(9);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(wrong), ProtocolException);

    // The answer to a march: merged into its march, none when field 1 is absent.
    EXPECT_EQ(Read<MarchResultParameter>("")->March, nullptr);
    const auto answer = Read<MarchResultParameter>("0a 02 08 05 10 2a");
    EXPECT_EQ(answer->March->id, 5);
    EXPECT_EQ(answer->MonsterID, 42);
}

TEST(WorldRead, TilesReadDetailByDetail) {
    // Each detail field into its own member: a repeat merges, another kind sits beside it.
    const auto tile = Read<Tile>("1a 04 08 05 10 01 6a 02 10 05 6a 02 20 07 82 01 02 10 09");
    ASSERT_NE(tile->plantation, nullptr);
    EXPECT_EQ(tile->plantation->gatheredAmount, 5);
    EXPECT_EQ(tile->plantation->remainResetTime, 7);
    ASSERT_NE(tile->elitePlantation, nullptr);
    EXPECT_EQ(tile->elitePlantation->gatheredAmount, 9);
    // The reader derives no id from the location, and binds nothing.
    EXPECT_EQ(tile->location, Coordinate(5, 1));
    EXPECT_EQ(tile->id, 0);
    EXPECT_EQ(tile->trait, Model::TileTrait::Invalid);
    EXPECT_EQ(Read<Tile>("10 00 2a 02 08 01")->trait, Model::TileTrait::Invalid);
    EXPECT_EQ(ReadError([] { Read<Tile>("10 0a"); }),
              "Tile: No Tarnwick.Skarvo.Model.TileTrait enum is mapped to the wire-value 10");
    EXPECT_NE(ReadError([] { Read<Tile>("10 ff ff ff ff ff ff ff ff ff 01"); }), "no error");
    Tile wrong;
    wrong.trait = static_cast<Model::TileTrait>(10);
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(wrong), ProtocolException);

    // A tile read into an existing one keeps the details the body does not mention.
    auto existing = std::make_shared<Tile>();
    existing->userCity = std::make_shared<UserCityTileDetail>();
    // The monster detail doesn't exist yet and is created when its field arrives, while the city
    // is left alone.
    Read<Tile>("72 02 08 03", existing);
    EXPECT_NE(existing->userCity, nullptr);
    EXPECT_EQ(existing->monster->updateTime, 3);

    // The battle's retreat list grows; its count lists are made when they arrive.
    const auto battle = Read<TileBattleInfo>("38 05 38 06 22 02 01 02");
    EXPECT_EQ(battle->RetreatedUserIds->Count(), 2);
    EXPECT_EQ(battle->AttackerCounts->Count(), 2);
    EXPECT_EQ(battle->DefenderCounts, nullptr);
    // Fewer counts than the battle's last ten seconds need: the read stands, the estimate refuses it.
    EXPECT_THROW(battle->GetEstimatedTroopCount(true, battle->EndTime), ArgumentOutOfRangeException);

    // Gathering and detail maps: a user without his gathering is kept; a repeated key fails, also against
    // the map of a record handed in.
    EXPECT_EQ((*Read<ElitePlantationTileDetail>("0a 02 08 07")->gatherings)[7], nullptr);
    EXPECT_NE(ReadError([] { Read<ElitePlantationTileDetail>("0a 02 08 07 0a 02 08 07"); }), "no error");
    EXPECT_EQ(Read<ElitePlantationTileDetail>("0a 06 08 07 12 02 08 03")->gatherings->Count(), 1);
    auto dungeon = std::make_shared<DungeonTileDetail>();
    dungeon->monsters->Add(2, 1);
    // Monster 2 is already in the record, so its arrival is refused. Lists grow when a record is
    // read into; these maps accept only new keys, so reading the same entries twice into one
    // record fails.
    EXPECT_NE(ReadError([&] { Read<DungeonTileDetail>("12 04 08 02 10 05", dungeon); }), "no error");
    EXPECT_EQ(Read<MonsterTileDetail>("10 ff ff ff ff ff ff ff ff ff 01")->remainVanishTime, -1);
    EXPECT_EQ(Read<MarchGathering>("3a 00 42 00 08 04")->GatheredAmount, 4);

    // Changed cells: a cell without its tile is a removal; a cell twice is refused.
    const auto area = Read<AreaHistory>("1a 04 0a 02 10 05 1a 00");
    ASSERT_EQ(area->diff->Count(), 2);
    EXPECT_EQ((*area->diff)[Coordinate(0, 5)], nullptr);
    EXPECT_EQ((*area->diff)[Coordinate(0, 0)], nullptr);
    EXPECT_EQ(area->whole, nullptr);
    EXPECT_NE(ReadError([] { Read<AreaHistory>("1a 04 0a 02 10 05 1a 06 0a 02 10 05 12 00"); }), "no error");
    auto held = std::make_shared<AreaHistory>();
    held->diff = std::make_shared<AreaHistory::TileDiff>();
    held->diff->Add(Coordinate(0, 5), std::make_shared<Tile>());
    EXPECT_NE(ReadError([&] { Read<AreaHistory>("1a 04 0a 02 10 05", held); }), "no error");
    // The failed read must leave the tile that was there before: the removal for the same cell is
    // rejected and not applied.
    EXPECT_NE((*held->diff)[Coordinate(0, 5)], nullptr);

    const auto site = Read<AllianceSite>("a8 01 01 12 02 08 04");
    EXPECT_TRUE(site->OnTerritory());
    EXPECT_EQ(site->Location(), Coordinate(4, 0));
}

TEST(WorldRead, WholeAreaReadsBackEqual) {
    const auto sent = Testing::SampleWholeArea();
    const auto body = SkarvoSerializer::SerializeRecord(*sent);
    const auto read = SkarvoSerializer::DeserializeRecord<AreaHistory>(body);
    // Comparing bytes covers whatever the writer sends without comparing the records member by
    // member. The checks that follow look at single values, because a field lost by both reader
    // and writer would not show here.
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(*read)), ToHex(body));
    ASSERT_EQ(read->whole->Count(), 400);
    EXPECT_EQ(read->areaID, 61);
    EXPECT_EQ(read->version, 12);
    const auto& city = (*read->whole)[0];
    EXPECT_EQ(city->userCity->userAppearance->name, std::optional<std::string>("Lord 5000"));
    const auto& elite = (*read->whole)[5];
    EXPECT_EQ((*elite->elitePlantation->gatherings)[8001]->MarchAppearance->ID,
              (*sent->whole)[5]->elitePlantation->gatherings->operator[](8001)->MarchAppearance->ID);
    const auto& battle = (*read->whole)[7]->battleInfo;
    EXPECT_EQ(battle->GetEstimatedTroopCount(true, battle->EndTime), 550);
    EXPECT_EQ(battle->GetEstimatedTroopCount(false, battle->StartTime), 800);

    // The map takes the area whole: every cell of it filled, each detail bound to its tile.
    WorldMap map;
    // The map must leave the list in the record intact, since the lines below still compare
    // against it. They compare pointers, so the map has to hold the very tiles that were read.
    map.Apply(read);
    EXPECT_EQ(map[Coordinate(20, 20)], city);
    // The area is 20 by 20 cells starting at (20, 20), with x running fastest: index 399 is 19 *
    // 20 + 19, the far corner, and index 5 is (25, 20).
    EXPECT_EQ(map[Coordinate(39, 39)], (*read->whole)[399]);
    EXPECT_EQ(map[Coordinate(25, 20)]->Trait(), Model::TileTrait::EliteResource);
    // One cell to the right of the area nothing was filled in, so the lookup gives null.
    EXPECT_EQ(map[Coordinate(40, 20)], nullptr);

    const auto marches = Testing::SampleMarchHistory(200);
    const auto marchBody = SkarvoSerializer::SerializeRecord(*marches);
    const auto marchesRead = SkarvoSerializer::DeserializeRecord<MarchHistory>(marchBody);
    EXPECT_EQ(ToHex(SkarvoSerializer::SerializeRecord(*marchesRead)), ToHex(marchBody));
    EXPECT_EQ(marchesRead->Marches.size(), 200u);
}

TEST(WorldRead, ThroneRecordsReadBack) {
    const auto privilege = Read<ThronePrivilege>("");
    EXPECT_EQ(privilege->rewardedGifts->Count(), 0);
    EXPECT_EQ(privilege->titleStates->Count(), 0);
    // A title without its state keeps the title with no state.
    EXPECT_EQ((*Read<ThronePrivilege>("12 02 08 03")->titleStates)[3], nullptr);
    EXPECT_NE(ReadError([] { Read<ThronePrivilege>("0a 04 08 04 10 01 0a 04 08 04 10 02"); }), "no error");
    // Two occurrences of field 2 in one entry merge into one state.
    const auto merged = Read<ThronePrivilege>("12 0a 08 03 12 02 08 03 12 02 10 09");
    const auto& state = (*merged->titleStates)[3];
    EXPECT_EQ(state->titleID, 3);
    EXPECT_EQ(state->userID, 9);

    // The applicant counter is not on the wire: a state read into keeps its own.
    auto title = std::make_shared<ThroneTitleState>();
    title->applicantKey = 5;
    // The queue arrives as a packed run of 12 and 0 and then as a single 7, and the two forms add
    // up to three ids in order.
    Read<ThroneTitleState>("2a 02 0c 00 28 07 5a 06 08 0c 12 02 08 0c", title);
    EXPECT_EQ(title->applicantKey, 5);
    ASSERT_EQ(title->queuedUserIds->Count(), 3);
    EXPECT_EQ((*title->queuedUserIds)[2], 7);
    EXPECT_EQ((*title->userAppearances)[12]->userID, 12);

    const auto conqueror = Read<ThroneConqueror>("08 02 1a 00 2a 03 4b 4e 47");
    EXPECT_EQ(conqueror->generation, 2);
    // An empty name that was sent reads as an empty string, while the alliance name that was not
    // sent stays without a value.
    EXPECT_EQ(conqueror->kingName, std::optional<std::string>(""));
    EXPECT_EQ(conqueror->allianceName, std::nullopt);
    EXPECT_EQ(conqueror->allianceShortName, std::optional<std::string>("KNG"));
}

TEST(WorldRead, EntryCodecsOnTheirOwn) {
    ProtoWriter writer;
    // The entry codec writes only the inside of an entry. The tag and length around it ("1a 04" in
    // the area row) come from the code that writes the map.
    SkarvoSerializer::WriteKeyValuePair(SkarvoSerializer::TileDiffEntry{Coordinate(0, 5), nullptr}, writer);
    EXPECT_EQ(ToHex(writer.Bytes()), "0a 02 10 05");
    ProtoReader reader(writer.Bytes());
    // The entry passed in supplies the starting values for whatever the bytes leave out, so the
    // tile stays null.
    const auto removed = SkarvoSerializer::ReadKeyValuePair(SkarvoSerializer::TileDiffEntry{}, reader);
    EXPECT_EQ(removed.first, Coordinate(0, 5));
    EXPECT_EQ(removed.second, nullptr);

    ProtoWriter fallen;
    SkarvoSerializer::FallenCountEntry entry{5, {}};
    entry.second.Add(101, 3);
    SkarvoSerializer::WriteKeyValuePair(entry, fallen);
    EXPECT_EQ(ToHex(fallen.Bytes()), "08 05 12 04 08 65 10 03");

    ProtoWriter participant;
    SkarvoSerializer::WriteKeyValuePair(
        SkarvoSerializer::ParticipantEntry{0, std::make_shared<WarRallyParticipant>()}, participant);
    // The key 0 is written by the entry codec itself, followed by the participant with its length
    // 6.
    EXPECT_EQ(ToHex(participant.Bytes()), "08 00 12 06 32 04 08 01 10 0f");
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
