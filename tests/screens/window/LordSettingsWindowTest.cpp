// The system settings drawn in a window under Xvfb with their sample template: the music switch lit while
// on and dark once switched off.

#include "core/scene/PrefsAssistor.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/LordSettingScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Toggle.h"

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

TEST_F(LordSettingsWindowTest, TheMusicSwitchIsLitWhileOnAndDarkOnceSwitchedOff) {
    Client::PrefsAssistor::Clear();
    AddSampleTemplate(LordSystemPopup::AssetPath);
    auto* system = Open<LordSystemPopup>(LordSystemPopup::AssetPath);
    ASSERT_NE(system, nullptr);
    Frame();
    Motor::Transform* toggle = system->transform()->Find("List_01/Toggle");
    ASSERT_NE(toggle, nullptr);
    // Left of the "ON" text, inside the lit graphic.
    const Motor::Vector2 point = NodeCentre(toggle) + Motor::Vector2(-70, 0) / 3.0f;
    EXPECT_TRUE(PixelAt(point).Near({77, 179, 102})) << "on: " << PixelAt(point);
    system->SwitchOf(LordSystemPopup::UserPreferenceTrait::BGM)->UIToggle()->SetIsOn(false);
    Frame();
    Frame();
    EXPECT_TRUE(PixelAt(point).Near({77, 77, 89})) << "off: " << PixelAt(point);
    Client::PrefsAssistor::Clear();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
