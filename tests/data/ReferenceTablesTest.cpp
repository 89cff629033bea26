/*
 * Puts rows into an in-memory loader, has the row type load its table from there and then queries
 * the type's static lookups. The rows must be in the loader before LoadData asks for them by the
 * same name. A loaded table is static state of its type, so a second load replaces what earlier
 * lookups saw. The cases cover levels found from experience, rows found by name, number or trait,
 * the row that serves as default, and message lists with missing parts.
 */
#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/ExecutionMessagePreset.h"
#include "data/NationalFlag.h"
#include "data/Player.h"
#include "data/PlayerIcon.h"
#include "data/PushNotification.h"
#include "data/RankingData.h"
#include "data/SoundData.h"
#include "data/TeamIconData.h"
#include "data/Toast.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The experience threshold goes into the row's prerequisite, which is where the lookup by
// experience takes it from. No check here reads divinePowerPoint.
std::shared_ptr<Player> Level(int32_t level, int32_t lordXP) {
    auto row = std::make_shared<Player>();
    row->level = level;
    auto prerequisite = std::make_shared<Prerequisite>();
    prerequisite->SetLordXP(lordXP);
    row->prerequisite = prerequisite;
    row->divinePowerPoint = level * 2;
    return row;
}

} // namespace

TEST(ReferenceTablesTest, LordLevelsByExperience) {
    ScopedMemoryLoader loader;
    loader->PutRows("Player",
                    std::vector<std::shared_ptr<Player>>{Level(1, 0), Level(2, 100), Level(3, 300)});
    Player::LoadData("Player");
    struct Case {
        int32_t experience;
        int32_t level;
    };
    // A level is reached at its exact threshold, so with thresholds 0, 100 and 300 an experience
    // of 99 is still level 1 and 100 is level 2. Below the first threshold the answer is 0 rather
    // than an error, and beyond the last one it stays at 3.
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3},
                          Case{INT32_MAX, 3}}) {
        EXPECT_EQ(Player::GetLevelByExp(c.experience), c.level) << c.experience;
    }
    EXPECT_EQ(Player::Get(2)->Prerequisite()->LordXP(), 100);

    // MaxData is the file's last row, even below an earlier level; missing levels fail clearly.
    loader->PutRows("Player",
                    std::vector<std::shared_ptr<Player>>{Level(1, 0), Level(3, 300), Level(2, 100)});
    Player::LoadData("Player");
    EXPECT_EQ(Player::MaxData()->Level(), 2);
    // 500 is past both thresholds that are present, yet the gap at level 2 makes the lookup throw
    // instead of answering 3.
    loader->PutRows("Player", std::vector<std::shared_ptr<Player>>{Level(1, 0), Level(3, 300)});
    Player::LoadData("Player");
    EXPECT_THROW(Player::GetLevelByExp(500), InvalidOperationException);
}

