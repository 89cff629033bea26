// The alliance territory screens headless on the screen fixture with their sample templates and the sample
// alliance building table (the capital 5600100 with three levels, the add-ons 5600200, 5600600 and 5600800,
// the flag 5600700): the preparation popup and its rows, the building menus' rules, the capital menu's
// durability, the flags tab, the elite resources tab, the construction speed-up, and the territory screen's
// tabs and events.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceBuildingPreparation.h"
#include "alliance/territory/UIAllianceBuildingShortenPopup.h"
#include "alliance/territory/UIAllianceElitePlantation.h"
#include "alliance/territory/UIAllianceFlag.h"
#include "alliance/territory/UIAllianceTerritory.h"
#include "alliance/territory/UIConstructionState.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "core/SkarvoException.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/MarchGathering.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/screens/RecordingPurchasePopup.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The call has to run before RUN_ALL_TESTS, which a namespace-scope initialiser ensures; the
// variable exists only to carry that initialiser. GoogleTest takes ownership of the environment
// and deletes it, so nothing here may.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using namespace Client;
using Model::AllianceMemberGrade;
using Model::ResourceType;
using Model::ToastTrait;
using Model::World::Coordinate;

// These are family ids. The table row of a level is the family id plus the level, so `Gate + 1` is
// 5600201, the gate's first level, and `Capital + 3` is 5600103. The tests pass a family to some
// calls and a row to others, and the two are not interchangeable.
constexpr int32_t Capital = 5600100, Gate = 5600200, Altar = 5600600, Flag = 5600700;
constexpr int32_t SpeedUp = 1500010; // 600 seconds off an alliance construction
constexpr int32_t EliteFarm = 6600401;

