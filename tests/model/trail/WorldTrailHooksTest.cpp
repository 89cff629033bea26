// The game-log hooks of dungeons, tile battles, rally rooms, marches and alliances: the values they work
// out from the world and the player, and the records their callbacks write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AllianceBuilding.h"
#include "data/LevelledId.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/common/UserAppearance.h"
#include "model/trail/UserTrailCollector.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchExtraData.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "tests/model/trail/TrailTesting.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::CollectingTrail;
using C = UserTrailCollector;
using E = TrailEvent;

namespace {

// For records that go on with parameters whose values the test does not pin down, so that only a
// fragment can be compared.
bool Holds(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

// Builds march 41 with the given encounters in its extra data. An empty list still gives the march
// an encounter log, which is a different case from a march whose extra data is null.
std::shared_ptr<World::March>
DungeonMarch(std::vector<std::shared_ptr<World::DungeonEncounterLog>> encounters) {
    auto march = std::make_shared<World::March>();
    march->id = 41;
    auto extra = std::make_shared<World::MarchExtraData>();
    DateTime time(2018, 5, 6);
    for (auto& encounter : encounters) {
        extra->AddDungeonEncounter(time, encounter);
        // Each encounter gets its own time, one minute after the one before, so the last in the
        // list is also the latest.
        time = time.AddSeconds(60);
    }
    march->SetExtraData(extra);
    return march;
}

std::shared_ptr<World::Tile> TileOf(TileTrait trait, World::Coordinate location) {
    auto tile = std::make_shared<World::Tile>();
    tile->trait = trait;
    tile->location = location;
    return tile;
}

} // namespace

TEST(WorldTrailHooksTest, DungeonEndTakesItsFinishFromTheLatestEncounter) {
    using Log = World::DungeonEncounterLog;
    // Two monster ids, because winning against the second as the latest encounter ends the dungeon
    // as HuntDungeonBoss, while winning against the first does not.
    constexpr int32_t Normal = 6600001, Boss = 6610001;
    struct Case {
        std::vector<std::shared_ptr<Log>> encounters;
        const char* finish;
    };
    // A monster entry with the two extra zeros is a won fight, and one with the id alone is a lost
    // one. In the second case the lost fight comes first and the won boss fight last, and the last
    // one decides. With no encounters the finish is Withdraw.
    const Case cases[] = {
        {{}, "Withdraw"},
        {{std::make_shared<Log>(Normal), std::make_shared<Log>(Boss, 0, 0)}, "HuntDungeonBoss"},
        {{std::make_shared<Log>(Normal, 0, 0)}, "ExplorationTimeEnd"},
        {{std::make_shared<Log>("South", "Rival", true)}, "PvPdefeated"},
        {{std::make_shared<Log>(Normal)}, "Defeat"},
    };
    auto user = Testing::UserBuilder().Build();
    for (const auto& c : cases) {
        // A fresh collector for each case, so the record to check is at index 0 every time.
        CollectingTrail trail(E::Invalid, user.get());
        const auto march = DungeonMarch(c.encounters);
        C::UserDungeonEnd(7, 1, 12, World::Coordinate(3, 4), march.get(), TimeSpan::FromSeconds(5));
        ASSERT_EQ(trail.Logs().size(), 1u) << c.finish;
        EXPECT_TRUE(Holds(trail.Json(0), std::string("\"FinishType\": \"") + c.finish + "\""))
            << trail.Json(0);
    }

    CollectingTrail trail(E::Invalid, user.get());
    // Won, lost and won monsters and one explorer: two kills, one battle; 59.9 seconds are 59.
    const auto march =
        DungeonMarch({std::make_shared<Log>(Normal, 0, 0), std::make_shared<Log>(Normal),
                      std::make_shared<Log>("", "", false), std::make_shared<Log>(Normal, 0, 0)});
    C::UserDungeonEnd(7, 2, 12, World::Coordinate(3, 4), march.get(), TimeSpan::FromMilliseconds(59'900));
    // A null march leaves no record either, which is why only one is counted after three calls.
    C::UserDungeonEnd(7, 2, 12, World::Coordinate(3, 4), nullptr, TimeSpan());
    // A march without its encounter log drops its record.
    const auto bare = std::make_shared<World::March>();
    bare->SetExtraData(nullptr);
    C::UserDungeonEnd(7, 2, 12, World::Coordinate(3, 4), bare.get(), "Withdraw", TimeSpan());
    ASSERT_EQ(trail.Logs().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this compares the
    // beginning of the record and leaves the rest open. The latest encounter is a won fight
    // against an ordinary monster, hence ExplorationTimeEnd; the lost fight adds to neither count.
    EXPECT_EQ(
        trail.Json(0).rfind("{\"DungeonId\": 7, \"FinishType\": \"ExplorationTimeEnd\", \"Record\": "
                            "{\"KillMonsters\":2,\"BattleCount\":1}, \"ElapsedTime\": 59, \"PlayerCnt\": 2",
                            0),
        0u)
        << trail.Json(0);
    EXPECT_TRUE(Holds(trail.Json(0), "\"PosXYZ\": \"(3, 4)\", \"MarchId\": 41")) << trail.Json(0);
}

TEST(WorldTrailHooksTest, TileBattlesTakeThePositionAndHpFromTheTarget) {
    auto user = Testing::UserBuilder().WithID(900).Build();
    user->Alliance().SetAllianceID(55);
    // Taken before the hooks run, to compare with the HP of the records that report the player's
    // own.
    const int32_t hp = user->General().CurrentHP();
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = 900;
    // The city belongs to user 900, the same player the battles are logged for, which makes him
    // its CastleOwner.
    const auto ownCity = World::Tile::CreateUserCity(World::Coordinate(10, 11), appearance);

    // Makes an alliance building on the map. Its durability of 777 is there to show whether a
    // record's HP came from the building or from the player.
    const auto marker = [](int32_t allianceID, int32_t buildingID) {
        auto tile = TileOf(TileTrait::TerritoryMarker, World::Coordinate(20, 21));
        tile->territory = std::make_shared<World::TileDetails::TerritoryMarkerTileDetail>();
        tile->territory->SetAllianceID(allianceID);
        tile->territory->SetBuildingID(buildingID);
        tile->territory->SetDurability(777);
        return tile;
    };
    // The player is in alliance 55, so the flag is his own side's and the capital is not. The
    // building id separates AllianceFlag from AllianceCapital, as both tiles have the same trait.
    const auto ownFlag = marker(55, LevelledId::Compose(AllianceBuilding::FlagFamilyID(), 1));
    const auto otherCapital = marker(56, 5600101);
    auto march = std::make_shared<World::March>();
    march->id = 8;

    CollectingTrail trail(E::Invalid, user.get());
    C::UserBattleStartLog(1, march.get(), ownCity.get(), user.get(), false, 0);
    C::UserBattleStartLog(2, nullptr, ownFlag.get(), user.get(), false, 56);
    C::UserBattleEndLog(3, march.get(), otherCapital.get(), user.get(), true, 56, false, 3, 1);
    C::UserBattleStartLog(4, march.get(), nullptr, user.get(), true, 0);
    C::UserBattleStartLog(5, march.get(), ownCity.get(), nullptr, true, 0);
    // Five calls give three records: the one without a target tile and the one without a player
    // are dropped. A missing march alone does not drop a record.
    ASSERT_EQ(trail.Events(), (std::vector<E>{E::User_BattleStart, E::User_BattleStart, E::User_BattleEnd}));
    EXPECT_TRUE(
        Holds(trail.Json(0), "\"TargetType\": \"UserCity\", \"TargetId\": 900, \"TargetAllianceID\": 0, "
                             "\"UserPosition\": \"CastleOwner\", \"HP\": " +
                                 std::to_string(hp)))
        << trail.Json(0);
    EXPECT_TRUE(Holds(trail.Json(0), "\"PosXYZ\": \"(10, 11)\", \"MarchId\": 8")) << trail.Json(0);
    // The flag belongs to alliance 55, so the 56 here is the id passed to the hook and not the
    // tile's. HP is the flag's durability, not the player's.
    EXPECT_TRUE(Holds(trail.Json(1),
                      "\"TargetType\": \"AllianceFlag\", \"TargetId\": 0, \"TargetAllianceID\": 56, "
                      "\"UserPosition\": \"Defender\", \"HP\": 777"))
        << trail.Json(1);
    // Without a march the id is written as 0 and the parameter is not left out.
    EXPECT_TRUE(Holds(trail.Json(1), "\"MarchId\": 0")) << trail.Json(1);
    // The building of the other alliance has the same durability of 777, yet here HP is the
    // player's own.
    EXPECT_TRUE(
        Holds(trail.Json(2), "\"TargetType\": \"AllianceCapital\", \"TargetId\": 0, \"TargetAllianceID\": "
                             "56, \"UserPosition\": \"Attacker\", \"HP\": " +
                                 std::to_string(hp)))
        << trail.Json(2);
    EXPECT_TRUE(Holds(trail.Json(2),
                      "\"BattleResult\": \"Defeat\", \"Participants\": {\"Attaker\":3,\"Defender\":1}"))
        << trail.Json(2);
}

TEST(WorldTrailHooksTest, RoomsAndMarchesDescribeTheRallyAndTheMarch) {
    auto user = Testing::UserBuilder().WithID(900).Build();
    auto rally = std::make_shared<World::WarRally>();
    // The upper 32 bits carry user id 900, which is the HostId expected below, and the lower bits
    // carry 1. The braces make 900 a 64-bit value before the shift, since a 32-bit int cannot be
    // shifted by 32.
    rally->SetHostMarchID((int64_t{900} << 32) + 1);
    rally->SetMaxParticipantCount(5);
    rally->SetTargetTileID(1201);
    rally->SetOrigin(World::Coordinate(1, 2));
    rally->SetDestination(World::Coordinate(1, 1));
    auto host = std::make_shared<World::March>();
    host->id = rally->HostMarchID();
    host->trait = World::MarchTrait::AttackUser;
    host->updateTime = DateTime(2018, 5, 6);
    // Five minutes after updateTime. That span is what the room record shows as its RoomType,
    // 00:05:00.
    host->originalEndTime = DateTime(2018, 5, 6, 0, 5, 0);
    host->SetRally(rally);
    const auto target = TileOf(TileTrait::HellGate, World::Coordinate(1, 1));

    CollectingTrail trail(E::Invalid, user.get());
    C::UserRoomCreate(*target, *host);
    // An expeller id of 0 means that nobody threw the player out, so the record has no ExpellerId
    // at all; 77 is written as given.
    C::UserRoomLeave(*user, *host, 0);
    C::UserRoomLeave(*user, *host, 77);
    // A march without a rally drops its record.
    C::UserRoomJoin(*user, World::March(), *host);
    ASSERT_EQ(trail.Events(), (std::vector<E>{E::User_RoomCreate, E::User_RoomLeave, E::User_RoomLeave}));
    // Mode is the trait of the target tile here. TargetPosXYZ matches the rally's destination and
    // PosXYZ its origin, which are set to different points so that a mix-up would show.
    EXPECT_EQ(trail.Json(0).rfind("{\"RoomId\": " + std::to_string(rally->HostMarchID()) +
                                      ", \"Mode\": \"HellGate\", \"RoomType\": \"00:05:00\", \"Quota\": 5, "
                                      "\"HostId\": 900, \"RallyCapacity\": 0, \"TargetPosXYZ\": \"(1, 1)\", "
                                      "\"TargetId\": 1201, \"PosXYZ\": \"(1, 2)\"",
                                  0),
              0u)
        << trail.Json(0);
    // The leave hook gets no tile, so its Mode is the trait of the march: AttackUser, where the
    // create record says HellGate.
    EXPECT_TRUE(Holds(trail.Json(1), "\"Mode\": \"AttackUser\"")) << trail.Json(1);
    EXPECT_FALSE(Holds(trail.Json(1), "ExpellerId")) << trail.Json(1);
    EXPECT_TRUE(Holds(trail.Json(2), "\"ExpellerId\": 77, \"TargetPosXYZ\": \"(1, 1)\"")) << trail.Json(2);

    // Two heroes share the HeroInfo keys: the second hero's values remain.
    auto march = std::make_shared<World::March>();
    march->id = 12;
    march->trait = World::MarchTrait::Gathering;
    march->status = World::MarchStatus::Withdrawing;
    auto owner = std::make_shared<UserAppearance>();
    owner->lordLevel = 33;
    march->SetUserAppearance(owner);
    // The values derive from the family id to tell the heroes apart: 1001 gets rank 1 and Council
    // level 11, 1002 gets rank 2 and level 12.
    for (int32_t family : {1001, 1002}) {
        auto hero = std::make_shared<World::HeroAppearance>();
        hero->familyID = family;
        hero->rank = family - 1000;
        auto levels = std::make_shared<World::HeroAppearance::SkillLevelMap>();
        levels->Add(SkillCategory::Council, family - 990);
        hero->SetSkillLevels(levels);
        march->heroes->Add(hero);
    }
    const auto site = TileOf(TileTrait::NormalResource, World::Coordinate(4, 4));
    // This second fixture replaces the current collector while the first is still in scope. Logs
    // reads whichever collector is current, so from here on `trail` would show these records too,
    // and its own checks have to come before this line.
    CollectingTrail marching(E::Invalid, user.get());
    C::MarchInfo(*user, *march, *site);
    ASSERT_EQ(marching.Logs().size(), 1u);
    EXPECT_EQ(marching.Json(0).rfind("{\"UserLevel\": ", 0), 0u) << marching.Json(0);
    // The Council level lands in Skill_2_lv, and the categories the hero has no level for are
    // written as 0. There is no trace of the first hero's rank 1 or level 11.
    EXPECT_TRUE(Holds(marching.Json(0), "\"MarchId\": 12, \"RallyId\": 0, \"HeroInfo\": {\"HeroId\":1002,"
                                        "\"HeroRank\":2,\"Skill_1_lv\":0,\"Skill_2_lv\":12,\"Skill_3_lv\":0,"
                                        "\"Skill_4_lv\":0}, \"TroopAmount\": 0"))
        << marching.Json(0);
    // The march was given no positions, so both read (0, 0). The end position is therefore not
    // taken from the site at (4, 4), which supplies only the target type here.
    EXPECT_TRUE(Holds(marching.Json(0),
                      "\"MarchPurpose\": \"Gathering\", \"MarchStatus\": \"Withdrawing\", "
                      "\"StartPosXYZ\": \"(0, 0)\", \"EndPosXYZ\": \"(0, 0)\", \"TargetType\": "
                      "\"NormalResource\", \"TargetId\": 0, \"TargetUser\": \"\""))
        << marching.Json(0);
}

TEST(WorldTrailHooksTest, GuildRecordsReadTheAllianceNow) {
    auto user = Testing::UserBuilder().WithID(900).Build();
    auto alliance = std::make_shared<Alliance>();
    alliance->SetID(31);
    alliance->general->name = "North";
    alliance->general->shortName = "NRT";
    alliance->general->notice = "Hello";
    alliance->general->requiredCastleLevel = 6;
    auto master = std::make_shared<AllianceMember>();
    master->userID = 500;
    master->grade = AllianceMemberGrade::Master;
    // The map key repeats the member's own userID, and the masterUserID set below names the same
    // entry.
    alliance->member->members->Add(500, master);
    alliance->member->masterUserID = 500;

    CollectingTrail trail(E::Invalid, user.get());
    C::UserAddGuild(*user, *alliance, E::User_GuildCreate);
    // The 12 is the expeller, written as ExpellerId in the leave record.
    C::UserGuildLeave(*alliance, 12);
    ASSERT_EQ(trail.Events(), (std::vector<E>{E::User_GuildCreate, E::User_GuildLeave}));
    // The record sets the player's alliance id, so the common AllianceId carries it.
    EXPECT_EQ(user->Alliance().AllianceID(), 31);
    // GuildType is the text "False", not a JSON boolean. The comparison stops at Quota because its
    // value is not fixed here.
    EXPECT_EQ(trail.Json(0).rfind("{\"GuildType\": \"False\", \"Quota\": ", 0), 0u) << trail.Json(0);
    // MasterId is 900, the player passed to the hook, although the alliance names 500 as its
    // master. The leave record below reads 500 from the alliance.
    EXPECT_TRUE(Holds(trail.Json(0),
                      "\"MasterId\": 900, \"GuildAbbreviation\": \"NRT\", \"GuildName\": \"North\", "
                      "\"GuildDesc\": \"Hello\", \"JoiningCondition\": "
                      "{\"RequiredCastleLevel\":6,\"RequiredPower\":0}"))
        << trail.Json(0);
    // The common parameters are written after the callback has run, so they see the id it just
    // set. Read any earlier, this would be the "0" of a player outside an alliance.
    EXPECT_TRUE(Holds(trail.Json(0), "\"AllianceId\": \"31\"")) << trail.Json(0);
    EXPECT_EQ(
        trail.Json(1).rfind("{\"GuildId\": 31, \"GuildType\": \"False\", \"MasterId\": 500, "
                            "\"GuildAbbreviation\": \"NRT\", \"ExpellerId\": 12, \"GuildName\": \"North\"",
                            0),
        0u)
        << trail.Json(1);
}
