// What is absent against what is empty. Map entries whose record never came: a null record is written as its
// key alone, and such an entry reads back as the key with a null record, in the maps of reports, tiles,
// rallies and heroes alike. Names: an empty name travels with length 0 and reads back empty, an absent one
// stays absent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchGathering.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Testing::Hex;
using Testing::ToHex;

struct RoundTrip {
    const char* name;
    const char* bytes;
    // The record holding the null value, written.
    std::function<std::string()> write;
    // Reads the bytes, checks that the key holds null, and writes what was read.
    std::function<std::string(const std::vector<uint8_t>&)> readBack;
};

template <class T, class Fill, class Slot>
RoundTrip Case(const char* name, const char* bytes, Fill fill, Slot slot) {
    return {name, bytes,
            [fill] {
                T record;
                fill(record);
                return ToHex(SkarvoSerializer::SerializeRecord(record));
            },
            [slot](const std::vector<uint8_t>& body) -> std::string {
                const auto read = SkarvoSerializer::DeserializeRecord<T>(body);
                const auto* value = slot(*read);
                if (!value) return "the key is missing";
                if (*value) return "the key holds a record";
                return ToHex(SkarvoSerializer::SerializeRecord(*read));
            }};
}

constexpr const char* Smallest = "04 08 01 10 0f";

const std::vector<RoundTrip>& Cases() {
    using namespace Model::World;
    using Model::Mails::BattleUser;
    using Model::Mails::BattleUserGroup;
    static const std::vector<RoundTrip> cases = {
        // A hero entry with key 0 and a null hero: field 1 holding 0 and nothing else.
        Case<BattleUser>(
            "battle user with hero 0 absent", "32 00 3a 00 72 02 08 00",
            [](BattleUser& user) { user.heroes->Add(0, nullptr); },
            [](const BattleUser& user) { return user.heroes->TryGet(0); }),
        Case<BattleUserGroup>(
            "battle side with user 3 absent", "0a 02 08 03",
            [](BattleUserGroup& group) { group.users->Add(3, nullptr); },
            [](const BattleUserGroup& group) { return group.users->TryGet(3); }),
        // An elite site whose gathering map holds a null value for user 7: that entry is field 1 alone.
        Case<TileDetails::ElitePlantationTileDetail>(
            "elite site with user 7 absent", "0a 02 08 07 1a 04 08 01 10 0f 22 04 08 01 10 0f",
            [](TileDetails::ElitePlantationTileDetail& site) { site.gatherings->Add(7, nullptr); },
            [](const TileDetails::ElitePlantationTileDetail& site) { return site.gatherings->TryGet(7); }),
        Case<TileDetails::ElitePlantationTileDetail>(
            "elite site with user 0 absent", "0a 02 08 00 1a 04 08 01 10 0f 22 04 08 01 10 0f",
            [](TileDetails::ElitePlantationTileDetail& site) { site.gatherings->Add(0, nullptr); },
            [](const TileDetails::ElitePlantationTileDetail& site) { return site.gatherings->TryGet(0); }),
        Case<WarRally>(
            "rally with user 7 absent", "12 00 1a 00 22 04 08 01 10 0f 6a 02 08 07",
            [](WarRally& rally) { rally.participants->Add(7, nullptr); },
            [](const WarRally& rally) { return rally.participants->TryGet(7); }),
        Case<Model::Hero>(
            "hero with gem slot 2 empty", "42 04 08 01 10 0f 4a 02 08 02",
            [](Model::Hero& hero) { hero.gems->Add(2, nullptr); },
            [](const Model::Hero& hero) { return hero.gems->TryGet(2); }),
    };
    return cases;
}

TEST(NullForms, MapValuesRoundTripBothWays) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto bytes = Hex(c.bytes);
        EXPECT_EQ(c.write(), ToHex(bytes));
        EXPECT_EQ(c.readBack(bytes), ToHex(bytes));
    }
}

// A user gathering at the site beside an entry without its gathering: the entry is kept, the other one is
// read into its own record.
TEST(NullForms, EntriesBesideAnAbsentValueReadAsUsual) {
    const auto site =
        SkarvoSerializer::DeserializeRecord<Model::World::TileDetails::ElitePlantationTileDetail>(
            Hex(std::string("0a 02 08 07 0a 06 08 00 12 02 08 05 1a ") + Smallest + " 22 " + Smallest));
    ASSERT_EQ(site->gatherings->Count(), 2);
    EXPECT_EQ((*site->gatherings)[7], nullptr);
    ASSERT_NE((*site->gatherings)[0], nullptr);
    EXPECT_EQ((*site->gatherings)[0]->GatheredAmount, 5);
}

// Each name member read from a body with the name empty (field present, length 0) and from one without it.
TEST(NullForms, EmptyNamesReadApartFromAbsentOnes) {
    using namespace Model::World;
    struct NameCase {
        const char* name;
        const char* emptyBody;
        std::function<std::optional<std::string>(const std::vector<uint8_t>&)> read;
    };
    const NameCase cases[] = {
        {"hero", "12 00",
         [](const auto& b) { return SkarvoSerializer::DeserializeRecord<Model::Hero>(b)->name; }},
        {"captive owner", "12 00",
         [](const auto& b) { return SkarvoSerializer::DeserializeRecord<Model::Captive>(b)->ownerUserName; }},
        {"captive alliance", "1a 00",
         [](const auto& b) {
             return SkarvoSerializer::DeserializeRecord<Model::Captive>(b)->ownerAllianceName;
         }},
        {"encountered alliance", "12 00",
         [](const auto& b) {
             return SkarvoSerializer::DeserializeRecord<DungeonEncounterLog>(b)->encounteredAllianceName;
         }},
        {"encountered player", "1a 00",
         [](const auto& b) {
             return SkarvoSerializer::DeserializeRecord<DungeonEncounterLog>(b)->encounteredUserName;
         }},
        {"rally participant", "12 00",
         [](const auto& b) { return SkarvoSerializer::DeserializeRecord<WarRallyParticipant>(b)->name; }},
        {"rally target", "b2 01 00",
         [](const auto& b) { return SkarvoSerializer::DeserializeRecord<WarRally>(b)->targetUserName; }},
        {"march target", "d2 01 00",
         [](const auto& b) { return SkarvoSerializer::DeserializeRecord<March>(b)->targetName; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(Hex(c.emptyBody)), std::optional<std::string>(""));
        EXPECT_EQ(c.read(Hex("")), std::nullopt);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
