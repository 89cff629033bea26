// The forge's quality colours, and its craft jobs on the city queue manager: a craft started, adopted from
// the player's state, finished, collected and shortened for gold, and the tutorial's free first equipment.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/queues/CityQueueManager.h"
#include "core/SkarvoException.h"
#include "data/Cost.h"
#include "data/EquipmentRecipe.h"
#include "heroes/forge/CraftQueueProcessors.h"
#include "heroes/forge/ForgeItem.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/UserEquipmentComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::CraftMaterial;
using Strings = std::vector<std::string>;

// Sample recipe 2610201: 2500 iron, 100 of item 1700001, 3000 seconds.
constexpr int32_t Recipe = 2610201;
constexpr int32_t Material = 1700001;
constexpr int32_t Forge = 90;

// The tests start a craft through the manager and judge it by the routes sent, the player's queue,
// the calls on the ViewLog and the events in hooks. Held and Craft read the player afresh on each
// use, so a check after a start or a collection sees the new state.
class ForgeCraftQueueTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::RegisterCraftJobs();
        // 200 covers the recipe's 100 with ingredients on top, and the rest tells the payments
        // apart: 50 is left after a start with 50 ingredients, 70 after one with 30.
        user->Inventory().AddItem(Material, 200);
    }
    int32_t Held() const { return user->Inventory().GetItemCount(Material); }
    std::shared_ptr<Model::CityQueue> Craft() const { return user->Equipment().CraftQueue(); }
    // A craft the player's state holds from an earlier session, ending in `seconds`.
    void Stored(int32_t seconds) {
        const auto recipe = Model::EquipmentRecipe::Get(Recipe);
        // A failed assertion returns from this helper only, not from the test, so the caller
        // checks Craft() itself before going on.
        ASSERT_TRUE(recipe && recipe->CreatingCost());
        const int32_t duration = recipe->CreatingCost()->Time();
        // The start is set back so that the remaining time comes out as `seconds`: with the 3000
        // second recipe and seconds = 30, the craft began 2970 seconds ago and ends 30 seconds
        // from now.
        auto queue = std::make_shared<Model::CityQueue>(5, Recipe, 1, user->Time() - (duration - seconds),
                                                        recipe->CreatingCost(), 0, false);
        auto list = std::make_shared<Model::UserComponents::UserEquipmentComponent::IngredientList>();
        user->Equipment().SetCraft(queue, list);
    }
};

TEST_F(ForgeCraftQueueTest, AStoredCraftIsAdoptedWithoutARequestAndWaitsForItsCollection) {
    Stored(30);
    ASSERT_TRUE(Craft());
    ASSERT_EQ(30, Craft()->GetRemainTime(user->Time()));
    ViewLog view(Forge);
    // Counted before the start, so that the difference is what the adoption adds.
    const int32_t tasks = TaskScheduler().Count();
    // Recipe 0 asks for no new craft; the manager takes up the queue the player already holds.
    manager->StartCraft(&view, 0, nullptr);
    EXPECT_TRUE(Routes().empty()) << "adopting sends nothing";
    EXPECT_EQ(tasks + 1, TaskScheduler().Count()) << "the craft's end task";
    EXPECT_EQ(Strings{"start"}, view.calls);
    const auto processor = manager->GetProcessor(Forge);
    ASSERT_TRUE(processor);
    EXPECT_EQ(Craft(), processor->Queue());
    EXPECT_EQ(Model::AllianceSupportTrait::Forge, processor->GetAllianceSupportTrait());
    EXPECT_EQ(Model::ModifierTrait::ShortenForgeValue, processor->GetShortenItemModifierTrait());
    ASSERT_TRUE(processor->TryGetBuildingGaugeIconInfos());
    EXPECT_EQ("Icon_128_Forge", processor->TryGetBuildingGaugeIconInfos()->Icon);

    // 29 of the 30 seconds leave the craft running; the next 2 carry the clock to 31, past the
    // end.
    Pass(29);
    EXPECT_EQ(Strings{"start"}, view.calls) << "not yet";
    Pass(2);
    EXPECT_EQ((Strings{"start", "finish"}), view.calls);
    EXPECT_EQ(Strings{"QueueFinish 90"}, hooks->events);
    EXPECT_TRUE(manager->GetProcessor(Forge)) << "the finished craft waits for its collection";
    EXPECT_TRUE(Routes().empty());

    // Cancel and demolition are refused.
    EXPECT_ANY_THROW(processor->Cancel());

    manager->CompleteQueue(Forge);
    ASSERT_EQ(Strings{"equipment/CompleteCraft"}, Routes());
    auto item = std::make_shared<Model::EquipmentItem>(
        501, Recipe, 2, std::make_shared<Model::EquipmentItem::MaterialList>(), 0);
    // The reply hands over the made item, id 501, and a frame runs before the checks that the item
    // is owned and that both the queue and the manager's entry are gone.
    front->Reply(front->Last(), std::any(item));
    Frame();
    EXPECT_TRUE(user->Equipment().Exist(501));
    EXPECT_FALSE(Craft());
    EXPECT_FALSE(manager->GetProcessor(Forge));
    EXPECT_EQ((Strings{"start", "finish", "complete"}), view.calls);
}

