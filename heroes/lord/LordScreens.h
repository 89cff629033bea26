#pragma once

// The lord information screen and the hub through which the HUD reaches every lord screen. The hub makes
// each screen on first use under the UI root it was given, keeps it for its own life, and joins the
// screens' requests to one another.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/EventHandler.h"
#include "core/Subscription.h"
#include "data/EquipmentSlot.h"
#include "hud/HudScreens.h"
#include "ui/popups/FullPopupBase.h"

namespace Motor {
class Camera;
class Canvas;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;
class Image;
class Label;
class LabelButton;
class LordModelUpdater;
class PopupChangeLordModel;
class UIEquipItem;
class UIItemSliderPopup;
class LordAccountPopup;
class LordPortraitListPopup;
class TalentFactor;
class TalentPopupMenu;
class UIActiveInfoPopup;
class LordNoticePopup;
class LordSettingPopup;
class LordSystemPopup;
class Slider;
class DivinePowerSkillShortcut;
class UIDivinePowerEquipSkillListPopup;
class UIDivinePowerLearnSkillPopup;
class UIDivinePowerPopup;

class LordInfoPopupMenu : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_Info";

    LordInfoPopupMenu() = default;
    LordInfoPopupMenu(const LordInfoPopupMenu& other) : FullPopupBase(other) {}
    void Awake() override;
    void Update() override;
    // Opens and follows the end of active talents' effects and cool-downs until it closes.
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // Back on top: the equipment slots redrawn (a slot changed in the forge's screen shows at once).
    void OnFrontActive() override;

    void UpdateLayout();
    void UpdateDivinePowerInfos();
    // The countdown to the next stamina point: "mm:ss" of what is left (hours are not shown); empty while
    // stamina needs no recovery.
    std::string StaminaCountdown();
    // The equipped-skill bar and the equip popup it opens for a slot (made once, beside this screen).
    DivinePowerSkillShortcut* SkillShortcut() const { return skillShortcut.Get(); }
    UIDivinePowerEquipSkillListPopup* EquipPopup();
    void OpenEquipPopup(int32_t slotIndex);

    // The active-talent popup (made once, beside this screen) set up for the talent: its cancel closes it,
    // its use uses the talent when the popup reports it usable, then the screen refreshes.
    void OnActiveInfoPopupOpen(const std::shared_ptr<const TalentFactor>& talent);
    UIActiveInfoPopup* ActiveInfoPopup();

    // The rename: the text popup "LordNameInput" with the rename item's count, or its gold price while
    // none is owned; a banned word shows a toast, gold too short asks for the cash shop, else the lord
    // controller renames and the profile redraws on its answer.
    void OnNameChangePopupOpen();
    void OnNameChange(const std::string& name);

    // The experience and stamina buttons: the item slider on the owned items of the trait, or the toast
    // NoItem when none is owned. OK uses the chosen items, redraws and restarts the stamina loop.
    void OnExpItemButton();
    void OnStaminaItemButton();
    void OnItemUse(UIItemSliderPopup* popup);

    // The model shown and the model button's icon follow the model chosen on this device; the button
    // opens the choice popup over the viewer.
    void UpdateLordModel();
    void OnModelChange();
    LordModelUpdater* ModelUpdater() const;
    PopupChangeLordModel* ModelChangePopup() const;
    Image* LordModelIcon() const { return lordModelIcon.Get(); }
    Motor::Camera* LordCamera() const { return lordCamera.Get(); }
    // The canvas under the screen's parent that draws the screen's background behind the model.
    Motor::Canvas* LordBackground() const { return lordBackground.Get(); }
    // The background canvas goes with the screen.
    void Destroy() override;

    // Equipment: the six slot widgets (index = slot), the preset buttons painted by the current preset.
    void UpdateEquipmentPreset();
    void UpdateEquipments();
    void OnPresetClicked(int32_t order);
    void OnEquipmentClicked(UIEquipItem* clicked);
    UIEquipItem* EquipmentSlotWidget(Model::EquipmentSlot slot) const;
    LabelButton* PresetButton(int32_t order) const;
    // The ability details of the current scene.
    void OnAbilityDetails();

    EventHandler<EventArgs<>> OpenCashPopup;
    EventHandler<EventArgs<>> OpenSettingPopup;
    EventHandler<EventArgs<std::function<void()>>> OpenDivinePowerPopup;
    EventHandler<EventArgs<>> OpenTalentPopup;
    // The equipment screen of a slot is asked for (a slot widget tapped; None for an unknown widget).
    EventHandler<EventArgs<Model::EquipmentSlot>> InventoryPopupOpen;

private:
    // While the active-talent popup is open it is set up again, so it shows fresh timers.
    void UpdatePopup();

