// The troop screens' view data and rules over a troop table of the test's own: troop views and their
// categories, the training screen's opening troop and golem cap, the clinic's pre-selection, the selection
// rows, the podium's overview and formations, the city information figures.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/common/UIResourceAmountItem.h"
#include "city/screens/troops/TroopFactor.h"
#include "city/screens/troops/TroopScreenRules.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopOrganizationItem.h"
#include "city/screens/troops/UITroopPodium.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/BuildingScreensFixture.h"
#include "tests/support/ModelTesting.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UISwiper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CategorizedTroopFactor;
using Client::UITroopOrganizationFactor;
using Model::TroopCategory;
using Model::TroopTrait;

// Tests the troop screens and the rules beneath them against a small troop table made by the
// fixture. Family builds a troop family whose troop ids are the family id plus the tier and whose
// tiers need a barracks of the same level; SetUp puts four of them in the table and loads the
// screens' templates. The rule tests call the rules and view types directly. The screen tests give
// the player what the case needs, open a screen, and compare its labels and rows, and where a job
// is started also what queues recorded.
constexpr std::int32_t Barrack = 1110100;
// Troops name Barrack + tier as the building they need, and the tests place BarrackModelFamily +
// level. The two constants must stay equal for a level 3 barracks to unlock tier 3.
constexpr std::int32_t BarrackModelFamily = 1110100; // the family the city makes a BarrackModel of

// Infantry 4 tiers (unlocked at barracks levels 1 to 4), Cavalry 2, one dragon family of 2, one golem.
// The tier and the id of the troop a screen shows; a failure, not a crash of the suite, when it shows none.
int32_t TierOf(const std::shared_ptr<Client::TroopFactor>& shown) {
    // EXPECT and not ASSERT, because a fatal assertion of GoogleTest needs a function that returns
    // void. The 0 returned for no troop then fails the caller's own comparison as well.
    EXPECT_NE(shown, nullptr) << "the screen shows no troop";
    return shown != nullptr ? shown->Tier() : 0;
}
int32_t IdOf(const std::shared_ptr<Client::TroopFactor>& shown) {
    EXPECT_NE(shown, nullptr) << "the screen shows no troop";
    return shown != nullptr ? shown->ID() : 0;
}

class TroopScreensTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        if (HasFatalFailure()) return;
        // Infantry tier 3 is 4010103 and Cavalry tier 2 is 4010202: the tests write ids out in
        // this form, so a changed family id or tier count breaks them.
        std::vector<std::shared_ptr<Model::TroopFamily>> families{
            Family(4010100, TroopTrait::Soldier, TroopCategory::Infantry, "Infantry", 4),
            Family(4010200, TroopTrait::Soldier, TroopCategory::Cavalry, "Cavalry", 2),
            Family(4050100, TroopTrait::Dragon, TroopCategory::Dragon, "Dragon", 2),
            Family(4060100, TroopTrait::Golem, TroopCategory::Golem, "Golem", 1)};
        // Replace and not Extend, so that the counts of categories and tiers asserted below come
        // from these four families alone.
        tables.Replace<Model::TroopFamily, Model::Troop>("Troop", families);
        for (const char* path :
             {Client::UITroopClinic::AssetPath, Client::UITroopOrganizationItem::AssetPath,
              Client::UIResourceAmountItem::AssetPath, Client::UICityInformationPopup::AssetPath,
              Client::UICityInfoTroopListItem::AssetPath, Client::UITroopPodium::AssetPath,
              Client::UITroopStatusItem::AssetPath, Client::UITrainPopup::AssetPath})
            AddSampleTemplate(path);
    }
    // The training screen opened over `barrack`, one frame on.
    Client::UITrainPopup* OpenTraining(Client::TrainingBuildingModel* barrack) {
        auto* screen = Screen<Client::UITrainPopup>(Client::UITrainPopup::AssetPath);
        if (screen == nullptr) return nullptr;
        screen->InstallPopupMenu(barrack);
        Frame();
        return screen;
    }
    // A queue building for the screens that take one.
    Client::QueueBuildingModel* Clinic() {
        // A level 1 barracks serves as the queue building. The key 31 given here is the one the
        // started treatment is expected under, and the cast gives null if the city made a model of
        // another kind.
        Place(11, 31, BarrackModelFamily + 1);
        slots = MakeCity({11});
        return dynamic_cast<Client::QueueBuildingModel*>((*slots)[11]->GetBuildingModel());
    }

    // Makes a family with tiers from 1 up to the number given. With id 4010100 and 4 tiers the
    // troops are 4010101 to 4010104, with power 10, 20, 30 and 40, and each needs the barracks
    // level equal to its tier. The figure name is set just when one is given.
    static std::shared_ptr<Model::TroopFamily> Family(std::int32_t id, TroopTrait trait,
                                                      TroopCategory category, const std::string& icon,
                                                      std::int32_t tiers, const std::string& figure = "") {
        auto family = std::make_shared<Model::TroopFamily>();
        family->id = id;
        family->trait = trait;
        family->category = category;
        family->icon = icon;
        family->moveSpeed = 100;
        family->maxAttackRange = 1;
        std::vector<std::shared_ptr<const Model::Troop>> troops;
        for (std::int32_t tier = 1; tier <= tiers; ++tier) {
            auto troop = std::make_shared<Model::Troop>();
            troop->id = id + tier;
            troop->tier = tier;
            troop->power = 10 * tier;
            troop->load = 10;
            troop->reqBuildingID = Barrack + tier;
            // The last two amounts are 0: the training test relies on that to find the mana and
            // spirit rows hidden.
            troop->cost = std::make_shared<Model::Cost>(10, 1, 1, 0, 0);
            if (!figure.empty()) troop->skeletonPrefab = figure + std::to_string(tier);
            troops.push_back(troop);
        }
        family->tierTroops = troops;
        return family;
    }

    // The value given is one share of the final one: the training capacity, for example, comes out
    // as 10 plus a base. Tests therefore read the final value back or work it out instead of
    // expecting this number.
    void Status(Model::ModifierTrait trait, std::int32_t value) {
        Player().Status().UpdateValue(trait, 1, value);
    }
};

// A view with explicit counts at home and away.
struct Counted : Client::TroopFactor {
    // Fixes both counts by overriding them, so the share at home can be tested without an army: 30
    // at home and 10 away give 30 / 40 = 0.75. The troop itself is Infantry tier 1.
    Counted(std::int32_t home, std::int32_t away)
        : TroopFactor(Model::Troop::Get(4010101)), home(home), away(away) {}
    std::int32_t Count() const override { return home; }
    std::int32_t MarchingCount() const override { return away; }
    std::int32_t home, away;
};

