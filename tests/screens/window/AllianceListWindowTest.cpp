// The alliance list's main view drawn in a window under Xvfb with the sample templates.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/screens/AllianceFlagScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceListPopup;

class AllianceListWindowTest : public WindowScreenFixture {
protected:
    // The list of recommended alliances, opened over the popup layer.
    AllianceListPopup* OpenList() {
        for (const char* path :
             {AllianceListPopup::Path, Client::UIAllianceListItem::Path, Client::AllianceCreatePopup::Path})
            AddSampleTemplate(path);
        auto* list = UI().LoadPopupUI<AllianceListPopup>(AllianceListPopup::Path,
                                                         CurrentScene().PopupLayer()->transform(), true);
        if (list != nullptr) list->Setup(Hub());
        return list;
    }
    // Shows the one alliance "Northwind" under the tag `tag`, drawn.
    void ShowOne(AllianceListPopup& list, const char* tag) {
        auto leaflet = std::make_shared<Model::AllianceLeaflet>();
        leaflet->AllianceID = 5;
        leaflet->AllianceName = "Northwind";
        leaflet->AllianceShortName = tag;
        leaflet->MemberCount = 3;
        leaflet->MaxMemberCount = 50;
        leaflet->Active = true;
        list.OpenRecommandAllianceList(
            std::make_shared<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>(1, leaflet));
        Frame();
        Frame();
    }
};

TEST_F(AllianceListWindowTest, TheListDrawsItsRowsAndTheCreateButton) {
    AllianceListPopup* list = OpenList();
    ASSERT_NE(list, nullptr);
    ShowOne(*list, "NWD");

    // The create button (green) in the bottom bar, at the design's (540, 100): a third of it in the window.
    const Motor::Vector2 create = AllianceFlagScreens::CentreOf(list->CreateAllianceButton()->transform());
    EXPECT_NEAR(create.x, 540 / 3.0f, 0.5f);
    EXPECT_NEAR(create.y, 100 / 3.0f, 0.5f);
    const Motor::Vector2 beside = create + Motor::Vector2(-200, 0) / 3.0f;
    // The image's green (51, 166, 77), clear of the button's label.
    EXPECT_TRUE(PixelAt(beside).Near({51, 166, 77}, 10)) << "the create button: " << PixelAt(beside);

    // The row's panel under the search bar.
    auto* row = list->Scroll()->GetComponentInChildren<Client::UIAllianceListItem>();
    ASSERT_NE(row, nullptr);
    const Motor::Vector2 panel =
        AllianceFlagScreens::CentreOf(row->transform()->Find("Alliance_Bg")) + Motor::Vector2(-100, 0) / 3.0f;
    EXPECT_TRUE(PixelAt(panel).Near({41, 46, 64})) << "the row: " << PixelAt(panel);
}

// A row's name stands clear of its tag in the window's own font, whether the tag's letters fill its column
// ("[WMW]", "[NWD]") or leave room in it ("[il]").
TEST_F(AllianceListWindowTest, ARowsNameStandsClearOfItsTag) {
    AllianceListPopup* list = OpenList();
    ASSERT_NE(list, nullptr);
    for (const char* tag : {"WMW", "NWD", "il"}) {
        SCOPED_TRACE(tag);
        ShowOne(*list, tag);
        auto* row = list->Scroll()->GetComponentInChildren<Client::UIAllianceListItem>();
        ASSERT_NE(row, nullptr);
        Motor::Transform* names = row->transform()->Find("Alliance_Bg/Text_GuildName");
        ASSERT_NE(names, nullptr);
        auto* tagRect = dynamic_cast<Motor::RectTransform*>(names->Find("Text_Guid"));
        auto* nameRect = dynamic_cast<Motor::RectTransform*>(names->Find("Text_Name"));
        ASSERT_TRUE(tagRect != nullptr && nameRect != nullptr);
        auto* tagText = tagRect->gameObject()->GetComponent<Motor::Text>();
        ASSERT_NE(tagText, nullptr);
        ASSERT_EQ(tagText->text(), "[" + std::string(tag) + "]");
        // Both labels read from their left edges; the tag's letters end where its line does, measured
        // at the size they are drawn.
        const Motor::Rect tagBox = Motor::RectTransformUtility::WorldRect(*tagRect);
        const float perUnit = tagBox.width / Motor::RectTransformUtility::LocalRect(*tagRect).width;
        const auto& layout = tagText->Layout(perUnit);
        ASSERT_EQ(layout.lines.size(), 1u);
        const float tagEnd = tagBox.x + layout.lines.front().width * perUnit;
        const float nameStart = Motor::RectTransformUtility::WorldRect(*nameRect).x;
        EXPECT_GE((nameStart - tagEnd) / perUnit, 12.0f)
            << "the tag's letters end " << (nameStart - tagEnd) / perUnit << " units before the name";
    }
}

