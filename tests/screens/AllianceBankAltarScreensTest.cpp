// The alliance add-on building page, the bank's resource picker and the altar's panels and log, headless on
// the screen fixture with their sample templates and the sample alliance building table (the gate 5600200,
// the altar 5600600 with three levels, the bank 5600800 with three levels).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/territory/UIAllianceAddonBuilding.h"
#include "alliance/territory/UIAllianceBankPopup.h"
#include "alliance/territory/UIHeroExecution.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/ResourceTypeExtension.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/UIAmountSlider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Registered during static initialisation, so the sample tables are set up before the first test
// runs; the test framework owns and deletes the environment.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using namespace Client;
using Model::AllianceMemberGrade;
using Model::ModifierTrait;
using Model::ResourceType;

constexpr int32_t Altar = 5600600, Bank = 5600800;

class AllianceBankAltarTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // rest would run on a scene that was never finished.
        if (HasFatalFailure()) return;
        for (const char* path :
             {UIAllianceAddonBuilding::Path, UIAllianceAddonBuildingInformation::Path,
              UIAllianceBankPopup::Path, UIHeroExecutionLog::Path, UIHeroExecutionLogItem::Path})
            AddSampleTemplate(path);
        alliance = JoinSampleAlliance(Hub(), AllianceMemberGrade::Normal);
        Me().Inventory().Resource().Clear();
    }
    Model::User& Me() { return *Hub().CurrentUser(); }
    // Level 0 stands for a family that is not built.
    void Built(int32_t family, int32_t level) { alliance->Territory().buildingLevels->Set(family, level); }
    // The capacity is counted in weight, so a unit of iron takes more of it than a unit of food.
    void Limits(int32_t daily, int32_t capacity) {
        alliance->Status().UpdateValue(ModifierTrait::CapacityDailyDepositValue, 1, daily);
        alliance->Status().UpdateValue(ModifierTrait::CapacityAllianceBankValue, 1, capacity);
    }
    // Loads the page at the first call and returns the same one afterwards. The page field stays
    // null until then, so tests use it directly only after a call of Page or Deposit.
    UIAllianceAddonBuilding* Page() {
        if (page == nullptr) {
            page = UI().LoadPopupUI<UIAllianceAddonBuilding>(UIAllianceAddonBuilding::Path,
                                                             CurrentScene().PopupLayer()->transform(), true);
            Client::Easel::Fill(page->transform());
        }
        return page;
    }
    // The bank popup in deposit mode with the caps given.
    UIAllianceBankPopup* Deposit(int32_t daily, int32_t capacity) {
        Built(Bank, 1);
        Limits(daily, capacity);
        Page()->Show(Bank);
        Page()->OnClickSavingReouserceToBank();
        return Page()->BankPopup();
    }
    // Looks at the object's own active flag, not at its parents. A null pointer counts as hidden,
    // so a negative check does not prove that the node exists.
    static bool Shown(const Motor::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    static bool Shown(const Motor::Transform* t) { return t != nullptr && t->gameObject()->activeSelf(); }
    // A missing label gives a marker text, so it cannot pass for a label that is empty.
    static std::string TextOf(Label* label) { return label ? label->Text().value_or("") : "<none>"; }
    std::vector<std::string> Colours() const {
        std::vector<std::string> colours;
        for (const auto& row : page->Informations())
            colours.push_back(row->TextColor);
        return colours;
    }
    std::shared_ptr<Model::Alliance> alliance;
    UIAllianceAddonBuilding* page = nullptr;
};

