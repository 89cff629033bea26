// The alliance help list's main view drawn in a window under Xvfb with the sample templates and art.

#include <memory>
#include <vector>

#include "alliance/UIAllianceSupportPopup.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/screens/AllianceFlagScreens.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Opens the help popup, hands it a single hand-made row and checks the drawn result: where the
// help-all button stands, that its picture shows, and how far the row's gauge is filled. The row
// goes straight to UpdateList(), so this test needs no alliance or member set up first. Two frames
// pass between filling the list and reading the screen.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceHelpScrollElement;
using Client::UIAllianceSupportPopup;

class AllianceHelpWindowTest : public WindowScreenFixture {};

TEST_F(AllianceHelpWindowTest, TheListDrawsARowWithItsGaugeAndTheHelpAllButton) {
    for (const char* path : {UIAllianceSupportPopup::Path, AllianceHelpScrollElement::Path})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    auto* popup = UI().LoadPopupUI<UIAllianceSupportPopup>(UIAllianceSupportPopup::Path,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    auto row = std::make_shared<Client::AllianceSupportScrollListData>();
    row->UserLordLevel = "Lv.12";
    row->UserName = "Ada";
    row->QueName = "Forge";
    // The gauge's fill comes from these two counts: 3 received of 5 is 0.6 of its width.
    row->MaxCount = 5;
    row->ReceiveCount = 3;
    popup->UpdateList({row});
    Frame();
    Frame();

    // The help-all button (the sample's green) in the bottom bar, at the design's (540, 100).
    const Motor::Vector2 button = AllianceFlagScreens::CentreOf(popup->HelpAllButton()->transform());
    // In the window the button's centre is expected at (180, 33.3), with y counted from the
    // bottom.
    EXPECT_NEAR(button.x, 540 / 3.0f, 0.5f);
    EXPECT_NEAR(button.y, 100 / 3.0f, 0.5f);
    // About 67 pixels left of the centre, so the sample is taken at x = 113.3 on the same height.
    const Motor::Vector2 beside = button + Motor::Vector2(-200, 0) / 3.0f;
    EXPECT_TRUE(ShowsPictureAt(popup->HelpAllButton()->transform(), beside)) << "the help-all button";

    // The row's gauge: filled to three fifths, the sample's amber at its start, its dark ground near the end.
    AllianceHelpScrollElement* shown = nullptr;
    for (auto* element : popup->GetComponentsInChildren<AllianceHelpScrollElement>(true))
        if (element->gameObject()->activeSelf()) shown = element;
    ASSERT_NE(shown, nullptr);
    // The gauge is reached by its path in the row's template. If a node on that path is renamed,
    // Find() yields no transform, the cast gives null and the assertion below stops the test
    // before the rectangle is read.
    auto* gauge =
        dynamic_cast<Motor::RectTransform*>(shown->transform()->Find("Alliance_Bg/Group_TextSlide/Slider"));
    ASSERT_NE(gauge, nullptr);
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*gauge);
    // The fill ends at 0.6 of the width, so 0.1 lies within it and 0.9 past it. Changed counts
    // must leave the end between these two points.
    const Motor::Vector2 filled(area.xMin() + area.width * 0.1f, area.center().y);
    const Motor::Vector2 empty(area.xMin() + area.width * 0.9f, area.center().y);
    EXPECT_TRUE(PixelAt(filled).Near({230, 180, 60}, 12)) << "the filled gauge: " << PixelAt(filled);
    EXPECT_TRUE(PixelAt(empty).Near({51, 51, 51}, 12)) << "the gauge's ground: " << PixelAt(empty);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
