/*
 * Drives the two popups of the lord's state and registers their factories. The health popup
 * derives one State from bleeding time and HP in UpdateLayout, and that state picks the texts and
 * greys the buttons; LateUpdate then keeps the gauge and the countdown moving between layouts. A
 * button press goes through Confirm, whose OK calls the lord controller and lays the popup out
 * again. The level-up popup finds its widgets once in Find, which may run before Awake because
 * handlers are attached first, and Bind fills it later. Both reach their widgets through caches
 * that may be empty, so a missing widget is skipped.
 */
#include "heroes/lord/LordStatusPopups.h"

#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "controllers/RunningGame.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/lord/LordModelScreens.h"
#include "heroes/lord/UserModelPreferences.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Returns a borrowed pointer, null when no game runs or no user is loaded. Callers fetch it anew
// in each method instead of keeping it.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}
// A missing label and a label without text both read as an empty string.
std::string TextOf(const UICache<Label>& label) {
    Label* shown = label.Get();
    return shown != nullptr ? shown->Text().value_or("") : "";
}
void SetText(const UICache<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) shown->SetLabel(text);
}
int32_t Magic(const char* key) {
    return Model::MagicValue::Get(key);
}
// The button's price and the confirmation's price are read through the same cost key, so the two
// agree.
constexpr const char* RecoveryValueKey = "magic.InitValue.RecoveryLordHPValue";
constexpr const char* RecoveryCostKey = "magic.InitValue.CostOfRecoveryLordHP";
constexpr const char* StitchCostKey = "magic.InitValue.CostOfPreventBleeding";
constexpr const char* RecoveryByHourKey = "magic.InitValue.RecoveryLordHPByHour";
constexpr const char* BleedingByHourKey = "magic.InitValue.PreventBleedingByHour";
// Opens the confirmation of a popup id with its message (the row's when none is given) and its price on the
// OK button; its OK runs `ok`.
void Confirm(const char* id, std::optional<std::string> message, int32_t amount, std::function<void()> ok) {
    Controller::GameController* game = Controller::RunningGame();
    // Three ways are tried in order: the presenter's message popup, its basic popup, then the UI
    // manager. The first one available takes the request and ends the function.
    if (game != nullptr && game->Presenter().CreateMessagePopup) {
        const auto row = UIManager::Verify() ? UIManager::Instance()->GetPopup(id) : nullptr;
        // A given message wins over the row's text; with neither, the popup gets an empty message.
        game->Presenter().CreateMessagePopup(
            id, message.value_or(row ? std::string(row->MsgText()) : std::string()), amount, std::move(ok));
        return;
    }
    if (game != nullptr && game->Presenter().CreateBasicPopup) {
        // This route passes on just the id and the callback, so the message and the price do not
        // reach the popup.
        game->Presenter().CreateBasicPopup(id, std::move(ok));
        return;
    }
    // The callback is copied into the handler and tested before the call, as an empty function
    // would throw. Without a UI manager nothing opens and the callback is not run.
    if (UIManager::Verify())
        UIManager::Instance()->CreateBasicPopup(id, std::nullopt, std::move(message), amount, nullptr,
                                                [ok](void*, EventArgs<CommonPopupBase*>&) {
                                                    if (ok) ok();
                                                });
}

} // namespace

// ---- health ----

std::function<void()>& LordHealthPopup::HideBuildingCamera() {
    // One hook is shared by all health popups. It is returned by reference so that the installer
    // can assign to it, and it stays empty until then.
    static std::function<void()> hook;
    return hook;
}

// Each look-up is nested under its parent node, so an absent panel leaves its caches empty and
// later writes to them do nothing.
void LordHealthPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* middle = FindChild("Group_Middle", transform())) {
        healthLabel = FindLabel("Text", middle);
        healthGauge = FindSlider("Slider", middle);
        // The text follows the gauge: when the slider reports a change, OnValueChanged rewrites
        // the numbers.
        if (Slider* gauge = healthGauge.Get())
            gauge->SetChangeEvent([this](void*, EventArgs<float>&) { OnValueChanged(); });
    }
    if (Motor::Transform* contents = FindChild("Group_Contents", transform())) {
        // Child "1" is the recovery panel and child "2" the bleeding panel; they have the same
        // inner layout, so the same names are looked up under each.
        if (Motor::Transform* panel = FindChild("1", contents)) {
            recoveryTitle = FindLabel("Title_Text", panel);
            recoveryDesc = FindLabel("Text", panel);
            if (Button* button = FindButton("btn", panel)) {
                recoveryButton = button;
                recoveryCash = FindLabel("Cash_Bg/Text", button->transform());
                recoveryLabel = FindLabel("Label", button->transform());
                button->SetAction([this](void*, EventArgs<>&) { OnRecoveryClick(); });
            }
        }
        if (Motor::Transform* panel = FindChild("2", contents)) {
            bleedingTitle = FindLabel("Title_Text", panel);
            bleedingDesc = FindLabel("Text", panel);
            if (Button* button = FindButton("btn", panel)) {
                bleedingButton = button;
                bleedingCash = FindLabel("Cash_Bg/Text", button->transform());
                bleedingLabel = FindLabel("Label", button->transform());
                button->SetAction([this](void*, EventArgs<>&) { OnBleedingClick(); });
            }
        }
    }
}