TEST_F(TroopScreensTest, TroopViewsNameTheirIconsAndShareTheirTroops) {
    EXPECT_EQ(Client::CustomTroopFactor(4010103, 1).IconFileName(), "Infantry_01") << "odd tier";
    EXPECT_EQ(Client::CustomTroopFactor(4010104, 1).IconFileName(), "Infantry_02") << "even tier";
    EXPECT_EQ(Client::CustomTroopFactor(4050101, 1).IconFileName(), "Dragon") << "a dragon keeps its name";

    EXPECT_FLOAT_EQ(Counted(0, 0).AvailablePercentage(), 0.0f) << "no troops at all";
    EXPECT_FLOAT_EQ(Counted(30, 10).AvailablePercentage(), 0.75f);

    Player().Army().AddTroops(4010101, 7);
    // Unlike Counted, this view takes its counts from the player's army: 7 at home and none
    // marching make the share 7 / 7.
    const Client::CityInfoTroopFactor all(Model::Troop::Get(4010101));
    EXPECT_EQ(all.Count(), 7);
    EXPECT_EQ(all.MarchingCount(), 0);
    EXPECT_FLOAT_EQ(all.AvailablePercentage(), 1.0f);
}

TEST_F(TroopScreensTest, CategoriesOfAllPutDragonsFirstAndLookUpByCategoryOrPosition) {
    const auto all = CategorizedTroopFactor::Create(TroopTrait::All);
    ASSERT_EQ(all->Factors.size(), 4u);
    // Dragons lead although the table lists them third, so a position in Factors must not be taken
    // for a row of the table.
    EXPECT_EQ(all->Factors[0].front()->Category(), TroopCategory::Dragon);
    EXPECT_EQ(all->Factors[1].front()->Category(), TroopCategory::Infantry);
    EXPECT_EQ(all->Factors[3].front()->Category(), TroopCategory::Golem);
    EXPECT_EQ(all->GetFirstCategoryIndex(TroopTrait::Soldier), 1);

    const auto* infantry = all->GetFactors(TroopCategory::Infantry);
    ASSERT_NE(infantry, nullptr);
    EXPECT_EQ(infantry->size(), 4u);
    const auto reverse = all->GetReverseFactors(TroopCategory::Infantry);
    ASSERT_EQ(reverse.size(), 4u);
    EXPECT_EQ(reverse.front()->Tier(), 4);
    EXPECT_TRUE(all->GetReverseFactors(TroopCategory::Mages).empty());
    // Positions count from 1 here, so 2 is Infantry with its four tiers, while
    // GetFirstCategoryIndex above counts from 0 and gives 1 for the same family. Mixing the two
    // bases would give the neighbour's tiers.
    EXPECT_EQ(all->GetTierMax(2), 4) << "positions, not categories";
    EXPECT_EQ(all->GetFactor(4010203), nullptr) << "no Cavalry tier 3";
    ASSERT_NE(all->GetFactor(4010202), nullptr);
    EXPECT_EQ(all->GetFactor(4010202)->ID(), 4010202);

    // Both arguments count from 1, and a number outside the list gives null instead of the nearest
    // troop, so callers have to test the result.
    EXPECT_EQ(all->GetFactor(8, 1), nullptr) << "category order 8";
    EXPECT_EQ(all->GetFactor(1, 0), nullptr) << "tier 0";
    EXPECT_TRUE(CategorizedTroopFactor::Create(TroopTrait::Invalid)->Factors.empty());
}

TEST_F(TroopScreensTest, TheTrainingScreenOpensOnTheHighestUnlockedSoldierOrTheFirstDragon) {
    const auto all = CategorizedTroopFactor::Create(TroopTrait::All);
    // Open answers with indexes from 0, while GetFactor counts category and tier from 1, hence the
    // + 1 on both. At level 3 the candidates reach Infantry tier 3 and Cavalry tier 2, so tier 3
    // wins.
    const auto barracks = Client::TrainingRules::Open(*all, TroopTrait::Soldier, 3);
    const auto shown = all->GetFactor(barracks.categoryIndex + 1, barracks.tierIndex + 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Category(), TroopCategory::Infantry);
    EXPECT_EQ(shown->Tier(), 3) << "a barracks unlocking Infantry 1 to 3";

    // The same level 3 is passed for the dragons, of which tier 2 needs level 2, and yet tier 1 is
    // expected: the highest unlocked tier counts for soldiers.
    const auto lair = Client::TrainingRules::Open(*all, TroopTrait::Dragon, 3);
    const auto dragon = all->GetFactor(lair.categoryIndex + 1, lair.tierIndex + 1);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->Category(), TroopCategory::Dragon);
    EXPECT_EQ(dragon->Tier(), 1) << "whatever the lair's level";
}

TEST_F(TroopScreensTest, AGolemOrderMayReachTheCapButNotPassIt) {
    Place(11, 31, BarrackModelFamily + 1);
    Client::SlotModels* slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    // Plenty of food and wood, so that the refusal below comes from the cap and not from a
    // shortage of them.
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood})
        Player().Inventory().Resource().SetValue(type, 100000);
    Status(Model::ModifierTrait::CapacityGolemValue, 20);
    Player().Army().AddTroops(4060101, 5);
    // The room is the final cap less the golems already owned, read back because the final cap
    // need not be the 20 set above. With a cap of 20 and 5 golems it would be 15: an order of 16
    // is refused and one of 15 goes through.
    const std::int32_t room = Player().Status().GetFinalValue(Model::ModifierTrait::CapacityGolemValue) -
                              Player().Army().TotalGolemCount();
    ASSERT_GT(room, 0);
    const auto golem = Model::Troop::Get(4060101);

    EXPECT_FALSE(Client::TrainingRules::StartTraining(*barrack, *golem, room + 1));
    ASSERT_EQ(Presented().warnings.size(), 1u);
    EXPECT_EQ(Presented().warnings[0], Localization::Translator::Get(Client::TrainingRules::GolemCapWarning));
    EXPECT_TRUE(queues.starts.empty());

    EXPECT_TRUE(Client::TrainingRules::StartTraining(*barrack, *golem, room));
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "training");
    EXPECT_EQ(queues.starts[0].target, 4060101);
    EXPECT_EQ(queues.starts[0].count, room);

    EXPECT_FALSE(Client::TrainingRules::StartTraining(*barrack, *Model::Troop::Get(4010101), 0))
        << "an amount of 0 asks for nothing";
    EXPECT_EQ(queues.starts.size(), 1u);
}