// The tests write the alliance's model directly and then have the screen reread it, through
// UpdateBuilding, UpdateFlag or InitializeTab. A change made without such a call, or without
// opening a popup afterwards, should not be expected on labels already drawn.
class AllianceTerritoryScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A failed ASSERT inside the base set-up leaves only that function, so the failure has to
        // be asked for here; otherwise the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        for (const char* path :
             {UIAllianceTerritory::Path, UIAllianceTerritorySummary::Path, UIAllianceAddonMenu::Path,
              UIAllianceFlagMenu::Path, UIAllianceElitePlantationItem::Path,
              UIAllianceBuildingPreparation::Path, UIAlliancePreparationItem::Path,
              "UI_Prefabs/Common/Popup_ItemSlide_Speedup", "UI_Prefabs/Common/Slot_Item_160",
              "UI_Prefabs/Common/AmountSlider", "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
        // Every test starts as the master, the grade that may build the capital as well as the
        // add-ons; a test about grades lowers it with Join.
        alliance = JoinSampleAlliance(Hub(), AllianceMemberGrade::Master);
    }
    void Join(AllianceMemberGrade grade) { SetMemberGrade(*alliance, Me().ID(), grade); }
    Model::User& Me() { return *Hub().CurrentUser(); }
    Model::AllianceComponents::AllianceTerritoryComponent& Territory() { return alliance->Territory(); }
    // Sets the level alone. A capital with a level but no site counts as destroyed, so a test that
    // needs it standing calls StandingCapital instead.
    void Built(int32_t family, int32_t level) { Territory().buildingLevels->Set(family, level); }
    // A standing capital at `level`: its site, finished.
    void StandingCapital(int32_t level) {
        // Level, site, site key and finished flag are set together because they describe one
        // building. The site takes key 1, which is why the flags in the tests below use the keys
        // from 2 up. For level 2 the site holds row 5600102.
        Built(Capital, level);
        Territory().sites->Set(
            1, std::make_shared<Model::World::AllianceSite>(Capital + level, Coordinate(100, 100), 1'500));
        Territory().capitalSiteKey = 1;
        Territory().capitalFinishedConstruction = true;
    }
    // Records whatever cost the caller passes, so it serves for part payments too: the first test
    // gives 9,500 of the 10,000 food the row asks for.
    void PayInFull(int32_t family, const Model::Cost& cost) { Territory().FullPreparedCost(family, cost); }
    // Type and path are given separately, so one class can be loaded from different templates; the
    // wonders' test uses this to load the territory screen from a copy that lacks a frame.
    template <class T> T* Popup(const char* path) {
        auto* popup = UI().LoadPopupUI<T>(path, CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        return popup;
    }
    // Looks at the object's own flag and not at its parents', so a node inside a hidden block can
    // still count as shown. Null counts as hidden, so a false result alone does not prove that the
    // component exists.
    static bool Shown(const Motor::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    static std::string TextOf(Label* label) { return label ? label->Text().value_or("") : "<none>"; }
    // The toasts come in the order they were presented, and no test here clears them. A test
    // either compares the whole list, which then must hold nothing from earlier steps, or looks at
    // the last one only.
    std::vector<ToastTrait> Toasts() const {
        std::vector<ToastTrait> traits;
        for (const auto& [trait, text] : Presented().toasts)
            traits.push_back(trait);
        return traits;
    }
    std::shared_ptr<Model::Alliance> alliance;
};

// One popup object is opened twice, for the gate and then for the capital, so the second half also
// proves that the rows, the build button and the family of the first opening are replaced.
TEST_F(AllianceTerritoryScreensTest, ThePreparationPopupListsThePortionStillMissingAndTheBuildButtonByGrade) {
    auto* popup = UIAllianceBuildingPreparation::Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIAllianceBuildingPreparation::Popup(), popup) << "one popup per scene";
    StandingCapital(1);
    // One serving is 10,000 / 10 = 1,000 food, but only 10,000 - 9,500 = 500 is missing, so the
    // row must ask for the smaller number.
    PayInFull(Gate, Model::Cost(0, 9'500, 0, 0, 0));
    // The leading 600 gives no row of its own: the two factors expected below are the food and
    // item 1600001.
    Model::Cost cost(600, 10'000, 0, 0, 0);
    cost.AddItem(1600001, 2);
    cost.AddItem(1699999, 1); // no such item: no row
    // The grade is set before Open, so the build button is already decided for a manager when it
    // is checked.
    Join(AllianceMemberGrade::Manager);
    popup->Open("Gate", "", "AllianceBuilding_Storehouse", "$$건설", Gate + 1, cost, 10);
    ASSERT_EQ(popup->Factors().size(), 2u) << "resources first, then the items the table knows";
    EXPECT_EQ(popup->Factors()[0]->ResourceType, ResourceType::Food);
    EXPECT_EQ(popup->Factors()[0]->Require, 500) << "10,000 in 10 servings with 9,500 given: the rest";
    EXPECT_EQ(popup->Factors()[1]->ItemID, 1600001);
    EXPECT_TRUE(Shown(popup->BuildButtonParent())) << "a manager builds an add-on";
    // Open fills the factors at once, but the row components are looked for only after a frame has
    // run.
    Frame();
    const auto rows = popup->GetComponentsInChildren<UIAlliancePreparationItem>(false);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_NE(TextOf(rows[0]->RemainCount()).find("9,500/10,000"), std::string::npos);
    EXPECT_EQ(TextOf(rows[0]->DonateCost()), "500");

    // Nothing has been given for the capital, so all 1,000 is missing. The last argument, the
    // number of servings, is 0 here, and the portion must come out without dividing by it.
    popup->Open("Capital", "", "AllianceBuilding_Capital", "$$업그레이드", Capital + 2,
                Model::Cost(0, 1'000, 0, 0, 0), 0);
    EXPECT_FALSE(Shown(popup->BuildButtonParent())) << "only the master builds the capital";
    ASSERT_EQ(popup->Factors().size(), 1u) << "another row's cost alone";
    EXPECT_EQ(popup->Factors()[0]->Require, 1'000) << "a row without servings offers the rest, never divides";

    // A family's construction starting closes the popup that shows it.
    UIAllianceBuildingPreparation::CheckedConstruct(Gate);
    // The popup did show the gate earlier, but the second Open replaced it with the capital, so
    // the gate's construction no longer concerns it.
    EXPECT_TRUE(popup->IsOpen);
    UIAllianceBuildingPreparation::CheckedConstruct(Capital);
    EXPECT_FALSE(popup->IsOpen);
}

// The row is clicked twice: first with no preparation point, then with points but with an amount
// gone stale since the popup opened. The closing lines check the refill offer's arithmetic by
// itself.
TEST_F(AllianceTerritoryScreensTest, ADonationSpendsAPointOrOffersTheRefillAndThanksForWhatWasGiven) {
    StandingCapital(1);
    auto* popup = UIAllianceBuildingPreparation::Popup();
    // Cost and servings come from the table's row, so the expected amounts below are derived from
    // it and not written out as numbers.
    const auto gate = Model::AllianceBuilding::Get(Gate + 1);
    popup->Open(gate->Name(), gate->Desc(), gate->ImageKey(), "$$건설", gate->ID(), *gate->Cost(),
                gate->Servings());
    Frame();
    auto rows = popup->GetComponentsInChildren<UIAlliancePreparationItem>(false);
    ASSERT_FALSE(rows.empty());
    // Resources come before items in the list, so the first row is the food.
    UIAlliancePreparationItem* food = rows[0];
    // Plenty of stock, so that a shortage of food cannot be what stops the first click.
    Me().Inventory().IncreaseResource(Model::Resource(100'000, 100'000, 0, 0));

    // No point left: the refill offer, nothing sent, nothing spent.
    Me().Alliance().SetPreparationPoint(0);
    const int32_t stock = Me().Inventory().Resource().food;
    // Cleared here so that the empty list below speaks of the click alone.
    Requests().Clear();
    const std::size_t stack = UI().StackCount();
    food->ClickDonation();
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_EQ(Me().Alliance().PreparationPoint(), 0);
    EXPECT_EQ(Me().Inventory().Resource().food, stock);
    // The offer may appear as a popup on the stack or as a name recorded among the presented
    // popups; either one counts as opened.
    EXPECT_TRUE(UI().StackCount() > stack ||
                Presented().popups == std::vector<std::string>{"AllianceConstructionRecharge"})
        << "the refill offer opened";

    // Others nearly filled the row since it opened: the donation and its thanks name what was given.
    Me().Alliance().SetPreparationPoint(3);
    // `Require` still holds the portion worked out when the popup opened. The payment below leaves
    // exactly `rest` missing, 100 less than that: if the portion were 1,000, only 900 could still
    // be given, and the click has to send 900 although the row says 1,000.
    const int32_t portion = food->Data->Require;
    const int32_t rest = portion - 100;
    PayInFull(Gate, Model::Cost(0, gate->Cost()->Resource()->food - rest, 0, 0, 0));
    food->ClickDonation();
    ASSERT_EQ(Requests().To(Routes::Territory::PrepareResource).size(), 1u);
    // The amount given travels as the third argument of the request.
    EXPECT_EQ(Requests().Last().Arg<int32_t>(2), rest);
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, ToastTrait::AllianceConstructionContributed);
    EXPECT_NE(Presented().toasts.back().second.find(std::to_string(rest)), std::string::npos)
        << Presented().toasts.back().second;
    EXPECT_EQ(food->Data->Current, Territory().GetCurrentCost(Gate)->Resource()->food)
        << "the row was reread";

    // The refill offer's numbers.
    const auto offer = PreparationRecharge::For(45, 60, 300, 2);
    // 60 - 45 = 15 points are missing.
    EXPECT_EQ(offer.Missing, 15);
    // 15 missing points at 2 each make 30.
    EXPECT_EQ(offer.Price, 30);
    EXPECT_EQ(offer.Minutes, 5);
    // Whole minutes only: 300 seconds give 5, and 90 seconds give 1, the half minute being
    // dropped.
    EXPECT_EQ(PreparationRecharge::For(45, 60, 90, 2).Minutes, 1);
}

// Covers which row a menu aims at, who may build, what a busy queue does, and whose handler the
// shared preparation popup runs. The steps build on each other: costs paid for the grade check are
// still paid when the queue is tested.
TEST_F(AllianceTerritoryScreensTest, TheMenusCheckCostGradeAndTheSharedQueueAndAimAtTheRightRow) {
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    ASSERT_NE(screen->Buildings(), nullptr);
    const auto& menus = screen->Buildings()->Menus();
    ASSERT_EQ(menus.size(), 4u) << "the capital, then the gate, the altar and the bank in table order";
    EXPECT_EQ(menus[0]->FamilyID(), Capital);
    EXPECT_EQ(menus[1]->FamilyID(), Gate);
    EXPECT_EQ(menus[2]->FamilyID(), Altar);
    // These pointers are kept through the UpdateBuilding calls below, so a refresh has to update
    // the menus in place and not create them anew.
    UIAllianceBuildingMenu* capital = menus[0];
    UIAllianceBuildingMenu* gate = menus[1];

    // The target row: the next level, or the own level of a destroyed building.
    Built(Capital, 2);
    // Key 0 stands for no capital site. With level 2 still recorded, that makes a destroyed
    // capital and not one that was never built.
    Territory().capitalSiteKey = 0;
    screen->Buildings()->UpdateBuilding();
    EXPECT_TRUE(capital->IsDestroy());
    EXPECT_EQ(capital->GetConstructTargetBuilding()->ID(), Capital + 2) << "rebuilt at its own level";
    // The same level with its site back: the target moves from row 5600102 to 5600103.
    StandingCapital(2);
    screen->Buildings()->UpdateBuilding();
    EXPECT_FALSE(capital->IsDestroy());
    EXPECT_EQ(capital->GetConstructTargetBuilding()->ID(), Capital + 3);

    // Grades: the capital wants a master, any other family a manager.
    PayInFull(Capital, *Model::AllianceBuilding::Get(Capital + 3)->Cost());
    // Both costs are complete, so the grade is what separates the two results below.
    PayInFull(Gate, *Model::AllianceBuilding::Get(Gate + 1)->Cost());
    Join(AllianceMemberGrade::Manager);
    // A refused grade is reported by an exception, while a busy queue further down gives false and
    // a toast. A caller has to be ready for both.
    EXPECT_EQ(CodeOf([&] { capital->SetisfyConstructCondition(); }), ExceptionCode::AllianceAccessDenied);
    EXPECT_TRUE(gate->SetisfyConstructCondition());

    // A capital or add-on construction running stops both with toast 168, the cost prepared or not.
    Join(AllianceMemberGrade::Master);
    // The queue holds the altar, which is neither of the two menus asked, so the refusal has to
    // come from the queue being in use and not from the family in it.
    Territory().metroConstruction =
        std::make_shared<Model::SimpleQueue>(Altar + 1, Clock(), Clock() + TimeSpan(1, 0, 0));
    Requests().Clear();
    EXPECT_FALSE(capital->SetisfyConstructCondition());
    EXPECT_FALSE(gate->SetisfyConstructCondition());
    // One toast for each refused check. The comparison takes the whole list, so it also proves
    // that the checks before this point presented none.
    EXPECT_EQ(Toasts(), (std::vector<ToastTrait>{ToastTrait::AllianceConstructionOccupied,
                                                 ToastTrait::AllianceConstructionOccupied}));
    capital->Upgrade();
    EXPECT_TRUE(Requests().Calls().empty());

    // The preparation popup keeps only the last opener's build handler.
    Territory().metroConstruction.reset();
    // The gate is unpaid again, so its preparation popup has something left to collect; the
    // capital's cost stays paid.
    Territory().ClearPrepareCost(Gate);
    int built = 0;
    screen->OnClickConstructAddon.Add([&](void*, EventArgs<BuildingRow>&) { ++built; });
    // The order matters: the capital opens the popup first, so a handler left over from it would
    // be its upgrade, and that is what the last two checks would catch.
    capital->ClickUpgradePreparation();
    gate->ClickConstructPreparation();
    // The cost is completed while the popup is already open, so ClickBuild must go by what is
    // prepared at the click and not by what was prepared at opening.
    PayInFull(Gate, *Model::AllianceBuilding::Get(Gate + 1)->Cost());
    UIAllianceBuildingPreparation::Popup()->ClickBuild();
    EXPECT_EQ(built, 1) << "the gate's construction, not the capital's upgrade";
    // The capital is paid, the queue is free and the player is the master, so a leftover upgrade
    // handler would have had nothing to hold it back and would show here as a request.
    EXPECT_TRUE(Requests().To(Routes::Territory::Upgrade).empty());
}

// Takes one gate through its states (collecting, ready to build, at the top level, under
// construction), refreshing the list after each change of the model. The bank serves for the
// prerequisite line and the capital for the durability colours.
TEST_F(AllianceTerritoryScreensTest, TheAddonMenuShowsItsStateAndTheCapitalItsDurability) {
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    // The list order is the one checked in the test above: capital, gate, altar, bank. The casts
    // are needed because the construction and durability controls belong to the derived menus.
    auto* gate = dynamic_cast<UIAllianceAddonMenu*>(screen->Buildings()->Menus()[1]);
    auto* capital = dynamic_cast<UIAllianceCapitalMenu*>(screen->Buildings()->Menus()[0]);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(capital, nullptr);

    // Before the capital stands, a family with a prerequisite names it.
    Built(Capital, 1);
    // Only the level is set and no site exists, so the capital does not stand yet.
    screen->Buildings()->UpdateBuilding();
    auto* bank = dynamic_cast<UIAllianceAddonMenu*>(screen->Buildings()->Menus()[3]);
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(Shown(bank->PreconditonDesc()));
    EXPECT_NE(TextOf(bank->PreconditonDesc()).find("Lv.2"), std::string::npos);
    // `rfind` with position 0 can match only at the very start, so this is a "begins with" test;
    // the trailing space in the pattern is what proves the gap before the name.
    EXPECT_EQ(TextOf(bank->PreconditonDesc()).rfind("Lv.2 ", 0), 0u)
        << "the level stands apart from the name";
    // It reads as a building still needed: its caption on its line, before it and clear of it.
    Motor::Transform* needs = bank->PreconditionCaption();
    ASSERT_NE(needs, nullptr);
    EXPECT_TRUE(needs->gameObject()->activeSelf());
    ASSERT_NE(needs->gameObject()->GetComponent<Motor::Text>(), nullptr);
    EXPECT_EQ(needs->gameObject()->GetComponent<Motor::Text>()->text(), "Needs");
    // World rectangles, because the caption and the description can be compared only in one common
    // space, whatever their parents are.
    const auto area = [](Motor::Component* c) {
        return Motor::RectTransformUtility::WorldRect(*c->gameObject()->GetComponent<Motor::RectTransform>());
    };
    const Motor::Rect caption = area(needs), named = area(bank->PreconditonDesc());
    EXPECT_FALSE(caption.Overlaps(named));
    EXPECT_LE(caption.xMax(), named.xMin()) << "the caption stands before the row it names";
    // The upper edges are compared and not the centres, so a description running over several
    // lines still agrees with a caption of one line.
    EXPECT_NEAR(caption.yMax(), named.yMax(), 1.0f) << "on the row's first line";

    // Standing capital: the gate collects, then builds (disabled for an elder); at the top, the green max.
    StandingCapital(3);
    Join(AllianceMemberGrade::Elder);
    screen->Buildings()->UpdateBuilding();
    ASSERT_TRUE(Shown(gate->Construction()));
    EXPECT_EQ(gate->Construction()->ButtonText()->Text().value_or(""), "Donate");
    // An elder may donate though not build, so the same button is enabled while it collects and
    // disabled once the cost is complete.
    EXPECT_TRUE(gate->Construction()->IsEnabled());
    PayInFull(Gate, *Model::AllianceBuilding::Get(Gate + 1)->Cost());
    screen->Buildings()->UpdateBuilding();
    EXPECT_EQ(gate->Construction()->ButtonText()->Text().value_or(""), "Build");
    EXPECT_FALSE(gate->Construction()->IsEnabled());
    // Level 2 is the gate's last, so there is no further row to collect for and the button goes
    // away altogether.
    Built(Gate, 2);
    screen->Buildings()->UpdateBuilding();
    EXPECT_FALSE(Shown(gate->Construction()));
    EXPECT_NE(TextOf(gate->PreconditonDesc()).find("Max Level"), std::string::npos);
    ASSERT_NE(gate->PreconditionCaption(), nullptr);
    EXPECT_FALSE(gate->PreconditionCaption()->gameObject()->activeSelf()) << "nothing is needed at the top";

    // The gate under construction: the bar at the share done, the level it reaches.
    Built(Gate, 1);
    // 15 of 60 minutes have passed, a quarter of the work. The queue holds the row being built,
    // `Gate + 2`, so the label reads Lv.2 while the recorded level is still 1.
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Gate + 2, Clock() - TimeSpan(0, 15, 0), Clock() + TimeSpan(0, 45, 0));
    screen->Buildings()->UpdateBuilding();
    EXPECT_TRUE(Shown(gate->ConstructionSlider()));
    EXPECT_EQ(TextOf(gate->ConstructionLevel()), "Lv.2");

    // Durability 1,500 of 2,000: red current, repair on; full: green, repair off.
    capital->SetDurability(true, 1'500, 2'000, ResourceType::Food, 100);
    // The colours are part of the label's text as markup, so they can be searched for like the
    // number itself.
    EXPECT_NE(TextOf(capital->CurrentDurability()).find("#F82416FF"), std::string::npos)
        << TextOf(capital->CurrentDurability());
    EXPECT_NE(TextOf(capital->CurrentDurability()).find("1,500"), std::string::npos);
    EXPECT_NE(TextOf(capital->MaxDurability()).find("#F6F6D0FF"), std::string::npos);
    EXPECT_TRUE(capital->FixedDurabilityButton()->IsEnabled());
    capital->SetDurability(true, 2'000, 2'000, ResourceType::Food, 100);
    // At full durability the slash changes colour as well, so that the three labels read as one
    // value.
    for (Label* label : {capital->CurrentDurability(), capital->SlashLable(), capital->MaxDurability()})
        EXPECT_NE(TextOf(label).find("#15B645FF"), std::string::npos);
    EXPECT_FALSE(capital->FixedDurabilityButton()->IsEnabled());
    // Disabled and hidden are separate states: a full capital keeps the button in view.
    EXPECT_TRUE(Shown(capital->FixedDurabilityButton())) << "still shown";
}

// Each add-on building's row shows its own family's picture on its icon, drawn over everything else there,
// and the rows stand one under another in their list, none over another.
TEST_F(AllianceTerritoryScreensTest, EachAddonRowShowsItsFamilysPicture) {
    // Loaded before the screen, so that the building sprites are there when the rows take their
    // pictures.
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    if (HasFatalFailure()) return;
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    StandingCapital(3);
    screen->Buildings()->UpdateBuilding();
    int rows = 0;
    for (auto* menu : screen->Buildings()->Menus()) {
        auto* addon = dynamic_cast<UIAllianceAddonMenu*>(menu);
        // The capital's menu is in the same list but is not an add-on, so the cast gives null for
        // it and it is passed over.
        if (addon == nullptr) continue;
        ++rows;
        // The picture key is taken from the family's first level, whatever level is built; the
        // gate, for one, has no level recorded here.
        const auto row = Model::AllianceBuilding::Get(addon->FamilyID(), 1);
        ASSERT_TRUE(row) << addon->FamilyID();
        ASSERT_NE(addon->Icon(), nullptr) << addon->FamilyID();
        // The last image drawn on the icon (its own, or one laid over it) is the one a player sees.
        const Motor::Image* shown = nullptr;
        // Children are drawn over their parents and later ones over earlier ones, so the last
        // match in hierarchy order lies on top. Disabled images and inactive nodes are skipped, as
        // they draw nothing.
        for (auto* image : addon->Icon()->transform()->GetComponentsInChildren<Motor::Image>(true))
            if (image->enabled() && image->gameObject()->activeSelf()) shown = image;
        ASSERT_NE(shown, nullptr) << addon->FamilyID();
        // Without this check a sprite that failed to load would equal an icon that shows none,
        // null against null, and the comparison below would pass.
        ASSERT_NE(Client::AssetAssist::LoadBuildingSprite(row->ImageKey()), nullptr) << row->ImageKey();
        EXPECT_EQ(shown->sprite(), Client::AssetAssist::LoadBuildingSprite(row->ImageKey()))
            << "family " << addon->FamilyID() << " shows "
            << (shown->sprite() ? shown->sprite()->name() : "none");
    }
    // Guards against a loop that found no add-ons and so checked nothing; the overlap test below
    // also needs two rows to compare.
    EXPECT_GE(rows, 2);
    std::vector<Motor::Rect> laid;
    for (auto* menu : screen->Buildings()->Menus())
        if (dynamic_cast<UIAllianceAddonMenu*>(menu) != nullptr)
            laid.push_back(Motor::RectTransformUtility::WorldRect(
                *static_cast<Motor::RectTransform*>(menu->transform())));
    // Starting at `i + 1` takes each pair once and never sets a row against itself: three rows
    // give 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < laid.size(); ++i)
        for (std::size_t j = i + 1; j < laid.size(); ++j)
            EXPECT_FALSE(laid[i].Overlaps(laid[j]))
                << "add-on rows " << i << " and " << j << " stand over each other";
}

// Sites are added and removed step by step around a cap of 3, and the list is rebuilt after each
// step. The last part confirms the empty slot as an elder and then as a manager.
TEST_F(AllianceTerritoryScreensTest, TheFlagsTabOffersTheNextSlotOnlyBelowTheCapAndWithNoFlagBuilding) {
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    UIAllianceFlag* flags = screen->Flags();
    ASSERT_NE(flags, nullptr);
    flags->UpdateFlag();
    EXPECT_TRUE(flags->Factors().empty()) << "no capital: no rows";

    StandingCapital(1);
    // The cap becomes 3, so with one flag standing there is still room for the slot.
    alliance->Status().UpdateValue(Model::ModifierTrait::AllianceMaxFlag, 1, 3);
    Territory().sites->Set(2,
                           std::make_shared<Model::World::AllianceSite>(Flag + 1, Coordinate(110, 100), 500));
    flags->UpdateFlag();
    ASSERT_EQ(flags->Factors().size(), 2u);
    EXPECT_FALSE(flags->Factors()[0]->Site) << "the empty slot first";
    EXPECT_EQ(flags->Factors()[1]->BuildingKey, 2);

    // A flag under construction: no slot, and that flag is not listed.
    Territory().sites->Set(3,
                           std::make_shared<Model::World::AllianceSite>(Flag + 1, Coordinate(120, 100), 0));
    // The flag queue carries the site's key, here 3, whereas `metroConstruction` carries a
    // building row such as `Gate + 2`. A row id here would match no site, and the unfinished flag
    // would be listed.
    Territory().flagConstruction =
        std::make_shared<Model::SimpleQueue>(3, Clock(), Clock() + TimeSpan(1, 0, 0));
    flags->UpdateFlag();
    ASSERT_EQ(flags->Factors().size(), 1u);
    EXPECT_EQ(flags->Factors()[0]->BuildingKey, 2);

    // The cap reached: no slot either.
    Territory().flagConstruction.reset();
    Territory().sites->Set(4,
                           std::make_shared<Model::World::AllianceSite>(Flag + 1, Coordinate(130, 100), 500));
    // Sites 2, 3 and 4 are flags and site 1 is the capital, which is not counted. With the queue
    // cleared, site 3 counts as well.
    ASSERT_EQ(Territory().FlagCount(), 3);
    flags->UpdateFlag();
    // A row without a site is the empty slot, so no such row may be left.
    for (const auto& row : flags->Factors())
        EXPECT_TRUE(row->Site);

    // The slot's confirm raises the put-down with a null argument and closes the screen; an elder may not.
    Territory().sites->Remove(4);
    // A flag's price is asked from the territory through GetNecessaryCost and not read from the
    // row as for the gate. It is paid before the tab is drawn, so the slot is ready to be
    // confirmed.
    PayInFull(Flag, *Territory().GetNecessaryCost(*Model::AllianceBuilding::Get(Flag + 1)));
    screen->OpenPopupMenu();
    screen->InitializeTab(TabTrait::Flag);
    EXPECT_EQ(screen->HelpKey, "HelpAllianceFlag");
    int putDowns = 0;
    screen->OnClickPutDownFlag.Add([&](void*, EventArgs<>&) { ++putDowns; });
    Frame();
    UIAllianceFlagMenu* slot = nullptr;
    // Standing flags and the empty slot share one row class; only the missing site tells the slot
    // apart.
    for (auto* row : screen->GetComponentsInChildren<UIAllianceFlagMenu>(false))
        if (row->Data && !row->Data->Site) slot = row;
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(TextOf(slot->Name()).find('3'), std::string::npos) << "the third flag while two stand";
    Join(AllianceMemberGrade::Elder);
    slot->Construction();
    // The elder is turned away with a toast and the event is not raised, so no owner is asked to
    // place a flag. Unlike the capital menu's condition, nothing is thrown.
    EXPECT_EQ(putDowns, 0);
    EXPECT_EQ(Toasts().back(), ToastTrait::InsufficientGrade);
    Join(AllianceMemberGrade::Manager);
    slot->Construction();
    EXPECT_EQ(putDowns, 1);
    EXPECT_FALSE(screen->IsOpen);
}

// Four sites, each in a chosen state, are sorted into the tab's counts and its list of open sites,
// then the same numbers are checked on the index entry.
TEST_F(AllianceTerritoryScreensTest, TheEliteTabCountsSitesByStateAndListsTheOpenOnesWithTheirDistance) {
    using Model::World::TileDetails::ElitePlantationSummary;
    using Model::World::TileDetails::ElitePlantationTileDetail;
    // Builds one site of the same family each time, so that place, number of gatherers and
    // idleness are the only differences between the four.
    const auto site = [&](Coordinate at, int32_t gatherers, bool idle) {
        auto detail = std::make_shared<ElitePlantationTileDetail>();
        detail->familyID = EliteFarm;
        detail->assignedAmount = idle ? 0 : 10'000;
        // An idle site's window runs from its update for an hour; the others updated long before.
        detail->updateTime = idle ? Clock() - TimeSpan(0, 1, 0) : Clock() - TimeSpan(2, 0, 0);
        // Each gatherer needs a key of its own, since the number of entries is the number of
        // gatherers; a repeated key would count once.
        for (int32_t i = 0; i < gatherers; ++i)
            detail->gatherings->Set(1000 + i, std::make_shared<Model::World::MarchGathering>());
        return ElitePlantationSummary(EliteFarm, at, detail);
    };
    // Distances are measured from the player's city, so it is placed before the tab is drawn.
    Me().World().SetCityLocation(Coordinate(10, 10));
    // With room for five gatherers, the four sites are in order: open (4 of 5), full (5 of 5),
    // exhausted (idle) and open (none yet). That gives the counts 1 exhausted, 1 full and 2 open.
    Territory().ElitePlantations().Add(site(Coordinate(13, 14), 4, false));
    Territory().ElitePlantations().Add(site(Coordinate(20, 20), 5, false));
    Territory().ElitePlantations().Add(site(Coordinate(30, 30), 0, true));
    Territory().ElitePlantations().Add(site(Coordinate(11, 12), 0, false));

    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    screen->OpenPopupMenu();
    screen->InitializeTab(TabTrait::ElitePlantion);
    UIAllianceElitePlantation* tab = screen->ElitPlantation();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(TextOf(tab->ExhaustedCountLabel()), "1");
    EXPECT_EQ(TextOf(tab->FullCountLabel()), "1");
    EXPECT_EQ(TextOf(tab->CanGatherCountLabel()), "2");
    ASSERT_EQ(tab->Factors().size(), 2u);
    // This site is 5 away and the other open one only 2, yet it comes first: the list is not
    // ordered nearest first.
    EXPECT_EQ(tab->Factors()[0]->Location, Coordinate(13, 14));
    // Straight-line distance: steps of 3 and 4 give exactly 5.
    EXPECT_EQ(UIAllianceElitePlantationFactor::Distance(Coordinate(10, 10), Coordinate(13, 14)), 5);
    // Steps of 1 and 2 give about 2.24, shown as 2.
    EXPECT_EQ(UIAllianceElitePlantationFactor::Distance(Coordinate(10, 10), Coordinate(11, 12)), 2);
    Frame();
    const auto rows = tab->GetComponentsInChildren<UIAllianceElitePlantationItem>(false);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0]->GatheringLordsCountLabel()), "4/5");
    EXPECT_EQ(TextOf(rows[0]->DistanceLabel()), "5");
    EXPECT_EQ(TextOf(rows[1]->DistanceLabel()), "2");

    // A row's location hands its site to the screen, which closes.
    Coordinate went = Coordinate::Invalid();
    // `went` starts as an invalid place, so a handler that never ran cannot pass for the right
    // answer.
    screen->OnClickGotoBuilding.Add([&](void*, EventArgs<Coordinate>& e) { went = e.Value(); });
    rows[0]->ClickLocation();
    EXPECT_EQ(went, Coordinate(13, 14));
    EXPECT_FALSE(screen->IsOpen);

    // The index's entry: open out of all.
    auto* index = Popup<UIAllianceTerritorySummary>(UIAllianceTerritorySummary::Path);
    index->OpenPopupMenu();
    UIAllianceElitePlantationSummaryItem* entry = nullptr;
    for (UISummaryItem* item : index->Items())
        if (auto* elite = dynamic_cast<UIAllianceElitePlantationSummaryItem*>(item)) entry = elite;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(TextOf(entry->GatherableCountLabel()), "2");
    // The total takes in the full and the exhausted site too: 2 + 1 + 1.
    EXPECT_EQ(TextOf(entry->TotalCountLabel()), "4");
}

// One speed-up popup stays open while the time left is changed beneath it, with its amount still
// at 2. Each InitializeTab call lets the screen reread the queue before the next confirmation.
TEST_F(AllianceTerritoryScreensTest, TheSpeedUpCoversTheTimeLeftAndAsksBeforeWastingItems) {
    StandingCapital(1);
    // Three are held and two are enough, so the slider's limit below comes from the time left and
    // not from the stock.
    Me().Inventory().AddItem(SpeedUp, 3);
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Capital + 2, Clock() - TimeSpan(0, 0, 200), Clock() + TimeSpan(0, 0, 1'000));
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    screen->OpenPopupMenu();
    screen->InitializeTab(TabTrait::Capital);
    EXPECT_EQ(screen->ConstructionBuildingFamilyID(), Capital);
    UIConstructionState* state = screen->ConstructionState();
    ASSERT_TRUE(Shown(state));
    EXPECT_NE(TextOf(state->Name()).find("Lv.2"), std::string::npos) << "an upgrade names the next level";

    // Returns whether the popup could be opened; with no item held it gives false, as the next
    // test shows.
    ASSERT_TRUE(state->OpenShortenPopup());
    auto* popup = dynamic_cast<UIAllianceBuildingShortenPopup*>(UI().StackTop());
    ASSERT_NE(popup, nullptr);
    ::UIAmountSlider* slider = popup->AmountSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(popup->MinAmount(), 1);
    EXPECT_EQ(slider->MaxValue(), 2) << "1,000 s left, items of 600 s: two cover it";
    EXPECT_EQ(popup->Amount(), 2);
    // Two items of 600 s make 1,200 s, the full value of the items and not the 1,000 s they will
    // save.
    EXPECT_EQ(TextOf(popup->ItemTimeLabel()), UITextExtension::AsSimpleTime(1'200));

    // The time left ran down to 500 s while the popup stood open: the second item is one more than needed.
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Capital + 2, Clock() - TimeSpan(0, 0, 700), Clock() + TimeSpan(0, 0, 500));
    // For 500 s one item of 600 s is enough, and the popup still holds 2, hence one more than
    // needed.
    screen->InitializeTab(TabTrait::Capital);
    Requests().Clear();
    const std::size_t stack = UI().StackCount();
    popup->InvokeOkCallback();
    ASSERT_GT(UI().StackCount(), stack) << "the question opened";
    auto* question = UI().StackTop()->GetFactor<Client::PopupTextFactor>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->Message.value_or("").find("chose 1 more"), std::string::npos)
        << question->Message.value_or("");
    EXPECT_TRUE(Requests().Calls().empty()) << "nothing used before the answer";

    // Exactly 1,200 s left: no question.
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Capital + 2, Clock() - TimeSpan(0, 0, 200), Clock() + TimeSpan(0, 0, 1'200));
    screen->InitializeTab(TabTrait::Capital);
    EXPECT_FALSE(popup->IsOverCount(1'200));
    // Two items give 1,200 s, which is over 1,000 s, yet one item alone would not do. Being over
    // the time is thus not enough for the question: the next step confirms with these same numbers
    // and gets none.
    EXPECT_TRUE(popup->IsOverCount(1'000));

    // 1,000 s left and items of 600 s: the job needs both, so they are used without a question.
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Capital + 2, Clock() - TimeSpan(0, 0, 200), Clock() + TimeSpan(0, 0, 1'000));
    screen->InitializeTab(TabTrait::Capital);
    Requests().Clear();
    popup->InvokeOkCallback();
    // Both items go out in a single request, not one request for each.
    EXPECT_EQ(Requests().Calls().size(), 1u) << "the two items are used at once, without a question";

    // Nothing under construction: the area hides and no family is shown.
    Territory().metroConstruction.reset();
    screen->InitializeTab(TabTrait::Capital);
    EXPECT_FALSE(Shown(state));
    // A named value stands for no family, so callers compare with it and not with a family id.
    EXPECT_EQ(screen->ConstructionBuildingFamilyID(), UIAllianceTerritory::NoConstruction);
}

// With no speed-up item held, the button offers the scene's purchase of the table's first speed-up item,
// aimed at the construction's family.
TEST_F(AllianceTerritoryScreensTest, WithoutSpeedUpItemsTheButtonOffersTheirPurchase) {
    StandingCapital(1);
    Territory().metroConstruction = std::make_shared<Model::SimpleQueue>(
        Capital + 2, Clock() - TimeSpan(0, 0, 200), Clock() + TimeSpan(0, 0, 1'000));
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    screen->OpenPopupMenu();
    screen->InitializeTab(TabTrait::Capital);
    UIConstructionState* state = screen->ConstructionState();
    ASSERT_TRUE(Shown(state));
    // Starts null, so a pointer that is set afterwards proves that the purchase popup was loaded.
    RecordingPurchasePopup* purchase = nullptr;
    RecordingPurchasePopup::Install(purchase);
    EXPECT_FALSE(state->OpenShortenPopup());
    state->ClickSpeedUp();
    // Cleared before the first ASSERT, because a failed ASSERT leaves the test at once and would
    // skip this line, while `purchase` is a local that ends with the test.
    Client::SceneServices::Current().LoadPopupUI = nullptr;
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->opened, std::vector<int32_t>{SpeedUp});
    EXPECT_EQ(purchase->counts, std::vector<int32_t>{0});
    // The target is the family 5600100 and not the row under construction, 5600102.
    EXPECT_EQ(purchase->targets, std::vector<int32_t>{Capital});
}

// The wonders' tab has no building of its own: a tap on it (or the index's wonder entry) shows its frame and
// the word that says why it is empty; a template without that frame leaves the tab disabled.
TEST_F(AllianceTerritoryScreensTest, TheWondersTabSaysWhyItIsEmptyAndWithoutItsFrameIsDisabled) {
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    screen->OpenPopupMenu();
    ASSERT_TRUE(screen->Tabs().at(TabTrait::Wonder).Get()->IsEnabled());
    Tap("Group_Tab/Group_Btn/Btn_4");
    EXPECT_EQ(screen->CurrentTabTrait(), TabTrait::Wonder);
    Motor::Transform* frame = screen->TabFrames().at(TabTrait::Wonder).Get();
    ASSERT_NE(frame, nullptr);
    // Asks for the whole chain of parents, so a frame switched on inside a hidden block would not
    // pass.
    EXPECT_TRUE(frame->gameObject()->activeInHierarchy());
    EXPECT_FALSE(screen->TabFrames().at(TabTrait::Capital).Get()->gameObject()->activeSelf())
        << "the capital's block is not left under the wonders' word";
    Motor::Transform* wordNode = frame->Find("Text");
    auto* word = wordNode != nullptr ? wordNode->gameObject()->GetComponent<Motor::Text>() : nullptr;
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "Wonders cannot be built in the territory yet.");
    screen->ClosePopupMenu();

    // The second template is made from the sample file itself, so it differs in the one name alone
    // and follows later changes to the sample.
    std::ifstream in(std::filesystem::path(SampleContentDir()) /
                     (std::string(UIAllianceTerritory::Path) + ".prefab"));
    std::ostringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::size_t at = json.find("Tab4_Scroll View");
    // Has to stop here: `replace` with `npos` as its position would throw.
    ASSERT_NE(at, std::string::npos);
    // Overwrites the four letters "Tab4" with four others, so the node becomes "Gone_Scroll View"
    // and the rest of the file stays as it is.
    json.replace(at, 4, "Gone");
    AddTemplate("UI_Prefabs/Alliance/AllianceDomain_2Depth_WithoutWonder", json);
    UIAllianceTerritory* without =
        Popup<UIAllianceTerritory>("UI_Prefabs/Alliance/AllianceDomain_2Depth_WithoutWonder");
    // The frame is missing from the map, but the tab's toggle is still listed, which is why it can
    // be asked whether it is enabled.
    EXPECT_EQ(without->TabFrames().size(), 3u);
    EXPECT_FALSE(without->Tabs().at(TabTrait::Wonder).Get()->IsEnabled())
        << "no frame: the toggle is disabled";
    EXPECT_TRUE(without->Tabs().at(TabTrait::ElitePlantion).Get()->IsEnabled());
}

// Follows a player from the index to a tab, across the tabs by tapping, and out again. The test
// plays the owner's part: it hears the index's event and hands the clicked entry to the screen.
TEST_F(AllianceTerritoryScreensTest, TheIndexOpensTheTabOfItsEntryAndClosingIsHeardByTheOwner) {
    auto* index = Popup<UIAllianceTerritorySummary>(UIAllianceTerritorySummary::Path);
    UIAllianceTerritory* screen = Popup<UIAllianceTerritory>(UIAllianceTerritory::Path);
    ASSERT_EQ(index->Items().size(), 4u);
    EXPECT_NE(dynamic_cast<UIAllianceCapitalSummaryItem*>(index->Items()[0]), nullptr);
    EXPECT_NE(dynamic_cast<UIAllianceFlagSummaryItem*>(index->Items()[1]), nullptr);
    const UISummaryItem& wonder = *index->Items()[3];
    // A cast would also succeed for a derived entry, so the exact type is compared instead.
    EXPECT_EQ(typeid(wonder), typeid(UISummaryItem)) << "the wonder's entry only forwards clicks";
    ASSERT_EQ(screen->TabFrames().size(), 4u);
    ASSERT_EQ(screen->Tabs().size(), 4u);
    EXPECT_EQ(screen->CurrentTabTrait(), TabTrait::Capital);

    UISummaryItem* clicked = nullptr;
    // The sender arrives as an untyped pointer and is cast back to the base entry type; the
    // comparison with the list below shows that it is the very entry clicked.
    index->ClickTerritoryMenu.Add(
        [&](void* sender, EventArgs<>&) { clicked = static_cast<UISummaryItem*>(sender); });
    index->OpenPopupMenu();
    index->Items()[1]->OnClick();
    ASSERT_EQ(clicked, index->Items()[1]);
    screen->OpenPopupMenu();
    // This form takes the clicked entry and finds the tab from it; the calls with a TabTrait name
    // the tab directly.
    screen->InitializeTab(clicked);
    EXPECT_EQ(screen->CurrentTabTrait(), TabTrait::Flag);
    EXPECT_TRUE(screen->Tabs().at(TabTrait::Flag).Get()->IsOn());
    EXPECT_FALSE(screen->Tabs().at(TabTrait::Capital).Get()->IsOn());
    EXPECT_FALSE(Shown(Node("SuperResources_Contents")));
    screen->InitializeTab(TabTrait::ElitePlantion);
    EXPECT_TRUE(Shown(Node("SuperResources_Contents")));

    // A player's taps on the tabs: the tab tapped is the only one chosen and the one shown, and a tap on
    // the chosen tab keeps it.
    for (const TabTrait tapped : {TabTrait::Capital, TabTrait::ElitePlantion, TabTrait::ElitePlantion}) {
        // The buttons' node names end in the tab's numeric value, so renumbering TabTrait would
        // send these taps elsewhere.
        Tap("Group_Tab/Group_Btn/Btn_" + std::to_string(static_cast<int32_t>(tapped)));
        // Each tab is checked after each tap. The elite tab is tapped twice in a row, so the
        // second tap would reveal a toggle that switches itself off.
        for (const TabTrait trait : {TabTrait::Capital, TabTrait::Flag, TabTrait::ElitePlantion})
            EXPECT_EQ(screen->Tabs().at(trait).Get()->IsOn(), trait == tapped)
                << "after a tap on tab " << static_cast<int32_t>(tapped) << ", tab "
                << static_cast<int32_t>(trait);
        EXPECT_EQ(screen->CurrentTabTrait(), tapped);
    }

    int backs = 0;
    index->BackAllianceMainPopup.Add([&](void*, EventArgs<>&) { ++backs; });
    index->ClosePopupMenu();
    EXPECT_EQ(backs, 1);
    auto* preparation = UIAllianceBuildingPreparation::Popup();
    // What the popup shows does not matter here; it only has to be open when the screen closes.
    preparation->Open("", "", "", "", Gate + 1, Model::Cost(0, 1, 0, 0, 0), 1);
    screen->ClosePopupMenu();
    EXPECT_FALSE(preparation->IsOpen) << "closing the territory screen closes the preparation popup";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
