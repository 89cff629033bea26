// The item controller over the recording front: purchases, uses and their local effects, the checks that
// keep a refused use from reaching the server, buff items, chests, the alliance speed-up, chips and gem
// merging.

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "controllers/AllianceController.h"
#include "controllers/HeroController.h"
#include "controllers/ItemController.h"
#include "controllers/WorldController.h"
#include "data/Item.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "engine/PlayerPrefs.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/codec/ProtocolException.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::ItemController;
using Client::Controller::ItemModifier;
using Model::ModifierTrait;

// Sample items: 1500001 shortens any job by 300 s (15 gold), 1500003 shortens construction by 900 s,
// 1400001 adds 1000 food (20 gold), 1300001 raises the city shield (a resetting buff, 8 hours, 500 gold),
// 1700001 has no use. Added here: a loose gem with a next level and one without.
constexpr int32_t ShortenAll = 1500001;
constexpr int32_t ShortenBuild = 1500003;
constexpr int32_t Food = 1400001;
constexpr int32_t Shield = 1300001;
constexpr int32_t Useless = 1700001;
constexpr int32_t Gem = 1990101;
constexpr int32_t GemTop = 1990102;
constexpr int32_t Aldric = 1401001;

std::shared_ptr<Model::Item> MakeItem(int32_t id, ModifierTrait trait, int32_t value) {
    auto item = std::make_shared<Model::Item>();
    item->id = id;
    item->modifierTrait = trait;
    item->modifierValue = value;
    return item;
}

class ItemControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        tables.Extend<Model::Item>("Item", {MakeItem(Gem, ModifierTrait::CouncilSkillUpgrade, 2),
                                            MakeItem(GemTop, ModifierTrait::CouncilSkillUpgrade, 3)});
        user = Login();
        Inv().IncreaseResource(Model::Resource(50'000, 50'000, 50'000, 50'000));
        Inv().DepositGold(1'000, 0);
        for (int32_t id : {ShortenAll, ShortenBuild, Food, Shield, Useless})
            Inv().AddItem(id, 5);
    }
    void TearDown() override {
        user.reset();
        ControllerTest::TearDown();
    }
    ItemController& Items() { return game->Item(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    // Starts a hero summon so that there is a hero queue to shorten.
    std::shared_ptr<Model::CityQueue> HeroQueue() {
        Inv().AddItem(1700002, 10);
        game->Hero().StartSummon(Aldric);
        front->Clear();
        return user->Hero().Queue();
    }
    void ExpectRefused(ExceptionCode code, const std::function<void()>& action, int32_t itemID,
                       const std::string& what) {
        const int32_t held = Inv().GetItemCount(itemID);
        const int32_t gold = Inv().Gold();
        ExpectRefusedUnsent(code, action, what);
        EXPECT_EQ(held, Inv().GetItemCount(itemID)) << what;
        EXPECT_EQ(gold, Inv().Gold()) << what;
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
};

TEST_F(ItemControllerTest, RefusedUsesSendNothingAndKeepTheItem) {
    const struct {
        ExceptionCode code;
        int32_t item;
        int32_t count;
        ItemModifier modifier;
        const char* what;
    } cases[] = {
        {ExceptionCode::ItemInvalidID, 1799999, 1, ItemModifier::Invalid, "unknown item"},
        {ExceptionCode::ItemInvalidCount, Food, 0, ItemModifier::Invalid, "count 0"},
        {ExceptionCode::GeneralInsufficientItem, Food, 6, ItemModifier::Invalid, "more than held"},
        {ExceptionCode::ItemCanNotUseInventory, Useless, 1, ItemModifier::Invalid, "no use"},
        {ExceptionCode::ItemInvalidModifier, ShortenAll, 1, ItemModifier::Invalid,
         "shorten-all without a job"},
        // the effect's own checks run before the request
        {ExceptionCode::HeroQueueInvalid, ShortenAll, 1, ItemModifier::ShortenHero, "no hero queue"},
        {ExceptionCode::CityInvalidConstructionQueue, ShortenBuild, 1, ItemModifier::Invalid,
         "no construction"},
        {ExceptionCode::CityBuffInvalidResetType, Shield, 2, ItemModifier::Invalid, "resetting buff twice"},
    };
    for (const auto& c : cases)
        ExpectRefused(
            c.code, [&] { Items().UseItem(c.item, c.count, 0, c.modifier); }, c.item, c.what);
}

// The bag offers Use on every item marked usable but a tactics item, and uses it with no target and no job
// named. None of them may meet a refusal that such a use always meets: an item without a use there (a
// rename, done on the lord screen) or a speed-up, which shortens the timer it is used on from that timer's
// own speed-up list. The player would read the refusal as a fault, and the game reconnects.
TEST_F(ItemControllerTest, EveryItemTheBagOffersToUseHasAUseThere) {
    const ExceptionCode needsATarget[] = {
        ExceptionCode::ItemCanNotUseInventory,           ExceptionCode::ItemInvalidModifier,
        ExceptionCode::CityInvalidConstructionQueue,     ExceptionCode::TrainingQueueInvalid,
        ExceptionCode::AllianceBuildingQueueAlreadyDone,
    };
    for (const auto& item : Model::Item::All()) {
        if (!item || item->Usable() == 0 || item->Trait() == Model::ItemTrait::TacticsItem) continue;
        Inv().AddItem(item->ID(), 1);
        const ExceptionCode code = CodeOf([&] { Items().UseItem(item->ID(), 1, 0, ItemModifier::Invalid); });
        for (ExceptionCode refused : needsATarget)
            EXPECT_NE(refused, code) << item->ID() << " " << item->Name();
    }
}

TEST_F(ItemControllerTest, UsesApplyTheirEffectRemoveTheItemAndSend) {
    const int32_t food = Inv().Resource().food;
    EXPECT_TRUE(Items().UseItem(Food, 3, 0, ItemModifier::Invalid));
    ASSERT_EQ(1u, front->Calls().size());
    const auto& call = front->Last();
    EXPECT_EQ(Routes::Item::UseItem.Name, call.route);
    EXPECT_EQ(Food, call.Arg<int32_t>(0));
    EXPECT_EQ(3, call.Arg<int32_t>(1));
    EXPECT_EQ(0, call.Arg<int64_t>(2));
    EXPECT_EQ(food + 3000, Inv().Resource().food);
    EXPECT_EQ(2, Inv().GetItemCount(Food));

    // Three 300-second items move the hero job's end 900 seconds earlier.
    const auto queue = HeroQueue();
    const int32_t end = queue->EndTime();
    EXPECT_TRUE(Items().UseItem(ShortenAll, 3, 0, ItemModifier::ShortenHero));
    EXPECT_EQ(static_cast<int32_t>(ItemModifier::ShortenHero), front->Last().Arg<int32_t>(3));
    EXPECT_EQ(end - 900, queue->EndTime());
    // A shorten-all item for a conversion changes no queue but is used.
    EXPECT_TRUE(Items().UseItem(ShortenAll, 1, 0, ItemModifier::ShortenConvert));
    EXPECT_EQ(end - 900, queue->EndTime());
    EXPECT_EQ(1, Inv().GetItemCount(ShortenAll));
}

TEST_F(ItemControllerTest, ShieldReplacesTheBeginnersAndRestartsWhenRunning) {
    user->Buff().AddCityBuff(ModifierTrait::BeginnerProtectCity,
                             std::make_shared<Model::SimpleQueue>(
                                 0, now, DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond)));
    std::vector<std::string> steps;
    Items().BuffQueue().StartQueue = [&](ModifierTrait) { steps.push_back("start"); };
    Items().BuffQueue().OverwriteQueue = [&](ModifierTrait) { steps.push_back("overwrite"); };
    Items().BuffQueue().IncreaseQueue = [&](ModifierTrait, int32_t) { steps.push_back("increase"); };
    EXPECT_TRUE(Items().UseItem(Shield, 1, 0, ItemModifier::Invalid));
    EXPECT_FALSE(user->Buff().CityBuffs().ContainsKey(ModifierTrait::BeginnerProtectCity));
    const auto* shield = user->Buff().CityBuffs().TryGet(ModifierTrait::ProtectCity);
    ASSERT_TRUE(shield && *shield);
    EXPECT_EQ(DateTime(now.Ticks() + 28800 * TimeSpan::TicksPerSecond), (*shield)->EndTime());
    EXPECT_EQ(8 * 3600, Items().GetRemainShildTime());
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::ItemUseToast, shown.toasts.back().first);

    // A resetting buff used while it runs starts over: the rest of the old one is lost.
    Advance(3600);
    user->SetNow(now);
    EXPECT_TRUE(Items().UseItem(Shield, 1, 0, ItemModifier::Invalid));
    shield = user->Buff().CityBuffs().TryGet(ModifierTrait::ProtectCity);
    EXPECT_EQ(DateTime(now.Ticks() + 28800 * TimeSpan::TicksPerSecond), (*shield)->EndTime());
    EXPECT_EQ((std::vector<std::string>{"start", "overwrite"}), steps);
    Items().BuffQueue() = {};
}

