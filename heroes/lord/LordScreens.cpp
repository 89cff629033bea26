/*
 * Builds and drives the lord information screen, together with the hub that loads this screen and
 * its neighbours on request. The screen binds its widgets once in Awake and afterwards redraws
 * them from the current user through UpdateLayout, while Update keeps the stamina part moving. For
 * settings, talents, divine power, inventory and the cash shop it raises events; the hub answers
 * by opening another screen or passes the event on to the HUD scene. The hub's getters share one
 * pattern: load when the stored reference is empty, keep the result, and hook up its events in
 * that same step. The registration at the end ties the hub to the scene's screen factories.
 */
#include "heroes/lord/LordScreens.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/BaseScreens.h"
#include "controllers/AllianceController.h"
#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/LordController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "data/CharacterModelData.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "heroes/lord/ActiveTalentPopup.h"
#include "heroes/lord/DivinePowerEquipPopup.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "heroes/lord/DivinePowerSkillTree.h"
#include "heroes/lord/DivinePowerUsedFx.h"
#include "heroes/lord/LordAccountPopup.h"
#include "heroes/lord/LordModelScreens.h"
#include "heroes/lord/LordPortraitListPopup.h"
#include "heroes/lord/LordSettingScreens.h"
#include "heroes/lord/LordStatusPopups.h"
#include "heroes/lord/TalentTreeScreens.h"
#include "heroes/lord/UserModelPreferences.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/LordProgress.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "hud/widgets/ScenePopups.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/user/LordRename.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Slider.h"
#include "ui/effects/Censor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIInputTextPopup.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Gives null both when no game is running and when the running game has no user yet, so callers
// leave early on null. The pointer is borrowed from the game, which is why it is fetched anew in
// each method and not kept in a field.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}

// Gives null when there is no UI manager. The getters below store whatever comes back, so a null
// result simply means that the next request tries the load again.
template <class T> T* LoadScreen(const char* path, Motor::Transform* root) {
    return UIManager::Verify() ? UIManager::Instance()->LoadPopupUI<T>(path, root, true) : nullptr;
}
} // namespace

// ---- lord information ----

void LordInfoPopupMenu::Destroy() {
    FullPopupBase::Destroy();
    // The background made in Awake is removed through its game object, so that the whole object
    // goes and not just its canvas component.
    if (Motor::Canvas* background = lordBackground.Get()) Motor::Object::Destroy(background->gameObject());
}

// Most lookups are guarded, so a prefab without one of the groups leaves those references empty
// and the later updates pass over them. The button actions capture this screen directly; callbacks
// handed to separate popups use a checked reference instead.
void LordInfoPopupMenu::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top"))
        if (Button* button = FindButton("Btn_Setting", top))
            button->SetAction([this](void*, EventArgs<>&) {
                if (!OpenSettingPopup) return;
                EventArgs<> args;
                OpenSettingPopup.Invoke(this, args);
            });
    if (Motor::Transform* contents = FindChild("Hero_Contents")) {
        if (Button* button = FindButton("Btn_2", contents))
            button->SetAction([this](void*, EventArgs<>&) { OnNameChangePopupOpen(); });
        // The picture inside this button is kept because UpdateLordModel replaces it with the
        // profile icon of the chosen model.
        if (Button* button = FindButton("Btn_1", contents)) {
            button->SetAction([this](void*, EventArgs<>&) { OnModelChange(); });
            lordModelIcon = FindImage("Icon", button->transform());
        }
    }
    // The model view: a camera under "Img_Lord" with the screen's background behind the model, and the
    // viewer (the first one among the children, else one made on "Img_Lord").
    Motor::Transform* lordImage = FindChild("Img_Lord");
    lordCamera = MakeLordModelCamera(lordImage);
    // Needs the camera from the line before, so the two calls cannot change places.
    lordBackground = MakeLordBackground(transform(), lordCamera.Get());
    LordModelUpdater* updater = gameObject()->GetComponentInChildren<LordModelUpdater>(true);
    if (updater == nullptr && lordImage != nullptr)
        updater = lordImage->gameObject()->AddComponent<LordModelUpdater>();
    modelUpdater = updater;
    if (Button* button = FindButton("Group_Top/Btn_Talent", transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            EventArgs<> args;
            OpenTalentPopup.Invoke(this, args);
        });
    if (Motor::Transform* bottom = FindChild("Group_Bottom")) {
        if (Motor::Transform* exp = FindChild("Exp_Gauge", bottom)) {
            expSlider = FindSlider("Slider", exp);
            expSliderLabel = FindLabel("Text_Exp", exp);
            if (Button* button = FindButton("Btn", exp)) {
                button->SetAction([this](void*, EventArgs<>&) { OnExpItemButton(); });
                // A tracker already present on the marker is reused, and then only its target name
                // and UI flag are set.
                if (Motor::Transform* marker = FindChild("GuidanceTracker", button->transform())) {
                    auto* tracker = marker->gameObject()->GetOrAddComponent<GuidanceTracker>();
                    tracker->TargetName = "ButtonExp";
                    tracker->IsUI = true;
                }
            }
        }
        if (Motor::Transform* stamina = FindChild("Stam_Gauge", bottom)) {
            staminaSlider = FindSlider("Slider", stamina);
            staminaSliderLabel = FindLabel("Text_Stam", stamina);
            if (Button* button = FindButton("Btn", stamina))
                button->SetAction([this](void*, EventArgs<>&) { OnStaminaItemButton(); });
            staminaTimeTitle = FindLabel("Text_Time", stamina);
            staminaTimeText = FindLabel("Text_Time/Num_Time", stamina);
            if (Label* title = staminaTimeTitle.Get()) title->SetLabel(TextKey::Get("RechargeStamina"));
        }
        if (Button* button = FindButton("Btn1", bottom))
            button->SetAction([this](void*, EventArgs<>&) {
                if (!OpenDivinePowerPopup) return;
                // The event carries a callback, which the hub stores as the divine power popup's
                // close action. The point badge is thus redrawn after points may have been spent
                // there.
                EventArgs<std::function<void()>> args([this] { UpdateDivinePowerInfos(); });
                OpenDivinePowerPopup.Invoke(this, args);
            });
        if (Motor::Transform* count = FindChild("Num_Count", bottom)) {
            divinePowerPointPanel = count->gameObject();
            divinePowerPointLabel = FindLabel("Text", count);
        }
        if (Button* button = FindButton("Btn2", bottom))
            button->SetAction([this](void*, EventArgs<>&) { OnAbilityDetails(); });
        // The equipped skills: a tap on a slot opens the equip popup for it.
        if (Motor::Transform* bar = FindChild("Skill_Bar", bottom)) {
            DivinePowerSkillShortcut* shortcut =
                bar->gameObject()->GetOrAddComponent<DivinePowerSkillShortcut>();
            shortcut->Awake();
            skillShortcut = shortcut;
            Subscribe(shortcut->ClickedSkillButton,
                      [this](void*, EventArgs<int32_t>& args) { OpenEquipPopup(args.Value()); });
        }
    }
    if (Motor::Transform* profile = FindChild("Group_Button/Load_Lv_Name")) {
        levelLabel = FindLabel("Load_Lv", profile);
        allianceLabel = FindLabel("Load_Alliance", profile);
        accountLabel = FindLabel("Load_Name", profile);
        // Hidden until UpdateLayout knows whether the lord belongs to an alliance; otherwise the
        // prefab's own text could show.
        if (Label* alliance = allianceLabel.Get()) alliance->gameObject()->SetActive(false);
    }
    LoadEquipments(FindChild("Hero_Contents"));
    // Loaded together with the screen and not at the first tap, unlike the equip and active talent
    // popups. It is placed under this screen's parent, so it is a sibling and not a child.
    if (UIManager::Verify())
        if (auto* popup = UIManager::Instance()->LoadPopupUI<PopupChangeLordModel>(
                PopupChangeLordModel::AssetPath, transform()->parent(), true)) {
            popupChangeLordModel = popup;
            Subscribe(popup->UpdateInfoPopup, [this](void*, EventArgs<>&) { UpdateLordModel(); });
        }
}