// HelpKey is set before the base opens the popup, so it is already in place during the base's
// opening. The layout follows at once, since HP and bleeding may have changed since the last
// opening.
void LordHealthPopup::OpenPopupMenu() {
    HelpKey = "HelpVelkaran";
    FullPopupBase::OpenPopupMenu();
    UpdateLayout();
}

void LordHealthPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // The hook is tested first because calling an empty std::function throws.
    if (HideBuildingCamera()) HideBuildingCamera()();
}

// Sets the gauge's maximum before its value, so that the value is placed on the current range.
// OnValueChanged is also called directly, which keeps the text right when there is no gauge or
// just the maximum has changed.
void LordHealthPopup::UpdateHP() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    if (Slider* gauge = healthGauge.Get()) {
        gauge->SetMaxValue(static_cast<float>(user->General().MaxHP()));
        gauge->SetValue(static_cast<float>(user->General().CurrentHP()));
    }
    OnValueChanged();
}

void LordHealthPopup::OnValueChanged() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    // The numbers come from the user, not from the slider: 80 HP of 100 reads 80/100.
    SetText(healthLabel,
            Localization::Translator::Get("$$Health {0}/{1}", {FormatArg(user->General().CurrentHP()),
                                                               FormatArg(user->General().MaxHP())}));
}

// Recomputes the state and repaints everything that depends on it. It runs on opening, after a
// recovery or a stitching, and when bleeding runs out; without a user the popup keeps what it
// shows.
void LordHealthPopup::UpdateLayout() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    UpdateHP();
    const auto& general = user->General();
    // Bleeding is tested first and so hides the HP state: a lord at 100/100 who bleeds is
    // Bleeding, not Full. The comparison is strict, so at the very end time 80/100 already counts
    // as Recovering.
    if (general.BleedingEndTime() > user->Now())
        state = State::Bleeding;
    else if (general.CurrentHP() < general.MaxHP())
        state = State::Recovering;
    else
        state = State::Full;
    // LateUpdate reads this flag to notice that the bleeding shown by the last layout has ended.
    isBleeding = state == State::Bleeding;
    const int32_t byHour = Magic(RecoveryByHourKey), bleedingByHour = Magic(BleedingByHourKey);
    // Natural recovery counts as paused both while bleeding and at full HP; the description below
    // tells these two apart.
    SetText(recoveryTitle, TextKey::Get(state == State::Recovering ? "RecoveryLord" : "PauseRecoveryLord",
                                        {FormatArg(byHour)}));
    SetText(recoveryDesc, TextKey::Get(state == State::Bleeding     ? "UIBtnTextRecoveryLordDesc1"
                                       : state == State::Recovering ? "UIBtnTextRecoveryLordDesc2"
                                                                    : "UIBtnTextRecoveryLordDesc3"));
    // The buttons say what they buy: the health one paid recovery restores, and the stitching.
    SetText(recoveryLabel, TextKey::Get("UIBtnRecoverLordHP", {FormatArg(Magic(RecoveryValueKey))}));
    SetText(recoveryCash, UITextExtension::AsCommaString(Magic(RecoveryCostKey)));
    // Paid recovery is offered in the Recovering state alone, so a bleeding lord has to be
    // stitched first. The click handler reads this grey state back as its guard.
    if (Button* button = recoveryButton.Get()) button->SetIsGrayScaled(state != State::Recovering);
    SetText(bleedingTitle, TextKey::Get(state == State::Bleeding ? "PreventBleeding" : "PausePreventBleeding",
                                        {FormatArg(bleedingByHour)}));
    // While bleeding this label belongs to the countdown that LateUpdate writes, so the fixed text
    // is left out here.
    if (state != State::Bleeding) SetText(bleedingDesc, TextKey::Get("UIBtnTextPreventBleedingDesc"));
    SetText(bleedingLabel, TextKey::Get("UIBtnStitchLord"));
    SetText(bleedingCash, UITextExtension::AsCommaString(Magic(StitchCostKey)));
    if (Button* button = bleedingButton.Get()) button->SetIsGrayScaled(state != State::Bleeding);
}

