#pragma once

// The city's shows and living effects beyond its buildings: the castle level-up show (the HUD slides away,
// the camera flies to the castle, a burst and a banner, a visit of every building the level unlocks with
// its story, then the server records the level as shown), the speech bubble of the random dialogues, and
// the pure rules the city's special effects and shows time themselves by. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "app/scenes/ScreenDeclaration.h"
#include "core/scene/BaseTimer.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "hud/HudScene.h"
#include "hud/HudSceneFx.h"
#include "ui/controls/UICanvasObject.h"

namespace Motor {
class RectTransform;
}

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class CityScene;
class Label;

// The castle's level-up show; it shares the lord show's identifier, so the queue holds one of the two.
class LevelUpCastleFxComponent : public HudSceneFxComponent {
public:
    static constexpr float ZoomDistance = 400.0f;
    static constexpr double ReplyTimeout = 10.0;

    explicit LevelUpCastleFxComponent(CityScene& scene);
    Motor::Vector3 PreviousCamPosition;
    // The camera rig's anchor (the ground point it looks at) at that moment: the show's glides move it, and
    // the way back puts it back before the camera.
    Motor::Vector3 PreviousAnchorPosition;

    CityScene* City() const;
    Motor::Routine Execute() override;
    Motor::Routine End() override;
    Motor::Routine FocusModel(Client::Scenes::Model* model);
};

// The banner of the new castle level.
class UICastleLevelUpPopup : public UIMonoObject {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UICastleLevelUpPopup",
                                              .path = "UI_Prefabs/Common/Castle_LevelUp_Ani",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::City,
                                              .deactivate = true};
    static constexpr const char* AssetPath = Screen.path.data();
    std::string StartStateName = "Castle_Levelup_Start";
    std::string EndStateName = "Castle_Levelup_End";

    void Awake() override;
    Motor::Routine Show(int32_t level);
    Motor::Routine Hide();
    void PlayAnimator(const std::string& stateName);
    Label* LevelLabel() const { return levelLabel.Get(); }

private:
    float CurrentClipLength() const;
    Motor::Ref<Label> levelLabel;
    Motor::Ref<AnimationAssist> animatorAssist;
};

// The speech bubble of the random dialogues over a citizen.
class UIRandomDialogue : public UICanvasObject {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIRandomDialogue",
                                              .path = "UI_Prefabs/HUD/Mark/RoamerTalk",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::City,
                                              .mainLayer = true,
                                              .deactivate = true};
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* OutClip = "RoamerTalk_Out";
    // The margin a line keeps inside the screen's edges, in the screen's widths.
    static constexpr float EdgeMargin = 0.02f;
    static int32_t IntervalTime();
    static int32_t DurationTime();

    void Awake() override;
    void Show(Motor::Transform* speaker, const std::string& text);
    void Hide();
    void HideComplete();
    void LateUpdate() override;
    bool Showing() const { return timerRunning; }
    Motor::Transform* Box() const { return anchor.Get(); }
    const std::string& Text() const { return text; }
    // The world-to-canvas mapping (the city installs the camera's).
    std::function<Motor::Vector3(Motor::Vector3 world)> WorldToCanvas;
    std::function<void()> OnHideComplete;
    // The places on the screen the line stands clear of (the HUD's buttons and quest tip, world rectangles),
    // read each frame: the line over its speaker is kept on the screen, then steps beside a place it would
    // stand behind, and is out of sight while no place within reach is clear (its time still runs).
    std::function<std::vector<Motor::Rect>()> ClearOf;
    bool Covered() const { return covered; }

private:
    // Whether the line found a clear place (it is moved there).
    bool StandOnScreen(Motor::RectTransform& box);
    void SetCovered(Motor::RectTransform& box, bool value);

    Motor::Ref<Motor::Transform> anchor;
    Motor::Ref<Motor::Transform> target;
    Motor::Ref<AnimationAssist> animation;
    Motor::Ref<Label> dialogueText;
    std::string text;
    bool timerRunning = false;
    bool covered = false;
    float runTime = 0.0f;
};

struct CityShowRules {
    // How long the castle's burst stays after its banner: |particle lifetime - banner time|.
    static float ExtraEffectSeconds(float bannerSeconds, float particleLifetime);
    // Whether a lord level reward is due; whether the castle's shown level lags its level.
    static bool LordRewardDue(const Skarvo::Model::User& user);
    static bool CastleShowPending(const Skarvo::Model::User& user);
};

} // namespace Tarnwick::Skarvo::Client
