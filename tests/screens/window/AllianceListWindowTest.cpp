// The alliance list's main view drawn in a window under Xvfb with the sample templates.

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceListPopup.h"
#include "model/alliance/AllianceLeaflet.h"
#include "tests/screens/AllianceFlagScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceListPopup;

class AllianceListWindowTest : public WindowScreenFixture {};

TEST_F(AllianceListWindowTest, TheListDrawsItsRowsAndTheCreateButton) {
    for (const char* path :
         {AllianceListPopup::Path, Client::UIAllianceListItem::Path, Client::AllianceCreatePopup::Path})
        AddSampleTemplate(path);
    auto* list = UI().LoadPopupUI<AllianceListPopup>(AllianceListPopup::Path,
                                                     CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(list, nullptr);
    list->Setup(Hub());
    auto leaflet = std::make_shared<Model::AllianceLeaflet>();
    leaflet->AllianceID = 5;
    leaflet->AllianceName = "Northwind";
    leaflet->AllianceShortName = "NWD";
    leaflet->MemberCount = 3;
    leaflet->MaxMemberCount = 50;
    leaflet->Active = true;
    list->OpenRecommandAllianceList(
        std::make_shared<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>(1, leaflet));
    Frame();
    Frame();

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

} // namespace
} // namespace Tarnwick::Skarvo::Testing
