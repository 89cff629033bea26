#include <string>
#include <utility>
#include <vector>

#include "city/screens/UIBuildingConstruct.h"
#include "data/Building.h"
#include "data/ToastTrait.h"
#include "engine/Color.h"
#include "tests/city/BuildingScreensFixture.h"
#include "ui/controls/Button.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::ConstructionMaterialTrait;
using Client::UIBuildingConstruct;
using Trait = ConstructionMaterialTrait;

class BuildingConstructScreenTest : public BuildingScreensFixture {
protected:
    // The screen with its callbacks recorded, opened on the slot.
    UIBuildingConstruct* OpenOn(std::int32_t slotID) {
        if (screen != nullptr) {
            screen->InstallPopupMenu(ModelOn(slotID));
            Frame();
            return screen;
        }
        screen = Screen<UIBuildingConstruct>(UIBuildingConstruct::AssetPath);
        if (screen == nullptr) return nullptr;
        screen->SetInvokeEvent([this](std::int32_t s, std::int32_t f) { started.emplace_back(s, f); },
                               [this](std::int32_t s, std::int32_t f) { instant.emplace_back(s, f); });
        screen->FreeUpgrade = [this](std::int32_t key) { freed.push_back(key); };
        screen->SpeedUpCash = [this](std::int32_t key) { speedUps.push_back(key); };
        screen->InstallPopupMenu(ModelOn(slotID));
        Frame();
        return screen;
    }

    UIBuildingConstruct* screen = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> started, instant;
    std::vector<std::int32_t> freed, speedUps;
};

TEST_F(BuildingConstructScreenTest,
       AResourceSlotPagesThroughItsFamiliesWithTheirPreviewCountAndRequirements) {
    SampleCity(1, 0, 0);
    Client::BuildingModel* placeholder = ModelOn(21);
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen);
    ASSERT_EQ(screen->CurrentBuildingList().size(), 2u);
    EXPECT_EQ(screen->BuildingIndex(), 0);
    EXPECT_EQ(screen->ShownFamily()->FamilyID(), Farm);
    EXPECT_FALSE(placeholder->gameObject()->activeSelf()) << "the slot's placeholder hides under the preview";
    EXPECT_EQ(Text(screen->Title()), Model::Building::Get(Farm)->Name());
    EXPECT_EQ(Text(screen->CountLabel()), "0 / 1");
    EXPECT_EQ(Text(screen->TimeLabel()), Client::UITextExtension::AsSimpleTime(120));

    // The farm's preview stands on the slot, the sawmill's waits beside it.
    const auto& previews = screen->CurrentStanbyBuilding();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[0]->transform()->parent(), (*slots)[21]->transform());
    EXPECT_TRUE(previews[0]->activeSelf());
    EXPECT_FALSE(previews[1]->activeSelf());

    // No farm before it, the sawmill after it.
    EXPECT_FALSE(Shown(screen->PreviousPreview().button.Get()));
    EXPECT_TRUE(Shown(screen->NextPreview().button.Get()));
    EXPECT_EQ(Text(screen->NextPreview().label.Get()),
              Client::UITextExtension::AsPaintedString("0 / 1", true));

    // Wood 300 (short: its move button) and the castle at level 1 (met: no button).
    const auto rows = Rows(screen->RequirementContent());
    ASSERT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ResourceCost, Trait::Prerequisite}));
    EXPECT_EQ(rows[0]->Data()->ResourceCost.Value, 300);
    EXPECT_TRUE(Shown(rows[0]->transform()->Find("Btn_Move")));
    EXPECT_TRUE(Shown(rows[0]->transform()->Find("Bg_False")));
    EXPECT_FALSE(Shown(rows[1]->transform()->Find("Btn_Move")));
    EXPECT_TRUE(Shown(rows[1]->transform()->Find("Icon_Check")));
    EXPECT_EQ(TextAt(rows[1]->transform(), "GroupText/Text_Lv"),
              Client::UITextExtension::AsPaintedString("Lv.1", true));

    // Next shows the sawmill; next on the last family and the way back past the first change nothing more.
    TapOn(screen->NextPreview().button.Get());
    EXPECT_EQ(screen->BuildingIndex(), 1);
    EXPECT_TRUE(previews[1]->activeSelf());
    EXPECT_FALSE(previews[0]->activeSelf());
    screen->OnNext();
    EXPECT_EQ(screen->BuildingIndex(), 1);
    EXPECT_FALSE(Shown(screen->NextPreview().button.Get()));
    screen->OnPrevious();
    screen->OnPrevious();
    EXPECT_EQ(screen->BuildingIndex(), 0);
    EXPECT_FALSE(screen->ChangeBuildingFamily(Infirmary)) << "a family of another category";
    EXPECT_EQ(screen->BuildingIndex(), 0);
    EXPECT_TRUE(screen->ChangeBuildingFamily(Sawmill));
    EXPECT_EQ(screen->BuildingIndex(), 1);

    // Closing gives the slot its placeholder back and the previews to their holder.
    screen->ClosePopupMenu();
    Frame();
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
    EXPECT_EQ(previews[0]->transform()->parent(), screen->BuildingBuffer());
    EXPECT_TRUE(screen->CurrentBuildingList().empty());
    EXPECT_TRUE(started.empty() && instant.empty());
}