// The two talent events are followed only while the screen is open: subscribed here, dropped in
// ClosePopupMenu. Each leads to a full UpdateLayout, which also rebuilds an active talent popup
// that is open at that moment.
void LordInfoPopupMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::GameController* game = Controller::RunningGame()) {
        activeSkillFinish =
            game->Lord().ActiveSkillFinish.Subscribe([this](void*, EventArgs<>&) { UpdateLayout(); });
        cooltimeFinish =
            game->Lord().CooltimeFinish.Subscribe([this](void*, EventArgs<>&) { UpdateLayout(); });
    }
    UpdateLayout();
    UpdateLordModel();
    // UpdateLayout has already drawn the stamina, but possibly with a recovery point kept from an
    // earlier opening. Restarting the loop works that point out again from the user's present
    // state.
    StartStaminaLoop();
    if (DivinePowerSkillShortcut* shortcut = skillShortcut.Get()) shortcut->Refresh();
}

// Worn equipment may have changed in a popup that lay in front, so the slots are drawn again when
// this screen returns to the front.
void LordInfoPopupMenu::OnFrontActive() {
    FullPopupBase::OnFrontActive();
    UpdateEquipments();
}

void LordInfoPopupMenu::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // Replacing the held subscriptions with empty ones lets go of those taken in OpenPopupMenu, so
    // the next opening starts with fresh ones.
    activeSkillFinish = Subscription();
    cooltimeFinish = Subscription();
}

// The popup is loaded at the first tap and kept. Its event is hooked up in the same branch as the
// load, because doing so on each call would refresh the skill bar several times for one pick.
UIDivinePowerEquipSkillListPopup* LordInfoPopupMenu::EquipPopup() {
    if (equipPopup.Get() == nullptr) {
        UIDivinePowerEquipSkillListPopup* made = LoadScreen<UIDivinePowerEquipSkillListPopup>(
            UIDivinePowerEquipSkillListPopup::AssetPath, transform()->parent());
        equipPopup = made;
        if (made != nullptr)
            Subscribe(made->OnPicked, [this](void*, EventArgs<int32_t>&) {
                if (DivinePowerSkillShortcut* shortcut = skillShortcut.Get()) shortcut->Refresh();
            });
    }
    return equipPopup.Get();
}

// The slot index means something only together with the table the shortcut is showing, so both are
// passed on. Without a shortcut there is no table index, and nothing opens.
void LordInfoPopupMenu::OpenEquipPopup(int32_t slotIndex) {
    DivinePowerSkillShortcut* shortcut = skillShortcut.Get();
    if (shortcut == nullptr) return;
    if (UIDivinePowerEquipSkillListPopup* popup = EquipPopup()) popup->Open(shortcut->TableIndex, slotIndex);
}

