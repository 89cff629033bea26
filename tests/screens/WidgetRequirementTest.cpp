/*
 * Checks how a requirement weighs a queue, a cost and prerequisites into one verdict, and which
 * rows it lists for them. The costs are measured against the small stock that SetUp gives the
 * player. Verdict and rows are asked for again after the data has changed, which shows that they
 * follow the current state. Rows that offer an action are clicked directly, and a recording popup
 * stands in for the shop: a test adds to the inventory while it is open and then closes it to see
 * the row refresh.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneServices.h"
#include "core/scene/MonoObject.h"
#include "data/Cost.h"
#include "data/Prerequisite.h"
#include "hud/widgets/PurchasePopup.h"
#include "hud/widgets/Requirement.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/screens/RecordingPurchasePopup.h"
#include "tests/screens/WidgetFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::RequirementCondition;
using Client::RequirementConditionData;
using Client::RequirementQueueData;

constexpr int32_t SpeedUp5m = 1500001; // purchasable
constexpr int32_t Execution = 1600001; // not purchasable
constexpr int32_t TorchItem = 1700005; // a torch: told by the not-enough toast
constexpr int32_t CastleLv2 = 1100102;

// A queue whose one meaningful answer is the flag; it has no processor to give. It is busy unless
// a test says otherwise.
class BusyQueue : public Client::ICityQueueHelper {
public:
    void InitializeQueue() override {}
    bool IsQueueing() const override { return busy; }
    std::shared_ptr<Client::ICityQueueProcessor> GetQueueProcessor() const override { return nullptr; }
    bool busy = true;
};

// Gives each test a player with a known stock, and collects what the purchase popup was asked for.
class WidgetRequirementTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        user = Hub().CurrentUser();
        // The amounts the cases are built around: a cost of 600 food is 100 short, while 500 food
        // and 100 wood are met exactly.
        user->Inventory().Resource().SetFood(500);
        user->Inventory().Resource().SetWood(100);
    }
    void TearDown() override {
        // The loader belongs to the current scene services and not to this fixture, so it is reset
        // here, ahead of the base teardown, and cannot reach into the next test.
        Client::SceneServices::Current().LoadPopupUI = nullptr;
        WidgetFixture::TearDown();
    }
    // A new cost on each call, so items added to one case do not show up in another.
    static std::shared_ptr<Model::Cost> CostOf(int32_t food, int32_t wood, int32_t iron, int32_t mana) {
        return std::make_shared<Model::Cost>(0, food, wood, iron, mana);
    }
    // The scene's lazy purchase popup is a recording one.
    void InstallPurchasePopup() { RecordingPurchasePopup::Install(purchase); }
    // Runs the row's action without a screen, with the row itself as the sender. The assertion
    // leaves only this helper, so a test goes on after a row without an action.
    static void Click(const Client::RequirementRow& row) {
        ASSERT_TRUE(row->ClickAction) << "the row offers no action";
        EventArgs<> args;
        row->ClickAction(row.get(), args);
    }

    std::shared_ptr<Model::User> user;
    // Null until a purchase has opened the popup, so it is checked after the first click and
    // before it is used.
    RecordingPurchasePopup* purchase = nullptr;
};

TEST_F(WidgetRequirementTest, TheVerdictIsTheWorstCheckAndTheRowsKeepTheirOrder) {
    // One set of demands with the verdict and the two flags it must give. Missing resources or
    // items the shop sells still allow the instant way; a busy queue or an item it does not sell
    // rules it out. Among these cases, the busy queue alone fails the prerequisites.
    struct Case {
        const char* what;
        bool queueBusy;
        std::shared_ptr<Model::Cost> cost;
        std::vector<std::pair<int32_t, int32_t>> items;
        RequirementCondition expected;
        bool instantable, prerequisites;
    };
    const std::vector<Case> cases = {
        {"nothing asked", false, nullptr, {}, RequirementCondition::Satisfied, true, true},
        {"only resources short",
         false,
         CostOf(600, 100, 0, 0),
         {},
         RequirementCondition::ResourceLacked,
         true,
         true},
        {"owned exactly what is asked",
         false,
         CostOf(500, 100, 0, 0),
         {},
         RequirementCondition::Satisfied,
         true,
         true},
        {"busy queue and short resources",
         true,
         CostOf(600, 0, 5, 0),
         {},
         RequirementCondition::QueueFilled,
         false,
         false},
        {"a purchasable and an unpurchasable item short",
         false,
         CostOf(0, 0, 0, 0),
         {{SpeedUp5m, 2}, {Execution, 1}},
         RequirementCondition::ItemLacked,
         false,
         true},
        {"only a purchasable item short",
         false,
         CostOf(0, 0, 0, 0),
         {{SpeedUp5m, 2}},
         RequirementCondition::PurchasableItemLacked,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new queue and a new requirement for each case, so no verdict carries over.
        auto queue = std::make_shared<BusyQueue>();
        queue->busy = c.queueBusy;
        // The first case has no cost at all, and a null cost must count as nothing asked.
        if (c.cost)
            for (const auto& [id, count] : c.items)
                c.cost->AddItem(id, count);
        Client::Requirement requirement(Hub(), c.cost, nullptr, queue, "Castle", nullptr, {}, {}, {});
        EXPECT_EQ(requirement.Condition(), c.expected);
        EXPECT_EQ(requirement.IsInstantable(), c.instantable);
        EXPECT_EQ(requirement.IsPrerequisiteSatisfied(), c.prerequisites);
        // Satisfied is the one verdict that counts as satisfied; a shortage that can be bought
        // away does not.
        EXPECT_EQ(requirement.IsSatisfied(), c.expected == RequirementCondition::Satisfied);
    }

    // The queue row comes first, then the resources in the order food, wood, iron, mana; a resource of 0
    // lists no row, whatever the cost's layout.
    auto queue = std::make_shared<BusyQueue>();
    // Of the four resources food and iron are asked, so with the busy queue there are three rows.
    // Both the queue and the food fail here, and the queue gives the verdict.
    Client::Requirement requirement(Hub(), CostOf(600, 0, 5, 0), nullptr, queue, "Castle", nullptr, {}, {},
                                    {});
    const auto& rows = requirement.ScrollListData();
    ASSERT_EQ(rows.size(), 3u);
    // The row's type tells a queue row from a row that compares two values.
    auto* queueRow = dynamic_cast<RequirementQueueData*>(rows[0].get());
    ASSERT_NE(queueRow, nullptr);
    EXPECT_EQ(queueRow->Name, "Castle");
    auto* food = dynamic_cast<RequirementConditionData*>(rows[1].get());
    auto* iron = dynamic_cast<RequirementConditionData*>(rows[2].get());
    ASSERT_TRUE(food && iron);
    EXPECT_EQ(food->CurrentValue, 500);
    EXPECT_EQ(food->RequiredValue, 600);
    // A row without a picture reads as "", which fails the comparison instead of crashing the
    // test.
    EXPECT_EQ(food->IconImage ? food->IconImage->name() : "", "Icon_128_Food");
    EXPECT_EQ(iron->RequiredValue, 5);
    EXPECT_EQ(iron->IconImage ? iron->IconImage->name() : "", "Icon_128_Iron");
    EXPECT_EQ(requirement.Condition(), RequirementCondition::QueueFilled);
}

TEST_F(WidgetRequirementTest, PrerequisitesOfBuildingsAndResearchCountAsTheyStand) {
    // Asks for the castle of level 2, which lists as a single row comparing the level held with
    // the level needed.
    auto prerequisite = std::make_shared<Model::Prerequisite>(std::vector<int32_t>{CastleLv2});
    Client::Requirement requirement(Hub(), nullptr, prerequisite, nullptr, {}, nullptr, {}, {}, {});
    const auto& rows = requirement.ScrollListData();
    ASSERT_EQ(rows.size(), 1u);
    auto* castle = dynamic_cast<RequirementConditionData*>(rows[0].get());
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->CurrentValue, 1); // a player starts with a castle of level 1
    EXPECT_EQ(castle->RequiredValue, 2);
    EXPECT_FALSE(castle->ClickAction) << "no building focus was given";
    EXPECT_EQ(requirement.Condition(), RequirementCondition::PrerequisiteUnsatisfied);
    // Unlike missing resources, a missing building cannot be skipped by finishing at once.
    EXPECT_TRUE(requirement.IsInstantable() == false && requirement.IsPrerequisiteSatisfied() == false);

    // A research prerequisite with a count of 0 is no check and no row.
    auto research = std::make_shared<Model::Prerequisite>();
    research->SetTargetCount(100000, 0);
    Client::Requirement none(Hub(), nullptr, research, nullptr, {}, nullptr, {}, {}, {});
    EXPECT_TRUE(none.ScrollListData().empty());
    EXPECT_TRUE(none.IsSatisfied());
    // The requirement shares this prerequisite and works out its answer when asked, so raising the
    // count from 0 to 3 turns the same object from satisfied to unsatisfied and gives it a row.
    research->SetTargetCount(100000, 3);
    EXPECT_EQ(none.Condition(), RequirementCondition::PrerequisiteUnsatisfied);
    EXPECT_EQ(none.ScrollListData().size(), 1u);

    // An alliance building asked of a player in no alliance changes nothing.
    auto allianceBuilding = std::make_shared<Model::Prerequisite>();
    // With no alliance there is nothing to compare the building with, and the check is left out
    // rather than failed.
    allianceBuilding->SetAllianceBuildingID(5600102);
    Client::Requirement alliance(Hub(), nullptr, allianceBuilding, nullptr, {}, nullptr, {}, {}, {});
    EXPECT_TRUE(alliance.IsSatisfied());
}

TEST_F(WidgetRequirementTest, BuyingFromARowRefreshesItAndAnUnsellableItemOffersNoPurchase) {
    InstallPurchasePopup();
    // 800 food is asked and 500 is owned, so the food row is short from the start, as are both
    // items.
    auto cost = CostOf(800, 0, 0, 0);
    cost->AddItem(SpeedUp5m, 3);
    cost->AddItem(Execution, 1);
    int updates = 0;
    Client::Requirement requirement(Hub(), cost, [&] { ++updates; });
    // The list is copied so that the test holds on to the same rows before and after each
    // purchase.
    const std::vector<Client::RequirementRow> rows = requirement.ScrollListData();
    ASSERT_EQ(rows.size(), 3u); // speed-up, execution (ascending id), food
    EXPECT_FALSE(rows[1]->ClickAction) << "an item the shop does not sell offers no purchase";

    // The purchase popup opens for the item with the full count of the cost, not the shortfall.
    user->Inventory().AddItem(SpeedUp5m, 1);
    Click(rows[0]);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->opened, std::vector<int32_t>{SpeedUp5m});
    // One of three is owned, so two are missing, yet 3 is what the popup receives.
    EXPECT_EQ(purchase->counts, std::vector<int32_t>{3});
    // Stands for the purchase itself: the stock grows while the popup is open, and closing it
    // makes the row read the inventory again, 1 + 2 = 3.
    user->Inventory().AddItem(SpeedUp5m, 2);
    purchase->Close();
    EXPECT_EQ(dynamic_cast<RequirementConditionData&>(*rows[0]).CurrentValue, 3);
    EXPECT_EQ(updates, 1);

    // The resource row opens the popup for its type; the row shows what is owned once it closes.
    Click(rows[2]);
    // A resource is passed as its type with the sign turned, which keeps it apart from the item
    // ids in the same list.
    EXPECT_EQ(purchase->opened.back(), -static_cast<int32_t>(Model::ResourceType::Food));
    EXPECT_EQ(purchase->counts.back(), 800);
    user->Inventory().Resource().SetFood(900);
    purchase->Close();
    EXPECT_EQ(dynamic_cast<RequirementConditionData&>(*rows[2]).CurrentValue, 900);
    // One update for each closed popup, two in all.
    EXPECT_EQ(updates, 2);
    // The verdict is asked anew: only the unsellable item is still short.
    EXPECT_EQ(requirement.Condition(), RequirementCondition::ItemLacked);

    // A torch short is told by the not-enough toast, not sold.
    auto torches = CostOf(0, 0, 0, 0);
    torches->AddItem(TorchItem, 2);
    // Built without an update callback, as this row leads to no purchase that would need one.
    Client::Requirement torch(Hub(), torches, nullptr);
    const auto torchRows = torch.ScrollListData();
    ASSERT_EQ(torchRows.size(), 1u);
    // The row does offer an action, unlike the unsellable item above; what differs is where the
    // click leads.
    EXPECT_TRUE(torchRows[0]->ClickAction);
    // The popup from the earlier clicks is still installed and recording, so an unchanged count
    // shows that the torch did not open it.
    const std::size_t before = purchase->opened.size();
    Click(torchRows[0]);
    EXPECT_EQ(purchase->opened.size(), before);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