TEST_F(TroopScreensTest, TheClinicSelectsHigherTiersFirstUpToItsCapacity) {
    Client::ClinicRules::Entries entries{std::make_shared<UITroopOrganizationFactor>(4010101, 500),
                                         std::make_shared<UITroopOrganizationFactor>(4010202, 300),
                                         std::make_shared<UITroopOrganizationFactor>(4010103, 600)};
    Client::ClinicRules::Order(entries);
    // Tier 3 takes 600 and tier 2 takes 300, which leaves 100 of the 1000 for the 500 of tier 1.
    // Preselect hands out the capacity in list order, so Order has to run first.
    Client::ClinicRules::Preselect(entries, 1000);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->Tier(), 3);
    EXPECT_EQ(entries[0]->OrganizationalCount, 600);
    EXPECT_EQ(entries[1]->OrganizationalCount, 300);
    EXPECT_EQ(entries[2]->OrganizationalCount, 100);

    // Equal tiers in ascending category; an excluded row goes behind and keeps nothing selected.
    Client::ClinicRules::Entries same{std::make_shared<UITroopOrganizationFactor>(4010201, 10),
                                      std::make_shared<UITroopOrganizationFactor>(4010101, 10)};
    // Cavalry stands first and is excluded. Order puts it behind Infantry, and Preselect leaves it
    // at 0 although 1000 has room for all 20.
    same[0]->SetExcluded(true);
    Client::ClinicRules::Order(same);
    Client::ClinicRules::Preselect(same, 1000);
    EXPECT_EQ(same[0]->Category(), TroopCategory::Infantry);
    EXPECT_EQ(same[1]->OrganizationalCount, 0);
    same[1]->SetExcluded(false);
    Client::ClinicRules::Order(same);
    EXPECT_EQ(same[0]->Category(), TroopCategory::Infantry) << "equal keys keep their order";
}

TEST_F(TroopScreensTest, ASelectionRowHoldsAtItsHeldCountAndTellsTheRequest) {
    std::vector<std::int32_t> heard;
    // The first function hears the amount asked for, the second says how many may be held.
    // RequestAmount(40) therefore reports 40 to the listener but selects and returns 20.
    UITroopOrganizationFactor entry(
        4010101, 50, [&](UITroopOrganizationFactor&, std::int32_t requested) { heard.push_back(requested); },
        [](UITroopOrganizationFactor&, std::int32_t) { return 20; });
    EXPECT_EQ(entry.RequestAmount(40), 20);
    EXPECT_EQ(entry.OrganizationalCount, 20);
    EXPECT_EQ(heard, std::vector<std::int32_t>{40});

    UITroopOrganizationFactor bare(4010101, 50);
    EXPECT_EQ(bare.RequestAmount(10), 0) << "no held-count function: held at its last held count, 0";
    bare.SetHoldCount(-5);
    EXPECT_EQ(bare.HoldCount(), 0);

    entry.SetExcluded(true);
    EXPECT_EQ(entry.OrganizationalCount, 0);
    EXPECT_FALSE(entry.Marchable());

    // The load of this troop is 10. A weight of 0 gives the load itself instead of a division by
    // zero, and a weight of 4 gives 10 / 4.
    EXPECT_DOUBLE_EQ(bare.GetLoadPerWeight(0), 10.0);
    EXPECT_DOUBLE_EQ(bare.GetLoadPerWeight(4), 2.5);
}

TEST_F(TroopScreensTest, ThePodiumCountsItsArmyWithoutGolemsAndIgnoresFormationsOutsideItsSlots) {
    Player().Army().AddTroops(4010101, 10);
    Player().Army().AddTroops(4010202, 4);
    Player().Army().AddTroops(4060101, 3);
    Player().Army().AddWoundedTroops(4060101, 2);
    const auto overview = Client::PodiumRules::Read(Player());
    std::int64_t golems = 0;
    for (const auto& row : overview.rows)
        golems += row->Category() == TroopCategory::Golem;
    EXPECT_EQ(golems, 0);
    ASSERT_GE(overview.rows.size(), 2u);
    EXPECT_GE(overview.rows[0]->Tier(), overview.rows.back()->Tier());
    // The two wounded are golems: they count here although golems have no row.
    EXPECT_EQ(overview.wounded, 2) << "every wounded type counts";
    EXPECT_EQ(overview.home(), overview.all - overview.marching);

    // Slots count from 1 to the number of icons. With three icons, 0 and 4 are refused and leave
    // the list as it was, and slot 3 writes the element at index 2.
    std::vector<std::int32_t> icons{0, 0, 0};
    for (const std::int32_t slot : {0, 4}) {
        EXPECT_FALSE(Client::PodiumRules::ConfirmFormation(icons, slot, 7)) << slot;
        EXPECT_EQ(icons, (std::vector<std::int32_t>{0, 0, 0}));
    }
    EXPECT_TRUE(Client::PodiumRules::ConfirmFormation(icons, 3, 7));
    EXPECT_EQ(icons[2], 7);
}

TEST_F(TroopScreensTest, ThePodiumListsOneRowPerTroopTypeHighestTierFirstAndReusesItsRows) {
    Player().Army().AddTroops(4010101, 10);
    Player().Army().AddTroops(4010202, 4);
    Player().Army().AddTroops(4060101, 3);
    auto* podium = Screen<Client::UITroopPodium>(Client::UITroopPodium::AssetPath);
    ASSERT_NE(podium, nullptr);
    podium->OpenPopupMenu();
    ASSERT_EQ(podium->Rows().size(), 2u) << "golems are never listed";
    const auto first = Model::Troop::Get(4010202);
    ASSERT_NE(first, nullptr);
    // The 4 cavalry of tier 2 come before the 10 infantry of tier 1, so the order goes by tier and
    // not by number.
    EXPECT_EQ(Text(podium->Rows()[0]->Name()), Client::PlayerTroopFactor(first).Name()) << "tier 2 first";
    ASSERT_NE(podium->Rows()[1]->Amount(), nullptr);
    EXPECT_EQ(podium->Rows()[1]->Amount()->Text(), std::optional<std::string>("10/10"));
    EXPECT_EQ(Text(podium->Total()), "14");

    // Reopened with one type fewer: the same row objects, the extra one hidden.
    podium->ClosePopupMenu();
    Player().Army().RemoveTroops(4010101, 10);
    podium->OpenPopupMenu();
    // Rows keeps its size of 2 with one type left, so it tells how many row objects exist and not
    // how many troop types are shown.
    ASSERT_EQ(podium->Rows().size(), 2u);
    EXPECT_TRUE(Shown(podium->Rows()[0]));
    EXPECT_FALSE(Shown(podium->Rows()[1]));
}

