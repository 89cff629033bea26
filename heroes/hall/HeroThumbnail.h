#pragma once

// The hero portrait of every hero row: one family's face on a normal or rare frame, with the badges and
// overlays its owner switches on for the hero's state after a reset (level, rank stars, lock, timer,
// march, dead, captured, returning, nomination, rank-up, plus). It keeps nothing of the model but the
// family shown. Template "UI_Prefabs/Hero/Hero_Thumbnail".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Model {
class HeroFamily;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

class HeroThumbnail : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Hero_Thumbnail";
    static const Motor::Color TimeLabelGreenColor;
    static const Motor::Color TimeLabelRedColor;
    static constexpr const char* NormalBackground = "HeroFace_bg01";
    static constexpr const char* RareBackground = "HeroFace_bg02";

    // Whole remaining seconds.
    using TimeFunction = std::function<std::int32_t()>;

    void Awake() override;

    void SetData(std::shared_ptr<const Model::HeroFamily> family);
    void SetData(std::int32_t familyID);
    void ResetUI();
    void SetRareFrame(bool rare);
    void SetLevel(std::int32_t level);
    void SetRank(std::int32_t rank);
    void SetLock(bool locked, std::int32_t buildingLevel);
    void SetPlusIcon(bool shown);
    void SetNomination();
    void SetContract();
    void SetMarch();
    void SetDead();
    void SetReviving();
    void SetCaptured();
    void SetReleased();
    void SetReinforce(bool shown);
    void SetPrison(bool shown);
    void EnableFaceGrayscale(bool gray);
    void SetFaceColor(Motor::Color color);
    void SetTimerColor(Motor::Color color);
    // Shows the timer and counts it down once per second; below 1 it hides the timer and runs `finish`.
    void SetTimer(TimeFunction time, std::function<void()> finish);
    void RefreshTime(std::int32_t seconds);

    const std::shared_ptr<const Model::HeroFamily>& Family() const { return heroFamily; }
    bool FaceGrayscale() const { return grayscale; }
    Motor::Color FaceColor() const { return faceColor; }
    Motor::Color TimerColor() const { return timerColor; }
    bool TimerRunning() const { return timerRunning; }

private:
    Motor::Routine TimerStep(TimeFunction time, std::function<void()> finish);
    void ShowNode(Motor::Transform* node, bool shown);

    std::shared_ptr<const Model::HeroFamily> heroFamily;
    UICache<Image> faceIcon, frameBG;
    UICache<Motor::Transform> frameNormal, frameRare, prisonIcon, reinforceIcon, lockGroup,
        prerequisiteLockGroup, levelGroup, timeGroup, plusIcon, marchGroup, deadGroup, contractGroup,
        returnGroup, starGroup;
    UICache<Label> prerequisiteLockLabel, levelText, timeLabel;
    std::array<UICache<Motor::Transform>, 5> rankStars;
    bool grayscale = false;
    bool timerRunning = false;
    Motor::Color faceColor = Motor::Color::white;
    Motor::Color timerColor = Motor::Color::white;
};

} // namespace Tarnwick::Skarvo::Client
