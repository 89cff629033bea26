// The castle skin screen on its sample template over the sample city's castle: the list of looks and its
// arrows and swipes, the modifiers at any castle level and their colours, the buttons for each skin state,
// the timer that runs out while the screen is open, and the city's callbacks (the screen sends nothing).

#include <memory>
#include <string>
#include <vector>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/screens/UIBuildingSkin.h"
#include "data/CastleSkin.h"
#include "data/Translator.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/user/UserSkinComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIBuildingSkin;

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t FirstFamily = 8800100;
constexpr std::int32_t SecondFamily = 8800200;

class BuildingSkinTest : public CityModelsFixture {
protected:
    void SetUp() override {
        CityModelsFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(UIBuildingSkin::AssetPath);
        AddSampleTemplate(UIBuildingSkin::ModifierRowPath);
        Place(1, 501, Castle + 3);
        slots = MakeCity({1});
        ASSERT_NE(slots, nullptr);
        castle = (*slots)[1]->GetBuildingModel();
        ASSERT_NE(castle, nullptr);
        ASSERT_EQ(City().CastleLevel(), 3);
        skin = Open<UIBuildingSkin>(UIBuildingSkin::AssetPath);
        ASSERT_NE(skin, nullptr);
        skin->ActivateCastle = [this](int32_t family) {
            calls.push_back("activate " + std::to_string(family));
            Player().Skin().ActivateCastleSkin(family);
        };
        skin->DeactivateCastle = [this] {
            calls.push_back("deactivate");
            Player().Skin().DeactivateCastle();
        };
        skin->UseItems = [this](int32_t family, auto) { calls.push_back("use " + std::to_string(family)); };
        skin->BuyItems = [this](int32_t family, auto) { calls.push_back("buy " + std::to_string(family)); };
    }

