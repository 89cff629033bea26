// The alliance gift screen's main view drawn in a window under Xvfb with the sample templates and art.

#include <memory>

#include "alliance/AllianceGiftPopup.h"
#include "controllers/AllianceController.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Slider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Sets up a member with a known help count and one gift, opens the gift popup and reads pixels
// from the gauge and from the gift row's button. The member's state is set before the popup is
// loaded, and the pixels are read after two frames. Positions come from the world rectangles of
// the live controls, so the samples follow the layout.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceGiftListItem;
using Client::AllianceGiftPopup;

class AllianceGiftWindowTest : public WindowScreenFixture {};

TEST_F(AllianceGiftWindowTest, TheHelpGaugeFillsToTheHelpsCountedAndAGiftRowShows) {
    for (const char* path : {AllianceGiftPopup::Path, AllianceGiftListItem::Path})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal);
    auto& member = Hub().CurrentUser()->Alliance();
    member.SetSupportCount(5); // of the sample's 20
    // The one gift gives the list a row to show; the search for a row further down depends on it.
    member.AddGift(1, 3000003);
    auto* popup = UI().LoadPopupUI<AllianceGiftPopup>(AllianceGiftPopup::Path,
                                                      CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    Frame();
    Frame();

    auto* gauge = dynamic_cast<Motor::RectTransform*>(popup->SupportSlider()->transform());
    ASSERT_NE(gauge, nullptr);
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*gauge);
    // The two samples lie on either side of the fill's end. With 5 of 20 the fill stops at 0.25 of
    // the width, so 0.1 falls inside it and 0.92 well beyond. Another help count must keep the end
    // between those two, or one of the colours will no longer match.
    const Motor::Vector2 filled(area.xMin() + area.width * 0.1f, area.center().y);
    const Motor::Vector2 empty(area.xMin() + area.width * 0.92f, area.center().y);
    EXPECT_TRUE(PixelAt(filled).Near({230, 180, 60}, 12)) << "a quarter filled: " << PixelAt(filled);
    EXPECT_TRUE(PixelAt(empty).Near({51, 51, 51}, 12)) << "the rest: " << PixelAt(empty);

    AllianceGiftListItem* row = nullptr;
    for (auto* element : popup->GetComponentsInChildren<AllianceGiftListItem>(true))
        if (element->gameObject()->activeSelf() && element->Data) row = element;
    ASSERT_NE(row, nullptr);
    auto* open = dynamic_cast<Motor::RectTransform*>(row->Open()->transform());
    ASSERT_NE(open, nullptr);
    const Motor::Vector2 button = Motor::RectTransformUtility::WorldRect(*open).center();
    // The offset is in design units and the window shows the design at a third of its size, so -60
    // becomes 20 pixels left of the button's centre.
    EXPECT_TRUE(PixelAt(button + Motor::Vector2(-60, 0) / 3.0f).Near({51, 115, 178}, 25))
        << "the open button: " << PixelAt(button + Motor::Vector2(-60, 0) / 3.0f);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