    void StartStaminaLoop();
    void UpdateStamina();
    void LoadEquipments(Motor::Transform* contents);
    void OpenItemSlider(bool experience);

    UICache<Slider> expSlider;
    UICache<Label> expSliderLabel;
    UICache<Slider> staminaSlider;
    UICache<Label> staminaSliderLabel;
    UICache<Label> staminaTimeTitle;
    UICache<Label> staminaTimeText;
    UICache<Motor::GameObject> divinePowerPointPanel;
    UICache<Label> divinePowerPointLabel;
    UICache<Label> levelLabel;
    UICache<Label> allianceLabel;
    UICache<Label> accountLabel;
    UICache<DivinePowerSkillShortcut> skillShortcut;
    UICache<UIDivinePowerEquipSkillListPopup> equipPopup;
    UICache<UIActiveInfoPopup> activeInfoPopup;
    UICache<Image> lordModelIcon;
    UICache<Motor::Camera> lordCamera;
    UICache<Motor::Canvas> lordBackground;
    UICache<LordModelUpdater> modelUpdater;
    UICache<PopupChangeLordModel> popupChangeLordModel;
    std::vector<Motor::Ref<LabelButton>> presetButtons;
    std::map<Model::EquipmentSlot, UICache<UIEquipItem>> equipmentSlots;
    Subscription activeSkillFinish, cooltimeFinish;
    bool loopStarted = false;
    DateTime nextRecovery;
    float recoverySeconds = 0;
};

// The hub (the HUD's "LordUIBind" slot).
class LordUIBind : public UIMonoObject, public HudScreens::ILordUIBind {
public:
    LordUIBind() = default;
    LordUIBind(const LordUIBind& other) : UIMonoObject(other) {}

    // A hub whose screens are parented under `uiRoot`; no screen is made yet.
    static LordUIBind* Load(Motor::Transform* uiRoot);

    void RequestUI() override;
    // Opens the skill tree; `onClose` runs each time it closes.
    void OpenDivinePowerPopup(std::function<void()> onClose) override;
    void
    OpenDivinePowerUsePopup(std::int32_t skillId,
                            std::function<void(bool, std::shared_ptr<const Model::Reward>)> done) override;
    DivinePowerAnimation* MakeDivinePowerFx(std::int32_t skillId, Motor::Transform* root) override;
    void PlayDivinePowerUsedFx(std::int32_t skillId, Motor::Transform* root,
                               std::shared_ptr<const Model::Reward> reward) override;
    void RequestSettingPopup();
    void RequestSystemPopup();
    void RequestNoticePopup();
    void RequestAccountPopup();
    // The portrait list; a change redraws the settings screen.
    void OnOpenLordPortraitList();
    // The lord screen's shop button: the hub's OpenCashPopup raised.
    void OnOpenCashPopup(void* sender, EventArgs<>& args);
    // A portrait chosen in the list shows on the settings screen at once.
    void OnUpdateLordSetting(void* sender, EventArgs<>& args);
    // Raised when a lord screen needs the cash shop (nothing without a subscriber).
    EventHandler<EventArgs<>> OpenCashPopup;
    // Raised with the lord screen's sender and slot when it asks for the equipment screen of a slot.
    EventHandler<EventArgs<Model::EquipmentSlot>> InventoryPopupOpen;
    // Opens the talent tree titled "$$Talent".
    void RequestTalentPopup();

    LordInfoPopupMenu* LordInfoPopup();
    LordSettingPopup* LordSetting();
    LordSystemPopup* LordSystem();
    LordNoticePopup* LordNotice();
    LordAccountPopup* LordAccount();
    LordPortraitListPopup* PortraitList();
    TalentPopupMenu* TalentTree();
    UIDivinePowerLearnSkillPopup* LearnSkillPopup();
    UIDivinePowerPopup* SkillTree();

private:
    Motor::Transform* uiRoot = nullptr;
    UICache<LordInfoPopupMenu> info;
    UICache<LordSettingPopup> setting;
    UICache<LordSystemPopup> system;
    UICache<LordNoticePopup> notice;
    UICache<LordAccountPopup> account;
    UICache<LordPortraitListPopup> portraitList;
    UICache<TalentPopupMenu> talentTree;
    UICache<UIDivinePowerLearnSkillPopup> learnSkill;
    UICache<UIDivinePowerPopup> skillTree;
};

// Registers the hub's factory for the HUD's "LordUIBind" slot.
void RegisterLordScreens(HudScreenFactories& factories);

} // namespace Tarnwick::Skarvo::Client