TEST(CityInfoNumbers, ArmyPowerRoundsHalvesToEvenAndRoughCountsShowTheNextStep) {
    // The power is divided by ten: 12355 gives 1235.5, which goes up to the even 1236, and 12345
    // gives 1234.5, which goes down to the even 1234. Rounding halves up would give 1235 for the
    // second.
    EXPECT_EQ(Client::CityInfoNumbers::ArmyPower(12345 + 10), 1236);
    EXPECT_EQ(Client::CityInfoNumbers::ArmyPower(12345), 1234);
    // Small counts read as below the next step, 5,000 for 4200; 100000 and 250000 share one text,
    // so larger counts are not told apart.
    EXPECT_EQ(Client::CityInfoNumbers::RoughCount(4200), "<5,000");
    EXPECT_EQ(Client::CityInfoNumbers::RoughCount(999), "<1,000");
    EXPECT_EQ(Client::CityInfoNumbers::RoughCount(100000), ">100.0K");
    EXPECT_EQ(Client::CityInfoNumbers::RoughCount(250000), ">100.0K");
}

TEST_F(TroopScreensTest, TheClinicPreselectsUpToItsCapacityAndCuresThroughTheCitysQueues) {
    Client::QueueBuildingModel* clinic = Clinic();
    ASSERT_NE(clinic, nullptr);
    Status(Model::ModifierTrait::CapacityWoundedValue, 1000);
    const std::int32_t capacity = Client::ClinicRules::Capacity(Player());
    // The expected numbers hold for a capacity in this range: 900 covers tier 3 and tier 2 whole,
    // and less than the 1400 wounded leaves the last row partly filled. A capacity of 1000 would
    // give it 100.
    ASSERT_GE(capacity, 900);
    ASSERT_LT(capacity, 1400);
    auto& army = Player().Army();
    army.AddWoundedTroops(4010101, 500);
    army.AddWoundedTroops(4010202, 300);
    army.AddWoundedTroops(4010103, 600);
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood})
        Player().Inventory().Resource().SetValue(type, 1000000);

    auto* screen = Screen<Client::UITroopClinic>(Client::UITroopClinic::AssetPath);
    ASSERT_NE(screen, nullptr);
    int closes = 0;
    screen->CancelTreatment = [&] { ++closes; };
    screen->Open(clinic);
    Frame();
    ASSERT_EQ(screen->Rows().size(), 3u);
    ASSERT_EQ(screen->Factors.size(), 3u);
    EXPECT_EQ(screen->Factors[0]->OrganizationalCount, 600);
    EXPECT_EQ(screen->Factors[1]->OrganizationalCount, 300);
    EXPECT_EQ(screen->Factors[2]->OrganizationalCount, capacity - 900);
    EXPECT_EQ(Text(screen->CountLabel()),
              Localization::Translator::Get("$${0} / {1}",
                                            {Client::UITextExtension::AsCommaString(capacity), "1,400"}));
    ASSERT_NE(screen->CostRow(3), nullptr);
    EXPECT_FALSE(Shown(screen->CostRow(3)->AddButton())) << "mana: need 0, no purchase";
    // The four cost rows each stand at their own place, none over another.
    std::vector<Motor::Rect> places;
    for (std::size_t i = 0; i < 4; ++i)
        places.push_back(Motor::RectTransformUtility::WorldRect(
            *static_cast<Motor::RectTransform*>(screen->CostRow(i)->transform())));
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].Overlaps(places[j])) << "cost rows " << i << " and " << j << " overlap";

    // Excluding the first row clears it and moves it last.
    Client::UITroopOrganizationItem* first = screen->Rows()[0];
    first->OnToggleChanged(true);
    EXPECT_EQ(screen->Factors.back()->Tier(), 3);
    EXPECT_EQ(screen->Factors.back()->OrganizationalCount, 0);

    TapOn(screen->transform()->Find("Group_Bottom/02_btn"));
    // One tap has to do three things: start the job under the clinic's key, send one request, and
    // close the screen, which raises the handler counted in closes.
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "treatment");
    EXPECT_EQ(queues.starts[0].key, 31);
    EXPECT_EQ(Requests().To(Routes::Treatment::Start).size(), 1u);
    EXPECT_EQ(closes, 1) << "every close raises CancelTreatment";
}

TEST_F(TroopScreensTest, AClinicWithoutWoundedAnswersBothButtonsWithTheToast) {
    Client::QueueBuildingModel* clinic = Clinic();
    ASSERT_NE(clinic, nullptr);
    // No job is left, so the toasts below answer the lack of wounded and not a running treatment.
    queues.jobs.clear();
    auto* screen = Screen<Client::UITroopClinic>(Client::UITroopClinic::AssetPath);
    ASSERT_NE(screen, nullptr);
    screen->Open(clinic);
    Frame();
    EXPECT_TRUE(screen->Rows().empty());
    EXPECT_EQ(Text(screen->CountLabel()), Localization::Translator::Get("$${0} / {1}", {"0", "0"}));
    screen->OnClickCure();
    screen->OnClickInstantCure();
    ASSERT_EQ(Presented().toasts.size(), 2u);
    for (const auto& toast : Presented().toasts)
        EXPECT_EQ(toast.first, Model::ToastTrait::NoHealingTroop);
    EXPECT_TRUE(queues.starts.empty());
}

