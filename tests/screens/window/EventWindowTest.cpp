// The event screen's list drawn in a window under Xvfb with the sample templates and art: a running
// competition's icon and its point boxes.

#include <memory>

#include "controllers/CompetitionController.h"
#include "core/TimeHelper.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/EventPopup.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/user/CompetitionStatus.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Puts one competition into the controller, opens the event popup on it and checks by pixel that
// its icon and second reward box are drawn. The competition is set up before the popup is loaded
// and opened, and the frames run before anything is read. Positions come from the nodes' world
// rectangles, so the probes follow the layout.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::EventPopup;

// A null node needs no check of its own: dynamic_cast turns it into null, which gives the default
// vector.
Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class EventWindowTest : public WindowScreenFixture {};

TEST_F(EventWindowTest, ARunningCompetitionShowsItsIconAndItsPointBoxes) {
    for (const char* path : {EventPopup::AssetPath, EventPopup::ItemPath, "UI_Prefabs/DailyMission/Box_Item"})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_event");
    // The start lies 60 seconds in the past, so the competition has already begun when the screen
    // opens.
    auto regular =
        std::make_shared<Model::CompetitionStatus>(1, 9100001, TimeHelper::Now() - TimeSpan::FromSeconds(60));
    Hub().Competition().Setup({regular});
    auto* screen =
        UI().LoadPopupUI<EventPopup>(EventPopup::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_EQ(screen->CompetitionItems().size(), 1u);
    Motor::Transform* item = screen->CompetitionItems()[0]->transform();
    // The contest's medal: its star lies an eighth of the icon below the icon's centre.
    auto* iconRect = dynamic_cast<Motor::RectTransform*>(item->Find("Event_Contents/TagIcon/Solt/Icon"));
    ASSERT_NE(iconRect, nullptr);
    const Motor::Rect iconArea = Motor::RectTransformUtility::WorldRect(*iconRect);
    // World y grows upward, so subtracting moves down: an icon 40 high is probed 5 below its
    // centre.
    const Motor::Vector2 icon = iconArea.center() - Motor::Vector2(0, iconArea.height / 8);
    EXPECT_TRUE(PixelAt(icon).Near({255, 240, 170}, 24)) << "the competition's medal: " << PixelAt(icon);
    const auto& boxes = screen->CompetitionItems()[0]->RewardBoxes();
    // Guards the index 1 used below, the second of the two boxes.
    ASSERT_EQ(boxes.size(), 2u);
    const Motor::Vector2 box =
        NodeCentre(boxes[1]->transform()->Find("Group_Box/Box_Close")) + Motor::Vector2(0, 8);
    EXPECT_TRUE(ShowsPictureAt(boxes[1]->transform()->Find("Group_Box/Box_Close"), box)) << "the closed box";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