// The common redraw after opening, renaming, using an item or a talent, and at the end of a
// talent's effect or cooldown. Without a user it returns before touching a widget, so the former
// contents stay. The lord model is not part of it; UpdateLordModel does that separately.
void LordInfoPopupMenu::UpdateLayout() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    UpdateEquipmentPreset();
    const PlayerFactor factor;
    if (Slider* slider = expSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(factor.CurrentMaxExp()));
        slider->SetValue(static_cast<float>(factor.CurrentExp()));
    }
    if (Label* label = expSliderLabel.Get()) {
        // With a maximum of zero there is no next goal to count towards, so the text is hidden
        // instead of showing a division by zero experience.
        const bool shown = factor.CurrentMaxExp() > 0;
        label->gameObject()->SetActive(shown);
        if (shown)
            label->SetLabel(UITextExtension::AsOmittedString(factor.CurrentExp()) + "/" +
                            UITextExtension::AsOmittedString(factor.CurrentMaxExp()));
    }
    UpdateDivinePowerInfos();
    UpdateStamina();
    UpdatePopup();
    auto& general = user->General();
    if (Label* level = levelLabel.Get())
        level->SetLabel("Lv." + UITextExtension::AsCommaString(general.Level()));
    if (Label* alliance = allianceLabel.Get()) {
        Controller::GameController* game = Controller::RunningGame();
        // Because the other branch is nullptr, the conditional yields a temporary, and binding it
        // to a const reference keeps it alive to the end of this block. No alliance hides the
        // label; an alliance without a short name shows as "[]".
        const auto& joined = game != nullptr ? game->Alliance().Alliance() : nullptr;
        alliance->gameObject()->SetActive(joined != nullptr);
        if (joined) alliance->SetLabel("[" + joined->General().ShortName().value_or(std::string()) + "]");
    }
    if (Label* name = accountLabel.Get()) name->SetLabel(general.Name().value_or(std::string()));
}

namespace {
// Goes through the game's presenter when a toast handler is set there, and straight to the UI
// manager when there is no game or no handler. If neither route exists, nothing is shown. The
// number is passed along for toasts that need one, such as the preset number.
void Toast(Model::ToastTrait trait, int32_t num = 0) {
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(trait, std::string(), std::string(), num);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(trait, "", "", num);
}
} // namespace

void LordInfoPopupMenu::OnNameChangePopupOpen() {
    Model::User* user = CurrentUser();
    if (user == nullptr || !UIManager::Verify()) return;
    // The rename item: how many are held, or its gold price when none is.
    const Model::RenamePrice price = Model::RenamePriceOf(*user);
    // Without a rename item in the tables there is nothing to pay with: no popup.
    if (!price.item) return;
    // The input popup calls back after this method has returned, when the screen may be gone. The
    // lambda therefore holds a reference it can test and not the bare pointer.
    Motor::Ref<LordInfoPopupMenu> self(this);
    UIManager::Instance()->CreateInputTextPopup(
        "LordNameInput", price.PaidWithItem() ? price.owned : price.gold,
        price.PaidWithItem() ? AssetAssist::LoadItemIcon(price.item->ID()) : AssetAssist::LoadGoldIcon(),
        [self](void*, EventArgs<CommonPopupBase*>& args) {
            // The callback receives the common popup type. The cast gives null for an absent popup
            // or one of another kind, and then no rename is attempted.
            auto* input = dynamic_cast<UIInputTextPopup*>(args.Value());
            if (self && input != nullptr) self->OnNameChange(input->InputText());
        },
        nullptr, nullptr);
}

// Checks run from the name to the payment: a censored word stops with a toast, missing gold opens
// the cash shop, and the request is sent after both have passed. The price is worked out again
// here because the inventory may have changed since the input popup was opened.
void LordInfoPopupMenu::OnNameChange(const std::string& name) {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (user == nullptr || game == nullptr) return;
    const Model::RenamePrice price = Model::RenamePriceOf(*user);
    if (!price.item) return;
    if (Censor::Instance() != nullptr && Censor::Instance()->Contains(name)) {
        Toast(Model::ToastTrait::ProfanityWarning);
        return;
    }
    // Gold matters only when no rename item pays. With a price of 500, holding 300 gold opens the
    // shop and sends nothing, while holding exactly 500 goes through.
    if (!price.PaidWithItem() && user->Inventory().Gold() < price.gold) {
        OpenCashPopup.Invoke(this, EventArgs<>::Empty);
        return;
    }
    Motor::Ref<LordInfoPopupMenu> self(this);
    // The name label is redrawn from the controller's callback and not right after the call, and
    // only if the screen still exists by then.
    game->Lord().ChangeName(name, [self] {
        if (self) self->UpdateLayout();
    });
}

UIActiveInfoPopup* LordInfoPopupMenu::ActiveInfoPopup() {
    if (activeInfoPopup.Get() == nullptr)
        activeInfoPopup = LoadScreen<UIActiveInfoPopup>(UIActiveInfoPopup::AssetPath, transform()->parent());
    return activeInfoPopup.Get();
}