TEST_F(TroopScreensTest, TheCityInformationListsOwnedTroopsGolemsFirstAndShowsTheArmyPower) {
    Client::QueueBuildingModel* castle = Clinic();
    ASSERT_NE(castle, nullptr);
    Player().Army().AddTroops(4010101, 7);
    Player().Army().AddTroops(4010103, 3);
    Player().Army().AddTroops(4060101, 2);
    auto* screen = Screen<Client::UICityInformationPopup>(Client::UICityInformationPopup::AssetPath);
    ASSERT_NE(screen, nullptr);
    screen->InstallPopupMenu(castle);
    Frame();
    ASSERT_EQ(screen->TroopRows().size(), 3u) << "only the types owned";
    EXPECT_EQ(screen->TroopRows()[0]->Factor->Category(), TroopCategory::Golem);
    EXPECT_EQ(screen->TroopRows()[1]->Factor->Tier(), 3) << "highest tier first";
    ASSERT_EQ(screen->Rows().size(), 3u);
    // Golem, then Infantry tier 3, then tier 1, so index 2 is the type with 7 owned; the 12 below
    // is 7 + 3 + 2.
    EXPECT_EQ(Text(screen->Rows()[2]->CountLabel()), "7");
    EXPECT_EQ(Text(screen->Value(3, 1)), "12");
    EXPECT_EQ(Text(screen->HeroMarch()), "0/1") << "no dungeon march of a capacity of one";
    EXPECT_EQ(Text(screen->Value(2, 4)), Client::UITextExtension::AsCommaString(
                                             Client::CityInfoNumbers::ArmyPower(Player().Army().Power())));

    // A type whose count falls to 0 stays listed; one reaching its first unit later is not added.
    Player().Army().RemoveTroops(4010101, 7);
    Player().Army().AddTroops(4010201, 1);
    // UpdateLayout rereads the counts of the rows made by InstallPopupMenu and does not build the
    // list anew, so the size stays 3 while the last count goes to 0.
    screen->UpdateLayout();
    ASSERT_EQ(screen->TroopRows().size(), 3u);
    EXPECT_EQ(Text(screen->Rows()[2]->CountLabel()), "0");
}

TEST_F(TroopScreensTest, ThePodiumShowsItsTotalsAndAFormationConfirmedOutsideItsSlotsChangesNothing) {
    SampleCity(1, 0, 0);
    Player().Army().AddTroops(4010101, 10);
    Player().Army().AddTroops(4060101, 3);
    Player().Army().AddWoundedTroops(4010101, 4);
    auto* podium = Screen<Client::UITroopPodium>(Client::UITroopPodium::AssetPath);
    ASSERT_NE(podium, nullptr);
    std::vector<std::int32_t> asked;
    // Replaces the screen for choosing a formation: it notes the slot asked for and confirms icon
    // 2 at once, within the tap.
    podium->OpenFormationOrganizer = [&](std::int32_t slot,
                                         std::function<void(std::int32_t, std::int32_t)> ok) {
        asked.push_back(slot);
        ok(slot, 2);
    };
    podium->OpenPopupMenu();
    Frame();
    EXPECT_EQ(Text(podium->Total()), "10") << "no golems";
    EXPECT_EQ(Text(podium->Wounded()), "4");
    EXPECT_EQ(Text(podium->Home()), "10");
    ASSERT_EQ(podium->PresetItems.size(), 5u);
    EXPECT_EQ(podium->PresetItems[4]->FormationIndex, 5);

    // The slots just outside 1 to 5. Every icon has to keep its 0, which also rules out a write to
    // a neighbouring item.
    for (const std::int32_t slot : {0, 6})
        podium->OnConfirmFormationSet(slot, 2);
    for (const auto* icon : podium->PresetItems)
        EXPECT_EQ(icon->IconIndex, 0);
    podium->PresetItems[0]->SetTeamIcon(99);
    EXPECT_EQ(podium->PresetItems[0]->IconIndex, 0) << "no team icon row";

    // The second item asks for slot 2, and the handler above answers ok(2, 2), so the icon changes
    // without the podium being opened again.
    TapOn(podium->PresetItems[1]);
    EXPECT_EQ(asked, std::vector<std::int32_t>{2});
    EXPECT_EQ(podium->PresetItems[1]->IconIndex, 2) << "the saved icon at once";
}

// The detail row over a troop type: its tier, the share at home and both counts as plain numbers.
TEST_F(TroopScreensTest, ThePodiumsDetailRowShowsTheShareAtHomeAndPlainCounts) {
    Motor::GameObject* row = Motor::GameObject::CreateUI("Row");
    // Adds a named child under the row, or under the parent given. The names and the nesting
    // matter, as in Num_01 and its child Text, because they are the shape the item expects to find
    // its controls in.
    auto child = [row](const char* name, Motor::Transform* parent = nullptr) {
        Motor::GameObject* g = Motor::GameObject::CreateUI(name);
        g->transform()->SetParent(parent != nullptr ? parent : row->transform(), false);
        return g;
    };
    child("Grade")->AddComponent<Motor::Image>();
    child("Slider")->AddComponent<Motor::Slider>();
    for (const char* group : {"Num_01", "Num_02"})
        child("Text", child(group)->transform())->AddComponent<Motor::Text>();
    // Added after the children, so they are in place when the item looks for its controls.
    auto* item = row->AddComponent<Client::UIPodiumTroopDetailListItem>();
    // 3000 at home and 1000 away: the gauge shows 3000 / 4000 = 0.75, the first text the number at
    // home and the second the sum of both.
    item->Bind(std::make_shared<Client::PodiumTroopDetailListData>(
        Client::PodiumTroopDetailListData{std::make_shared<Counted>(3000, 1000)}));
    ASSERT_NE(item->Tier(), nullptr);
    EXPECT_EQ(item->Tier()->MGUIImage()->sprite(), Client::AssetAssist::LoadTierIcon(1));
    ASSERT_NE(item->Gauge(), nullptr);
    EXPECT_FLOAT_EQ(item->Gauge()->Value(), 0.75f);
    EXPECT_EQ(Text(item->CurrentAmount()), "3000") << "no thousands separator";
    EXPECT_EQ(Text(item->TotalAmount()), "4000");
    Motor::Object::Destroy(row);
}
} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// The soldier shown stands in the screen's frame: the figure of its tier, drawn inside the frame.
TEST_F(TroopScreensTest, TheTrainingScreenStandsTheSoldiersFigureInItsFrame) {
    // A table of a single infantry tier with a figure name. The prefix and tier 1 give
    // Skeleton_HumanInfantry_T1, which has to match the template added next or there is no figure
    // to show.
    tables.Replace<Model::TroopFamily, Model::Troop>(
        "Troop", {Family(4010100, TroopTrait::Soldier, TroopCategory::Infantry, "Infantry", 1,
                         "Skeleton_HumanInfantry_T")});
    AddSampleTemplate("Skeleton_Prefab/Skeleton_HumanInfantry_T1");
    Place(11, 31, BarrackModelFamily + 1);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Shown(), nullptr);
    ASSERT_NE(screen->Figure(), nullptr) << "the soldier's figure";
    auto* frame = dynamic_cast<Motor::RectTransform*>(screen->transform()->Find("Soldier_Info/Img_Soldier"));
    auto* figure = dynamic_cast<Motor::RectTransform*>(screen->Figure()->transform());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(figure, nullptr);
    const Motor::Rect inside = Motor::RectTransformUtility::WorldRect(*frame);
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*figure);
    // Both checks are needed: the figure has to be wider than 60 percent of the frame, so it is
    // not a speck, and must not cross an edge by more than half a unit, which allows for float
    // rounding.
    EXPECT_GT(drawn.width, 0.6f * inside.width) << "the figure fills the frame";
    EXPECT_TRUE(drawn.xMin() >= inside.xMin() - 0.5f && drawn.xMax() <= inside.xMax() + 0.5f &&
                drawn.yMin() >= inside.yMin() - 0.5f && drawn.yMax() <= inside.yMax() + 0.5f)
        << "the figure stays in its frame";
    auto* picture = screen->Figure()->GetComponentInChildren<Motor::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteName(), "Troop_Icon_HumanInfantry_T1");
}

