#pragma once

// The full-screen march composer: up to three heroes, troop counts within the march capacity, the march
// time, battle power and carrying volume, quick fill, saved formations, the rally waiting time and the
// torches of a hell-gate rally. It never sends a march itself except a rally declaration: on confirm it
// raises its set-out event to the handler its opener registered, which calls the world controller. One
// instance per scene, reused for every opening; each entry operation sets up one opening anew.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "world/marches/MarchOrganization.h"

class InputField;

namespace Tarnwick::Skarvo::Model {
class TroopFormation;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class MarchParameter;
}

namespace Tarnwick::Skarvo::Client {
class Button;
class Image;
class Label;
class LabelButton;
class Slider;
class Toggle;
class TileModel;
class HellGateModel;
class UITrooptopTowButtons;
} // namespace Tarnwick::Skarvo::Client

namespace Tarnwick::Skarvo::Client::Marches {

// What a confirmed march carries to the code that sends it.
struct UITroopMarchSetOutEventArgs {
    UITroopMarchSetOutEventArgs(std::string targetName, Model::World::Coordinate destination,
                                std::shared_ptr<Model::World::MarchParameter> parameter)
        : TargetName(std::move(targetName)), Destination(destination), Parameter(std::move(parameter)) {}
    virtual ~UITroopMarchSetOutEventArgs() = default;
    std::string TargetName;
    Model::World::Coordinate Destination;
    std::shared_ptr<Model::World::MarchParameter> Parameter;
};

// A monster hunt that is to repeat.
struct UIAutoHuntingMarchSet final : UITroopMarchSetOutEventArgs {
    UIAutoHuntingMarchSet(std::string targetName, Model::World::Coordinate destination,
                          std::shared_ptr<Model::World::MarchParameter> parameter, int32_t tileFamilyID,
                          bool isAutoHunt)
        : UITroopMarchSetOutEventArgs(std::move(targetName), destination, std::move(parameter)),
          TileFamilyID(tileFamilyID), IsAutoHunt(isAutoHunt) {}
    int32_t TileFamilyID = 0;
    bool IsAutoHunt = true;
};

// A saved formation: its slot and icon.
struct FormationSavedArgs {
    int32_t Slot = 0;
    int32_t IconID = 0;
};

class UITroopOrganizationItem : public ListItem<TroopRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Troop/Troop_ItemEdit";
    UITroopOrganizationItem() = default;
    UITroopOrganizationItem(const UITroopOrganizationItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const TroopRowPtr& row) override;

private:
    UICache<Image> troopIcon;
    UICache<Image> tierIcon;
    UICache<Label> nameLabel;
    UICache<Label> amountLabel;
    UICache<Slider> slider;
    UICache<Toggle> toggle;
    Motor::Ref<Motor::Transform> dimmed;
    bool binding = false;
};
using TroopRowScroll = LoopScrollRect<TroopRowPtr>;

