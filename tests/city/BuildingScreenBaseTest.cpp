/*
 * Exercises the building screens and their list rows against a sample city, without a server reply
 * or a real purchase. Each test calls SampleCity early, because the screens and rows load under
 * the city's layers and ModelOn reads the slots it makes. The tests then drive a screen through
 * its public calls and check the results in three ways: text and visibility of child nodes found
 * by path, log lines held by a LogCapture, and values recorded by subscribed or assigned
 * callbacks. The last two tests work through the registry of screen factories instead.
 */
#include <memory>
#include <string>
#include <vector>

#include "city/screens/CityBuildingScreens.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "core/Subscription.h"
#include "data/Building.h"
#include "data/BuildingInfoDesc.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/ToastTrait.h"
#include "hud/HudScreenFactories.h"
#include "tests/city/BuildingScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/Button.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BuildingModel;
using Client::ConstructionMaterialTrait;
using Client::UIBuildingInfo;
using Client::UIBuildingUpgrade;
using Trait = ConstructionMaterialTrait;

// One id serves the cost, the player's stock and the expected purchase, so the three cannot drift
// apart.
constexpr std::int32_t SomeItem = 1700001;

class BuildingScreenBaseTest : public BuildingScreensFixture {
protected:
    // Loads a single list row under the main layer, outside any screen. A GoogleTest ASSERT needs
    // a function returning void, so this helper only records a failure and returns the null
    // pointer; callers must assert on the result before they use it.
    template <class Row> Row* LoadRow(const char* path) {
        auto* row = UI().LoadUI<Row>(path, city->MainLayer()->transform());
        EXPECT_NE(row, nullptr);
        return row;
    }
    // Lets the tests name a modifier by its plain trait number.
    static std::shared_ptr<const Model::Modifier> Of(int trait) {
        return Model::Modifier::Get(static_cast<Model::ModifierTrait>(trait));
    }
};

TEST_F(BuildingScreenBaseTest, AScreenOpensOnlyForALiveModelAndForgetsItAfterItsCloseHandlers) {
    // Placed before SampleCity, which finishes by making the slots that ModelOn(11) looks into.
    Place(11, 801, Infirmary + 1);
    SampleCity(2, 0, 0);
    auto* screen = Screen<UIBuildingInfo>(UIBuildingInfo::AssetPath);
    ASSERT_NE(screen, nullptr);
    {
        LogCapture log;
        screen->InstallPopupMenu(nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed Open Popup : BuildingModel Is Null"));
        EXPECT_FALSE(screen->IsOpen);
    }
    BuildingModel* clinic = ModelOn(11);
    // Starts as null, so it equals the clinic later only if the handler ran while the model was
    // still installed. Clearing the model before raising Closed would leave null here.
    BuildingModel* seen = nullptr;
    auto closed = screen->Closed.Subscribe([&](void*, EventArgs<>&) { seen = screen->InstalledModel(); });
    screen->InstallPopupMenu(clinic);
    EXPECT_TRUE(screen->IsOpen);
    EXPECT_EQ(Text(screen->Title()), Model::Building::Get(Infirmary + 1)->Name());
    screen->ClosePopupMenu();
    EXPECT_EQ(seen, clinic) << "the close handlers still see the building";
    EXPECT_EQ(screen->InstalledModel(), nullptr);

    // A model the city destroyed behaves as none; one destroyed under the open screen closes it.
    screen->InstallPopupMenu(clinic);
    Motor::Object::Destroy(clinic->gameObject());
    // The checks wait for a frame because the screen is expected to notice the loss during its
    // update, not inside the Destroy call.
    Frame();
    EXPECT_FALSE(screen->IsOpen) << "the screen of a building that went away closes";
    EXPECT_EQ(screen->InstalledModel(), nullptr);
}

TEST_F(BuildingScreenBaseTest, EffectRowsShowValuesInTheirUnitAndTheNextLevelsRiseOnlyWhenItDiffers) {
    SampleCity(1, 0, 0);
    auto* info = LoadRow<Client::BuildingInfoListItem>(Client::BuildingInfoListItem::AssetPath);
    ASSERT_NE(info, nullptr);
    // The expected strings below depend on these units, so a change in the modifier data stops the
    // test here and not at a confusing text mismatch.
    ASSERT_EQ(Of(90)->Unit(), Model::CalculateUnit::Rate);
    ASSERT_EQ(Of(10)->Unit(), Model::CalculateUnit::Value);
    // A rate is held in tenths of a percent: 150 / 10 gives 15.00%, with two decimals. A plain
    // value such as 12000 is only grouped, as 12,000.
    info->Bind({Of(90), 150});
    EXPECT_EQ(TextAt(info->transform(), "Num"), "15.00%");
    EXPECT_EQ(TextAt(info->transform(), "Text"), Of(90)->Name());
    info->Bind({Of(10), 12000});
    EXPECT_EQ(TextAt(info->transform(), "Num"), "12,000");
    // A description line: its icon, never the number.
    const auto keySet = Model::BuildingInfoDesc::Get("castle")->DescKey()[0];
    info->Bind(Client::BuildingInfoListItemData(keySet));
    // The same row showed 12,000 a moment ago, so binding a description has to hide the number
    // left by the earlier bind.
    EXPECT_FALSE(Shown(info->transform()->Find("Num")));
    EXPECT_TRUE(Shown(info->transform()->Find("Icon")));

    auto* passive = LoadRow<Client::BuildingPassiveListItem>(Client::BuildingPassiveListItem::AssetPath);
    ASSERT_NE(passive, nullptr);
    passive->Bind({Of(10), 5000, Of(10), 5000});
    EXPECT_EQ(TextAt(passive->transform(), "Text"), Of(10)->Name() + " 5,000");
    EXPECT_FALSE(Shown(passive->transform()->Find("Text_Plus"))) << "an equal next value";
    passive->Bind({Of(10), 5000});
    EXPECT_FALSE(Shown(passive->transform()->Find("Text_Plus"))) << "no next value";
    // The plus text is the difference and not the next value: 10000 - 5000 = +5,000.
    passive->Bind({Of(10), 5000, Of(10), 10000});
    EXPECT_EQ(TextAt(passive->transform(), "Text_Plus"), "+5,000");
    {
        LogCapture log;
        // A falling value is logged but still drawn: 3000 - 5000 = -2,000.
        passive->Bind({Of(10), 5000, Of(10), 3000});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "NextPassive.Value is smaller."));
        EXPECT_EQ(TextAt(passive->transform(), "Text_Plus"), "-2,000");
        // Without a current modifier the bind must stop before it touches the texts. Had it gone
        // on, 1 - 0 would have replaced the -2,000.
        passive->Bind({nullptr, 0, Of(10), 1});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Passive.Modifer required."));
        EXPECT_EQ(TextAt(passive->transform(), "Text_Plus"), "-2,000") << "the row stays as it was";
    }
}