// The count slider reads as a slider: its handle stands at the count along the track, and the minus button,
// the track, the plus button, the count field and the maximum stand side by side, none over another.
TEST_F(TroopScreensTest, TheCountSlidersHandleStandsAtTheCountAndItsControlsSideBySide) {
    Place(11, 31, BarrackModelFamily + 1);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    // Resources enough for many troops, so the slider has a range and the later division by max -
    // min does not hit 0.
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron})
        Player().Inventory().Resource().SetValue(type, 1000000);
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->AmountSlider(), nullptr);
    Client::Slider* slider = screen->AmountSlider()->SliderControl();
    ASSERT_NE(slider, nullptr);
    auto* group = slider->transform()->parent();
    const auto box = [&](const char* path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(group->Find(path));
        EXPECT_NE(rect, nullptr) << path;
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    };
    const char* row[] = {"Minus", "Slider", "Plus", "InputField", "Max"};
    for (std::size_t i = 1; i < std::size(row); ++i)
        EXPECT_LE(box(row[i - 1]).xMax(), box(row[i]).xMin() + 0.5f) << row[i - 1] << " runs over " << row[i];
    const float max = slider->MaxValue();
    ASSERT_GT(max, slider->MinValue());
    for (const float value : {slider->MinValue(), max / 2, max}) {
        slider->SetValue(value);
        const Motor::Rect track = box("Slider");
        // The share uses the value read back after SetValue, since max / 2 may not be a value the
        // slider takes. On a range of 1 to 11 a value of 6 stands at (6 - 1) / 10, the middle of
        // the track.
        const float share = (slider->Value() - slider->MinValue()) / (max - slider->MinValue());
        EXPECT_NEAR(box("Slider/Fill Area/Fill/Handle").center().x, track.xMin() + share * track.width, 1.0f)
            << "the handle at " << slider->Value() << " of " << max;
    }
}

TEST_F(TroopScreensTest, TheTrainingScreenShowsTheHighestUnlockedTierLocksTheNextAndTrainsThroughTheQueues) {
    WithLevels(BarrackModelFamily, 4);
    // The barracks stands at level 3 and the infantry have four tiers, which gives an unlocked
    // neighbour on the left and a locked one on the right.
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    Status(Model::ModifierTrait::TrainSoldierCountValue, 10);
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron})
        Player().Inventory().Resource().SetValue(type, 1000000);
    // A job still running would turn the train button into the speed-up, and the tap below would
    // start nothing.
    queues.jobs.clear();

    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);
    ASSERT_NE(screen->Shown(), nullptr);
    EXPECT_EQ(IdOf(screen->Shown()), 4010103) << "a barracks of level 3 opens on Infantry tier 3";
    EXPECT_EQ(Text(screen->NameLabel()), screen->Shown()->Name());
    // The troops' power and their count are each named beside their figure, on its own line, clear of it.
    const std::pair<Client::Label*, std::string> figures[] = {{screen->PowerLabel(), "Troop power"},
                                                              {screen->CountLabel(), "Troops owned"}};
    for (const auto& [figure, name] : figures) {
        ASSERT_NE(figure, nullptr) << name;
        // The caption is looked up as a sibling of the figure, through the parent, and the two
        // rectangles are compared in world space so their anchors do not matter.
        Motor::Transform* caption = figure->transform()->parent()->Find("Caption");
        ASSERT_NE(caption, nullptr) << name << ": the figure stands without a name";
        auto* named = caption->gameObject()->GetComponent<Motor::Text>();
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->text(), name);
        EXPECT_FALSE(Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(caption))
                         .Overlaps(Motor::RectTransformUtility::WorldRect(
                             *static_cast<Motor::RectTransform*>(figure->transform()))))
            << name << ": the name runs over its figure";
    }
    // The shown cost rows each stand at their own place, none over another.
    std::vector<Motor::Rect> places;
    // Hidden rows are left out, since just the rows a player sees must not cover one another; i
    // and j below therefore count shown rows.
    for (int i = 0; i < 5; ++i)
        if (Shown(screen->CostRow(i)->transform()))
            places.push_back(Motor::RectTransformUtility::WorldRect(
                *static_cast<Motor::RectTransform*>(screen->CostRow(i)->transform())));
    EXPECT_GE(places.size(), 2u);
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].Overlaps(places[j]))
                << "shown cost rows " << i << " and " << j << " overlap";
    EXPECT_TRUE(Shown(screen->LeftPreview()->transform()));
    EXPECT_TRUE(Shown(screen->RightPreview()->transform()));
    // The tier's numeral, and the neighbouring tiers' faces and numerals on the previews.
    const auto sprite = [](Client::Image* image) {
        Motor::Image* shown = image != nullptr ? image->MGUIImage() : nullptr;
        return shown != nullptr ? shown->sprite() : nullptr;
    };
    ASSERT_NE(screen->TierIcon(), nullptr);
    EXPECT_EQ(sprite(screen->TierIcon()), Client::AssetAssist::LoadTierIcon(3));
    // Preview 0 is the tier below the one shown and preview 1 the tier above, so tier 3 has 2 and
    // 4 at its sides.
    EXPECT_EQ(sprite(screen->PreviewTier(0)), Client::AssetAssist::LoadTierIcon(2));
    EXPECT_EQ(sprite(screen->PreviewTier(1)), Client::AssetAssist::LoadTierIcon(4));
    ASSERT_TRUE(Model::Troop::Get(4010104));
    EXPECT_EQ(sprite(screen->PreviewFace(1)),
              Client::AssetAssist::LoadTroopIcon(*Model::Troop::Get(4010104)));
    ASSERT_NE(screen->AmountSlider(), nullptr);
    const std::int32_t capacity = screen->AmountSlider()->Amount();
    EXPECT_EQ(capacity, 10 + Model::MagicValue::Get("magic.InitValue.TrainSoldierCountValue"))
        << "moved to the training capacity: the status plus the soldiers' base";
    ASSERT_NE(screen->CostRow(0), nullptr);
    EXPECT_TRUE(Shown(screen->CostRow(0)));
    EXPECT_FALSE(Shown(screen->CostRow(3))) << "no mana in the cost";
    EXPECT_FALSE(Shown(screen->CostRow(4))) << "no spirit in the cost";
    EXPECT_FALSE(Shown(screen->LockedGroup()->transform()));

    // Tier 4 needs Barrack + 4 and the barracks is at 3, so the locked notice takes the place of
    // the buttons; the tier can still be looked at.
    screen->IncreaseTier();
    EXPECT_EQ(TierOf(screen->Shown()), 4);
    EXPECT_FALSE(Shown(screen->RightPreview()->transform())) << "the highest tier";
    EXPECT_TRUE(Shown(screen->LockedGroup()->transform())) << "tier 4 needs level 4";
    EXPECT_FALSE(Shown(screen->ButtonsGroup()->transform()));
    screen->IncreaseTier();
    EXPECT_EQ(TierOf(screen->Shown()), 4) << "nothing above the highest tier";
    for (int i = 0; i < 5; ++i)
        screen->DecreaseTier();
    EXPECT_EQ(TierOf(screen->Shown()), 1);
    EXPECT_FALSE(Shown(screen->LeftPreview()->transform())) << "the lowest tier";

    screen->IncreaseTier();
    screen->IncreaseTier();
    TapOn(screen->transform()->Find("Group_Bottom/Group_Btn_2ea_timer/02_btn"));
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "training");
    EXPECT_EQ(queues.starts[0].target, 4010103);
    EXPECT_EQ(queues.starts[0].count, capacity);
    EXPECT_FALSE(screen->IsOpen) << "the screen closes once the training starts";
}