// Runs after the frame's updates and does the cheap part of the refresh: the gauge and the
// countdown. The full layout is left to the moment the state has to change.
void LordHealthPopup::LateUpdate() {
    Model::User* user = CurrentUser();
    // A hidden popup does no work per frame.
    if (user == nullptr || !gameObject()->activeInHierarchy()) return;
    if (Slider* gauge = healthGauge.Get()) gauge->SetValue(static_cast<float>(user->General().CurrentHP()));
    const DateTime end = user->General().BleedingEndTime();
    if (end > user->Now()) {
        SetText(bleedingDesc, UITextExtension::AsSimpleTime(end - user->Now()));
    } else if (isBleeding) {
        // Bleeding has just run out. UpdateLayout clears isBleeding, so this branch runs once and
        // not on every later frame.
        UpdateLayout();
    }
}

void LordHealthPopup::OnRecoveryClick() {
    Button* button = recoveryButton.Get();
    // A greyed button still delivers its click, so the refusal happens here.
    if (button != nullptr && button->IsGrayScaled()) return;
    // The confirmation may be answered after this popup is gone, so the callback holds a reference
    // and tests it instead of using a bare this.
    Motor::Ref<LordHealthPopup> self(this);
    Confirm("PopupRecoveryLord", TextKey::Get("PopupRecoveryLord", {FormatArg(Magic(RecoveryValueKey))}),
            Magic(RecoveryCostKey), [self] {
                if (self) self->Recovery();
            });
}

void LordHealthPopup::OnBleedingClick() {
    Button* button = bleedingButton.Get();
    if (button != nullptr && button->IsGrayScaled()) return;
    Motor::Ref<LordHealthPopup> self(this);
    // No message is given here, so Confirm falls back on the popup row's own text where its route
    // uses one.
    Confirm("PopupPreventBleeding", std::nullopt, Magic(StitchCostKey), [self] {
        if (self) self->Stitch();
    });
}

// Runs after the confirmation's OK. The layout is redone right away, because the recovery may have
// filled the HP and so changed the state.
void LordHealthPopup::Recovery() {
    if (Controller::GameController* game = Controller::RunningGame()) game->Lord().RecoverHP();
    UpdateLayout();
}

void LordHealthPopup::Stitch() {
    if (Controller::GameController* game = Controller::RunningGame()) game->Lord().Stitch();
    UpdateLayout();
}

// These readers return the text now on the labels, not values computed anew from the user.
std::string LordHealthPopup::HealthText() const {
    return TextOf(healthLabel);
}
std::string LordHealthPopup::RecoveryText() const {
    return TextOf(recoveryDesc);
}
std::string LordHealthPopup::BleedingText() const {
    return TextOf(bleedingDesc);
}
std::string LordHealthPopup::RecoveryButtonText() const {
    return TextOf(recoveryLabel);
}
std::string LordHealthPopup::BleedingButtonText() const {
    return TextOf(bleedingLabel);
}

// ---- level-up ----

void UILordLevelUpPopup::Awake() {
    SemiPopupBase::Awake();
    // Has to run before the background is made, which takes the camera found here. If a handler
    // was attached earlier, the look-ups are already done and this call returns at once.
    Find();
    // The background goes behind the model only once the base has made its click close the popup: the
    // HUD binds the popup's handlers before it is first shown, which runs the look-ups before this step.
    if (lordBackground.Get() == nullptr) lordBackground = MakeLordBackground(transform(), lordCamera.Get());
}

// Does the look-ups on the first call, whichever of Awake, Bind or a handler setter comes first.
void UILordLevelUpPopup::Find() {
    if (found) return;
    // Set before the work, so that the button's action and the model camera are set up a single
    // time.
    found = true;
    if (Motor::Transform* panel = FindChild("Group/Pupup_Bg", transform())) {
        levelLabel = FindLabel("Title_Img/Lv_Text", panel);
        if (Motor::Transform* list = FindChild("02_Contents/Scroll View", panel)) {
            // The scroll component is added when the asset has none, and its rows are configured
            // here so that Bind can hand over data straight away.
            rewardScroll = list->gameObject()->GetOrAddComponent<RewardScroll>();
            if (RewardScroll* scroll = rewardScroll.Get()) RewardPopupRows::Configure(*scroll);
        }
        CloseButton = FindButton("btn_Close", panel);
        if (Motor::Transform* buttons = FindChild("03_Btn/Group_Btn", panel)) {
            confirmButton = FindButton("02_Confirm", buttons);
            if (Button* button = FindButton("01_Btn", buttons)) {
                divinePowerButton = button;
                divinePowerPointLabel = FindLabel("Num_Count/Text", button->transform());
                // Shows zero until Bind writes the real number of points.
                SetText(divinePowerPointLabel, "0");
                // The popup closes first; the handlers added later run after it.
                button->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
            }
        }
    }
    // The panel's own close button is preferred; one directly under the popup is the fallback.
    if (CloseButton.Get() == nullptr) CloseButton = FindButton("btn_Close", transform());
    // The model view: a camera under "Group/Load_Img" that keeps what is drawn under it (the popup's
    // background, moved behind the model at creation), and the viewer (the first among the children, else
    // one made there).
    Motor::Transform* stage = FindChild("Group/Load_Img", transform());
    lordCamera = MakeLordModelCamera(stage);
    LordModelUpdater* updater = gameObject()->GetComponentInChildren<LordModelUpdater>(true);
    if (updater == nullptr && stage != nullptr)
        updater = stage->gameObject()->AddComponent<LordModelUpdater>();
    // May be null when there is neither a viewer nor a stage to make one on; UpdateLordModel then
    // does nothing.
    modelUpdater = updater;
}