TEST(ReferenceTablesTest, LookupsByNameAndDefaults) {
    ScopedMemoryLoader loader;
    auto bgm = std::make_shared<SoundData>();
    bgm->order = 7;
    bgm->fileName = "BGM_City";
    auto other = std::make_shared<SoundData>();
    other->order = 3;
    other->fileName = "BGM_City"; // a later row with the same name is never found by name
    // Order 7 stands before order 3, so the name lookup can return 7 only if the first row in the
    // file wins, not the lowest order.
    loader->PutRows("Sound", std::vector<std::shared_ptr<SoundData>>{bgm, other});
    SoundData::LoadData("Sound");
    EXPECT_EQ(SoundData::Get("BGM_City")->Order(), 7);
    // Names are matched with their case, and a miss gives a null pointer, not an exception.
    EXPECT_FALSE(SoundData::Get("bgm_city"));
    // The second row is still reachable through its order, the key of the numeric lookup.
    EXPECT_EQ(SoundData::Get(3)->FileName(), "BGM_City");

    auto second = std::make_shared<TeamIconData>();
    second->id = 9;
    auto first = std::make_shared<TeamIconData>();
    first->id = 1;
    // Id 9 is listed before id 1 to show that the default is the first row of the file, not the
    // one with the lowest id.
    loader->PutRows("TeamIconList", std::vector<std::shared_ptr<TeamIconData>>{second, first});
    TeamIconData::LoadData("TeamIconList");
    EXPECT_EQ(TeamIconData::GetDefault()->ID(), 9);

    auto push = std::make_shared<PushNotification>();
    push->order = 1;
    push->key = "Push_Building";
    push->settingGroup = SettingGroupTrait::Building;
    loader->PutRows("PushNotification", std::vector<std::shared_ptr<PushNotification>>{push});
    PushNotification::LoadData("PushNotification");
    EXPECT_EQ(PushNotification::Get("Push_Building")->SettingGroup(), SettingGroupTrait::Building);
    EXPECT_FALSE(PushNotification::Get("Push_building"));

    auto toast = std::make_shared<Toast>();
    toast->trait = ToastTrait::NoResource;
    toast->closeTime = 2.5f;
    loader->PutRows("Toast", std::vector<std::shared_ptr<Toast>>{toast});
    Toast::LoadData("Toast");
    EXPECT_EQ(Toast::Get(ToastTrait::NoResource)->CloseTime(), 2.5f);
    EXPECT_FALSE(Toast::Get(ToastTrait::NoQueue));

    auto ranking = std::make_shared<RankingData>();
    ranking->rankingTrait = RankingTrait::LordLevel;
    loader->PutRows("Ranking", std::vector<std::shared_ptr<RankingData>>{ranking});
    RankingData::LoadData("Ranking");
    EXPECT_TRUE(RankingData::Get(RankingTrait::LordLevel));
    EXPECT_FALSE(RankingData::Get(RankingTrait::TotalPower));
}

TEST(ReferenceTablesTest, JailMessagePresetsReadTheirListsAndADamagedRowOffersNone) {
    ScopedMemoryLoader loader;
    auto message = [](const char* key) {
        auto entry = std::make_shared<ExecutionMessage>();
        entry->desc = TranslatedText::FromKey(std::string(key));
        return entry;
    };
    // The list is optional because a row without a list (nullopt) and a list that holds a null
    // entry are separate kinds of damage, and both are tried below.
    auto row = [](int32_t id, std::optional<std::vector<std::shared_ptr<ExecutionMessage>>> list) {
        auto preset = std::make_shared<ExecutionMessagePreset>();
        preset->id = id;
        preset->messageList = std::move(list);
        return preset;
    };
    using List = std::vector<std::shared_ptr<ExecutionMessage>>;
    loader->PutRows("PresetText",
                    std::vector<std::shared_ptr<ExecutionMessagePreset>>{
                        row(5000001, List{message("Go home"), message("Be free")}),
                        row(5000002, List{message("Farewell"), nullptr}), row(5000003, std::nullopt)});
    ExecutionMessagePreset::LoadData("PresetText");
    EXPECT_EQ(ExecutionMessagePreset::Texts(5000001), (std::vector<std::string>{"Go home", "Be free"}));
    // These are ASSERTs because the lines after them dereference the row and its list.
    ASSERT_TRUE(ExecutionMessagePreset::Get(5000002));
    ASSERT_TRUE(ExecutionMessagePreset::Get(5000002)->MessageList());
    EXPECT_EQ(ExecutionMessagePreset::Get(5000002)->MessageList()->size(), 2u) << "the empty entry is read";
    // Three different reasons give no texts: 5000002 holds one null entry, which discards its good
    // text "Farewell" too, 5000003 has no list, and 5000009 has no row at all.
    for (const int32_t id : {5000002, 5000003, 5000009})
        EXPECT_TRUE(ExecutionMessagePreset::Texts(id).empty()) << id;
}