// One saved formation's icon in the composer's row, or the march icon button of formation mode.
class UITroopFormationIcon : public UIMonoObject {
public:
    static constexpr const char* DefaultIcon = "Icon_64_Team_01";
    UITroopFormationIcon() = default;
    UITroopFormationIcon(const UITroopFormationIcon& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetSlotIndex(int32_t slot);
    // An id of the team icon table; 0 or an unknown id changes nothing.
    void SetTeamIcon(int32_t iconID);
    void SetDefaultIcon();
    void Select(bool on);
    void SetActiveCoution(bool on);
    bool Equals(int32_t slot) const { return slotIndex == slot; }
    int32_t IconIndex() const { return iconIndex; }
    int32_t SlotIndex() const { return slotIndex; }
    bool IsSelected() const { return selected; }
    bool IsCoution() const { return coution; }
    std::function<void(int32_t slot)> OnClick;

private:
    int32_t slotIndex = 0;
    int32_t iconIndex = 0;
    bool selected = false;
    bool coution = false;
    Motor::Ref<Motor::GameObject> selectMark, coutionMark;
    UICache<Label> number;
};

class UIMarchTroopOrganizer : public FullPopupBase,
                              public MarchOrganizerOwner,
                              public HudScreens::IMarchTroopOrganizer {
public:
    static constexpr const char* AssetPath = SceneScreens::UIMarchTroopOrganizer.path.data();
    static constexpr int32_t MaxHeroSlot = 3;
    static constexpr int32_t MaxRallyTimerSlot = 4;
    static constexpr int32_t FormationCount = 5;
    static constexpr const char* OverCapacityColour = "#f31005ff";

    using SetOutHandler = std::function<void(void* sender, const UITroopMarchSetOutEventArgs& args)>;
    using FormationHandler = std::function<void(void* sender, const FormationSavedArgs& args)>;

    UIMarchTroopOrganizer();
    UIMarchTroopOrganizer(const UIMarchTroopOrganizer& other);

    void Awake() override;
    void LateUpdate() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    // ---- entries ----
    void InitMarching(const std::string& targetName, Model::World::Coordinate destination,
                      Model::World::MarchTrait trait, int32_t tileFamilyID);
    void InitHuntingMarching(const std::string& targetName, Model::World::Coordinate destination,
                             int32_t tileFamilyID, bool isAutoHunt);
    void OpenGatheringMarchOrganizer(const std::string& targetName, Model::World::Coordinate destination,
                                     int32_t resourceVal, int32_t tileFamilyID, int32_t resourceWeight);
    // False (with the toast that says why) when the rally would take no troops: nothing opens.
    bool OpenRally(const std::string& targetName, Model::World::Coordinate destination, int32_t tileFamilyID,
                   Model::World::MarchTrait trait);
    void OpenAttackUserRally(TileModel* model);
    void OpenAttackHellGateRally(HellGateModel* model);
    void JoinRally(const std::string& targetName, Model::World::Coordinate destination, int32_t tileFamilyID,
                   int32_t maxRallyHostTroopCount);
    void OpenFormationOrganizer(int32_t slot);
    void SetConfirmEvent(SetOutHandler handler) { onClickSetOut = std::move(handler); }
    void SetFormationConfirmEvent(FormationHandler handler) { onFormationSaved = std::move(handler); }
    void FinishDivinePowerSkill();
    // A divine-power skill of the march's ended (the HUD tells only an open composer).
    void FinishDivinePowerSkill(int32_t skillID) override;

    // ---- owner operations ----
    int32_t GetCapacityCount(int32_t heroWeight) override;
    void ChangeHero(int32_t ignored) override;
    void UpdateTroopsDescription() override;
    void RefreshScrollItem(const UITroopOrganizationFactor& row) override;
    void OpenHeroPicker(IMarchHeroSeat* slot, std::vector<int32_t> excluded, bool showMarchingHero,
                        std::function<void(std::shared_ptr<Model::Hero>)> confirm) override;
    void OpenHeroMenu(IMarchHeroSeat* slot) override;
    void UpdateScroll();
    void ChangeQuickBtn(bool quick);
    void OnClickQuick();
    void OnClickEmpty();
    void InitScroll();
    void SetActiveUIState(bool isFormation);
    void ClearSelectedFormation();
    void ChangeSlider(float value);
    void OnTextChanged(const std::string& text);
    void OnClickConfirm(void* sender);
    void OnClickTorchConfirm(void* sender);

    // ---- formations ----
    void ClickFormationLoading(int32_t slot);
    void ClickEmptyFormationOrganizing(int32_t slot);
    void UpdateScrollByFormation(int32_t slot);
    bool SetTroopFormation(const Model::TroopFormation& formation);
    void ClickSaveButton(int32_t slot);
    bool SaveFormations(int32_t slot);
    void SelectFormationIcon(int32_t slot);
    void OnClickConfirmIcon(int32_t iconID);
    void ReturnFromFormationEditor();
    void SaveAndReturnFromFormationEditor(int32_t slot);

    // ---- what tests and the HUD read ----
    UITroopsOrganizationAttendant& TroopsAttendant() { return *troops; }
    UIHeroOrganizationAttendant& HerosAttendant() { return *heroes; }
    // The filled slot's two-button menu (release, change), made on first use and kept.
    UITrooptopTowButtons* HeroMenu() const { return heroMenu.Get(); }
    // Where the menu's body goes for a slot: offset by the slot's place from the composer's.
    Motor::Vector3 HeroMenuStart(const UITrooptopTowButtons& menu, IMarchHeroSeat& slot) const;
    Model::World::MarchTrait CurrentMarchTrait() const { return currentMarchTrait; }
    Model::World::Coordinate CurrentSelectedCoordinate() const { return currentSelectedCoordinate; }
    int32_t CurrentTileFamilyID() const { return currentTileFamilyID; }
    bool IsAutoHunt() const { return isAutoHunt; }
    bool IsRally() const { return isRally; }
    bool IsFormationMode() const { return formationMode; }
    int32_t HostRallyMarchTroopCount() const { return hostRallyMarchTroopCount; }
    int32_t NeededBloodyTorchCount() const { return neededBloodyTorchCount; }
    Slider* QuickSlider() const { return slider.Get(); }
    Label* TimerLabel() const { return timer.Get(); }
    Label* AvailableTroopLabel() const { return availableTroopLabel.Get(); }
    Label* BattlePowerLabel() const { return battlePowerLabel.Get(); }
    Label* TransportedVolumeLabel() const { return transportedVolumeLabel.Get(); }
    UITroopFormationIcon* FormationIcon(int32_t index) const;
    UITroopFormationIcon* SelectedFormationIcon() const { return selectedFormationIcon.Get(); }
    UITroopFormationIcon* FormationIconChangeButton() const { return formationIconChangeButton.Get(); }
    Motor::GameObject* RallyTimeBar() const { return rallyTimeBar.Get(); }
    Toggle* RallyTimeToggle(int32_t index) const;

private:
    void Init(Model::World::Coordinate destination, Model::World::MarchTrait trait, int32_t tileFamilyID);
    void SetupFormationIcons();
    void ShowBloodyTorch(int32_t owned);
    void StartEditorCommonReturn();
    std::string TitleText() const;
    void SetTitleText(const std::string& text);
    void SetSliderValue(float value, bool forceEvent);
    // Puts the quick slider and its number at the share of the troops a fill other than the slider's
    // chose, without filling the rows again.
    void ShowChosenShare();

    std::unique_ptr<UITroopsOrganizationAttendant> troops;
    std::unique_ptr<UIHeroOrganizationAttendant> heroes;
    // The two-button menu of a filled hero slot while it is shown.
    Motor::Ref<UITrooptopTowButtons> heroMenu;
    UICache<TroopRowScroll> scroll;
    std::shared_ptr<std::vector<TroopRowPtr>> scrollData = std::make_shared<std::vector<TroopRowPtr>>();
    UICache<Slider> slider;
    UICache<::InputField> sliderField;
    Motor::Ref<Motor::GameObject> quickSettingParent;
    UICache<LabelButton> quickSelectButton;
    UICache<LabelButton> confirmButton;
    Motor::Ref<Motor::GameObject> cancelButton;
    UICache<Label> timer;
    Motor::Ref<Motor::GameObject> timerParent;
    UICache<Label> availableTroopLabel, battlePowerLabel, transportedVolumeLabel;
    Motor::Ref<Motor::GameObject> formationParent;
    std::array<Motor::Ref<UITroopFormationIcon>, FormationCount> formationIcons;
    Motor::Ref<UITroopFormationIcon> selectedFormationIcon;
    Motor::Ref<UITroopFormationIcon> formationIconChangeButton;
    Motor::Ref<Motor::GameObject> teamIconParent;
    Motor::Ref<Motor::GameObject> bloodyTorchParent;
    UICache<Label> bloodyTorchCount;
    Motor::Ref<Motor::GameObject> bloodyTorchConfirmButton;
    UICache<Label> bloodyTorchConfirmCount;
    Motor::Ref<Motor::GameObject> rallyTimeBar;
    std::array<UICache<Toggle>, MaxRallyTimerSlot> rallyTimeToggleList;

    std::function<void(std::vector<TroopRowPtr>&)> troopOrderFunc;
    Model::World::Coordinate currentSelectedCoordinate;
    SetOutHandler onClickSetOut;
    FormationHandler onFormationSaved;
    Model::World::MarchTrait currentMarchTrait = Model::World::MarchTrait::Invalid;
    int32_t currentTileFamilyID = 0;
    bool isAutoHunt = false;
    bool isRally = false;
    bool formationMode = false;
    // Set while the slider only shows a share: its change then refills nothing.
    bool showingShare = false;
    int32_t hostRallyMarchTroopCount = 0;
    int32_t neededBloodyTorchCount = 0;
    std::function<void()> confirmAction;
    // The frame steps of an opening: run at the end of the next frame(s).
    std::vector<std::function<void()>> pendingSteps;

    // What the empty-slot editor remembers of the march being composed.
    struct Remembered {
        std::vector<int32_t> heroes;
        std::map<int32_t, int32_t> troops;
        std::string title;
        bool rallyBar = false, torch = false, torchConfirm = false;
        Model::World::Coordinate destination;
        Model::World::MarchTrait trait = Model::World::MarchTrait::Invalid;
        int32_t tileFamilyID = 0;
    };
    std::optional<Remembered> editor;
    int32_t editorSlot = 0;
};

} // namespace Tarnwick::Skarvo::Client::Marches