// The talent may come as a pointer that does not own its object, as the talent tree passes it, so
// whoever calls this must keep the talent alive for as long as the popup shows it.
void LordInfoPopupMenu::OnActiveInfoPopupOpen(const std::shared_ptr<const TalentFactor>& talent) {
    UIActiveInfoPopup* popup = ActiveInfoPopup();
    if (popup == nullptr || !talent) return;
    Motor::Ref<UIActiveInfoPopup> shown(popup);
    Motor::Ref<LordInfoPopupMenu> self(this);
    // The id is copied out so that the use callback needs nothing from the talent itself when it
    // runs later.
    const int32_t talentID = talent->ID();
    popup->Setup(std::make_shared<ActiveInfoPopupFactor>(
        talent,
        [shown](void*, EventArgs<bool>&) {
            if (shown) shown->Close();
        },
        [self, talentID](void*, EventArgs<bool>& args) {
            // The flag tells whether the talent is to be used; false leaves the game and the
            // screen untouched.
            if (!args.Value()) return;
            if (Controller::GameController* game = Controller::RunningGame()) game->Lord().Exhibit(talentID);
            // This redraw reaches UpdatePopup, which closes the active talent popup if it is still
            // open and sets it up again with the same talent. The popup must therefore bear being
            // rebuilt from within its own callback.
            if (self) self->UpdateLayout();
        },
        nullptr));
}

// Reads the stored reference and not ActiveInfoPopup, so that a plain redraw does not load a popup
// nobody has asked for.
void LordInfoPopupMenu::UpdatePopup() {
    UIActiveInfoPopup* popup = activeInfoPopup.Get();
    if (popup == nullptr || !popup->IsOpen) return;
    // Copied before Close, so the fresh setup does not depend on what the popup still holds once
    // it has closed.
    const auto talent = popup->Talent();
    popup->Close();
    OnActiveInfoPopupOpen(talent);
}

void LordInfoPopupMenu::UpdateDivinePowerInfos() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const int32_t points = user->DivinePower().RemainPoint();
    // The badge shows from one point upwards. At zero the panel is hidden and its label keeps the
    // old number, which is written anew before the badge matters again.
    if (Motor::GameObject* panel = divinePowerPointPanel.Get()) panel->SetActive(points >= 1);
    if (Label* label = divinePowerPointLabel.Get(); label != nullptr && points >= 1)
        label->SetLabel(UITextExtension::AsCommaString(points));
}

// Clearing the flag makes the next StaminaCountdown drop its stored recovery point and read a new
// one. This is needed whenever stamina may have jumped, for instance after a potion.
void LordInfoPopupMenu::StartStaminaLoop() {
    loopStarted = false;
    UpdateStamina();
}

// Returns the time to the next stamina point as minutes and seconds, or an empty string when there
// is nothing to count. The point is stored once as an absolute time and each call subtracts the
// present time from it, so the call rate does not matter. With a point set 125 seconds ahead, a
// call 30 seconds later has 95 seconds left and gives "01:35".
std::string LordInfoPopupMenu::StaminaCountdown() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return {};
    auto& general = user->General();
    if (!loopStarted) {
        loopStarted = true;
        // The seconds are turned into ticks before rounding, so a fraction survives: 12.5 seconds
        // becomes twelve and a half times TicksPerSecond, not twelve.
        nextRecovery = user->Now().AddTicks(static_cast<int64_t>(
            std::llround(static_cast<double>(general.GetNextRecoverySeconds()) * TimeSpan::TicksPerSecond)));
        recoverySeconds = general.GetOneStaminaRecoverySeconds();
    }
    // Has to stand before the test below. With nothing left to recover, the stored point may
    // already have passed, and the restart there would be taken for no purpose.
    if (general.GetTotalRecoveryTime() <= 0) return {};
    if (nextRecovery <= user->Now()) {
        // The point came: the loop starts afresh on the next point.
        loopStarted = false;
        // Calls itself to read the new point at once, so the label has no empty moment between two
        // points. The recursion ends as soon as the new point lies ahead of the present time.
        return StaminaCountdown();
    }
    TimeSpan remaining = nextRecovery - user->Now();
    const int64_t period = static_cast<int64_t>(recoverySeconds);
    // Keeps the display below a full period, so the count starts one second under it. With a
    // period of 300 seconds, 300 seconds left become 299 and show as "04:59"; 299.5 seconds left
    // are under the limit and also show "04:59".
    if (remaining.TotalSeconds() >= static_cast<double>(period))
        remaining = TimeSpan((period - 1) * TimeSpan::TicksPerSecond);
    // Whole-number division drops the started second, so the text reads "00:00" during the last
    // fraction before the point comes.
    const int64_t seconds = remaining.Ticks() / TimeSpan::TicksPerSecond;
    char text[16];
    // Both fields are taken modulo 60, which keeps them at two digits: 95 seconds give 95 / 60 = 1
    // and 95 % 60 = 35.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Runs from Update as well as from UpdateLayout, so it must stay cheap and free of lasting effects
// beyond the widgets and the stored recovery point.
void LordInfoPopupMenu::UpdateStamina() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const PlayerFactor factor;
    if (Slider* slider = staminaSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(factor.MaxStamina()));
        slider->SetValue(static_cast<float>(factor.Stamina()));
    }
    if (Label* label = staminaSliderLabel.Get())
        label->SetLabel(UITextExtension::AsCommaString(factor.Stamina()) + "/" +
                        UITextExtension::AsCommaString(factor.MaxStamina()));
    const std::string countdown = StaminaCountdown();
    const bool shown = !countdown.empty();
    // The time label lies below the title in the prefab, so hiding the title hides the number too.
    // That is why the number is left unchanged when there is no countdown.
    if (Label* title = staminaTimeTitle.Get()) title->gameObject()->SetActive(shown);
    if (Label* time = staminaTimeText.Get(); time != nullptr && shown) time->SetLabel(countdown);
}

