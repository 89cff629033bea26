// The alliance research screen's main view drawn in a window under Xvfb with the sample templates and art:
// the research points gauge fills to the points held.

#include <memory>

#include "alliance/AllianceResearchPopup.h"
#include "controllers/AllianceController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/LabelSlider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Registers the sample tables with GoogleTest during static initialisation, before the tests run;
// the framework then owns the environment, and the variable exists only to make that call. The one
// test puts the model into a known state, opens the popup, runs frames, and then compares window
// pixels with the colours expected inside and beyond the gauge's fill. Model changes come before
// loading and pixel reads after the frames, since the pixels show only what has been drawn.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceResearchPopup;
using Client::UIAllianceResearchCategoryListElement;

class AllianceResearchWindowTest : public WindowScreenFixture {};

TEST_F(AllianceResearchWindowTest, ThePointsGaugeFillsToThePointsHeld) {
    for (const char* path : {AllianceResearchPopup::Path, UIAllianceResearchCategoryListElement::Path,
                             Client::AllianceSkillContributionPopup::Path})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_alliance2");
    JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal)
        ->Territory()
        .SetCapitalFinishedConstruction(true);
    Hub().CurrentUser()->Alliance().SetResearchPoint(10); // of the sample's 30
    auto* screen = UI().LoadPopupUI<AllianceResearchPopup>(AllianceResearchPopup::Path,
                                                           CurrentScene().PopupLayer()->transform(), true);
    // A failed ASSERT leaves the test body at once, so the calls below never run on a null screen.
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    Frame();
    Frame();

    auto* gauge = dynamic_cast<Motor::RectTransform*>(screen->PointSlider()->transform());
    ASSERT_NE(gauge, nullptr);
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*gauge);
    // The probes sit at fixed fractions of the width on either side of the expected edge. With 10
    // of 30 points the fill ends near 0.33, so 0.1 falls inside it and 0.92 well beyond. Together
    // they show a partly filled gauge, not the exact position of its edge.
    const Motor::Vector2 filled(area.xMin() + area.width * 0.1f, area.center().y);
    const Motor::Vector2 empty(area.xMin() + area.width * 0.92f, area.center().y);
    EXPECT_TRUE(PixelAt(filled).Near({217, 179, 77}, 25)) << "a third filled: " << PixelAt(filled);
    EXPECT_TRUE(PixelAt(empty).Near({51, 51, 51}, 12)) << "the rest: " << PixelAt(empty);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
