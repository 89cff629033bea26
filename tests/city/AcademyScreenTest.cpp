// The academy's main screen over the sample research tables: the category rows and their running mark,
// the description area while idle and while a research runs, the finish-now price and its gold check, a
// category's tap, and a research completing while the screen is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/animation/AnimationTypes.h"
#include "app/animation/EffectAnimation.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/ResearchFactor.h"
#include "data/Research.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/BuildingScreensFixture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr std::int32_t AcademyKind = 1101300; // the family the city makes an AcademyModel of
constexpr std::int32_t AcademyKey = 41;
constexpr std::int32_t Studied = 101101; // a family of the sample tables, level 1

class AcademyScreenTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::AnimationTypes::Register(); // the completion banner's effect, as the client registers it
        WithLevels(Academy, 3, 0, AcademyKind);
        for (const char* path :
             {Client::AcademyPopupMenu::AssetPath, Client::UIAcademyCategoryListItem::AssetPath,
              Client::ResearchCompleteAnimation::AssetPath, "UI_Prefabs/Academy/Popup_Academy_Skill_GetNow"})
            AddSampleTemplate(path);
        Place(2, AcademyKey, AcademyKind + 1);
        slots = MakeCity({2});
        academy = dynamic_cast<Client::AcademyModel*>((*slots)[2]->GetBuildingModel());
        ASSERT_NE(academy, nullptr);
        screen = Screen<Client::AcademyPopupMenu>(Client::AcademyPopupMenu::AssetPath);
        ASSERT_NE(screen, nullptr);
    }
    static bool Shown(const Motor::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }
    using BuildingScreensFixture::Shown;

    Client::AcademyModel* academy = nullptr;
    Client::AcademyPopupMenu* screen = nullptr;
};

TEST_F(AcademyScreenTest, AnIdleAcademyShowsItsDescriptionAndEveryCategoryAndATapAsksForTheTree) {
    std::shared_ptr<Client::ResearchCategoryFactor> asked;
    screen->DetailPopupOpen = [&](const std::shared_ptr<Client::ResearchCategoryFactor>& f) { asked = f; };
    screen->InstallPopupMenu(academy);
    Frame();
    ASSERT_TRUE(screen->IsOpen);
    const Client::CategorizedResearchFactor categories;
    ASSERT_EQ(screen->Rows().size(), static_cast<std::size_t>(categories.Count()));
    ASSERT_FALSE(screen->Rows().empty());
    for (auto* row : screen->Rows()) {
        EXPECT_FALSE(row->EffectShown()) << "nothing runs";
        EXPECT_EQ(Text(row->SliderLabel()), "0.0%") << "no level held";
    }
    EXPECT_EQ(Text(screen->Rows()[0]->SkillName()), categories.Factors[0]->Name());
    EXPECT_TRUE(Shown(screen->BuildingInfoGroup()));
    EXPECT_FALSE(Shown(screen->ResearchInfoGroup()));
    EXPECT_EQ(Text(screen->BuildingDescription()), academy->Building()->Description());
    // A redraw binds the rows it made, it does not make them again.
    const std::vector<Client::UIAcademyCategoryListItem*> made = screen->Rows();
    screen->UpdateLayout();
    EXPECT_EQ(screen->Rows(), made);

    TapOn(screen->Rows().back()->transform()->Find("Btn"));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->ID(), categories.Factors.back()->ID());
}

TEST_F(AcademyScreenTest, ARunningResearchShowsItsPriceChecksTheGoldAndItsCompletionPlaysTheEffect) {
    auto& job = queues.Job(AcademyKey, Studied);
    job.remain = 30 * 60 + 1;
    screen->InstallPopupMenu(academy);
    Frame();
    EXPECT_TRUE(Shown(screen->ResearchInfoGroup()));
    EXPECT_FALSE(Shown(screen->BuildingInfoGroup()));
    const auto row = Model::Research::Get(Studied);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(screen->ResearchName()), row->Name());
    EXPECT_EQ(Text(screen->CashLabel()), "92") << "31 started minutes";
    // The price is gold's: the coin stands on its left, clear of it.
    auto* price = dynamic_cast<Motor::RectTransform*>(screen->CashLabel()->transform());
    ASSERT_NE(price, nullptr);
    ASSERT_NO_FATAL_FAILURE(Testing::ExpectGoldCoinBeside(
        price, dynamic_cast<Motor::RectTransform*>(price->parent()->Find("Icon"))));
    EXPECT_EQ(Text(screen->ResearchTime()), Client::UITextExtension::AsSimpleTime(30 * 60 + 1));
    const int32_t running = Model::Research::GetCategoryID(Studied);
    for (auto* entry : screen->Rows())
        EXPECT_EQ(entry->EffectShown(), entry->Data()->CategoryFactor->ID() == running);

    Player().Inventory().DepositGold(91, 0);
    screen->OnClickCash();
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoResource);
    EXPECT_EQ(UI().StackTop(), nullptr);
    Player().Inventory().DepositGold(1, 0);
    screen->OnClickCash();
    EXPECT_EQ(Presented().toasts.size(), 1u);
    ASSERT_NE(UI().StackTop(), nullptr) << "the finish-now confirmation";
    UI().StackTop()->ClosePopupMenu();

    // The queue lets the job go, then the academy reports the completion.
    queues.jobs.clear();
    academy->ProcessAfterComplete();
    EXPECT_TRUE(Shown(screen->BuildingInfoGroup()));
    for (auto* entry : screen->Rows())
        EXPECT_FALSE(entry->EffectShown());
    ASSERT_NE(screen->Effect(), nullptr);
    EXPECT_TRUE(Shown(screen->Effect()->gameObject()));
    const auto reached = row->NextResearch();
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(
        Text(screen->Effect()->Description()),
        Localization::Translator::Get("{0} + {1}", {reached->Name(), std::to_string(reached->Level())}));
    Frame();
    TapOn(screen->Effect()->transform()->Find("Group"));
    EXPECT_FALSE(Shown(screen->Effect()->gameObject())) << "a tap hides it";

    // Untapped, the banner plays its effect and ends with the effect's clip.
    screen->Effect()->Play("again");
    ASSERT_TRUE(Shown(screen->Effect()->gameObject()));
    Client::EffectAnimation* effect = screen->Effect()->Effect();
    ASSERT_NE(effect, nullptr) << "the banner holds its effect animation";
    EXPECT_TRUE(effect->gameObject()->activeInHierarchy());
    EXPECT_TRUE(effect->EqualStateName("Academy_Complete")) << "the effect plays";
    for (int i = 0; i < 60; ++i) // two seconds of a clip of two and a half
        Frame();
    EXPECT_TRUE(Shown(screen->Effect()->gameObject()));
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(Shown(screen->Effect()->gameObject())) << "the end of the effect's clip hides it";

    screen->ClosePopupMenu();
    academy->ProcessAfterComplete();
    EXPECT_FALSE(Shown(screen->Effect()->gameObject())) << "no longer listening once closed";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