TEST_F(ItemControllerTest, BuyingBuyAndUseAndGemMerging) {
    // Buying pays count × price and adds the items.
    Items().BuyItem(Food, 2);
    EXPECT_EQ(Routes::Item::BuyItem.Name, front->Last().route);
    EXPECT_EQ(1'000 - 40, Inv().Gold());
    EXPECT_EQ(7, Inv().GetItemCount(Food));
    ExpectRefused(
        ExceptionCode::GeneralInsufficientCash, [&] { Items().BuyItem(Shield, 2); }, Shield,
        "1000 gold for 960");

    // Buy-and-use without the item held pays one price and leaves the inventory alone.
    Inv().RemoveItem(Food, 7);
    const int32_t food = Inv().Resource().food;
    front->Clear();
    Items().BuyAndUse(Food, 1, 0, ItemModifier::Invalid);
    EXPECT_EQ(Routes::Item::BuyAndUse.Name, front->Last().route);
    EXPECT_EQ(1'000 - 60, Inv().Gold());
    EXPECT_EQ(0, Inv().GetItemCount(Food));
    EXPECT_EQ(food + 1000, Inv().Resource().food);
    ExpectRefused(
        ExceptionCode::ItemCanNotUseInventory,
        [&] { Items().BuyAndUse(1700003, 1, 0, ItemModifier::Invalid); }, 1700003, "no use, unpaid");

    // Merging: five of a level make one of the next.
    Inv().AddItem(Gem, 10);
    Items().StrengthenGem(Gem, 2);
    EXPECT_EQ(Routes::Item::StrengthenGem.Name, front->Last().route);
    EXPECT_EQ(0, Inv().GetItemCount(Gem));
    EXPECT_EQ(2, Inv().GetItemCount(GemTop));
    ExpectRefused(
        ExceptionCode::GemAlreadyMaxLevel, [&] { Items().StrengthenGem(GemTop, 99); }, GemTop,
        "no next level, before the count");
    ExpectRefused(
        ExceptionCode::GemNotEnough, [&] { Items().StrengthenGem(Gem, 1); }, Gem, "none left");
}

TEST_F(ItemControllerTest, ChipsCostTheDaysPriceAndComeInPackages) {
    // Sample: 1000 chips (item 1700003) a package, 100 gold at first, 50 more for each package of the day.
    constexpr int32_t Chip = 1700003;
    auto setGold = [&](int32_t gold) {
        Inv().PayGold(Inv().Gold(), false, false);
        Inv().DepositGold(gold, 0);
    };
    const int32_t chips = Inv().GetItemCount(Chip);
    setGold(100);
    Items().PurchaseChip();
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ("item/PurchaseChip", front->Last().route);
    EXPECT_TRUE(front->Last().values.empty());
    EXPECT_EQ(0, Inv().Gold());
    EXPECT_EQ(chips + 1000, Inv().GetItemCount(Chip));

    setGold(149);
    ExpectRefused(
        ExceptionCode::GeneralInsufficientChip, [&] { Items().PurchaseChip(); }, Chip,
        "the second package of the day at the first price");
    setGold(150);
    Items().PurchaseChip();
    EXPECT_EQ(0, Inv().Gold());
    EXPECT_EQ(chips + 2000, Inv().GetItemCount(Chip));
}

// A chest opens through the server's reply; the alliance speed-up shortens the territory's construction.
class ItemRepliesAndAllianceTest : public ItemControllerTest {
protected:
    static constexpr int32_t Chest = 1990201;
    static constexpr int32_t EmptyChest = 1990202;
    static constexpr int32_t AllianceSpeedUp = 1990203;
    static constexpr int32_t Capital = 5600100;
    void SetUp() override {
        ItemControllerTest::SetUp();
        tables.Extend<Model::Item>(
            "Item", {MakeItem(Chest, ModifierTrait::OpenChest, 3000001),
                     MakeItem(EmptyChest, ModifierTrait::OpenChest, 3999999),
                     MakeItem(AllianceSpeedUp, ModifierTrait::ShortenAllianceConstructionValue, 300)});
        for (int32_t id : {Chest, EmptyChest, AllianceSpeedUp})
            Inv().AddItem(id, 5);
        game->Presenter().CreateRewardPopup =
            [this](const std::string& id, const std::shared_ptr<const Model::Reward>& reward,
                   const std::string&, int32_t) { popups.emplace_back(id, reward); };
    }
    void TearDown() override {
        game->Presenter().CreateRewardPopup = nullptr;
        game->Alliance().SetAlliance(nullptr);
        ItemControllerTest::TearDown();
    }
    // An alliance whose capital at (50, 50) is being built, with its marker on the map.
    std::shared_ptr<Model::Alliance> BuildingCapital() {
        auto alliance = std::make_shared<Model::Alliance>();
        alliance->SetID(7);
        auto& territory = alliance->Territory();
        const auto building = territory.GetConstructionTargetBuilding(Capital);
        territory.FullPreparedCost(Capital, *territory.GetNecessaryCost(*building));
        const int32_t key = territory.Locate(Capital, Model::World::Coordinate(50, 50), now);
        game->World().Map().Set(
            Model::World::Coordinate(50, 50),
            Model::World::Tile::CreateTerritoryMarker(Model::World::Coordinate(50, 50), *alliance, key));
        game->Alliance().SetAlliance(alliance);
        return alliance;
    }
    std::vector<std::pair<std::string, std::shared_ptr<const Model::Reward>>> popups;
};

TEST_F(ItemRepliesAndAllianceTest, AChestIsUsedAtOnceAndItsItemsComeWithTheReply) {
    ExpectRefused(
        ExceptionCode::RandomRewardIDInvalid,
        [&] { Items().UseItem(EmptyChest, 1, 0, ItemModifier::Invalid); }, EmptyChest,
        "a chest without its reward table");

    auto reward = std::make_shared<Model::Reward>(0, 0, nullptr, Food, 2);
    const struct {
        std::any reply;
        int32_t foodItems; // gained from the reply
        size_t popups;
        const char* what;
        bool malformed = false; // the hand-over fails
    } cases[] = {
        {std::any(std::make_shared<Model::GachaParameter>(Model::GachaParameter{reward})), 2, 1,
         "the contents"},
        {std::any(true), 0, 0, "a reply of another kind", true},
        {std::any(), 0, 0, "an error answer"},
    };
    for (const auto& c : cases) {
        popups.clear();
        const int32_t chests = Inv().GetItemCount(Chest);
        const int32_t food = Inv().GetItemCount(Food);
        front->Clear();
        EXPECT_TRUE(Items().UseItem(Chest, 1, 0, ItemModifier::Invalid)) << c.what;
        ASSERT_EQ(1u, front->Calls().size()) << c.what;
        const auto call = front->Last();
        EXPECT_EQ(Routes::Item::UseItem.Name, call.route);
        EXPECT_EQ(Chest, call.Arg<int32_t>(0));
        ASSERT_TRUE(call.request) << "a chest waits for its reply";
        EXPECT_EQ(chests - 1, Inv().GetItemCount(Chest)) << c.what;
        if (c.reply.has_value())
            front->Reply(call, c.reply);
        else
            front->ReplyError(call, ExceptionCode::RandomRewardIDInvalid);
        if (c.malformed)
            EXPECT_THROW(Frame(), Net::ProtocolException) << c.what;
        else
            Frame();
        EXPECT_EQ(food + c.foodItems, Inv().GetItemCount(Food)) << c.what;
        ASSERT_EQ(c.popups, popups.size()) << c.what;
        if (c.popups) {
            EXPECT_EQ("Reward", popups[0].first);
            EXPECT_EQ(reward, popups[0].second);
        }
    }
}

TEST_F(ItemRepliesAndAllianceTest, TheAllianceSpeedUpShortensTheConstructionAndItsMarker) {
    // Outside an alliance, and with nothing under construction, the item is refused.
    ExpectRefused(
        ExceptionCode::AllianceBuildingQueueAlreadyDone,
        [&] { Items().UseItem(AllianceSpeedUp, 1, Capital, ItemModifier::Invalid); }, AllianceSpeedUp,
        "no alliance");
    const auto alliance = BuildingCapital();
    ExpectRefused(
        ExceptionCode::AllianceBuildingQueueAlreadyDone,
        [&] { Items().UseItem(AllianceSpeedUp, 1, 5600700, ItemModifier::Invalid); }, AllianceSpeedUp,
        "no flag under construction");

    std::vector<Model::World::Coordinate> tileUpdates;
    game->Presenter().UpdateAfterTileChanged = [&](Model::World::Coordinate c, const auto&) {
        tileUpdates.push_back(c);
    };
    const DateTime end = alliance->Territory().MetroConstruction()->EndTime();
    EXPECT_TRUE(Items().UseItem(AllianceSpeedUp, 2, Capital, ItemModifier::Invalid));
    EXPECT_EQ(Routes::Item::UseItem.Name, front->Last().route);
    EXPECT_EQ(int64_t{Capital}, front->Last().Arg<int64_t>(2));
    EXPECT_EQ(end.AddSeconds(-600), alliance->Territory().MetroConstruction()->EndTime());
    const auto tile = game->World().Map()[Model::World::Coordinate(50, 50)];
    EXPECT_EQ(end.AddSeconds(-600), tile->Territory()->BuildCompleteTime());
    EXPECT_EQ(std::vector<Model::World::Coordinate>{Model::World::Coordinate(50, 50)}, tileUpdates);
    EXPECT_EQ(3, Inv().GetItemCount(AllianceSpeedUp));
    game->Presenter().UpdateAfterTileChanged = nullptr;
}

// New-item marks on a device of their own.
class NewItemMarksTest : public ItemControllerTest {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("skarvo-item-marks-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Motor::PlayerPrefs::SetStorageFolder(folder);
        ItemControllerTest::SetUp(); // holds 5 each of two Etc items, one resource box, one buff item
        Items().LoadPrefs();
    }
    void TearDown() override {
        ItemControllerTest::TearDown();
        Motor::PlayerPrefs::SetStorageFolder(Motor::PlayerPrefs::DefaultStorageFolder());
        std::filesystem::remove_all(folder);
    }
    std::string Stored() {
        return Motor::PlayerPrefs::GetString(Client::Controller::InventoryPreferences::Key);
    }
    std::filesystem::path folder;
};

TEST_F(NewItemMarksTest, HeldItemsCountAsNewUntilRead) {
    EXPECT_EQ(4, Items().GetNewItemsCount()); // the item without a use is of another kind
    EXPECT_EQ(2, Items().GetNewItemsCount(Model::ItemTrait::Etc));
    EXPECT_EQ(0, Items().GetNewItemsCount(Model::ItemTrait::Invalid));

    Items().SetReadItem(Food);
    EXPECT_EQ(3, Items().GetNewItemsCount());
    const auto stored = Stored();
    EXPECT_NE(std::string::npos, stored.find("\"ItemID\":1400001,\"IsNew\":false")) << stored;
    // Reading an item already read saves nothing.
    Motor::PlayerPrefs::DeleteKey(Client::Controller::InventoryPreferences::Key);
    Items().SetReadItem(Food);
    EXPECT_EQ("", Stored());

    // Gaining it again makes it new; the marks survive the next login.
    Inv().AddItem(Food, 1);
    EXPECT_TRUE(Items().IsNewItem(Food));
    Items().SetReadItem(std::vector<int32_t>{Food, ShortenAll});
    Items().LoadPrefs();
    EXPECT_EQ(2, Items().GetNewItemsCount());
}

TEST_F(NewItemMarksTest, AStoreOfAnotherVersionIsDiscarded) {
    EXPECT_EQ(4, Items().GetNewItemsCount()); // counting marks the held items
    Items().SetReadItem(std::vector<int32_t>{Food, ShortenAll, ShortenBuild, Shield});
    EXPECT_EQ(0, Items().GetNewItemsCount());
    auto text = Stored();
    text.replace(text.find("\"Version\":0"), 11, "\"Version\":1");
    Motor::PlayerPrefs::SetString(Client::Controller::InventoryPreferences::Key, text);
    Items().LoadPrefs();
    EXPECT_EQ(4, Items().GetNewItemsCount());
    Motor::PlayerPrefs::SetString(Client::Controller::InventoryPreferences::Key, "{not json");
    Items().LoadPrefs();
    EXPECT_EQ(4, Items().GetNewItemsCount());
}

TEST_F(NewItemMarksTest, ANewAccountReusingAnIdStartsWithoutTheOldMarksAndOthersKeepTheirs) {
    using Client::Controller::InventoryPreferences;
    const int32_t id = user->ID();
    Items().SetReadItem(std::vector<int32_t>{Food, ShortenAll, ShortenBuild, Shield});
    ASSERT_EQ(0, Items().GetNewItemsCount());
    auto other = InventoryPreferences::Load();
    other->Get(id + 1).AddNewItem(Food);
    other->Save();

    // The login of a new account runs the reset of its id, both on the device and in memory.
    game->Hooks().ResetUserPreferences(id);
    EXPECT_EQ(4, Items().GetNewItemsCount());
    auto stored = InventoryPreferences::Load();
    EXPECT_EQ(2, stored->UserCount());
    EXPECT_TRUE(stored->Get(id + 1).IsNew(Food));
    ASSERT_EQ(1u, stored->Get(id + 1).Items().size());

    // A reset of an id without marks writes nothing.
    Motor::PlayerPrefs::DeleteKey(InventoryPreferences::Key);
    game->Hooks().ResetUserPreferences(id + 2);
    EXPECT_EQ("", Stored());
}

TEST_F(NewItemMarksTest, CleaningUpKeepsOnlyTheMarksOfHeldItems) {
    Client::Controller::ReadItems marks;
    marks.AddNewItem(Food);
    marks.Gained(Shield);
    marks.AddNewItem(1499999);
    marks.CleanUp(Inv().Items());
    std::vector<int32_t> kept;
    for (const auto& [itemID, isNew] : marks.Items())
        kept.push_back(itemID);
    EXPECT_EQ(kept, (std::vector<int32_t>{Food, Shield}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