    std::string TextAt(std::string_view path) {
        Motor::Transform* node = skin->transform()->Find(path);
        auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    bool Shown(std::string_view path) {
        Motor::Transform* node = skin->transform()->Find(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    // Whole seconds of `family` from now.
    void Owns(int32_t family, int32_t seconds) { Player().Skin().ActivateCastleSkin(family, seconds); }

    static constexpr const char* Box = "Group_Contents/Btn_Area/Button_box";
    static constexpr const char* LevelText = "Group_Contents/Level_Select/Image/Level_Text";
    static std::string Painted(const char* color, const std::string& text) {
        return std::string("<color=") + color + ">" + text + "</color>";
    }

    Client::SlotModels* slots = nullptr;
    Client::BuildingModel* castle = nullptr;
    UIBuildingSkin* skin = nullptr;
    std::vector<std::string> calls;
};

TEST_F(BuildingSkinTest, TheClassicCastleComesFirstAndTheArrowsDoNotWrap) {
    skin->InstallPopupMenu(castle);
    ASSERT_TRUE(skin->IsOpen);
    ASSERT_EQ(skin->Factors().size(), 3u) << "the classic castle and the two sample families";
    EXPECT_EQ(skin->SelectionFamilyID(), 0);
    EXPECT_FALSE(skin->Left()->gameObject()->activeSelf()) << "no left arrow on the classic entry";
    EXPECT_TRUE(skin->Right()->gameObject()->activeSelf());
    EXPECT_FALSE(castle->gameObject()->activeSelf()) << "the preview stands in place of the castle";

    skin->ClickRightPreview(); // a swipe to the right on the first entry
    EXPECT_EQ(skin->SelectionFamilyID(), 0);
    skin->ClickLeftPreview(); // a swipe to the left shows the next entry
    EXPECT_EQ(skin->SelectionFamilyID(), FirstFamily);
    ASSERT_NE(skin->PreviewModel(), nullptr) << "the family's city model";
    EXPECT_EQ(skin->PreviewModel()->transform()->parent(), castle->OwnSlotModel()->transform());
    Tap("Group_Arrow/R/Right");
    EXPECT_EQ(skin->SelectionFamilyID(), SecondFamily);
    EXPECT_FALSE(skin->Right()->gameObject()->activeSelf()) << "no right arrow on the last entry";
    EXPECT_EQ(skin->PreviewModel(), nullptr) << "a look without its model shows none";

    skin->ClosePopupMenu();
    EXPECT_TRUE(castle->gameObject()->activeSelf()) << "closing puts the castle back";
    EXPECT_TRUE(calls.empty());
}

TEST_F(BuildingSkinTest, TheLevelArrowsStopAtOneAndTheLastLevelAndPaintOtherLevels) {
    skin->InstallPopupMenu(castle);
    skin->ClickLeftPreview();
    ASSERT_EQ(skin->ShowingLevel(), 3) << "a family starts at the castle's level";
    EXPECT_EQ(TextAt(LevelText), Painted("#DBA03BFF", "Lv.3"));
    ASSERT_FALSE(skin->ModifierInfos().empty());
    auto rowText = [this](size_t i) {
        auto* text =
            skin->ModifierInfos()[i]->transform()->Find("Text")->gameObject()->GetComponent<Motor::Text>();
        return text->text();
    };
    EXPECT_EQ(rowText(0).rfind("<color=#DBA03BFF>", 0), 0u) << rowText(0);
    // Each modifier on its own row, one below the other.
    std::vector<float> tops;
    for (const auto& row : skin->ModifierInfos())
        if (row->activeSelf())
            tops.push_back(static_cast<Motor::RectTransform*>(row->transform())->anchoredPosition().y);
    ASSERT_GE(tops.size(), 2u);
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_LT(tops[i], tops[i - 1]) << "row " << i << " lies on the one above it";

    for (int i = 0; i < 5; ++i)
        skin->ClickPrevLevel();
    EXPECT_EQ(skin->ShowingLevel(), 1);
    EXPECT_EQ(TextAt(LevelText), Painted("#D1C9BBFF", "Lv.1"));
    for (size_t i = 0; i < skin->ModifierInfos().size(); ++i)
        if (skin->ModifierInfos()[i]->activeSelf()) {
            EXPECT_EQ(rowText(i).rfind("<color=#D1C9BBFF>", 0), 0u);
        }
    for (int i = 0; i < 9; ++i)
        skin->ClickNextLevel();
    EXPECT_EQ(skin->ShowingLevel(), Model::CastleSkin::GetLastLevel(FirstFamily));

    // Another look starts again at the castle's level.
    skin->ClickLeftPreview();
    EXPECT_EQ(skin->ShowingLevel(), 3);
    // The classic castle shows the castle's level and no rows.
    skin->ClickRightPreview();
    skin->ClickRightPreview();
    EXPECT_EQ(TextAt(LevelText), Painted("#DBA03BFF", "Lv.3"));
    for (const auto& row : skin->ModifierInfos())
        EXPECT_FALSE(row->activeSelf());
}

TEST_F(BuildingSkinTest, TheButtonsFollowTheSkinState) {
    const std::string use = Localization::Translator::Get("$$Use");
    const std::string activate = Localization::Translator::Get("$$Activate");
    skin->InstallPopupMenu(castle);
    // Classic, no skin: the descriptions and the in-use mark, no buttons.
    EXPECT_TRUE(Shown("Group_Contents/TextNoBonus"));
    EXPECT_TRUE(Shown("Group_Contents/TextNo"));
    EXPECT_FALSE(Shown(Box));

    // A family without time: "$$Use", which asks for the family's items.
    skin->ClickLeftPreview();
    EXPECT_TRUE(Shown(std::string(Box) + "/01_btn"));
    EXPECT_TRUE(Shown(std::string(Box) + "/02_btn"));
    EXPECT_FALSE(Shown(std::string(Box) + "/03_btn"));
    EXPECT_EQ(TextAt(std::string(Box) + "/02_btn/Text"), use);

    // In use: the extend button with the time left; when it runs out the next frame offers "$$Use".
    Owns(FirstFamily, 10);
    skin->OnUpdate(FirstFamily);
    EXPECT_TRUE(Shown(std::string(Box) + "/03_btn"));
    EXPECT_TRUE(Shown(std::string(Box) + "/03_btn/timer"));
    EXPECT_FALSE(Shown(std::string(Box) + "/02_btn"));
    EXPECT_TRUE(Shown("Group_Middle/Group_Text/Text_Use"));
    Frame();
    EXPECT_EQ(TextAt(std::string(Box) + "/03_btn/timer/Text"), Client::UITextExtension::AsSimpleTime(10));
    Clock() = DateTime(Clock().Ticks() + 11 * TimeSpan::TicksPerSecond);
    Frame();
    EXPECT_FALSE(Shown(std::string(Box) + "/03_btn"));
    EXPECT_EQ(TextAt(std::string(Box) + "/02_btn/Text"), use);

    // Time left on another family that is not in use: "$$Activate" with its timer; the click asks the city.
    Owns(SecondFamily, 3600);
    Player().Skin().SetActiveCastleSkinID(0);
    skin->ClickLeftPreview();
    ASSERT_EQ(skin->SelectionFamilyID(), SecondFamily);
    EXPECT_EQ(TextAt(std::string(Box) + "/02_btn/Text"), activate);
    EXPECT_TRUE(Shown(std::string(Box) + "/02_btn/timer"));
    Tap(std::string(Box) + "/02_btn");
    EXPECT_EQ(calls, std::vector<std::string>{"activate " + std::to_string(SecondFamily)});
    EXPECT_TRUE(Shown(std::string(Box) + "/03_btn")) << "now in use";
    Tap(std::string(Box) + "/01_btn");
    EXPECT_EQ(calls.back(), "buy " + std::to_string(SecondFamily));
}

// The shop's use popup changes the family's time while the screen stays open: the next frame shows it.
TEST_F(BuildingSkinTest, AUseInTheShopsPopupShowsOnTheNextFrame) {
    skin->InstallPopupMenu(castle);
    skin->ClickLeftPreview();
    ASSERT_EQ(skin->SelectionFamilyID(), FirstFamily);
    Frame();
    ASSERT_FALSE(Shown(std::string(Box) + "/03_btn"));
    Owns(FirstFamily, 600); // what the popup's OK does through the item controller
    Frame();
    EXPECT_TRUE(Shown(std::string(Box) + "/03_btn")) << "in use, with its time";
    EXPECT_FALSE(Shown(std::string(Box) + "/02_btn"));
}

TEST_F(BuildingSkinTest, AnExpiredActiveSkinOpensOnTheClassicCastleWhichPutsItOff) {
    Owns(FirstFamily, 5);
    Clock() = DateTime(Clock().Ticks() + 10 * TimeSpan::TicksPerSecond);
    Frame();
    ASSERT_NE(Player().Skin().ActiveCastleSkinID(), 0);
    skin->InstallPopupMenu(castle);
    EXPECT_EQ(skin->SelectionFamilyID(), 0) << "the run-out skin selects the classic castle";
    EXPECT_EQ(TextAt(std::string(Box) + "/02_btn/Text"), Localization::Translator::Get("$$Activate"));
    EXPECT_FALSE(Shown(std::string(Box) + "/02_btn/timer"));
    Tap(std::string(Box) + "/02_btn");
    EXPECT_EQ(calls, std::vector<std::string>{"deactivate"});
    EXPECT_FALSE(Shown(Box));
    calls.clear();

    Owns(FirstFamily, 3600);
    skin->ClosePopupMenu();
    skin->InstallPopupMenu(castle);
    EXPECT_EQ(skin->SelectionFamilyID(), FirstFamily) << "the active family is selected";
    skin->ClickRightPreview();
    EXPECT_EQ(TextAt(std::string(Box) + "/02_btn/Text"), Localization::Translator::Get("$$Activate"));
    Tap(std::string(Box) + "/02_btn");
    EXPECT_EQ(calls, std::vector<std::string>{"deactivate"});
    EXPECT_FALSE(Shown(Box));
}

TEST_F(BuildingSkinTest, UsingWithoutItemsAsksNothingAndANullCastleOpensNothing) {
    skin->InstallPopupMenu(nullptr);
    EXPECT_FALSE(skin->IsOpen);
    skin->InstallPopupMenu(castle);
    skin->ClickLeftPreview();
    Tap(std::string(Box) + "/02_btn"); // "$$Use" without a skin item
    EXPECT_TRUE(calls.empty());
}

TEST_F(BuildingSkinTest, TheScreenClosesWhenItsCastleGoes) {
    skin->InstallPopupMenu(castle);
    ASSERT_TRUE(skin->IsOpen);
    Motor::Object::DestroyImmediate(castle->gameObject());
    Frame();
    EXPECT_FALSE(skin->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