TEST_F(BuildingConstructScreenTest, FamiliesAtTheirLimitShowTheCastleThatRaisesItAndAGreyInstantButton) {
    // The town plot's two families, the clinic first: only the arrow to the next one. At castle level 1
    // the clinic is allowed none: the castle of level 2 is the one requirement.
    SampleCity(1, 100000, 0);
    OpenOn(11);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentBuildingList().size(), 2u);
    EXPECT_EQ(screen->BuildingIndex(), 0);
    EXPECT_FALSE(Shown(screen->PreviousPreview().button.Get()));
    EXPECT_TRUE(Shown(screen->NextPreview().button.Get()));
    EXPECT_EQ(Text(screen->CountLabel()), "0 / 0");
    EXPECT_EQ(screen->CountLabel()->GetColor(), Motor::Color::red);
    const auto rows = Rows(screen->RequirementContent());
    ASSERT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ResourceCost, Trait::ResourceCost, Trait::Prerequisite}));
    EXPECT_EQ(rows[2]->Data()->Prerequisite.BuildingScript->ID(), Castle + 2);
    EXPECT_TRUE(screen->ImmediateButton()->IsGrayScaled());
    screen->ClosePopupMenu();

    // A resource slot whose families are both at their limit: the first family, red, the castle row.
    Place(22, 601, Farm + 1);
    Place(23, 602, Sawmill + 1);
    auto* again = OpenOn(21);
    ASSERT_EQ(again, screen);
    EXPECT_EQ(screen->BuildingIndex(), 0);
    EXPECT_EQ(Text(screen->CountLabel()), "1 / 1");
    EXPECT_EQ(screen->CountLabel()->GetColor(), Motor::Color::red);
    EXPECT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ResourceCost, Trait::Prerequisite}));
    EXPECT_EQ(Rows(screen->RequirementContent())[1]->Data()->Prerequisite.BuildingScript->ID(), Castle + 2);
    EXPECT_TRUE(screen->ImmediateButton()->IsGrayScaled());
    EXPECT_EQ(Text(screen->NextPreview().label.Get()),
              Client::UITextExtension::AsPaintedString("1 / 1", false));

    // A farm at its limit and the sawmill free: the screen opens at the sawmill.
    City().ClearSlot(23);
    City().ClearBuilding(602);
    screen->ClosePopupMenu();
    OpenOn(21);
    EXPECT_EQ(screen->BuildingIndex(), 1);
    EXPECT_FALSE(screen->ImmediateButton()->IsGrayScaled());
}

TEST_F(BuildingConstructScreenTest, AnInstantPriceOfZeroLeavesOnlyTheFreeButtonWhichRunsTheInstantCallback) {
    // 300 wood held and 120 s within the 300 free seconds.
    SampleCity(1, 1000, 0);
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->ImmediateButton()));
    ASSERT_TRUE(Shown(screen->FreeButton()));
    TapOn(screen->FreeButton());
    EXPECT_EQ(instant, (std::vector<std::pair<std::int32_t, std::int32_t>>{{21, Farm}}));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(screen->IsOpen) << "the city closes its popups once the construction starts";

    // Start: the cost is held, the queue free.
    TapOn(screen->ConstructionButton());
    EXPECT_EQ(started, (std::vector<std::pair<std::int32_t, std::int32_t>>{{21, Farm}}));
}

