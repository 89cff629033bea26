// The alliance war overview's main view drawn in a window under Xvfb with the sample templates: an attack
// row's title frame takes the attack colour.

#include <memory>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "controllers/AllianceController.h"
#include "core/TimeSpan.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Draws the war overview with one alliance march in it and compares the screen with the colour
// that march's row should have. The march goes into the alliance's world component before the
// popup is loaded, and Setup() and two frames come before the pixels are read. Each shown row is
// then sampled once on its title frame.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceBattleBriefingItem;
using Client::AllianceBattleBriefingPopup;

class AllianceBattlesWindowTest : public WindowScreenFixture {};

TEST_F(AllianceBattlesWindowTest, AnAttackRowShowsTheAttackColour) {
    for (const char* path : {AllianceBattleBriefingPopup::Path, AllianceBattleBriefingItem::Path})
        AddSampleTemplate(path);
    auto alliance = JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal);
    // Builds a march under way to tile (x, x). Which alliance owns the march and which owns the
    // tile is left to the call, so one helper can describe either side of a battle.
    auto march = [&](int64_t id, int32_t from, int32_t owner, int32_t x) {
        auto m = std::make_shared<Model::AllianceMarchInfo>();
        m->MarchID = id;
        m->Status = Model::World::MarchStatus::Marching;
        // The end is counted from the user's own clock, ten minutes ahead, so the march is still
        // running when the popup draws it.
        m->EndTime = Hub().CurrentUser()->Now() + TimeSpan::FromSeconds(600);
        m->MarchOwnerAllianceID = from;
        m->TileOwnerAllianceID = owner;
        m->Destination = Model::World::Coordinate(x, x);
        return m;
    };
    alliance->World().UpdateMemberMarch(march(1, 77, 88, 300)); // we attack

    auto* popup = UI().LoadPopupUI<AllianceBattleBriefingPopup>(
        AllianceBattleBriefingPopup::Path, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup(nullptr);
    Frame();
    Frame();

    int checked = 0;
    for (auto* row : popup->GetComponentsInChildren<AllianceBattleBriefingItem>(true)) {
        // The search takes in inactive objects too, so rows that are switched off or hold no data
        // are passed over; they have no drawn frame to sample.
        if (!row->gameObject()->activeSelf() || !row->Data) continue;
        auto* frame = dynamic_cast<Motor::RectTransform*>(row->TitleFrame()->transform());
        ASSERT_NE(frame, nullptr);
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*frame);
        // A twentieth of the width in from the left edge, at half height: on a frame 300 wide that
        // is 15 from its left.
        const Motor::Vector2 edge(area.xMin() + area.width * 0.05f, area.center().y);
        const bool attack = row->IsAttacking();
        const Rgb want = attack ? Rgb{219, 141, 0} : Rgb{180, 19, 0};
        EXPECT_TRUE(PixelAt(edge).Near(want, 20)) << (attack ? "attack: " : "defence: ") << PixelAt(edge);
        ++checked;
    }
    // Without this count the test would pass with no row shown, as the loop would then check
    // nothing.
    EXPECT_EQ(checked, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