// A hidden screen skips the work without losing time, since the recovery point is an absolute time
// and opening the screen reads it afresh anyway.
void LordInfoPopupMenu::Update() {
    if (gameObject()->activeInHierarchy()) UpdateStamina();
}

// ---- items ----

void LordInfoPopupMenu::OnExpItemButton() {
    OpenItemSlider(true);
}

void LordInfoPopupMenu::OnStaminaItemButton() {
    OpenItemSlider(false);
}

void LordInfoPopupMenu::OpenItemSlider(bool experience) {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const auto trait =
        experience ? Model::ModifierTrait::AddLordXPValue : Model::ModifierTrait::AddLordStaminaValue;
    // Without a single item of the wanted effect the slider would have nothing to offer, so a
    // toast takes its place.
    if (user->Inventory().GetItemList(trait).empty()) {
        Toast(Model::ToastTrait::NoItem);
        return;
    }
    const PlayerFactor factor;
    int32_t current = factor.Stamina();
    // The slider runs to the hard maximum, which is a different value from the MaxStamina that the
    // gauge on the screen uses.
    int32_t maximum = factor.HardMaxStamina();
    if (experience) {
        current = factor.TotalExp();
        const auto& top = Model::Player::MaxData();
        // Experience is measured as a running total, and its limit is the total that the highest
        // player level requires. If that level's data or its prerequisite is absent, the limit
        // equals the current total, which leaves no room to add any.
        maximum = top && top->Prerequisite() ? top->Prerequisite()->LordXP() : current;
    }
    Motor::Ref<LordInfoPopupMenu> self(this);
    UIItemSliderPopup::Create(
        experience ? "LordExpUp" : "RechargeStamina",
        Localization::Translator::Get(experience ? "$$경험치 물약 사용" : "$$스테미너 물약 사용"), current,
        maximum, trait,
        [self](void*, EventArgs<CommonPopupBase*>& args) {
            if (self) self->OnItemUse(dynamic_cast<UIItemSliderPopup*>(args.Value()));
        },
        nullptr, nullptr, experience ? ItemSliderTrait::LordExp : ItemSliderTrait::Stamina);
}

// The popup is null when the cast in the slider's callback did not match, and then no item is
// used. Otherwise the chosen item and amount are read from the popup.
void LordInfoPopupMenu::OnItemUse(UIItemSliderPopup* popup) {
    Controller::GameController* game = Controller::RunningGame();
    if (popup == nullptr || game == nullptr) return;
    game->Item().UseItem(popup->TargetID(), popup->Amount(), 0, Controller::ItemModifier::Invalid);
    UpdateLayout();
    // The layout update before this may still have counted towards the recovery point set before
    // the item was used, so the loop starts again from the new stamina.
    StartStaminaLoop();
}

// ---- model ----

LordModelUpdater* LordInfoPopupMenu::ModelUpdater() const {
    return modelUpdater.Get();
}

PopupChangeLordModel* LordInfoPopupMenu::ModelChangePopup() const {
    return popupChangeLordModel.Get();
}

void LordInfoPopupMenu::UpdateLordModel() {
    LordModelUpdater* updater = modelUpdater.Get();
    if (updater == nullptr) return;
    updater->SetCurrentCharacterID(UserModelPreferences::Instance()->ModelID());
    // Read after the new character id is set, since the icon has to belong to the model now
    // chosen. If the data or the sprite is absent, the button keeps its former icon.
    const auto data = updater->CurrentData();
    if (Image* icon = lordModelIcon.Get(); icon != nullptr && data)
        if (auto sprite = AssetAssist::LoadIcon(data->ProfileIcon())) icon->SetImage(sprite);
}

// Hands this screen's model viewer to the popup, so the popup does not have to look one up. The
// redraw comes back through the UpdateInfoPopup event hooked up in Awake.
void LordInfoPopupMenu::OnModelChange() {
    if (PopupChangeLordModel* popup = popupChangeLordModel.Get()) popup->OpenPopupMenu(modelUpdater.Get());
}

// ---- equipment ----

void LordInfoPopupMenu::LoadEquipments(Motor::Transform* contents) {
    // The position of a child is its slot: child 0 is the slot with value 0, child 1 the next, and
    // so on. The order of the children in the prefab must therefore follow the EquipmentSlot enum.
    Motor::Transform* slots = contents != nullptr ? FindChild("Equipment", contents) : nullptr;
    if (slots != nullptr)
        for (int i = 0; i < slots->childCount(); ++i) {
            Motor::Transform* node = slots->GetChild(i);
            UIEquipItem* widget = node->gameObject()->GetComponentInChildren<UIEquipItem>(true);
            // A node without a ready widget may be a placeholder, in which case the widget is put
            // on the instance made from it. Getting the node itself back counts as no instance.
            if (widget == nullptr)
                if (Motor::Transform* made = Forge::PlaceholderInstance(node);
                    made != nullptr && made != node)
                    widget = made->gameObject()->GetOrAddComponent<UIEquipItem>();
            if (widget == nullptr) {
                LogAssist::Error("====== Error - LordInfoPopupMenu::LoadEquipments - (Load Fail UI Prefab)");
                // One failed slot ends the loop, so the slots after it have no widget either.
                // UpdateEquipments likewise stops at the first slot it cannot find.
                break;
            }
            widget->Awake();
            widget->EnableTooltip(false);
            widget->SetInvokeElement([this](UIEquipItem* clicked) { OnEquipmentClicked(clicked); });
            equipmentSlots[static_cast<Model::EquipmentSlot>(i)] = widget;
        }
    Motor::Transform* presets = contents != nullptr ? FindChild("Equipment_Preset", contents) : nullptr;
    Model::User* user = CurrentUser();
    const int32_t count = user != nullptr ? user->Equipment().MaxPreset : 0;
    presetButtons.clear();
    // Button names count from 1 and preset orders from 0, so "Btn3" acts on order 2. Without a
    // user at this time the count is 0 and no preset button is bound.
    for (int32_t i = 1; i <= count; ++i) {
        LabelButton* button =
            presets != nullptr ? FindButton<LabelButton>("Btn" + std::to_string(i), presets) : nullptr;
        // A missing button is stored as an empty entry, because the index in this list is the
        // preset order; leaving it out would shift the presets that follow.
        presetButtons.emplace_back(button);
        if (button == nullptr) continue;
        button->SetAction([this, order = i - 1](void*, EventArgs<>&) { OnPresetClicked(order); });
        button->gameObject()->SetActive(false);
    }
}