TEST_F(ForgeCraftQueueTest, AStartPaysAndSendsOnceAndAnUncollectedCraftBlocksTheNext) {
    ViewLog view(Forge);
    // The same item is both recipe cost and chosen ingredient, so both payments show in one count:
    // 200 - 100 - 50 = 50.
    const std::vector<CraftMaterial> materials{CraftMaterial(0, 2, Material, 50)};
    manager->StartCraft(&view, Recipe, &materials);
    ASSERT_EQ(Strings{"equipment/Craft"}, Routes());
    EXPECT_EQ(200 - 100 - 50, Held());
    EXPECT_EQ(Strings{"QueueStart 90"}, hooks->events);
    ASSERT_TRUE(Craft());
    // One second beyond the remaining time, so that the end task is due.
    Pass(Craft()->GetRemainTime(user->Time()) + 1);
    EXPECT_EQ((Strings{"start", "finish"}), view.calls);

    // Finished but not collected: nothing made, nothing sent, only the start notice.
    front->Clear();
    const int32_t tasks = TaskScheduler().Count();
    const auto processor = manager->GetProcessor(Forge);
    // The finished entry still stands under this forge's key, so the manager keeps it: the task
    // count, the processor and the 50 held items stay as they were.
    manager->StartCraft(&view, Recipe, &materials);
    EXPECT_TRUE(Routes().empty());
    EXPECT_EQ(tasks, TaskScheduler().Count());
    EXPECT_EQ(processor, manager->GetProcessor(Forge));
    EXPECT_EQ(50, Held());
    EXPECT_EQ((Strings{"start", "finish", "start"}), view.calls);
}

TEST_F(ForgeCraftQueueTest, AStartWithoutMaterialsTakesTheStoredIngredientsAndARefusalLeavesNoEntry) {
    auto list = std::make_shared<Model::UserComponents::UserEquipmentComponent::IngredientList>();
    list->Add(CraftMaterial(0, 1, Material, 30));
    // The list is put straight into the component because SetCraft takes a queue along with it,
    // and no craft may be running before the start below.
    FieldOf<std::shared_ptr<Model::UserComponents::UserEquipmentComponent::IngredientList>>(
        user->Equipment(), "craftingIngredients") = list;
    ViewLog view(Forge);
    // Null materials select the stored list; a pointer to a list, as in the test before, is paid
    // as given.
    manager->StartCraft(&view, Recipe, nullptr);
    ASSERT_EQ(Strings{"equipment/Craft"}, Routes());
    EXPECT_EQ(200 - 100 - 30, Held()) << "the stored ingredients were paid";
    // Paying does not empty the list: it still holds its one entry of 30 while the craft runs.
    ASSERT_EQ(1, user->Equipment().CraftingIngredients().Count());
    EXPECT_EQ(30, user->Equipment().CraftingIngredients()[0].MaterialCount());

    // A second forge while a craft runs: the controller refuses, no entry and no view call.
    front->Clear();
    // A different building key has no entry of its own, but the player has a single craft queue,
    // and that is what the refusal rests on. The throw must leave nothing behind under key 91.
    ViewLog other(Forge + 1);
    try {
        manager->StartCraft(&other, Recipe, nullptr);
        // Reached only when nothing was thrown, so a silent success fails the test too.
        ADD_FAILURE() << "a second craft";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(ExceptionCode::CraftingQueueAlreadyExist, e.Code());
    }
    EXPECT_FALSE(manager->GetProcessor(Forge + 1));
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(Routes().empty());
}

