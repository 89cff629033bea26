#pragma once

// Two popups of the lord's state: the health popup (the gauge, natural recovery and bleeding, each with a
// gold-priced button), opened by the city from a building's action, and the level-up popup the HUD opens
// after a lord level-up (the new level, the rewards, the free divine-power points and a link to the skill
// tree).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/RewardScroll.h"
#include "ui/lists/RewardScrollData.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Motor {
class Camera;
class Canvas;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class HudScreenFactories;
class Label;
class LordModelUpdater;
class Slider;

class LordHealthPopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::LordHealthPopup;
    static constexpr const char* AssetPath = Screen.path.data();
    enum class State { Bleeding, Recovering, Full };

    LordHealthPopup() = default;
    LordHealthPopup(const LordHealthPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void LateUpdate() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    void UpdateLayout();
    void OnRecoveryClick();
    void OnBleedingClick();
    void Recovery();
    void Stitch();

    // Hides the city's building camera when the popup closes (installed by the composition root).
    static std::function<void()>& HideBuildingCamera();

    State CurrentState() const { return state; }
    std::string HealthText() const;
    std::string RecoveryText() const;
    std::string BleedingText() const;
    // The words on the recovery and the stitching buttons.
    std::string RecoveryButtonText() const;
    std::string BleedingButtonText() const;
    Client::Button* RecoveryButton() const { return recoveryButton.Get(); }
    Client::Button* BleedingButton() const { return bleedingButton.Get(); }
    Slider* HealthGauge() const { return healthGauge.Get(); }

private:
    void UpdateHP();
    void OnValueChanged();

    UICache<Label> healthLabel;
    UICache<Slider> healthGauge;
    UICache<Label> recoveryTitle;
    UICache<Label> recoveryDesc;
    UICache<Label> recoveryCash, recoveryLabel;
    UICache<Client::Button> recoveryButton;
    UICache<Label> bleedingTitle;
    UICache<Label> bleedingDesc;
    UICache<Label> bleedingCash, bleedingLabel;
    UICache<Client::Button> bleedingButton;
    bool isBleeding = false;
    State state = State::Full;
};

class UILordLevelUpPopup : public SemiPopupBase, public HudScreens::ILordLevelUpPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UILordLevelUpPopup.path.data();

    UILordLevelUpPopup() = default;
    UILordLevelUpPopup(const UILordLevelUpPopup& other) : SemiPopupBase(other) {}
    void Awake() override;

    void SetCloseHandler(EventHandler<>::Handler handler);
    void SetRequestDivinePowerUIHandler(EventHandler<>::Handler handler);
    void Bind(const HudRewardList& rewardList) override;
    // The model view shows the model chosen on this device.
    void UpdateLordModel();
    LordModelUpdater* ModelUpdater() const;
    Motor::Camera* LordCamera() const { return lordCamera.Get(); }
    // The canvas under the screen's parent that draws the screen's background behind the model.
    Motor::Canvas* LordBackground() const { return lordBackground.Get(); }
    // The background canvas goes with the screen.
    void Destroy() override;

    std::vector<std::shared_ptr<RewardScrollData>> RewardItemList;
    // The reward list: a row per reward with the item's icon, name and count.
    RewardScroll* Rewards() const { return rewardScroll.Get(); }
    std::string LevelText() const;
    std::string PointText() const;
    Client::Button* DivinePowerButton() const { return divinePowerButton.Get(); }
    Client::Button* ConfirmButton() const { return confirmButton.Get(); }

private:
    void Find();

    UICache<Label> levelLabel;
    UICache<RewardScroll> rewardScroll;
    UICache<Client::Button> confirmButton;
    UICache<Client::Button> CloseButton;
    UICache<Client::Button> divinePowerButton;
    UICache<Label> divinePowerPointLabel;
    UICache<Motor::Camera> lordCamera;
    UICache<Motor::Canvas> lordBackground;
    UICache<LordModelUpdater> modelUpdater;
    bool found = false;
};

// Registers the two popups' factories (the level-up popup wired to the HUD scene that makes it).
void RegisterLordStatusPopups(HudScreenFactories& factories);

} // namespace Tarnwick::Skarvo::Client
