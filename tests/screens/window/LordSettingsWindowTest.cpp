// The system settings drawn in a window under Xvfb with their sample template: the music switch lit while
// on and dark once tapped off.

#include "core/scene/PrefsAssistor.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/LordSettingScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::LordSystemPopup;

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class LordSettingsWindowTest : public WindowScreenFixture {};

TEST_F(LordSettingsWindowTest, TheMusicSwitchIsLitWhileOnAndDarkOnceTappedOff) {
    Client::PrefsAssistor::Clear();
    AddSampleTemplate(LordSystemPopup::AssetPath);
    // Over the main layer, as the lord screens hub opens it.
    auto* system = UI().LoadPopupUI<LordSystemPopup>(LordSystemPopup::AssetPath,
                                                     CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(system, nullptr);
    system->Setup();
    Frame();
    Motor::Transform* toggle = system->transform()->Find("List_01/Toggle");
    ASSERT_NE(toggle, nullptr);
    // Left of the "ON" text, inside the lit graphic.
    const Motor::Vector2 point = NodeCentre(toggle) + Motor::Vector2(-70, 0) / 3.0f;
    EXPECT_TRUE(PixelAt(point).Near({77, 179, 102})) << "on: " << PixelAt(point);
    TapAt(NodeCentre(toggle));
    Frame();
    Frame();
    EXPECT_TRUE(PixelAt(point).Near({77, 77, 89})) << "off: " << PixelAt(point);
    Client::PrefsAssistor::Clear();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