TEST_F(BuildingConstructScreenTest, ThePriceIsRedBelowThePlayersGoldAndAStartShortOfTheCostIsRefused) {
    SampleCity(1, 0, 0);
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(screen->ImmediateButton()));
    EXPECT_FALSE(Shown(screen->FreeButton()));
    const std::string price = Text(screen->InstantCashLabel());
    const int cash = std::stoi(price);
    ASSERT_GT(cash, 0);
    EXPECT_EQ(screen->InstantCashLabel()->GetColor(), Motor::Color::red);

    TapOn(screen->ConstructionButton());
    EXPECT_TRUE(started.empty()) << "the wood is missing";
    // The instant construction pays for the wood in gold: it passes the check.
    TapOn(screen->ImmediateButton());
    EXPECT_EQ(instant.size(), 1u);

    // Gold exactly the price: white.
    Player().Inventory().DepositGold(cash, 0);
    screen->RefreshConstructionMaterial();
    EXPECT_EQ(screen->InstantCashLabel()->GetColor(), Motor::Color::white);
}

TEST_F(BuildingConstructScreenTest, WithBothQueuesBusyTheRunningJobsComeFirstAndOnlyAStartIsRefused) {
    SampleCity(1, 100000, 0);
    Place(2, 701, Academy + 1);
    Place(3, 702, Academy + 1);
    Constructing(701, City().GetFreeConstructionSecond()); // exactly the free seconds: still free
    Constructing(702, 3600);                               // beyond them
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    Frame();
    const auto rows = Rows(screen->RequirementContent());
    ASSERT_EQ(Traits(screen->RequirementContent()),
              (std::vector<Trait>{Trait::ConstructQueue, Trait::ConstructQueue, Trait::ResourceCost,
                                  Trait::Prerequisite}));
    // The job within the free seconds offers its free finish, the other its paid one; each counts down.
    EXPECT_TRUE(Shown(rows[0]->transform()->Find("Btn_Free")));
    EXPECT_FALSE(Shown(rows[0]->transform()->Find("Btn_Complete")));
    EXPECT_TRUE(Shown(rows[1]->transform()->Find("Btn_Complete")));
    EXPECT_EQ(TextAt(rows[1]->transform(), "GroupText/Time"),
              Client::UITextExtension::AsPaintedString(Client::UITextExtension::AsSimpleTime(3600), false));
    TapOn(rows[0]->transform()->Find("Btn_Free"));
    TapOn(rows[1]->transform()->Find("Btn_Complete"));
    EXPECT_EQ(freed, std::vector<std::int32_t>{701});
    EXPECT_EQ(speedUps, std::vector<std::int32_t>{702});

    Presented();
    TapOn(screen->ConstructionButton());
    EXPECT_TRUE(started.empty());
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoQueue);
    screen->OnClickImmediateConstruction();
    screen->OnClickFreeConstruction();
    EXPECT_EQ(instant.size(), 2u) << "instant and free pass the queue test";
}

TEST_F(BuildingConstructScreenTest, ASlotWithoutAConstructibleCategoryOpensNothingAndKeepsItsPlaceholder) {
    SampleCity(1, 0, 0);
    Client::BuildingModel* academySlot = ModelOn(2); // a default slot, empty
    ASSERT_NE(academySlot, nullptr);
    OpenOn(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsOpen);
    EXPECT_EQ(screen->InstalledModel(), nullptr);
    EXPECT_TRUE(academySlot->gameObject()->activeSelf());
}

TEST_F(BuildingConstructScreenTest,
       OpenedForAnotherSlotWhileOpenTheFirstSlotGetsItsPlaceholderAndPreviewsBack) {
    SampleCity(2, 0, 0);
    Client::BuildingModel* resourceSlot = ModelOn(21);
    OpenOn(21);
    ASSERT_NE(screen, nullptr);
    const auto farmPreview = screen->CurrentStanbyBuilding()[0];
    OpenOn(11);
    EXPECT_TRUE(resourceSlot->gameObject()->activeSelf());
    EXPECT_FALSE(ModelOn(11)->gameObject()->activeSelf());
    EXPECT_EQ(farmPreview->transform()->parent(), screen->BuildingBuffer());
    EXPECT_FALSE(farmPreview->activeSelf());
    EXPECT_EQ(screen->ShownFamily()->FamilyID(), Infirmary);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
