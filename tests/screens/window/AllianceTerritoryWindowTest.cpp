// The alliance territory screens' main views drawn in a window under Xvfb with the sample templates and art:
// the bank page's picture and its storage gauge filled to the savings, and the territory screen's capital
// block with the capital's picture.

#include <memory>

#include "alliance/territory/UIAllianceAddonBuilding.h"
#include "alliance/territory/UIAllianceBuildingMenu.h"
#include "alliance/territory/UIAllianceTerritory.h"
#include "controllers/AllianceController.h"
#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelSlider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Each test seeds the alliance that the fixture joined, opens one popup, runs frames and checks
// the colours of the window at points worked out from the widgets' on-screen rectangles. The
// alliance pointer links the steps: the fixture fills it during set-up, and the tests write
// building levels through it before the screen is loaded. The bank's savings are the exception, as
// they are set through the current user.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using namespace Client;

class AllianceTerritoryWindowTest : public WindowScreenFixture {
protected:
    // The base set-up comes first because the atlas and the alliance rely on it. A fatal assertion
    // inside a called function returns only from that function, so the flag is checked after each
    // step to stop later ones from running on a half-built fixture.
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadSampleAtlas("spriteatlas.ui_alliance2");
        if (HasFatalFailure()) return;
        alliance = JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Master);
    }
    // Gives a default rectangle when the widget's transform is not a RectTransform. The widget
    // itself must not be null, as it is dereferenced first.
    static Motor::Rect Area(Motor::Component* widget) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(widget->transform());
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    }
    std::shared_ptr<Model::Alliance> alliance;
};

TEST_F(AllianceTerritoryWindowTest, TheBankPageShowsItsPictureAndTheGaugeFilledToTheSavings) {
    for (const char* path : {UIAllianceAddonBuilding::Path, UIAllianceAddonBuildingInformation::Path})
        AddSampleTemplate(path);
    // The building ID set here at level 1 is the one passed to Show below; the two must stay the
    // same.
    alliance->Territory().buildingLevels->Set(5600800, 1);
    alliance->Status().UpdateValue(Model::ModifierTrait::CapacityAllianceBankValue, 1, 10'000);
    // Savings of 2,500 against the capacity of 10,000 should fill a quarter of the gauge, which is
    // what the probes at 0.1 and 0.8 of its width rely on.
    Hub().CurrentUser()->Alliance().SavingResource().SetValue(Model::ResourceType::Food, 2'500);
    auto* page = UI().LoadPopupUI<UIAllianceAddonBuilding>(UIAllianceAddonBuilding::Path,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(page, nullptr);
    page->Show(5600800);
    Frame();
    Frame();

    // The bank's picture: its roof and its base are drawn in the bank's colour (its columns white between).
    const Motor::Rect picture = Area(page->BuildingImage());
    // Stays 13% in from one edge, because the middle of the picture belongs to the columns. Roof
    // and base share a colour, so the check holds for whichever of them lies at this edge.
    const Motor::Vector2 roofOrBase(picture.center().x, picture.yMin() + picture.height * 0.13f);
    EXPECT_TRUE(PixelAt(roofOrBase).Near(Rgb{210, 190, 90}, 30)) << "the bank's art: " << PixelAt(roofOrBase);
    const Motor::Rect gauge = Area(page->StorageSlider());
    // Moves off the centre line by 0.3 of the height, which is still inside the gauge because its
    // edge is 0.5 away.
    const float y = gauge.center().y + gauge.height * 0.3f;
    EXPECT_TRUE(PixelAt({gauge.xMin() + gauge.width * 0.1f, y}).Near(Rgb{51, 128, 76}, 25))
        << "filled below the savings: " << PixelAt({gauge.xMin() + gauge.width * 0.1f, y});
    // Only rules out the fill colour, so the look of the empty track can change without failing
    // this check.
    EXPECT_FALSE(PixelAt({gauge.xMin() + gauge.width * 0.8f, y}).Near(Rgb{51, 128, 76}, 25))
        << "empty above them: " << PixelAt({gauge.xMin() + gauge.width * 0.8f, y});
}

TEST_F(AllianceTerritoryWindowTest, TheTerritoryScreenShowsTheCapitalBlockWithItsPicture) {
    for (const char* path : {UIAllianceTerritory::Path, UIAllianceAddonMenu::Path})
        AddSampleTemplate(path);
    alliance->Territory().buildingLevels->Set(5600100, 1);
    auto* screen = UI().LoadPopupUI<UIAllianceTerritory>(UIAllianceTerritory::Path,
                                                         CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    // Selects the capital's tab before the frames run, so that the block read below belongs to it.
    screen->InitializeTab(TabTrait::Capital);
    Frame();
    Frame();
    ASSERT_NE(screen->Buildings(), nullptr);
    // Takes the first menu entry as the capital's block; a change in the order of the entries
    // would move the probe to another building's picture.
    Image* icon = screen->Buildings()->Menus().front()->Icon();
    ASSERT_NE(icon, nullptr);
    const Motor::Rect picture = Area(icon);
    EXPECT_TRUE(PixelAt(picture.center()).Near(Rgb{200, 170, 80}, 30))
        << "the capital's art: " << PixelAt(picture.center());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