// The list is filled before it opens: once it shows, its rows stand one under the other, each drawn where
// it is (not all of them on the first row's place).
TEST_F(AllianceListWindowTest, RowsFilledBeforeTheListOpensStandOneUnderTheOther) {
    for (const char* path :
         {AllianceListPopup::Path, Client::UIAllianceListItem::Path, Client::AllianceCreatePopup::Path})
        AddSampleTemplate(path);
    auto* list = UI().LoadPopupUI<AllianceListPopup>(AllianceListPopup::Path,
                                                     CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(list, nullptr);
    list->Setup(Hub());
    std::vector<std::shared_ptr<Model::AllianceLeaflet>> leaflets;
    for (const int32_t id : {5, 6, 7}) {
        auto leaflet = std::make_shared<Model::AllianceLeaflet>();
        leaflet->AllianceID = id;
        leaflet->AllianceName = "Alliance" + std::to_string(id);
        leaflet->MemberCount = 10 - id;
        leaflet->MaxMemberCount = 50;
        leaflet->Active = true;
        leaflets.push_back(leaflet);
    }
    list->OpenRecommandAllianceList(
        std::make_shared<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>(leaflets));
    Frame();
    Frame();

    std::vector<float> tops;
    for (auto* row : list->Scroll()->GetComponentsInChildren<Client::UIAllianceListItem>())
        tops.push_back(AllianceFlagScreens::CentreOf(row->transform()->Find("Alliance_Bg")).y);
    ASSERT_EQ(tops.size(), 3u);
    std::sort(tops.begin(), tops.end());
    EXPECT_GT(tops[1] - tops[0], 20.0f) << "two rows on one place";
    EXPECT_GT(tops[2] - tops[1], 20.0f) << "two rows on one place";
}

// The join's answer opens the main screen, and the alliance itself may come after it: the open screen
// fills once it has, its own row without join buttons.
TEST_F(AllianceListWindowTest, TheMainScreenOpenedBeforeTheAllianceArrivesFillsOnceItHas) {
    for (const char* path : {Client::AllianceMainPopup::Path, Client::UIAllianceListItem::Path})
        AddSampleTemplate(path);
    auto* main = UI().LoadPopupUI<Client::AllianceMainPopup>(Client::AllianceMainPopup::Path,
                                                             CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(main, nullptr);
    main->SetGame(Hub());
    main->OpenPopupMenu();
    Frame();
    ASSERT_NE(main->LeaderInformation(), nullptr);
    EXPECT_EQ(main->Notice()->Text().value_or(""), "") << "nothing to show yet";

    auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello."),
                                            Localization::LanguageCode::None);
    alliance->SetID(77);
    Hub().Alliance().SetAlliance(alliance);
    Hub().CurrentUser()->Alliance().SetAllianceID(77);
    Frame();
    EXPECT_EQ(main->Notice()->Text().value_or(""), "Hello.");
    Client::Button* join = main->LeaderInformation()->RedButton();
    ASSERT_NE(join, nullptr);
    EXPECT_FALSE(join->gameObject()->activeInHierarchy()) << "the own alliance's row offers a join";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
