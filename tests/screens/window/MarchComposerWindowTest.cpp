// The march composer's main view over the sample template, drawn in a window under Xvfb: the hero slots,
// the summary bar and the confirm button where the design puts them.

#include "app/scenes/Model.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/MarchHeroSeat.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "world/marches/UIMarchTroopOrganizer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Set up while static variables are initialised, before the test runner starts. GoogleTest takes
// ownership of the environment and deletes it, so nothing here may. The pointer exists to make the
// initialiser run and is never read.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::Marches::UIMarchTroopOrganizer;

// Finds nodes by their path in the template and reads the pixels drawn at points worked out from
// their rectangles, so a changed path or layout in the template shows up here.
class MarchComposerWindowTest : public WindowScreenFixture {
protected:
    // The cast is unchecked and its result dereferenced at once, so the node has to be a
    // RectTransform and not null.
    static Motor::Vector2 CentreOf(const Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*static_cast<const Motor::RectTransform*>(node))
            .center();
    }
};

TEST_F(MarchComposerWindowTest, TheComposerShowsItsHeroesSummaryAndConfirm) {
    AddSampleTemplate(UIMarchTroopOrganizer::AssetPath);
    AddSampleTemplate("UI_Prefabs/Troop/Troop_ItemEdit");
    AddSampleTemplate(Client::HeroThumbnail::AssetPath);
    // The seats are the hero screens', as the client composes them.
    Client::MarchHeroSeats::Register(&Client::AttachMarchHeroSeat);
    Model::User& user = Hub().LoggedInUser();
    user.World().SetCityLocation(Model::World::Coordinate(100, 100));
    user.Army().AddTroops(4010101, 500);
    // The only hero the player gets. Its status is set before it joins the user's heroes, and the
    // composer is loaded after both, so it starts from a finished roster.
    auto hero = std::make_shared<Model::Hero>(1401001, 1, 1, 0, &user);
    hero->SetStatus(Model::HeroStatus::Normal);
    user.Hero().Add(hero);
    auto* composer = UI().LoadUI<UIMarchTroopOrganizer>(UIMarchTroopOrganizer::AssetPath,
                                                        CurrentScene().PopupLayer()->transform());
    ASSERT_NE(composer, nullptr);
    // The city was put at (100, 100) above, so this target lies 10 away on the first coordinate
    // and level with it on the second.
    composer->InitMarching("Wolves", Model::World::Coordinate(110, 100),
                           Model::World::MarchTrait::AttackMonster, 0);
    Frame();
    Frame();
    // Nothing here picks a hero: the count of 1 shows that the composer seated the player's one
    // hero by itself.
    ASSERT_EQ(composer->HerosAttendant().GetHeroIDs().size(), 1u);

    // The confirm button (green) at the bottom right, the filled first hero slot (its portrait's brown).
    Motor::Transform* confirm = composer->transform()->Find("Group_Bottom/Btn_Confirm");
    ASSERT_NE(confirm, nullptr);
    // Comes to (-50, 13.3) from the button's centre, a point to the left and slightly up.
    const Motor::Vector2 confirmAt = CentreOf(confirm) + Motor::Vector2(-150, 40) / 3.0f;
    EXPECT_TRUE(PixelAt(confirmAt).Near({64, 153, 77})) << "the confirm button: " << PixelAt(confirmAt);
    Motor::Transform* slot = composer->transform()->Find("Group_Layout/Group_Hero/Slot1/HeroThumbnail");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->GetComponentInChildren<Client::HeroThumbnail>(true), nullptr)
        << "no portrait in the seat";
    const Motor::Vector2 slotAt = CentreOf(slot);
    // A negative check: whatever the portrait's art looks like it passes, unless the pixel is
    // still close to (64, 64, 77). The third slot's lock is held to the same colour below.
    EXPECT_FALSE(PixelAt(slotAt).Near({64, 64, 77})) << "the first hero's portrait: " << PixelAt(slotAt);
    Motor::Transform* empty = composer->transform()->Find("Group_Layout/Group_Hero/Slot3");
    const Motor::Vector2 lockAt = CentreOf(empty);
    Motor::Transform* lock = empty != nullptr ? empty->Find("HeroItem_Add/Lock") : nullptr;
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->gameObject()->activeInHierarchy()) << "the third slot is locked";
    EXPECT_EQ(lock->gameObject()->GetComponent<Motor::Image>()->spriteName(), "Icon_Lock");
    EXPECT_FALSE(PixelAt(lockAt).Near({64, 64, 77})) << "the third slot's lock: " << PixelAt(lockAt);
    // Takes back the registration made at the start of the test. It goes through a static call
    // rather than through the composer, so it isn't tied to this screen's lifetime.
    Client::MarchHeroSeats::Register(nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
