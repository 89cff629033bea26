#include "core/scene/DayChanger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/IAmbientSoundPlayer.h"
#include "engine/GameObject.h"
#include "engine/RenderSettings.h"
#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::Client::IAmbientSoundPlayer;

namespace {

class RecordingSound : public IAmbientSoundPlayer {
public:
    void Stop2DCycle() override { calls.emplace_back("stop"); }
    void Play2DCycleEffect(std::string_view name) override { calls.emplace_back(name); }
    std::vector<std::string> calls;
};

class DayChangerTest : public MotorTest::EngineTest {
protected:
    void TearDown() override {
        IAmbientSoundPlayer::Install(nullptr);
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(DayChangerTest, AppliesFogAndAmbientEveryFrameAndDistancesOnlyForLinearFog) {
    auto* changer = Motor::GameObject::Create("Day")->AddComponent<DayChanger>();
    changer->fogColor = Motor::Color(0.1f, 0.2f, 0.3f, 1.0f);
    changer->ambientColor = Motor::Color(0.4f, 0.5f, 0.6f, 1.0f);
    changer->fogStartDistance = 12.0f;
    changer->fogEndDistance = 90.0f;

    Motor::RenderSettings::fogMode = Motor::FogMode::Exponential;
    Frames(1);
    EXPECT_EQ(Motor::RenderSettings::fogColor, changer->fogColor);
    EXPECT_EQ(Motor::RenderSettings::ambientSkyColor, changer->ambientColor);
    EXPECT_EQ(Motor::RenderSettings::fogStartDistance, 0.0f);
    EXPECT_EQ(Motor::RenderSettings::fogEndDistance, 300.0f);

    Motor::RenderSettings::fogMode = Motor::FogMode::Linear;
    changer->fogColor = Motor::Color::red; // read again each frame
    Frames(1);
    EXPECT_EQ(Motor::RenderSettings::fogColor, Motor::Color::red);
    EXPECT_EQ(Motor::RenderSettings::fogStartDistance, 12.0f);
    EXPECT_EQ(Motor::RenderSettings::fogEndDistance, 90.0f);
}

TEST_F(DayChangerTest, SoundSwitchesStopTheAmbienceThenStartTheirClips) {
    auto* changer = Motor::GameObject::Create("Day")->AddComponent<DayChanger>();
    EXPECT_NO_THROW(changer->PlayDaySound()); // nothing installed: nothing happens

    auto sound = std::make_shared<RecordingSound>();
    IAmbientSoundPlayer::Install(sound);
    changer->PlayDaySound();
    changer->PlayNightSound();
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"stop", "Scene_AmbientBird", "Scene_AmbientLeaf",
                                                      "stop", "Scene_AmbientWolf", "Scene_AmbientOwl"}));
}