TEST_F(AllianceBankAltarTest, TheDepositPickIsCutToTodaysCapAndToTheBanksRoom) {
    // The first six numbers are the starting state and the iron move; food, iron and the two lines
    // are the expected result. The deposit opens with the whole stock picked and cuts it to the
    // smaller room: with 800 of 1,000 used today and 10,000 free in the bank, 5,000 food becomes
    // 200. The lines then show the totals including the pick, 800 + 200 = 1,000 and 0 + 200 = 200.
    struct Case {
        const char* what;
        int32_t daily, capacity, depositedToday, savedFood, stockFood, ironMove;
        int32_t food, iron;
        std::string dailyLine, savingsLine;
    };
    const int32_t ironWeight = Model::ResourceTypeExtension::GetWeight(ResourceType::Iron);
    // The truncated row needs a weight above 1: with 1 the room would be 12 units, 8 would be
    // dropped and 12 kept instead of 11.
    ASSERT_GT(ironWeight, 1);
    // In the truncated row, with a weight of 5 for example, the room is 52 and 20 iron weigh 100;
    // the excess of 48 divided by 5 drops 9 units and keeps 11. Where a cap is already passed, as
    // with 1,500 of 1,000, the room would be -500 and counts as 0.
    for (const auto& c : std::vector<Case>{
             {"800 deposited of 1,000 today", 1'000, 10'000, 800, 0, 5'000, 0, 200, 0, "1,000", "200"},
             {"savings 9,900 of 10,000", 100'000, 10'000, 0, 9'900, 5'000, 0, 100, 0, "100", "10,000"},
             // 20 iron into a room of 10 units and 2 weight: the excess drops whole units only (9, not 10).
             {"truncated units", 100'000, 2 + 10 * ironWeight, 0, 0, 0, 20, 0, 11, "", ""},
             {"today's cap already passed", 1'000, 10'000, 1'500, 0, 5'000, 0, 0, 0, "1,500", "0"},
             {"savings already past the capacity", 100'000, 1'000, 0, 1'200, 5'000, 0, 0, 0, "0", "1,200"},
         }) {
        SCOPED_TRACE(c.what);
        Me().Alliance().SetDailyDepositAmount(c.depositedToday);
        // Dates the amount above to the fixture's current time, so it counts against today's cap.
        Me().Alliance().SetLastDepositTime(Clock());
        // Savings and stock live on the same user through the loop, so each case clears what the
        // last one left.
        Me().Alliance().SavingResource().Clear();
        Me().Alliance().SavingResource().SetValue(ResourceType::Food, c.savedFood);
        Me().Inventory().Resource().Clear();
        Me().Inventory().Resource().SetValue(ResourceType::Food, c.stockFood);
        UIAllianceBankPopup* popup = nullptr;
        // CodeOf turns a thrown exception into its code, and the empty code means that none was
        // thrown. If opening throws, popup stays null and the assertion below ends the test.
        EXPECT_EQ(ExceptionCode{}, CodeOf([&] { popup = Deposit(c.daily, c.capacity); }))
            << "a slider never offers a negative amount";
        ASSERT_NE(popup, nullptr);
        // A move of the iron picker (its rule does not depend on the castle that shows it).
        if (c.ironMove > 0) popup->OnDepositChanged(ResourceType::Iron, c.ironMove);
        EXPECT_EQ(popup->Deposit().Food(), c.food);
        EXPECT_EQ(popup->Deposit().Iron(), c.iron);
        EXPECT_EQ(popup->Picker(ResourceType::Food)->Amount(), c.food) << "the picker shows the cut";
        // Empty lines mark a case that checks the picks alone.
        if (!c.dailyLine.empty()) {
            EXPECT_EQ(TextOf(popup->DailyCurrentAmountLabel()), c.dailyLine);
            EXPECT_EQ(TextOf(popup->CurrentAmountLabel()), c.savingsLine);
        }
        popup->ClosePopupMenu();
    }
}

TEST_F(AllianceBankAltarTest, TheBankPopupShowsOnlyGatherableResourcesAndHandsThePickToTheController) {
    Me().Inventory().Resource().SetValue(ResourceType::Food, 300);
    Me().Inventory().Resource().SetValue(ResourceType::Wood, 200);
    UIAllianceBankPopup* popup = Deposit(10'000, 10'000);
    for (const auto type : {ResourceType::Iron, ResourceType::Mana})
        EXPECT_EQ(Shown(popup->Picker(type)),
                  Me().Inventory().CanGather(Model::ResourceTypeExtension::ToPlantationTrait(type)));
    EXPECT_TRUE(Shown(popup->Picker(ResourceType::Food)));
    EXPECT_EQ(TextOf(popup->DailyMaxAmountLabel()), "10,000");

    // Cleared so that the requests counted below come from the confirm tap alone.
    Requests().Clear();
    Tap("04_Btn/Group_Btn/01_Confirm");
    ASSERT_EQ(Requests().To(Routes::Territory::DepositResourceToBank).size(), 1u);
    const auto sent = Requests().Last().Arg<std::shared_ptr<Model::Resource>>(0);
    EXPECT_EQ(sent->Food(), 300);
    EXPECT_EQ(sent->Wood(), 200);
    EXPECT_FALSE(popup->IsOpen) << "the confirm closes the popup";
    EXPECT_EQ(Me().Alliance().SavingResource().TotalWeight(), 500);
    EXPECT_EQ(page->StorageSlider()->Text().value_or(""), "500/10,000") << "the gauge follows the deposit";

    // Withdraw: no lines, every picker opens at the savings.
    page->OnClickWithdrawResourceFromBank();
    EXPECT_FALSE(Shown(Node("Group_Text1")));
    EXPECT_FALSE(Shown(Node("Group_Text2")));
    // The popup is the same object in both modes, and Deposit holds the pick of either; here it
    // starts from the 300 and 200 saved above.
    EXPECT_EQ(popup->Deposit().Food(), 300);
    EXPECT_EQ(popup->Deposit().Wood(), 200);
    Requests().Clear();
    popup->ClickConfirm();
    EXPECT_EQ(Requests().To(Routes::Territory::WithdrawResourceToBank).size(), 1u);
    EXPECT_EQ(Me().Alliance().SavingResource().TotalWeight(), 0);
}

TEST_F(AllianceBankAltarTest, TheLevelSelectorPagesThroughTheRowsAndTheBankPageFollowsItsLevel) {
    // An altar not built: page 0 with the level-1 effects in gold, nothing below it.
    Page()->Show(Altar);
    ASSERT_TRUE(page->IsOpen);
    EXPECT_EQ(page->ShowLevel(), 0);
    EXPECT_EQ(TextOf(page->LevelText()), "Lv.0");
    EXPECT_FALSE(page->ConfirmButton()->IsEnabled());
    EXPECT_TRUE(Shown(page->EmptyState()));
    ASSERT_FALSE(page->Informations().empty());
    EXPECT_EQ(Colours().front(), UIAllianceAddonBuilding::CurrentColor);
    // An unbuilt family has 0 as its lowest page, unlike a built one, which stops at 1 further
    // down.
    page->ClickPrevLevel();
    EXPECT_EQ(page->ShowLevel(), 0);
    page->ClickNextLevel();
    EXPECT_EQ(page->ShowLevel(), 1);
    EXPECT_EQ(TextOf(page->LevelText()), "Lv.1");
    // The altar is still at level 0, so page 1 is not the current level and its rows lose the
    // gold.
    EXPECT_EQ(Colours().front(), UIAllianceAddonBuilding::OtherColor);
    EXPECT_EQ(page->HelpKey, "HelpAllianceAltar");

    // A bank built at level 2: its own level, the deposit on pages 1 and 2 only, the gauge of the savings.
    Built(Bank, 2);
    Limits(1'000, 10'000);
    Me().Alliance().SavingResource().SetValue(ResourceType::Food, 1'500);
    page->Show(Bank);
    EXPECT_EQ(page->ShowLevel(), 2);
    EXPECT_TRUE(Shown(page->StorageSliderState()));
    EXPECT_FALSE(Shown(page->EmptyState()));
    EXPECT_FALSE(Shown(page->HeroExcutionStateBoard())) << "no altar panel on the bank page";
    EXPECT_EQ(page->StorageSlider()->Text().value_or(""), "1,500/10,000");
    EXPECT_TRUE(page->ConfirmButton()->IsEnabled());
    // Page 3 can be viewed, but it lies above the built level 2, so the deposit is disabled there.
    page->ClickNextLevel();
    EXPECT_EQ(page->ShowLevel(), 3);
    EXPECT_FALSE(page->ConfirmButton()->IsEnabled());
    page->ClickNextLevel();
    EXPECT_EQ(page->ShowLevel(), 3) << "beyond the last row nothing changes";
    // Three steps back from page 3 go 2, 1, 1: the third press is the one that tests the lower
    // end.
    page->ClickPrevLevel();
    page->ClickPrevLevel();
    page->ClickPrevLevel();
    EXPECT_EQ(page->ShowLevel(), 1) << "a built family stops at level 1";
    EXPECT_TRUE(page->ConfirmButton()->IsEnabled());

    // The bank not built: the storage panel hidden, the deposit disabled; an unknown family opens nothing.
    Built(Bank, 0);
    page->Show(Bank);
    EXPECT_FALSE(Shown(page->StorageSliderState()));
    EXPECT_FALSE(page->ConfirmButton()->IsEnabled());
    // Closed first, because the page is still open from the bank and the check after the unknown
    // family would otherwise say nothing about it.
    page->ClosePopupMenu();
    page->Show(5609900);
    EXPECT_FALSE(page->IsOpen);
}

TEST_F(AllianceBankAltarTest, TheAltarShowsItsPointsOrItsCoolDownAndListsTheLogNewestFirst) {
    Built(Altar, 2);
    // The gauge takes its maximum from this modifier and its value from the points: 350 of 1000.
    alliance->Status().UpdateValue(ModifierTrait::ExecutionPointCapacityValue, 1, 1000);
    alliance->Territory().heroExecutionPoint = 350;
    Page()->Show(Altar);
    EXPECT_TRUE(Shown(page->HeroExcutionStateBoard()));
    EXPECT_FALSE(Shown(page->HeroExecutionPointCooltimer()));
    EXPECT_FALSE(Shown(page->StorageSliderState()));
    LabelSlider* gauge = page->HeroExcutionStateBoard()->Gauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Text().value_or(""), "350 / 1000") << "plain numbers";
    // Compares the ratio, so the check does not depend on the range the slider uses inside.
    EXPECT_FLOAT_EQ(gauge->Value() / gauge->MaxValue(), 0.35f);
    EXPECT_NE(TextOf(page->HeroExcutionStateBoard()->Description()).find('2'), std::string::npos);
    // The altar's list: the capacity effect and the reward's name, nothing else.
    ASSERT_EQ(page->Informations().size(), 2u);
    EXPECT_EQ(page->Informations()[0]->Count, "2,000");
    EXPECT_EQ(page->Informations()[1]->Count, "");

    // A running activation: the timer counts down in hours over days and stops at zero.
    const TimeSpan left(1, 2, 3, 4);
    alliance->Territory().activateExecutionPointQueue =
        std::make_shared<Model::SimpleQueue>(0, Clock(), Clock() + left);
    // Shown again so that the page reads the new queue and swaps the points board for the timer.
    page->Show(Altar);
    UIHeroExecutionPointCooltimer* timer = page->HeroExecutionPointCooltimer();
    EXPECT_TRUE(Shown(timer));
    EXPECT_FALSE(Shown(page->HeroExcutionStateBoard()));
    Frame();
    EXPECT_EQ(TextOf(timer->Time()), "26:03:04");
    // Moves the clock 30 seconds past the end; the timer has to show zero and stop playing.
    Clock() = Clock() + left + TimeSpan(0, 0, 30);
    Frame();
    EXPECT_EQ(TextOf(timer->Time()), "00:00:00") << "a late frame never shows a negative part";
    EXPECT_FALSE(timer->Playing());

    // The log: keys 3, 7, 12 listed 12, 7, 3; the owner's alliance only when the record names one.
    for (const int32_t key : {3, 7, 12}) {
        auto record = std::make_shared<Model::HeroExecutionLog>();
        // Key 12 gets rank 1 and no alliance, the others rank 6 and FOE, so the first two rows of
        // the list cover both cases. The points equal the key, which lets the order be read from
        // them.
        record->HeroRank = key == 12 ? 1 : 6;
        record->OwnerAlliance = key == 12 ? std::optional<std::string>() : std::optional<std::string>("FOE");
        record->OwnerName = "owner" + std::to_string(key);
        record->ExcutionerName = "me";
        record->AcquiredPoint = key;
        alliance->Territory().HeroExecutionLogs().Set(key, record);
    }
    Tap("Btn_Area/button_box/btn");
    UIHeroExecutionLog* log = page->HeroExecutionLog();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->IsOpen);
    std::vector<int32_t> order;
    for (const auto& record : log->LogItems())
        order.push_back(record->AcquiredPoint);
    EXPECT_EQ(order, (std::vector<int32_t>{12, 7, 3}));
    Frame();
    const auto rows = log->GetComponentsInChildren<UIHeroExecutionLogItem>(false);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0]->TakePoints()), "+ 12");
    EXPECT_EQ(TextOf(rows[0]->OwnerAllianceName()), "");
    EXPECT_EQ(TextOf(rows[0]->KillerAllianceName()), "[Ravens]");
    // The stars number one less than the rank: rank 1 shows none, and rank 6 shows five, the last
    // at index 4.
    EXPECT_FALSE(Shown(rows[0]->Star(0))) << "a rank-1 hero shows no star";
    EXPECT_EQ(TextOf(rows[1]->OwnerAllianceName()), "[FOE]");
    EXPECT_TRUE(Shown(rows[1]->Star(4))) << "a rank-6 hero shows five";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