void UILordLevelUpPopup::Destroy() {
    SemiPopupBase::Destroy();
    // The canvas hangs under the popup's parent, not under the popup, so it would stay behind if
    // it were not destroyed here.
    if (Motor::Canvas* background = lordBackground.Get()) Motor::Object::Destroy(background->gameObject());
}

// Adds the same handler to the confirm and the close button. It adds and does not replace, so a
// second call would make one press run two handlers.
void UILordLevelUpPopup::SetCloseHandler(EventHandler<>::Handler handler) {
    Find();
    if (Button* button = confirmButton.Get()) button->Click.Add(handler);
    if (Button* button = CloseButton.Get()) button->Click.Add(handler);
}

void UILordLevelUpPopup::SetRequestDivinePowerUIHandler(EventHandler<>::Handler handler) {
    // Find goes first so that the closing action is already on the button when this handler is
    // added behind it.
    Find();
    if (Button* button = divinePowerButton.Get()) button->Click.Add(std::move(handler));
}

// Fills the popup for one level-up. Without a user it returns before touching the list, so the
// earlier rows remain.
void UILordLevelUpPopup::Bind(const HudRewardList& rewardList) {
    Find();
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    SetText(levelLabel, UITextExtension::AsCommaString(user->General().Level()));
    SetText(divinePowerPointLabel, UITextExtension::AsCommaString(user->DivinePower().RemainPoint()));
    // Cleared first, so that binding again does not append to the previous rewards.
    RewardItemList.clear();
    for (const auto& [itemID, count] : rewardList) {
        // A reward whose item row is missing still gets its line, with an empty name and its
        // count.
        auto item = Model::Item::Get(itemID);
        RewardItemList.push_back(std::make_shared<RewardScrollData>(
            itemID, AssetAssist::LoadItemIcon(itemID), item ? item->Name() : std::string(), count));
    }
    // The scroll gets its own copy of the list, while the row objects in it are shared with
    // RewardItemList.
    if (RewardScroll* scroll = rewardScroll.Get())
        scroll->InitData(std::make_shared<RewardScroll::Rows>(RewardItemList));
    UpdateLordModel();
}

// Reads the chosen model at the time of the call, so it has to be called again after the choice
// changes.
void UILordLevelUpPopup::UpdateLordModel() {
    if (LordModelUpdater* updater = modelUpdater.Get())
        updater->SetCurrentCharacterID(UserModelPreferences::Instance()->ModelID());
}

LordModelUpdater* UILordLevelUpPopup::ModelUpdater() const {
    return modelUpdater.Get();
}

std::string UILordLevelUpPopup::LevelText() const {
    return TextOf(levelLabel);
}
std::string UILordLevelUpPopup::PointText() const {
    return TextOf(divinePowerPointLabel);
}

void RegisterLordStatusPopups(HudScreenFactories& factories) {
    factories.Register({HudScreenFactories::Plain<LordHealthPopup>()});
    factories.Register(
        {{&SceneScreens::UILordLevelUpPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              UILordLevelUpPopup* popup = HudScreenFactories::Load<UILordLevelUpPopup>(load);
              // Without a scene the popup is returned unwired: it can be shown, but no HUD
              // handlers are attached.
              if (popup == nullptr || load.scene == nullptr) return popup;
              // The handlers live on the popup's buttons and could outlast the scene, so they hold
              // a reference and test it on each press.
              Motor::Ref<HudScene> scene(load.scene);
              popup->SetCloseHandler([scene](void*, EventArgs<>&) {
                  if (scene) scene->HideLordLevelUpPopup();
              });
              popup->SetRequestDivinePowerUIHandler([scene](void*, EventArgs<>&) {
                  if (scene) scene->OnRequestDivinePowerUI();
              });
              return popup;
          }}});
}

} // namespace Tarnwick::Skarvo::Client