TEST_F(BuildingScreenBaseTest, RequirementEntriesComeInTheirOrderAndRowsAskForTheWholeAmount) {
    SampleCity(1, 0, 0);
    auto* screen = Screen<UIBuildingUpgrade>(UIBuildingUpgrade::AssetPath);
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<Model::ResourceType, int32_t>> resources;
    std::vector<std::pair<int32_t, int32_t>> items;
    auto r = screen->BuyResource.Subscribe([&](void*, EventArgs<Model::ResourceType, int32_t>& e) {
        resources.emplace_back(e.First(), e.Second());
    });
    auto i = screen->BuyItem.Subscribe([&](void*, EventArgs<std::shared_ptr<const Model::Item>, int32_t>& e) {
        // A null item is recorded as id 0, so it fails the comparison at the end instead of
        // crashing the handler.
        items.emplace_back(e.First() ? e.First()->ID() : 0, e.Second());
    });

    // 60 seconds, 500 wood and 20 mana. The zero amounts yield no row, so the list is wood, mana,
    // the item and the farm: four rows. The player holds 200 wood, no mana and one of the three
    // items.
    Model::Cost cost(60, 0, 500, 0, 20);
    cost.AddItem(SomeItem, 3);
    Player().Inventory().AddItem(SomeItem, 1);
    Player().Inventory().Resource().SetWood(200);
    bool enough = false;
    const auto castle2 = Model::Building::Get(Castle + 2); // asks for a farm of level 1
    auto rows = screen->GetConstructionMaterialListItemData(castle2.get(), &cost, enough);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Trait, Trait::ResourceCost);
    EXPECT_EQ(rows[0].ResourceCost.Type, Model::ResourceType::Wood);
    EXPECT_EQ(rows[1].ResourceCost.Type, Model::ResourceType::Mana);
    EXPECT_EQ(rows[2].Trait, Trait::ItemCost);
    EXPECT_EQ(rows[3].Trait, Trait::Prerequisite);
    EXPECT_FALSE(enough);
    EXPECT_TRUE(screen->GetConstructionMaterialListItemData(nullptr, nullptr, enough).empty());
    // The previous call left this false, so the true comes from the call with no building and no
    // cost: nothing required counts as enough.
    EXPECT_TRUE(enough);

    // Short rows carry the whole amount, not the shortfall.
    for (const auto& row : rows) {
        Motor::Transform* made = screen->CreateRequireItem(row, city->PopupLayer()->transform());
        ASSERT_NE(made, nullptr);
        Frame();
        // (A row alone has no canvas to be tapped through: its button is pressed directly.)
        const char* button = row.Trait == Trait::ItemCost ? "Btn_Buy" : "Btn_Move";
        if (row.Trait != Trait::Prerequisite)
            made->Find(button)->gameObject()->GetComponent<Client::Button>()->OnClick();
        Motor::Object::Destroy(made->gameObject());
        Frame();
    }
    // With shortfalls the wood would read 500 - 200 = 300 and the item 3 - 1 = 2. The prerequisite
    // row is built but not pressed, so it adds nothing to either list.
    EXPECT_EQ(resources, (std::vector<std::pair<Model::ResourceType, int32_t>>{
                             {Model::ResourceType::Wood, 500}, {Model::ResourceType::Mana, 20}}));
    EXPECT_EQ(items, (std::vector<std::pair<int32_t, int32_t>>{{SomeItem, 3}}));

    // An instant construction needs the items, not the resources.
    EXPECT_FALSE(screen->CheckConstruction(&cost, nullptr, true));
    // Brings the stock to 1 + 2 = 3, exactly the amount asked, which is sufficient. Wood is still
    // 200 of 500, so the same cost fails once the last argument is false.
    Player().Inventory().AddItem(SomeItem, 2);
    EXPECT_TRUE(screen->CheckConstruction(&cost, nullptr, true));
    EXPECT_FALSE(screen->CheckConstruction(&cost, nullptr, false));
}

