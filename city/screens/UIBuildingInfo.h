#pragma once

// The information screen behind a building's details function: the building's description, a level
// selector over the effects of every level of its family, the help page, and, by what the building is
// doing, a cancel button with the time left of its upgrade, research or training, or a demolish button
// with the demolition time for a resource building. Cancel and demolish run the callbacks the city
// installed (after the player confirms a cancel); the screen sends nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "city/screens/common/BuildingMenuBase.h"
#include "app/scenes/ScreenDeclaration.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;

class UIBuildingInfo : public BuildingMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIBuildingInfo",
                                              .path = "UI_Prefabs/Building/Building_Common/Building_Info",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    using OnClickInvoke = std::function<void(BuildingModel*)>;

    // Where the help pages are: the site's base address and the client identifier (settings of the
    // publisher's help site). Without a base address no page opens.
    struct HelpSite {
        std::string baseAddress;
        std::string clientID;
    };
    static HelpSite& Help();
    // The address of the help page `number`; empty without a base address.
    static std::string HelpAddress(int32_t number);

    UIBuildingInfo() = default;
    UIBuildingInfo(const UIBuildingInfo& other) : BuildingMenuBase(other) {}

    // Both callbacks are required; a missing one is logged and neither is stored.
    void SetInvokeEvent(OnClickInvoke cancelUpgrade, OnClickInvoke demolition);

    void Awake() override;
    void OpenPopupMenu() override;
    // The buttons and the effect rows, the level label untouched.
    void Bind();
    // A level outside 1 to the family's highest is ignored.
    void ChangeSelectLevel(int32_t level);
    void OnClickHelp();
    void OnClickCancel();
    void OnClickDemolition();
    // The time left of the tracked queue.
    void LateUpdate() override;

    OnClickInvoke CancelUpgrade;
    OnClickInvoke Demolition;

    int32_t SelectedLevel() const { return selectedLevel; }
    Button* HelpButton() const { return extraButton.Get(); }
    Button* CancelButton() const { return cancelUpgradeButton.Get(); }
    Button* DemolitionButton() const { return demolitionButton.Get(); }
    Label* LevelLabel() const { return levelLabel.Get(); }
    Label* RemainTimeLabel() const { return remainUpgradeTimeLabel.Get(); }
    Label* DemolitionTimeLabel() const { return demolitionTimeLabel.Get(); }
    Motor::Transform* EffectContent() const;

protected:
    bool ShowsBuildingCamera() const override { return true; }

private:
    void SetButtons();
    void BindPassiveEffects();

    UICache<Label> descLabel;
    UICache<Label> levelLabel;
    UICache<Button> extraButton;
    UICache<Button> cancelUpgradeButton;
    UICache<Label> remainUpgradeTimeLabel;
    UICache<Button> demolitionButton;
    UICache<Label> demolitionTimeLabel;
    UICache<Button> previousButton;
    UICache<Button> nextButton;
    int32_t selectedLevel = 0;
    Motor::Ref<Motor::Transform> scroll;
    // The time left of what the building is doing, read each frame; empty when nothing is tracked.
    std::function<int32_t()> remainTime;
};

} // namespace Tarnwick::Skarvo::Client