// Uses find and not the index operator, which would add an empty entry for an unknown slot and
// cannot be used on a const map.
UIEquipItem* LordInfoPopupMenu::EquipmentSlotWidget(Model::EquipmentSlot slot) const {
    const auto found = equipmentSlots.find(slot);
    return found != equipmentSlots.end() ? found->second.Get() : nullptr;
}

// The lower bound is tested before the cast, since a negative order would turn into a huge
// unsigned index. Out of range gives null, just as a missing button does.
LabelButton* LordInfoPopupMenu::PresetButton(int32_t order) const {
    return order >= 0 && order < static_cast<int32_t>(presetButtons.size())
               ? presetButtons[static_cast<std::size_t>(order)].Get()
               : nullptr;
}

// Paints the current preset's number yellow and the others beige: with preset order 1 current, the
// "2" is yellow. The slots are redrawn as well, because what they show depends on the current
// preset.
void LordInfoPopupMenu::UpdateEquipmentPreset() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const int32_t current = user->Equipment().PresetNumber();
    for (std::size_t i = 0; i < presetButtons.size(); ++i)
        if (LabelButton* button = presetButtons[i].Get())
            button->SetText(UITextExtension::AsPaintedString(
                std::to_string(i + 1),
                static_cast<int32_t>(i) == current ? StringColor::Yellow : StringColor::Beige));
    UpdateEquipments();
}

void LordInfoPopupMenu::UpdateEquipments() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    auto& equipment = user->Equipment();
    std::vector<Model::EquipmentSlot> marked;
    equipment.HasWearable(marked);
    const auto set = equipment.CurrentEquipmentSet();
    for (int32_t i = 0; i < static_cast<int32_t>(Model::EquipmentSlot::Max); ++i) {
        const auto slot = static_cast<Model::EquipmentSlot>(i);
        UIEquipItem* widget = EquipmentSlotWidget(slot);
        // Leaves the whole method, so the slots before this one are already redrawn and those
        // after it keep their former look.
        if (widget == nullptr) {
            LogAssist::Error("====== Error - LordInfoPopupMenu::UpdateEquipments - (Prefab NULL)");
            return;
        }
        // Without a current equipment set the lookup is skipped and the slot is drawn empty.
        const auto worn = set ? equipment.GetEquippedEquipmentItem(slot) : nullptr;
        if (worn) {
            // A local object that ends with this block, so the address passed to SetEquipItem is
            // good only during that call.
            const EquipItem item(worn, [this](UIEquipItem* clicked) { OnEquipmentClicked(clicked); });
            widget->SetEquipItem(&item, slot, true);
        } else {
            widget->SetEquipItem(nullptr, slot, false);
        }
        if (Motor::GameObject* tag = widget->HaswearableTag())
            tag->SetActive(std::find(marked.begin(), marked.end(), slot) != marked.end());
    }
}

// The order counts from 0. The redraw reads the preset number back from the user and does not rely
// on the order clicked, so it shows what the controller has actually set.
void LordInfoPopupMenu::OnPresetClicked(int32_t order) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    game->Equipment().SetPreset(order);
    UpdateEquipmentPreset();
    // Players see presets counted from 1, so order 0 is announced as 1.
    Toast(Model::ToastTrait::EquipmentSetChanged, order + 1);
}

void LordInfoPopupMenu::OnEquipmentClicked(UIEquipItem* clicked) {
    Model::EquipmentSlot slot = Model::EquipmentSlot::None;
    // Looks the slot up by comparing widget pointers. The null test is needed because an emptied
    // reference also gives null and would otherwise match a null click. When nothing matches, the
    // slot stays None and the event is still raised with it.
    for (const auto& [key, widget] : equipmentSlots)
        if (widget.Get() == clicked && clicked != nullptr) slot = key;
    EventArgs<Model::EquipmentSlot> args(slot);
    InventoryPopupOpen.Invoke(this, args);
}

// This popup belongs to the scene and is looked up there by its type name. If it is absent or of
// another type, the cast gives null and the tap does nothing.
void LordInfoPopupMenu::OnAbilityDetails() {
    if (auto* popup = dynamic_cast<UIAbilityDetailPopup*>(
            Detail::CurrentScenePopup(BaseScreens::UIAbilityDetailPopup.popupType.data())))
        popup->OpenPopupMenu();
}

// ---- the hub ----