// Each class tab shows one family: its category's troops, every tier of them, whether dragon families are
// listed before the soldiers' or none are.
TEST_F(TroopScreensTest, EachClassTabShowsTheTroopsOfItsOwnFamily) {
    // Four soldier families whose categories are the numbers 1 to 4 that the tabs carry, which is
    // what makes the cast from tab to category below work.
    const std::vector<std::shared_ptr<Model::TroopFamily>> soldiers{
        Family(4010100, TroopTrait::Soldier, TroopCategory::Infantry, "Infantry", 2),
        Family(4010200, TroopTrait::Soldier, TroopCategory::Cavalry, "Cavalry", 2),
        Family(4010300, TroopTrait::Soldier, TroopCategory::Gunner, "Gunner", 2),
        Family(4010400, TroopTrait::Soldier, TroopCategory::Mages, "Mages", 2)};
    // The dragon is pushed at the end of the table, but a list of all categories puts dragons
    // first, which moves each soldier family one position on. A tab therefore has to go by
    // category, not by position.
    auto withDragons = soldiers;
    withDragons.push_back(Family(4050100, TroopTrait::Dragon, TroopCategory::Dragon, "Dragon", 2));
    WithLevels(BarrackModelFamily, 4);
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    for (const auto& [what, families] :
         {std::pair{"soldiers only", soldiers}, {"dragons first", withDragons}}) {
        tables.Replace<Model::TroopFamily, Model::Troop>("Troop", families);
        auto* screen = OpenTraining(barrack);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsOpen) << what;
        for (int tab = 4; tab >= 1; --tab) {
            TapOn(screen->transform()->Find("Group_Tab/Btn_" + std::to_string(tab)));
            Frame();
            const auto category = static_cast<TroopCategory>(tab);
            // Two tiers and three looks with a step down after each: at least one step is taken at
            // the lowest tier, and it must not slide into the neighbouring family.
            for (int step = 0; step < 3; ++step) {
                const auto shown = screen->Shown();
                ASSERT_NE(shown, nullptr) << what << ", tab " << tab;
                EXPECT_EQ(shown->Category(), category) << what << ", tab " << tab << ", step " << step;
                EXPECT_EQ(Text(screen->NameLabel()), shown->Name()) << what << ", tab " << tab;
                screen->DecreaseTier();
            }
        }
        screen->ClosePopupMenu();
        // The next pass opens a new screen, so the old one is destroyed and a frame run before the
        // other table is put in.
        Motor::Object::Destroy(screen->gameObject());
        Frame();
    }
}

TEST_F(TroopScreensTest, FinishedTrainingWaitsForItsCollectionAndTheFigureSwipesBetweenTiers) {
    WithLevels(BarrackModelFamily, 4);
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    queues.jobs.clear();
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);
    ASSERT_NE(screen->CompleteGroup(), nullptr);
    EXPECT_FALSE(Shown(screen->CompleteGroup()->transform()));

    // A drag of more than 300 pixels leftwards shows the next tier, rightwards the previous; one step a drag.
    auto* swiper =
        screen->transform()->Find("Soldier_Info/Img_Soldier")->gameObject()->GetComponent<Client::UISwiper>();
    ASSERT_NE(swiper, nullptr);
    const auto drag = [&](float dx) {
        Motor::PointerEventData press;
        press.position = {600, 900};
        swiper->OnPointerDown(press);
        // Two moves in each drag, half the way and then the whole. -301 is short at -150.5 and
        // passes the 300 on the second move; 400 passes it once, from 200 to 400; -250 does not
        // reach it.
        for (const float step : {dx / 2, dx}) {
            Motor::PointerEventData moved;
            moved.position = {600 + step, 900};
            swiper->OnDrag(moved);
        }
    };
    ASSERT_EQ(TierOf(screen->Shown()), 3);
    drag(-301);
    EXPECT_EQ(TierOf(screen->Shown()), 4);
    drag(400);
    EXPECT_EQ(TierOf(screen->Shown()), 3) << "one step per drag";
    drag(-250);
    EXPECT_EQ(TierOf(screen->Shown()), 3) << "too short";

    // The training ends while the screen is open: the finished notice, then its collection.
    auto& job = queues.Job(31, 4010103, 12);
    // A job that is present but not queueing is training that has finished and waits; with no job
    // at all the screen would offer training again.
    job.queueing = false;
    int taken = 0;
    // Takes the place of the real collection: removing the job is what lets the screen go back
    // from the finished notice to its buttons.
    screen->TakeTroopAction = [&] {
        ++taken;
        queues.jobs.clear();
    };
    // Tells the barracks that its queue ended; the open screen is expected to follow without being
    // updated by the test.
    barrack->ProcessAfterFinish();
    EXPECT_TRUE(Shown(screen->CompleteGroup()->transform()));
    EXPECT_FALSE(Shown(screen->ButtonsGroup()->transform()));
    EXPECT_FALSE(Shown(screen->AmountSlider()));
    const auto troop = Model::Troop::Get(4010103);
    EXPECT_EQ(Text(screen->CompleteLabel()),
              Localization::Translator::Get("$$모집완료 - {0}개 {1}", {std::string("12"), troop->Name()}));
    TapOn(screen->transform()->Find("Group_Bottom/Group_Complete/btn"));
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Shown(screen->CompleteGroup()->transform()));
    EXPECT_TRUE(Shown(screen->ButtonsGroup()->transform())) << "trainable again";
}