TEST_F(ForgeCraftQueueTest, GoldShortLeavesTheCraftAndItsTaskAndEnoughGoldFinishesAtTheNextRun) {
    ViewLog view(Forge);
    manager->StartCraft(&view, Recipe, nullptr);
    ASSERT_TRUE(Craft());
    front->Clear();
    const int32_t end = Craft()->EndTime();
    const int32_t gold = user->Inventory().Gold();
    // Paying out the whole balance brings the gold to 0, so the shortening cannot be paid.
    user->Inventory().PayGold(gold, false, true);
    try {
        manager->ShortenQueue(Forge);
        ADD_FAILURE() << "no gold";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(ExceptionCode::GeneralInsufficientCash, e.Code());
    }
    EXPECT_EQ(end, Craft()->EndTime());
    EXPECT_TRUE(Routes().empty());
    // Gives the scheduler a run in which a moved end task would show up as a "finish" call.
    Pass(1);
    EXPECT_EQ(Strings{"start"}, view.calls) << "the end task did not move";

    user->Inventory().DepositGold(100'000, 0);
    // With the gold there, the end task is brought forward, but the scheduler reports the finish,
    // not this call. Code that relies on the finish has to wait for the next run.
    manager->ShortenQueue(Forge);
    EXPECT_EQ(Strings{"equipment/Shorten"}, Routes());
    EXPECT_EQ((Strings{"start"}), view.calls) << "not in the same call";
    Advance(0.1); // the scheduler's next run
    EXPECT_EQ((Strings{"start", "finish"}), view.calls);
}

TEST_F(ForgeCraftQueueTest, TheFirstEquipmentCostsNothingAndAlwaysAsksTheController) {
    // Read before the start. The sample recipe would take 2500 iron and 100 of the item, so
    // unchanged amounts show that nothing was charged.
    const int32_t iron = user->Inventory().Resource().Iron();
    ViewLog view(Forge);
    manager->StartCraftFirstEquipment(&view);
    EXPECT_EQ(Strings{"equipment/CraftFirstEquipment"}, Routes());
    ASSERT_TRUE(Craft());
    EXPECT_EQ(Model::EquipmentRecipe::TutorialCompletedRewardID, Craft()->TargetID());
    EXPECT_EQ(iron, user->Inventory().Resource().Iron());
    EXPECT_EQ(200, Held());
    EXPECT_EQ(Strings{"start"}, view.calls);
}

TEST(ForgeItemTest, QualitiesOutsideTheTableTakeTheNearestColourAndABadEntryIsRed) {
    using Client::ForgeItem;
    const auto same = [](Motor::Color a, Motor::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    struct Case {
        int32_t quality;
        const char* html;
    };
    // The table covers 1 to 8: -3 and 0 are raised to 1, 9 and 100 are lowered to 8, and 4 is a
    // value from inside the range.
    for (const Case& c :
         {Case{-3, "#8E8E8EFF"}, Case{0, "#8E8E8EFF"}, Case{1, "#8E8E8EFF"}, Case{4, "#9267EAFF"},
          Case{8, "#F82416FF"}, Case{9, "#F82416FF"}, Case{100, "#F82416FF"}})
        EXPECT_TRUE(same(ForgeItem::ParseQualityColor(c.html), ForgeItem::GetQualityColor(c.quality)))
            << c.quality;
    const Motor::Color grey = ForgeItem::GetQualityColor(1);
    // The expected colours above come from ParseQualityColor itself, so one channel is checked by
    // plain arithmetic: 0x8E is 142, and 142 / 255 is about 0.557.
    EXPECT_NEAR(0x8E / 255.0f, grey.r, 1e-6f);
    EXPECT_EQ(1.0f, grey.a);
    // The form is strict: '#' and exactly eight hex digits. "#8E8E8E" lacks the alpha, "8E8E8EFF0"
    // has the right length of nine but no '#', G is no hex digit, and "#8E8E8EFF00" is two digits
    // too long. The answer is opaque red, not an exception.
    for (const char* bad : {"", "#8E8E8E", "8E8E8EFF0", "#8E8G8EFF", "#8E8E8EFF00"})
        EXPECT_TRUE(same(Motor::Color(1, 0, 0, 1), ForgeItem::ParseQualityColor(bad))) << bad;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
