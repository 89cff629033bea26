// The hall of heroes' list drawn in a window under Xvfb with the sample templates and art: the first row's
// portrait on its frame.

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroThumbnail.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class HeroHallWindowTest : public WindowScreenFixture {};

TEST_F(HeroHallWindowTest, TheFirstRowShowsItsHerosPortrait) {
    for (const char* path : {Client::HeroPopupMenu::AssetPath, Client::HeroPopupMenu::RowPath})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_hero");
    // What the first family's summon costs, so that its row is summonable (not greyed).
    Hub().LoggedInUser().Inventory().IncreaseResource(Model::Resource(10'000, 10'000, 10'000, 10'000));
    Hub().LoggedInUser().Inventory().AddItem(1700002, 50);
    auto* screen = UI().LoadPopupUI<Client::HeroPopupMenu>(Client::HeroPopupMenu::AssetPath,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(screen, nullptr);
    screen->InitializeLayout();
    screen->OpenPopup();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_FALSE(screen->Rows().empty());
    Motor::Transform* face = screen->Rows()[0]->Thumbnail()->transform()->Find("Hero_Face/Face_Img");
    ASSERT_NE(face, nullptr);
    // The sample portrait of 1401001 is a bust in its hero's colour, (200, 120, 80), which fills its middle.
    const Motor::Vector2 at = NodeCentre(face);
    EXPECT_TRUE(PixelAt(at).Near({200, 120, 80}, 16)) << "the portrait: " << PixelAt(at);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