LordUIBind* LordUIBind::Load(Motor::Transform* uiRoot) {
    // The hub is a component on an object of its own. Without a root the object is left without a
    // parent, and the screens are later loaded with a null root.
    auto* object = Motor::GameObject::Create(std::string(SceneScreens::LordUIBind.popupType));
    if (uiRoot != nullptr) object->transform()->SetParent(uiRoot, false);
    auto* hub = object->AddComponent<LordUIBind>();
    hub->uiRoot = uiRoot;
    return hub;
}

// Wiring happens together with the load, so repeated requests return the same screen without
// subscribing twice. Other code that needs the lord screen should come through here, because a
// screen loaded elsewhere would raise its events unheard.
LordInfoPopupMenu* LordUIBind::LordInfoPopup() {
    if (info.Get() == nullptr) {
        LordInfoPopupMenu* made = LoadScreen<LordInfoPopupMenu>(LordInfoPopupMenu::AssetPath, uiRoot);
        info = made;
        if (made != nullptr) {
            Subscribe(made->OpenSettingPopup, [this](void*, EventArgs<>&) { RequestSettingPopup(); });
            Subscribe(made->OpenDivinePowerPopup, [this](void*, EventArgs<std::function<void()>>& args) {
                OpenDivinePowerPopup(args.Value());
            });
            Subscribe(made->OpenTalentPopup, [this](void*, EventArgs<>&) { RequestTalentPopup(); });
            // Passed on with the original sender, so the receiver sees the lord screen as the
            // source and not the hub.
            Subscribe(made->InventoryPopupOpen, [this](void* sender, EventArgs<Model::EquipmentSlot>& args) {
                InventoryPopupOpen.Invoke(sender, args);
            });
            Subscribe(made->OpenCashPopup,
                      [this](void* sender, EventArgs<>& args) { OnOpenCashPopup(sender, args); });
        }
    }
    return info.Get();
}

// The popup's buttons come back to the hub, which loads the next popup under the same root. The
// setting popup thus needs no knowledge of the others.
LordSettingPopup* LordUIBind::LordSetting() {
    if (setting.Get() == nullptr) {
        LordSettingPopup* made = LoadScreen<LordSettingPopup>(LordSettingPopup::AssetPath, uiRoot);
        setting = made;
        if (made != nullptr) {
            Subscribe(made->OpenSystem, [this](void*, EventArgs<>&) { RequestSystemPopup(); });
            Subscribe(made->OpenNotice, [this](void*, EventArgs<>&) { RequestNoticePopup(); });
            Subscribe(made->OpenAccount, [this](void*, EventArgs<>&) { RequestAccountPopup(); });
            Subscribe(made->OpenPortraitList, [this](void*, EventArgs<>&) { OnOpenLordPortraitList(); });
        }
    }
    return setting.Get();
}

LordSystemPopup* LordUIBind::LordSystem() {
    if (system.Get() == nullptr) system = LoadScreen<LordSystemPopup>(LordSystemPopup::AssetPath, uiRoot);
    return system.Get();
}

LordNoticePopup* LordUIBind::LordNotice() {
    if (notice.Get() == nullptr) notice = LoadScreen<LordNoticePopup>(LordNoticePopup::AssetPath, uiRoot);
    return notice.Get();
}

LordAccountPopup* LordUIBind::LordAccount() {
    if (account.Get() == nullptr) account = LoadScreen<LordAccountPopup>(LordAccountPopup::AssetPath, uiRoot);
    return account.Get();
}

TalentPopupMenu* LordUIBind::TalentTree() {
    if (talentTree.Get() == nullptr) {
        TalentPopupMenu* made = LoadScreen<TalentPopupMenu>(TalentPopupMenu::AssetPath, uiRoot);
        talentTree = made;
        // A learned active talent is used from the lord screen's active talent popup. The tree keeps its
        // view data for good: the popup holds the talent without owning it.
        if (made != nullptr)
            made->OpenActiveTalent = [this](const TalentFactor& talent) {
                // Goes through the getter, so the lord screen is loaded if it does not exist yet.
                // The pointer built below shares an empty owner: it deletes nothing, yet it holds
                // an address and therefore passes the null test in OnActiveInfoPopupOpen.
                if (LordInfoPopupMenu* screen = LordInfoPopup())
                    screen->OnActiveInfoPopupOpen(
                        std::shared_ptr<const TalentFactor>(std::shared_ptr<const TalentFactor>(), &talent));
            };
    }
    return talentTree.Get();
}

// The change event is answered by redrawing the setting popup, which lets a new portrait appear
// there without closing and reopening it.
LordPortraitListPopup* LordUIBind::PortraitList() {
    if (portraitList.Get() == nullptr) {
        LordPortraitListPopup* made =
            LoadScreen<LordPortraitListPopup>(LordPortraitListPopup::AssetPath, uiRoot);
        portraitList = made;
        if (made != nullptr)
            Subscribe(made->UpdateSettingPopup,
                      [this](void* sender, EventArgs<>& args) { OnUpdateLordSetting(sender, args); });
    }
    return portraitList.Get();
}

// Unlike the inventory event, this one is raised again with the hub as sender; the sender that
// came in is dropped.
void LordUIBind::OnOpenCashPopup(void*, EventArgs<>&) {
    OpenCashPopup.Invoke(this, EventArgs<>::Empty);
}

// Reads the stored reference and not LordSetting, so a portrait change refreshes a setting popup
// that exists but does not load one.
void LordUIBind::OnUpdateLordSetting(void*, EventArgs<>&) {
    if (LordSettingPopup* screen = setting.Get()) screen->UpdateLayout();
}