TEST_F(TroopScreensTest, TheTrainingScreenShowsATroopAGuidanceNamesByItsId) {
    WithLevels(BarrackModelFamily, 4);
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(IdOf(screen->Shown()), 4010103);
    for (const int32_t troop : {4010101, 4010202, 4010104}) { // a lower tier, another class, a locked tier
        // Shows the troop by id whatever the tab or tier shown before, even a locked one, so the
        // three ids go through a step down, a change of class and the way back.
        screen->ForceUpdateLayout(troop);
        ASSERT_NE(screen->Shown(), nullptr);
        EXPECT_EQ(IdOf(screen->Shown()), troop);
    }
    // 4050101 is in the table but not a soldier, so the screen of a barracks keeps the troop from
    // the last turn of the loop, 4010104.
    screen->ForceUpdateLayout(4050101); // a dragon keeps the soldiers' tabs
    EXPECT_EQ(IdOf(screen->Shown()), 4010104);
    screen->ForceUpdateLayout(4099999); // no such troop: the shown one stays
    EXPECT_EQ(IdOf(screen->Shown()), 4010104);
}

TEST_F(TroopScreensTest, InstantTrainingRefusesATroopWhoseItemIsMissingAndOffersItOnceHeld) {
    constexpr int32_t Banner = 1700001; // a sample item the tier-3 infantry is made to need
    const auto troop = Model::Troop::Get(4010103);
    ASSERT_TRUE(troop && troop->Cost());
    using Items = Model::Cost::ItemMap;
    // The cost is reached by its field name and its constness is cast away, since the troop gives
    // it out read-only. It is the table's own object, so the screen sees the added item too.
    auto& items = FieldOf<std::shared_ptr<Items>>(const_cast<Model::Cost&>(*troop->Cost()), "items");
    const std::shared_ptr<Items> kept = items;
    items = std::make_shared<Items>();
    items->Set(Banner, 1);
    // Puts the first item map back when the test ends, also when an ASSERT returns early. It holds
    // a reference into the troop's cost; troop is declared before it and so is destroyed after it,
    // which keeps that cost alive until then.
    struct Restore {
        std::shared_ptr<Items>& items;
        std::shared_ptr<Items> kept;
        ~Restore() { items = kept; }
    } restore{items, kept};

    WithLevels(BarrackModelFamily, 4);
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    Status(Model::ModifierTrait::TrainSoldierCountValue, 10);
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron})
        Player().Inventory().Resource().SetValue(type, 1000000);
    // Gold and resources are plentiful, so the missing item is the one reason left to refuse.
    Player().Inventory().DepositGold(1'000'000, 0);
    queues.jobs.clear();
    AddSampleTemplate("UI_Prefabs/Academy/Popup_Academy_Skill_GetNow");
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(IdOf(screen->Shown()), 4010103);

    Client::CommonPopupBase* const before = UI().StackTop();
    screen->OnClickInstant();
    EXPECT_EQ(UI().StackTop(), before) << "gold never stands for the missing item: no price is offered";
    // The count follows the slider, so the amount chosen must not change between this line and the
    // second press.
    Player().Inventory().AddItem(Banner, screen->AmountSlider()->Amount()); // one a troop
    screen->OnClickInstant();
    EXPECT_NE(UI().StackTop(), before) << "with the item held the instant price is offered";
}

TEST_F(TroopScreensTest, DismissalNeedsTroopsAtHomeAndTheSpeedUpNeedsAnItem) {
    WithLevels(BarrackModelFamily, 4);
    Place(11, 31, BarrackModelFamily + 3);
    slots = MakeCity({11});
    auto* barrack = dynamic_cast<Client::TrainingBuildingModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);
    queues.jobs.clear();
    auto* screen = OpenTraining(barrack);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);

    AddSampleTemplate(Client::UITextSliderPopup::AssetPath);
    // No infantry of tier 3, the tier shown, is at home yet, so the press is answered with a toast
    // and no picker.
    screen->OnClickRemoveTroop();
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoTroop);
    Player().Army().AddTroops(4010103, 5);
    screen->OnClickRemoveTroop();
    EXPECT_EQ(Presented().toasts.size(), 1u);
    ASSERT_NE(UI().StackTop(), nullptr) << "the amount picker";
    UI().StackTop()->ClosePopupMenu();

    // While training runs the train button is the item speed-up: without an item, the toast.
    queues.Job(31, 4010103, 3).remain = 600;
    screen->UpdateLayout();
    screen->OnClickTrain();
    ASSERT_EQ(Presented().toasts.size(), 2u);
    EXPECT_EQ(Presented().toasts[1].first, Model::ToastTrait::NoItem);
    EXPECT_TRUE(queues.starts.empty());

    // The barracks' tooltip shows on a press and hides itself three seconds later.
    ASSERT_NE(screen->TooltipGroup(), nullptr);
    screen->OnClickTooltip();
    EXPECT_TRUE(Shown(screen->TooltipGroup()->transform()));
    EXPECT_NE(Text(screen->TooltipLine(0)), "<none>");
    // 80 frames are given as 2.7 seconds, so a frame is about 1 / 30 second. The 20 frames after
    // them bring the total to 100, about 3.3 seconds, which is past the three after which the
    // tooltip hides.
    for (int frame = 0; frame < 80; ++frame) // 2.7 seconds
        Frame();
    EXPECT_TRUE(Shown(screen->TooltipGroup()->transform()));
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    EXPECT_FALSE(Shown(screen->TooltipGroup()->transform()));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