TEST_F(BuildingScreenBaseTest, AMissingResourceBuildingIsReachedOnlyWhereAResourceSlotCanTakeIt) {
    SampleCity(1, 0, 0);
    auto* screen = Screen<UIBuildingUpgrade>(UIBuildingUpgrade::AssetPath);
    ASSERT_NE(screen, nullptr);
    std::vector<BuildingModel*> navigated;
    // Stands in for the city's camera move: it only records the target, so an empty list means the
    // request was refused.
    screen->NavigateModel = [&](BuildingModel* m, std::shared_ptr<const Model::Building>) {
        navigated.push_back(m);
    };
    const auto farm = Model::Building::Get(Farm + 1);

    // No production slot is open: refused.
    ASSERT_FALSE(City().ConstructibleProductionBuilding());
    screen->RequestNavigateBuilding(farm);
    EXPECT_TRUE(navigated.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoResourceSlot);

    // With a slot open the view moves to the first empty resource slot.
    City().OpenProductionBuildingSlots(1);
    ASSERT_TRUE(City().ConstructibleProductionBuilding());
    screen->RequestNavigateBuilding(farm);
    // A count of one also shows that the refused request was not kept and replayed once the slot
    // opened.
    ASSERT_EQ(navigated.size(), 1u);
    EXPECT_EQ(navigated[0], ModelOn(21));

    // A city building goes to its model whatever the slots.
    screen->RequestNavigateBuilding(Model::Building::Get(Castle + 2));
    EXPECT_EQ(navigated.back(), ModelOn(1));
}

TEST_F(BuildingScreenBaseTest, TheScreenFactoriesMakeEachBuildingScreenClosedUnderTheAskingLayer) {
    SampleCity(1, 0, 0);
    auto& factories = Client::HudScreenFactories::Current();
    Client::CityBuildingScreens::Register(factories);
    Client::CityBuildingScreens::Register(factories); // once per type, however often it is asked
    Motor::Transform* layer = city->PopupLayer()->transform();
    const auto make = [&](std::string_view type) {
        return factories.Create({type, "", layer, Client::HudScreenLoadKind::Popup, nullptr});
    };
    // A factory that returns another type gives null from the cast, which the loop below reports.
    auto* construct =
        dynamic_cast<Client::UIBuildingConstruct*>(make(Client::CityBuildingScreens::Construct));
    auto* upgrade = dynamic_cast<UIBuildingUpgrade*>(make(Client::CityBuildingScreens::Upgrade));
    auto* info = dynamic_cast<UIBuildingInfo*>(make(Client::CityBuildingScreens::Info));
    for (Client::BuildingMenuBase* screen :
         std::vector<Client::BuildingMenuBase*>{construct, upgrade, info}) {
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->transform()->parent(), layer);
        // Creating a screen must not show it; it appears once a model is installed.
        EXPECT_FALSE(screen->gameObject()->activeSelf());
    }
    // The registry is reached through Current() and not made by this test, so its entries are
    // taken out again.
    for (const auto type : {Client::CityBuildingScreens::Construct, Client::CityBuildingScreens::Upgrade,
                            Client::CityBuildingScreens::Info})
        factories.Unregister(type);
}

TEST_F(BuildingScreenBaseTest, TheJailsBubblesOpenTheJailListOfTheCitysSlot) {
    SampleCity(1, 0, 0);
    // The jail list is not among the templates that BuildingScreensFixture::SetUp adds.
    AddSampleTemplate("UI_Prefabs/Jail/Jail_List");
    auto& factories = Client::HudScreenFactories::Current();
    Client::PopupMenuBase* made = nullptr;
    // The factory notes the screen it loads, which proves that OpenJail went through this
    // registration. It captures a local by reference, so it must be unregistered before the test
    // returns.
    factories.Register("JailPopup", [&](const Client::HudScreenLoad& load) -> Motor::Component* {
        made = Client::HudScreenFactories::Load<Client::FullPopupBase>(load);
        return made;
    });
    city->OpenJail();
    ASSERT_NE(made, nullptr) << "the jail list is the city's own slot";
    EXPECT_TRUE(made->IsOpen);
    EXPECT_EQ(made->transform()->parent(), city->PopupLayer()->transform());
    factories.Unregister("JailPopup");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