void LordUIBind::OnOpenLordPortraitList() {
    if (LordPortraitListPopup* list = PortraitList()) list->Setup();
}

void LordUIBind::RequestAccountPopup() {
    if (LordAccountPopup* screen = LordAccount()) screen->Setup();
}

void LordUIBind::RequestTalentPopup() {
    // The lord information screen lies below the tree and shows again when the tree closes.
    if (TalentPopupMenu* screen = TalentTree()) screen->OpenPopup();
}

// The way in from outside: loads the lord screen at the first request and opens the same one
// afterwards.
void LordUIBind::RequestUI() {
    if (LordInfoPopupMenu* screen = LordInfoPopup()) screen->OpenPopupMenu();
}

UIDivinePowerPopup* LordUIBind::SkillTree() {
    if (skillTree.Get() == nullptr)
        skillTree = LoadScreen<UIDivinePowerPopup>(UIDivinePowerPopup::AssetPath, uiRoot);
    return skillTree.Get();
}

void LordUIBind::OpenDivinePowerPopup(std::function<void()> onClose) {
    UIDivinePowerPopup* screen = SkillTree();
    if (screen == nullptr) {
        // With no popup to close later, the action runs at once, so the caller gets its refresh in
        // either case.
        if (onClose) onClose();
        return;
    }
    screen->OpenPopupMenu();
    // Set at each opening, so it replaces the action left from the time before; an empty function
    // clears it.
    screen->OnClosedAction = std::move(onClose);
}

UIDivinePowerLearnSkillPopup* LordUIBind::LearnSkillPopup() {
    if (learnSkill.Get() == nullptr)
        learnSkill =
            LoadScreen<UIDivinePowerLearnSkillPopup>(UIDivinePowerLearnSkillPopup::AssetPath, uiRoot);
    return learnSkill.Get();
}

// The existence test comes before GetSkill, so no lookup is made for an unknown id. For such an
// id, or when the popup cannot be loaded, done is dropped without being called, so a caller must
// not wait for it.
void LordUIBind::OpenDivinePowerUsePopup(
    std::int32_t skillId, std::function<void(bool, std::shared_ptr<const Model::Reward>)> done) {
    if (!Model::DivinePower::ExistSkill(skillId)) return;
    if (UIDivinePowerLearnSkillPopup* popup = LearnSkillPopup())
        popup->OpenUsePopup(Model::DivinePower::GetSkill(skillId), std::move(done));
}

DivinePowerAnimation* LordUIBind::MakeDivinePowerFx(std::int32_t skillId, Motor::Transform* root) {
    return DivinePowerEffects::MakeAnimation(skillId, root);
}

// A plain relay to DivinePowerEffects that uses no state of the hub, so the lord screen need not
// be loaded for it. The reward is moved along and is empty here afterwards.
void LordUIBind::PlayDivinePowerUsedFx(std::int32_t skillId, Motor::Transform* root,
                                       std::shared_ptr<const Model::Reward> reward) {
    DivinePowerEffects::PlayUsed(skillId, root, std::move(reward));
}

void LordUIBind::RequestSettingPopup() {
    if (LordSettingPopup* screen = LordSetting()) screen->Setup();
}

void LordUIBind::RequestSystemPopup() {
    if (LordSystemPopup* screen = LordSystem()) screen->Setup();
}

void LordUIBind::RequestNoticePopup() {
    if (LordNoticePopup* screen = LordNotice()) screen->Setup();
}

// The tests leave a factory in place that was registered earlier under the same type. Where two
// modules offer the same popup, the order of registration therefore decides which one is used.
void RegisterLordScreens(HudScreenFactories& factories) {
    RegisterLordStatusPopups(factories);
    if (!factories.Has(BaseScreens::UIDivinePowerLearnSkillPopup.popupType))
        factories.Register<UIDivinePowerLearnSkillPopup>(BaseScreens::UIDivinePowerLearnSkillPopup.popupType);
    // The sub-skill popup every scene defines beside the skill one (the skill tree keeps one of its own).
    if (!factories.Has(BaseScreens::UIDivinePowerLearnSubSkillPopup.popupType))
        factories.Register<UIDivinePowerLearnSubSkillPopup>(
            BaseScreens::UIDivinePowerLearnSubSkillPopup.popupType);
    factories.Register({{&SceneScreens::LordUIBind, [](const HudScreenLoad& load) -> Motor::Component* {
                             LordUIBind* hub = LordUIBind::Load(load.parent);
                             // Without a scene there is no one to answer the hub's two outgoing
                             // events, so it is returned as it is and those events stay without a
                             // listener.
                             if (load.scene == nullptr) return hub;
                             // The HUD opens the forge's equipment screen for a slot and the cash shop for
                             // the lord's screens.
                             Motor::Ref<HudScene> scene(load.scene);
                             hub->Subscribe(hub->InventoryPopupOpen,
                                            [scene](void* sender, EventArgs<Model::EquipmentSlot>& args) {
                                                // The slot can be None, since the lord screen raises
                                                // its event even when the clicked widget matches no
                                                // slot. The sender passed on is the lord screen
                                                // itself.
                                                if (scene)
                                                    scene->OnOpenForgeEquipmentPopup(sender, args.Value());
                                            });
                             hub->Subscribe(hub->OpenCashPopup, [scene](void*, EventArgs<>&) {
                                 if (scene) scene->OpenCashPopup();
                             });
                             return hub;
                         }}});
}

} // namespace Tarnwick::Skarvo::Client
