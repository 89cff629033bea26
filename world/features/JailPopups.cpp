/*
 * Runs the screens around captured heroes: the player's jail with its captives, and the lists from
 * which a hero can be bailed. A jail row opens the captive's detail, the detail opens a release or
 * execution dialog, and the dialog's confirm sends the request, closes the detail and so brings
 * the jail list back. The bail popups first try BailListCache and ask the server only when it has
 * nothing usable; the reply is cached and then filtered into rows. Rows and popups count down once
 * a second in LateUpdate, and an expired one makes its owner rebuild or close. The CaptiveBailed
 * trigger, registered while a popup is enabled, refreshes the lists and closes the detail of that
 * captive.
 */
#include "world/features/JailPopups.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/GameController.h"
#include "controllers/JailController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/TriggerManager.h"
#include "core/TriggerType.h"
#include "core/scene/PrefsAssistor.h"
#include "data/ExecutionMessagePreset.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/ContentIcons.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIUserProfile.h"
#include "model/common/Gem.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/Censor.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using Localization::Translator;
using Model::Captive;
using Model::HeroStatus;
using Model::ToastTrait;
using Json = nlohmann::ordered_json;

namespace {

// Countdowns here are measured against the signed-in user's clock. With nobody signed in the
// result is a default DateTime, so callers get a value but no meaningful time left.
DateTime Now() {
    const Model::User* user = Controller::SignedInUser();
    return user != nullptr ? user->Now() : DateTime();
}

void Toast(ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// The part of the imprisonment period still left, the period being in seconds: with a period of
// 1000, 250 seconds left give 0.25. The result is not clamped, so time beyond the period gives
// more than 1 and a passed time gives a negative share. A period of zero or less gives 0 instead
// of a division by it.
float PeriodShare(TimeSpan left) {
    const int32_t period = Model::MagicValue::Get("magic.InitValue.HeroImprisonPeriodValue");
    if (period <= 0) return 0.0f;
    return static_cast<float>(left.Ticks()) / TimeSpan::TicksPerSecond / static_cast<float>(period);
}

// Sets all five stars one way or the other, so a reused row loses the stars of the hero it showed
// before. Rank 3 shows img_1 to img_3 and hides the other two; rank 0 hides all five.
void ShowStars(UIMonoObject& owner, Motor::Transform* group, int32_t rank) {
    if (group == nullptr) return;
    for (int i = 1; i <= 5; ++i)
        FeatureUI::Show(owner.FindChild("img_" + std::to_string(i), group), rank >= i);
}

// The execution buff's queue while it runs; none when it does not (or is past its end).
std::shared_ptr<Model::SimpleQueue> ExecutionBuff() {
    const Model::User* user = Controller::SignedInUser();
    const auto item = Model::Item::Get(Controller::JailController::ExecutionBuffItemID);
    if (user == nullptr || !item) return nullptr;
    const auto buffs = user->Buff().CityBuffs();
    // Asked before the lookup below, so that the index is only used for a trait that has an entry.
    if (!buffs.ContainsKey(item->ModifierTrait())) return nullptr;
    auto queue = buffs[item->ModifierTrait()];
    // An entry can still be present after its end, hence the check against the clock. An end equal
    // to the current time counts as running.
    return queue && queue->EndTime() >= user->Now() ? queue : nullptr;
}

// Succeeds only when the whole text is one number in range: "123" passes, while "", "123x" and an
// overflowing number fail. After a failure ticks may still have been written ("123x" leaves 123),
// so use it only when the result is true.
bool ParseTicks(const std::string& text, int64_t& ticks) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    return ec == std::errc() && ptr == end;
}

} // namespace

// ---- jail row ----

void JailListItem::Initialize() {
    Motor::Transform* root = transform();
    heroName = FindLabel("Hero_Name", root);
    heroLevel = FindLabel("Text_Level", root);
    userName = FindLabel("UserName", root);
    userLevel = FindLabel("UserLv", root);
    timeText = FindLabel("Time_Gauge/Text_Time", root);
    gauge = FindSlider("Time_Gauge/Slider", root);
    stars = FindChild("Group_Contents/Group_Star", root);
    if (Motor::Transform* jewel = FindChild("Jewel_Text", root)) jewelTextGroup = jewel->gameObject();
    detailButton = FindButton("Btn", root);
    if (Button* b = detailButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OpenDetail(); });
}

// Turns negative once the release time has passed, which is how LateUpdate notices the expiry.
// Without a captive it is Zero.
TimeSpan JailListItem::GetRemainReleaseTime() const {
    return Data && Data->Captive ? Data->Captive->ReleaseTime() - Now() : TimeSpan::Zero;
}

void JailListItem::RefreshRemainReleaseTime() {
    const TimeSpan left = GetRemainReleaseTime();
    SetText(timeText.Get(), UITextExtension::AsSimpleTime(left));
    if (Slider* s = gauge.Get()) s->SetValue(PeriodShare(left));
}

void JailListItem::DisableButton() {
    FeatureUI::Show(detailButton.Get(), false);
}

void JailListItem::OnEnter(const JailRowPtr& row) {
    if (!row || !row->Captive) return;
    const auto& captive = *row->Captive;
    const auto& hero = captive.Hero();
    SetText(heroName.Get(), hero ? hero->Name() : std::string());
    SetText(heroLevel.Get(), "Lv." + std::to_string(hero ? hero->Level() : 0));
    ShowStars(*this, stars.Get(), hero ? hero->Rank() : 0);
    SetText(userName.Get(), captive.OwnerUserName().value_or(""));
    SetText(userLevel.Get(), "Lv. " + std::to_string(captive.OwnerCastleLevel()));
    RefreshRemainReleaseTime();
    // A reused row may have stopped counting for its former captive, so counting is switched on
    // again. The zero timer makes the next LateUpdate act at once; the jewel mark is set only
    // there and would otherwise show the former captive's state for up to a second.
    counting = true;
    secondTimer = 0.0f;
}

void JailListItem::LateUpdate() {
    if (!counting || !Data || !Data->Captive) return;
    secondTimer -= Motor::Time::deltaTime();
    if (secondTimer > 0.0f) return;
    secondTimer = 1.0f;
    // Exactly zero still counts as held, so the expiry branch runs on the first check after the
    // release time.
    if (GetRemainReleaseTime().Ticks() >= 0) {
        RefreshRemainReleaseTime();
        if (Motor::GameObject* jewel = jewelTextGroup.Get()) jewel->SetActive(Data->Captive->CanExtractGem());
        return;
    }
    // Counting stops before the callbacks run. It keeps the expiry from firing again every second,
    // and since the rebuild may bind this row to another captive through OnEnter, clearing the
    // flag afterwards could stop the new countdown.
    counting = false;
    if (actionAfterExpiry) actionAfterExpiry();
    // A row in the jail list has a MainUI to rebuild. The row inside a release or execution dialog
    // has none and reports its expiry through actionAfterExpiry instead.
    if (JailPopup* main = Data->MainUI) {
        main->InitializeLayout();
        main->InitializeScroll();
    }
}

void JailListItem::OpenDetail() {
    if (!Data || !UIManager::Verify()) return;
    // The popup and the captive are copied out first, so nothing below depends on Data once the
    // list has been closed.
    JailPopup* main = Data->MainUI;
    auto captive = Data->Captive;
    if (main != nullptr) main->ClosePopupMenu();
    auto* detail = UIManager::Instance()->LoadUI<JailDetailPopup>(JailDetailPopup::AssetPath);
    if (detail == nullptr) return;
    detail->OpenPopupMenu();
    detail->Init(captive);
    // Hands the closed list to the detail popup, whose DestroyPopupMenu opens it again.
    detail->SetMainUI(main);
}

// ---- jail list ----

void JailPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* root = transform();
    if (Motor::Transform* list = FindChild("Scroll View", root)) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<JailRowPtr>>();
        // The prefab path and the row class have to be set before InitializeScroll hands over the
        // first data, as the view creates its rows from them.
        view->SetItemPrefabPath(JailListItem::AssetPath);
        view->SetRowType<JailListItem>();
        scroll = view;
    }
    tip1 = FindLabel("Group_Caption/Text1", root);
    tip2 = FindLabel("Group_Caption/Text2", root);
    num = FindLabel("Num", root);
    if (Motor::Transform* group = FindChild("Group_Buff", root)) {
        if (Motor::Transform* timer = FindChild("timer", group)) {
            timerObject = timer->gameObject();
            buffTime = FindLabel("Time_Text", timer);
        }
        if (Motor::Transform* text = FindChild("Text", group)) disableLabel = text->gameObject();
        if (const auto item = Model::Item::Get(Controller::JailController::ExecutionBuffItemID)) {
            SetText(FindLabel("Text1", group), item->Name());
            SetText(FindLabel("Text2", group), item->Desc());
        }
    }
    if (Motor::Transform* empty = FindChild("Caption", root)) caption = empty->gameObject();
}

void JailPopup::OnEnable() {
    FullPopupBase::OnEnable();
    // The action is built once and kept, because OnDisable must remove the same one that was added
    // here. It holds a Ref instead of this, so a trigger that fires after the popup is gone finds
    // null and does nothing.
    if (!bailed) {
        Motor::Ref<JailPopup> self(this);
        bailed = TriggerManager::Action([self](const std::vector<std::any>&) {
            if (JailPopup* live = self.Get()) {
                live->InitializeLayout();
                live->InitializeScroll();
            }
        });
    }
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, bailed);
}

void JailPopup::OnDisable() {
    TriggerManager::RemoveTrigger(TriggerType::CaptiveBailed, bailed);
    FullPopupBase::OnDisable();
}

void JailPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    SetText(Title(), Translator::Get("$$Jail"));
    InitializeLayout();
    InitializeScroll();
    PrefsAssistor::Write(Prefs::LastJailOpenTimeTicks, std::to_string(Now().Ticks()));
}

// Also run after a captive expires or is bailed, so the head count and the buff band are brought
// up to date together with the rows.
void JailPopup::InitializeLayout() {
    SetText(tip1.Get(), ::TextKey::Get("UITextPrisonListTip01"));
    SetText(tip2.Get(), ::TextKey::Get("UITextPrisonListTip02"));
    UpdateCapableCount();
    UpdateBuffInfomation();
}

void JailPopup::UpdateCapableCount() {
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    // Counts everyone the jail holds, whereas InitializeScroll lists only captives whose release
    // is still ahead, so the number may be higher than the rows shown.
    SetText(num.Get(),
            std::to_string(user->Jail().Captives().Count()) + "/" + std::to_string(user->Jail().Capacity()));
}

// Chooses between the buff's timer and the label shown without a buff, and sets buffRunning, the
// flag without which LateUpdate does nothing. A buff that starts while the popup is open therefore
// appears at the next InitializeLayout.
void JailPopup::UpdateBuffInfomation() {
    const auto queue = ExecutionBuff();
    buffRunning = queue != nullptr;
    if (Motor::GameObject* timer = timerObject.Get()) timer->SetActive(buffRunning);
    if (Motor::GameObject* text = disableLabel.Get()) text->SetActive(!buffRunning);
    buffTimer = 0.0f;
    if (buffRunning) SetText(buffTime.Get(), UITextExtension::AsSimpleTime(queue->EndTime() - Now()));
}

// Refills the same vector and passes it to the view again. The time test is strict, so a captive
// whose expiry started this rebuild is left out; if it came back, its new row would expire and
// start another rebuild.
void JailPopup::InitializeScroll() {
    rows->clear();
    if (const Model::User* user = Controller::SignedInUser())
        for (const auto& [id, captive] : user->Jail().Captives())
            if (captive && (captive->ReleaseTime() - user->Now()).Ticks() > 0)
                rows->push_back(std::make_shared<JailListData>(JailListData{captive, this}));
    if (auto* view = scroll.Get()) view->InitData(rows);
    if (Motor::GameObject* empty = caption.Get()) empty->SetActive(rows->empty());
}

void JailPopup::LateUpdate() {
    if (!IsOpen || !buffRunning) return;
    // This timer counts up to one second, unlike the row timers, which count down to zero. When
    // the buff has ended, UpdateBuffInfomation swaps the timer for the label and clears
    // buffRunning, which ends the updates.
    buffTimer += Motor::Time::deltaTime();
    if (buffTimer < 1.0f) return;
    buffTimer = 0.0f;
    if (const auto queue = ExecutionBuff())
        SetText(buffTime.Get(), UITextExtension::AsSimpleTime(queue->EndTime() - Now()));
    else
        UpdateBuffInfomation();
}

// ---- release and execution dialog ----

void JailAbstractRequestPopup::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* root = transform();
    inputField = FindInputField("InputField", root);
    if (inputField != nullptr)
        if (auto* endEdit = inputField->OnEndEdit()) {
            // Listeners already on the field are dropped, so ending an edit runs the censoring
            // below once and nothing else.
            endEdit->RemoveAllListeners();
            Motor::Ref<JailAbstractRequestPopup> self(this);
            endEdit->AddListener([self](const std::string&) {
                if (JailAbstractRequestPopup* live = self.Get()) live->ReplaceBadWords();
            });
        }
    if (Motor::Transform* node = FindChild("TextDropdown", root)) {
        Dropdown* presets = node->gameObject()->GetOrAddComponent<Dropdown>();
        dropDown = presets;
        dropDownLabel = presets->CaptionLabel();
        // Picking a preset empties the field, because GetText prefers typed text and a leftover
        // message would win over the choice. It also brings back the caption, which LateUpdate
        // hides while the player types.
        presets->OnValueChanged.Add([this](void*, EventArgs<int>&) {
            FeatureUI::Show(dropDownLabel.Get(), true);
            if (inputField != nullptr) inputField->SetText("");
        });
    }
    FillPresets();
    // Both buttons leave without calling OnClose, so after a cancel the detail popup stays open.
    // Only a confirm or the captive's expiry closes it too.
    for (const char* path : {"01_Cancel", "btn_Close"})
        if (Button* b = FindButton(path, root))
            b->SetAction([this](void*, EventArgs<>&) { CloseAndDestroy(); });
    if (Button* b = FindButton("02_Release", root))
        b->SetAction([this](void*, EventArgs<>&) { OnConfirm(); });
}

// Release and execution share one prefab and one base class. This list ID selects the ready-made
// messages each dialog offers, and OnConfirmButtonClick selects the request it sends.
int32_t JailReleasePopup::GetMessagePresetListID() const {
    return Model::ExecutionMessagePreset::ReleaseID;
}

int32_t JailExecutePopup::GetMessagePresetListID() const {
    return Model::ExecutionMessagePreset::ExecutionID;
}

void JailAbstractRequestPopup::FillPresets() {
    Dropdown* presets = dropDown.Get();
    if (presets == nullptr) return;
    // Cleared first because Awake and InitializeHeroInfo both fill the list; otherwise each preset
    // would appear twice.
    presets->ClearOptions();
    presets->AddOptions(Model::ExecutionMessagePreset::Texts(GetMessagePresetListID()));
}

// While the field has the focus, the typed message replaces the preset: the dropdown is held at
// its first entry and its caption hidden. The value is set without notifying, since the change
// handler would empty the very field the player is typing in.
void JailAbstractRequestPopup::LateUpdate() {
    PopupMenuBase::LateUpdate();
    Motor::InputField* field = inputField != nullptr ? inputField->MGUIInputField() : nullptr;
    if (field == nullptr || !field->isFocused()) return;
    if (Dropdown* presets = dropDown.Get()) presets->SetValueWithoutNotify(0);
    FeatureUI::Show(dropDownLabel.Get(), false);
}

void JailAbstractRequestPopup::InitializeHeroInfo(const std::shared_ptr<Captive>& held) {
    captive = held;
    FillPresets();
    SetText(FindLabel("01_Title/Text", transform()), ::TextKey::Get(GetTitleKey()));
    SetText(FindLabel("Text_Description", transform()), ::TextKey::Get(GetDescriptionKey()));
    SetText(FindLabel("Group_Btn/02_Release/Text", transform()), ::TextKey::Get(GetConfirmButtonKey()));
    // The captive's row of the template becomes a jail row of its own on the first binding.
    JailListItem* row = FindChild<JailListItem>(transform());
    if (row == nullptr)
        if (Motor::Transform* node = FindChild("Jail_Hero_ListItem", transform()))
            row = node->gameObject()->GetOrAddComponent<JailListItem>();
    if (row != nullptr) {
        // No MainUI is given, so an expiry does not try to rebuild a jail list. The detail button
        // is hidden because it would open a second detail from inside the dialog.
        row->Bind(std::make_shared<JailListData>(JailListData{captive, nullptr}));
        row->DisableButton();
        Motor::Ref<JailAbstractRequestPopup> self(this);
        row->actionAfterExpiry = [self] {
            if (JailAbstractRequestPopup* live = self.Get()) {
                // OnClose is called while the dialog that holds it still exists; it closes the
                // detail popup behind the dialog. Expiry and confirm both follow this order.
                if (live->OnClose) live->OnClose();
                live->CloseAndDestroy();
            }
        };
    }
}

// Runs when editing ends, so the player sees the censored wording in the field before sending it.
void JailAbstractRequestPopup::ReplaceBadWords() {
    if (inputField == nullptr) return;
    inputField->SetText(Censor::Instance()->CensorText(inputField->Text().value_or("")));
}

std::string JailAbstractRequestPopup::GetText() {
    // A typed message is always sent censored, whether or not editing ended; without one, the preset the
    // caption shows.
    const std::string typed = inputField != nullptr ? inputField->Text().value_or("") : std::string();
    if (!typed.empty()) return Censor::Instance()->CensorText(typed);
    // The caption label keeps its text while hidden, so it can be read whether or not it is
    // visible. The dropdown's own caption text serves a dropdown without such a label.
    if (Label* shown = dropDownLabel.Get()) return shown->Text().value_or("");
    Dropdown* presets = dropDown.Get();
    return presets != nullptr ? presets->CaptionText() : std::string();
}

// Finds the key under which the jail holds this very object, compared by pointer and not by ID.
// The result is 0 without a user or captive, or when the jail no longer holds the object.
int64_t JailAbstractRequestPopup::GetCaptiveID() const {
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr || !captive) return 0;
    for (const auto& [id, held] : user->Jail().Captives())
        if (held == captive) return id;
    return 0;
}

// Without a running game the dialog stays open and the typed message is kept. Otherwise the
// request goes out first, because it needs the captive and the text, and only then are the detail
// popup and this dialog taken down.
void JailAbstractRequestPopup::OnConfirm() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    OnConfirmButtonClick(*game, GetText());
    if (OnClose) OnClose();
    CloseAndDestroy();
}

void JailReleasePopup::OnConfirmButtonClick(Controller::GameController& game, const std::string& text) {
    game.Jail().Release(GetCaptiveID(), text);
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("UI_Release", 1.0f);
}

void JailExecutePopup::OnConfirmButtonClick(Controller::GameController& game, const std::string& text) {
    game.Jail().Execute(GetCaptiveID(), text);
    if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop("UI_Execute", 1.0f);
}

void JailAbstractRequestPopup::CloseAndDestroy() {
    ClosePopupMenu();
    Motor::Object::Destroy(gameObject());
}

// ---- captive detail ----

void JailDetailPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* root = transform();
    heroName = FindLabel("Hero_Name", root);
    heroLevel = FindLabel("Hero_Lv", root);
    userName = FindLabel("UserName", root);
    guildName = FindLabel("GuildName", root);
    userLevel = FindLabel("UserLv", root);
    buffAmount = FindLabel("Time_Text", root);
    releaseText = FindLabel("Time_Gauge/Text_Time", root);
    releaseGauge = FindSlider("Time_Gauge/Slider", root);
    executeTimer = FindLabel("Button_box/timer/Label_Timer", root);
    if (Motor::Transform* timer = FindChild("timer", root)) executeTimerObject = timer->gameObject();
    gemCaption = FindLabel("Group_GemSlot/Caption/Text", root);
    // The execution buff's band names the buff, and shows its time left while one runs, else "No buff".
    if (Motor::Transform* group = FindChild("Group_Buff", root)) {
        if (const auto item = Model::Item::Get(Controller::JailController::ExecutionBuffItemID)) {
            SetText(FindLabel("Text1", group), item->Name());
            SetText(FindLabel("Text2", group), item->Desc());
        }
        if (Motor::Transform* timer = FindChild("Text1/timer", group)) {
            buffTimerObject = timer->gameObject();
            buffTime = FindLabel("Time_Text", timer);
        }
        if (Motor::Transform* text = FindChild("Text", group)) noBuffObject = text->gameObject();
    }
    if (Button* b = FindButton("Group_Btn/01_btn", root))
        b->SetAction([this](void*, EventArgs<>&) { OnClickRelease(); });
    if (Button* b = FindButton("Group_Btn/02_btn", root))
        b->SetAction([this](void*, EventArgs<>&) { OnClickExecute(); });
    // Back has to go through DestroyPopupMenu, because the jail list was closed when this detail
    // opened. A plain close would leave the player with neither of them.
    if (Button* back = BackButton()) back->SetAction([this](void*, EventArgs<>&) { DestroyPopupMenu(); });
    if (Button* gems = FindButton("Group_GemSlot", root))
        gems->SetAction([this](void*, EventArgs<>&) { OnClickGemArea(); });
}

void JailDetailPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    SetText(Title(), Translator::Get("$$Jail"));
}

void JailDetailPopup::OnClickGemArea() {
    // The gem area reacts only when a gem is installed and its waiting time is over, the same two
    // conditions under which GemCaption shows the removable text.
    if (!captive || !HasGem() || !CanExtractGemTime()) return;
    Motor::Ref<JailDetailPopup> self(this);
    // This callback is a single shared slot, so each click replaces the one before. It is set
    // before the screen opens, and its Ref covers a detail popup that is gone by the time the
    // extraction ends.
    JailGemExtraction::AfterExtraction() = [self] {
        if (JailDetailPopup* live = self.Get()) live->UpdateUI();
    };
    if (!ScreenOpeners::Current().Open(JailGemExtractionScreen, std::to_string(captive->CaptiveID())))
        LogAssist::Info("Jail: no gem extraction screen in this client");
}

void JailDetailPopup::OnEnable() {
    FullPopupBase::OnEnable();
    if (!bailed) {
        Motor::Ref<JailDetailPopup> self(this);
        bailed = TriggerManager::Action([self](const std::vector<std::any>& parameters) {
            JailDetailPopup* live = self.Get();
            if (live == nullptr || parameters.empty() || !live->captive) return;
            // The pointer form of any_cast yields null for a parameter of another type instead of
            // throwing. Captives are compared by ID, so the trigger may carry a different object
            // for the same captive.
            const auto* gone = std::any_cast<std::shared_ptr<Captive>>(&parameters[0]);
            if (gone != nullptr && *gone && (*gone)->CaptiveID() == live->captive->CaptiveID())
                live->DestroyPopupMenu();
        });
    }
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, bailed);
}

void JailDetailPopup::OnDisable() {
    TriggerManager::RemoveTrigger(TriggerType::CaptiveBailed, bailed);
    FullPopupBase::OnDisable();
}

void JailDetailPopup::Init(const std::shared_ptr<Captive>& held) {
    captive = held;
    UpdateUI();
}

// The wait that must pass after the capture before an execution is allowed. With a wait of 60
// minutes, 20 minutes after the capture this gives 40 minutes, and after 65 minutes it gives minus
// 5, which means allowed. Without a captive it is Zero, which OnClickExecute treats as still
// waiting.
TimeSpan JailDetailPopup::GetRemainExecuteTime() const {
    if (!captive) return TimeSpan::Zero;
    return captive->CapturedTime() + Captive::ImpossibleExecuteDuration - Now();
}

bool JailDetailPopup::HasGem() const {
    const auto& hero = captive ? captive->Hero() : nullptr;
    if (!hero) return false;
    // Only a gem in the Installed state counts; an empty entry or a gem in another state does not
    // make the captive worth opening for extraction.
    for (const auto& [slot, gem] : hero->Gems())
        if (gem && gem->State() == Model::GemState::Installed) return true;
    return false;
}

bool JailDetailPopup::CanExtractGemTime() const {
    // The comparison is strict: at the exact extraction time the gem is not yet removable and
    // GemCaption shows a timer of zero.
    return captive && captive->GemExtractionTime() < Now();
}

std::string JailDetailPopup::GemCaption() const {
    // This check comes first for a reason: HasGem is false without a captive, so the lines below
    // can read captive without testing it. The time left is cut to whole seconds, 90.9 becoming
    // 90.
    if (!HasGem()) return ::TextKey::Get("UITextPrisonDetailJewelStatusEmpty");
    if (CanExtractGemTime()) return ::TextKey::Get("UITextPrisonDetailJewelStatusRemovable");
    const int64_t seconds = (captive->GemExtractionTime() - Now()).Ticks() / TimeSpan::TicksPerSecond;
    return ::TextKey::Get("UITextPrisonDetailJewelStatusTimer",
                          {UITextExtension::AsSimpleTime(static_cast<int32_t>(seconds))});
}

void JailDetailPopup::UpdateUI() {
    if (!captive) return;
    const auto& hero = captive->Hero();
    SetText(heroName.Get(), hero ? hero->Name() : std::string());
    SetText(heroLevel.Get(), "Lv." + std::to_string(hero ? hero->Level() : 0));
    SetText(userName.Get(), captive->OwnerUserName().value_or(""));
    const std::string alliance = captive->OwnerAllianceName().value_or("");
    // The label is hidden for an owner without an alliance, since the brackets would otherwise
    // stand around an empty name.
    FeatureUI::Show(guildName.Get(), !alliance.empty());
    if (!alliance.empty()) SetText(guildName.Get(), "[" + alliance + "]");
    SetText(userLevel.Get(), "Lv. " + std::to_string(captive->OwnerCastleLevel()));
    const Model::User* user = Controller::SignedInUser();
    // Adds the user's own modifier to what this hero contributes, and either part is 0 when its
    // source is missing: 3600 from the user and 1800 from the hero show as 5400 seconds.
    const int32_t buff =
        (user != nullptr ? user->Status().GetFinalValue(Model::ModifierTrait::IncreaseExecutionBuffValue)
                         : 0) +
        (hero ? hero->GetExecutionBuffTime() : 0);
    SetText(buffAmount.Get(), UITextExtension::AsSimpleTime(buff));
    ShowStars(*this, FindChild("Hero_Contents/Group_Star", transform()), hero ? hero->Rank() : 0);
    UpdateSkeleton();
    UpdateGemSlots();
    UpdateBuffBand();
    if (Motor::Transform* lord = FindChild("UserProfileImage", transform()))
        lord->gameObject()->GetOrAddComponent<UserProfileImage>()->Setup(captive->IconIndex());
    // The release time, its gauge and the execution timer are written only by LateUpdate. The zero
    // timer makes that happen on its next run instead of up to a second later.
    secondTimer = 0.0f;
}

// LateUpdate calls this every second, so a buff that starts or ends while the detail is open
// switches the band by itself.
void JailDetailPopup::UpdateBuffBand() {
    const auto queue = ExecutionBuff();
    if (Motor::GameObject* timer = buffTimerObject.Get()) timer->SetActive(queue != nullptr);
    if (Motor::GameObject* none = noBuffObject.Get()) none->SetActive(queue == nullptr);
    if (queue) SetText(buffTime.Get(), UITextExtension::AsSimpleTime(queue->EndTime() - Now()));
}

void JailDetailPopup::UpdateSkeleton() {
    Motor::Transform* holder = FindChild("Img_Champion", transform());
    if (holder == nullptr) return;
    // Walks from the last child to the first, so the remaining indexes stay valid if a child
    // leaves the holder at once. Each figure is also hidden, so it cannot stand beside the new one
    // should its destruction take effect later.
    for (int i = holder->childCount() - 1; i >= 0; --i) {
        Motor::GameObject* child = holder->GetChild(i)->gameObject();
        child->SetActive(false);
        Motor::Object::Destroy(child);
    }
    const auto& hero = captive ? captive->Hero() : nullptr;
    const auto family = hero ? hero->Family() : nullptr;
    // The old figure has been removed by this point, so a hero without a family or skeleton leaves
    // the holder empty instead of showing the previous captive.
    if (!family || family->Skeleton().empty() || !UIManager::Verify()) return;
    Motor::GameObject* figure = UIManager::Instance()->GetSkeleton(family->Skeleton(), holder);
    if (figure == nullptr) return;
    if (auto* scale = holder->gameObject()->GetComponent<UISkeletonScale>())
        scale->AdjustSkeleton(figure->transform());
}

void JailDetailPopup::UpdateGemSlots() {
    const auto& hero = captive ? captive->Hero() : nullptr;
    Motor::Transform* group = FindChild("Group_Gem", transform());
    for (int32_t k = 0; k < Model::Hero::MaxGemSlot; ++k) {
        Motor::Transform* slot = group != nullptr ? group->Find("0" + std::to_string(k + 1)) : nullptr;
        if (slot == nullptr) continue;
        // A slot has three outcomes. Without an entry the whole slot is hidden; with an entry that
        // is locked or holds no gem it shows Text_Blank; otherwise it shows the gem's type, value
        // and icon. For a hero of rank 2, slots 0 and 1 are open, and slot 2 shows blank if it has
        // an entry.
        const auto* entry = hero ? hero->Gems().TryGet(k) : nullptr;
        if (entry == nullptr) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        // A slot opens with the hero's rank (slot k from rank k + 1).
        const bool locked = k >= hero->Rank();
        const auto& gem = *entry;
        const bool shown = !locked && gem;
        FeatureUI::Show(slot->Find("Text_Blank"), !shown);
        Label* type = FindLabel("Text", slot);
        Label* value = FindLabel("Num", slot);
        FeatureUI::Show(type, shown);
        FeatureUI::Show(value, shown);
        Image* icon = FindImage("Icon", slot);
        FeatureUI::Show(icon, shown);
        if (!shown) continue;
        const auto item = gem->Data();
        if (!item) continue;
        SetText(type, ::TextKey::Get(Model::ToString(item->ModifierTrait())));
        SetText(value, "+" + UITextExtension::AsCommaString(item->ModifierValue()));
        if (icon != nullptr) icon->SetImage(AssetAssist::LoadItemIcon(gem->ItemID()));
    }
    SetText(gemCaption.Get(), GemCaption());
}

void JailDetailPopup::LateUpdate() {
    if (!IsOpen || !captive) return;
    secondTimer -= Motor::Time::deltaTime();
    if (secondTimer > 0.0f) return;
    secondTimer = 1.0f;
    const TimeSpan release = captive->ReleaseTime() - Now();
    // The captive's time is up, so the popup closes itself and returns at once: the lines below
    // would go on writing to a popup that is being destroyed.
    if (release.Ticks() < 0) {
        DestroyPopupMenu();
        return;
    }
    SetText(releaseText.Get(), UITextExtension::AsSimpleTime(release));
    if (Slider* s = releaseGauge.Get()) s->SetValue(PeriodShare(release));
    const TimeSpan wait = GetRemainExecuteTime();
    // Zero still shows the timer, in line with OnClickExecute, which refuses at zero too. Once the
    // wait is negative the timer object is hidden.
    if (wait.Ticks() >= 0)
        SetText(executeTimer.Get(), UITextExtension::AsSimpleTime(wait));
    else if (Motor::GameObject* timer = executeTimerObject.Get())
        timer->SetActive(false);
    // Rewritten every second, so the caption counts down and changes to the removable text when
    // the extraction time passes.
    SetText(gemCaption.Get(), GemCaption());
    UpdateBuffBand();
}

// Both dialogs load from the same prefab, and the template argument decides which class drives it.
// OnClose is set before the dialog opens, so that a confirm or an expiry inside it also closes
// this detail and returns to the jail list.
template <class Dialog> void JailDetailPopup::OpenDialog() {
    if (!UIManager::Verify()) return;
    auto* made = UIManager::Instance()->LoadUI<Dialog>(JailAbstractRequestPopup::AssetPath);
    if (made == nullptr) return;
    made->InitializeHeroInfo(captive);
    Motor::Ref<JailDetailPopup> self(this);
    made->OnClose = [self] {
        if (JailDetailPopup* live = self.Get()) live->DestroyPopupMenu();
    };
    made->OpenPopupMenu();
    dialog = made;
}

void JailDetailPopup::OnClickRelease() {
    OpenDialog<JailReleasePopup>();
}

void JailDetailPopup::OnClickExecute() {
    // Checked at the click, so the dialog does not open during the wait, whatever the timer shows
    // at that moment.
    if (GetRemainExecuteTime().Ticks() >= 0) {
        Toast(ToastTrait::CantExecuteHeroByTime);
        return;
    }
    OpenDialog<JailExecutePopup>();
}

// Closes the detail, opens the popup it came from and destroys its own object last. Opening the
// jail list again fills its rows anew, so a captive that is gone by then drops out. Without a
// mainUI the detail just disappears.
void JailDetailPopup::DestroyPopupMenu() {
    ClosePopupMenu();
    if (PopupMenuBase* main = mainUI.Get()) main->OpenPopupMenu();
    Motor::Object::Destroy(gameObject());
}

// ---- bail cache ----

std::string BailListCache::ToJson(const std::vector<BailInfoPtr>& list) {
    Json array = Json::array();
    for (const auto& info : list) {
        if (!info) continue;
        Json entry;
        entry["OwnerID"] = info->OwnerID;
        entry["AllianceID"] = info->AllianceID;
        // A missing name is written as null and not as an empty string, so FromJson can restore it
        // as missing.
        entry["Name"] = info->Name ? Json(*info->Name) : Json(nullptr);
        entry["CastleLevel"] = info->CastleLevel;
        // Nested braces build a JSON object here, because each element is a pair that starts with
        // a string.
        entry["CityLocation"] = {{"X", info->CityLocation.X}, {"Y", info->CityLocation.Y}};
        // The status is written as a number, and FromJson accepts 0 to 5 only. A status added
        // beyond that range would make each list containing it unreadable until the check there is
        // widened as well.
        if (const auto& hero = info->Hero) {
            entry["Hero"] = {{"FamilyID", hero->FamilyID()},
                             {"Name", hero->Name()},
                             {"Level", hero->Level()},
                             {"Rank", hero->Rank()},
                             {"Exp", hero->Exp()},
                             {"Status", static_cast<int32_t>(hero->StoredStatus())},
                             {"AvailableTime", hero->AvailableTime().Ticks()}};
        } else {
            entry["Hero"] = nullptr;
        }
        entry["HeroFamilyID"] = info->HeroFamilyID;
        array.push_back(std::move(entry));
    }
    return array.dump();
}

// Works all or nothing: one malformed entry rejects the whole text, and Read then deletes it so
// that the list is requested again. Parsing runs without exceptions and reports broken text as a
// discarded value. The text "[]" is valid and gives an empty list.
std::optional<std::vector<BailInfoPtr>> BailListCache::FromJson(std::string_view text) {
    Json array = Json::parse(text.begin(), text.end(), nullptr, false);
    if (array.is_discarded() || !array.is_array()) return std::nullopt;
    std::vector<BailInfoPtr> list;
    // Reads one whole number into the type of its target. A missing field, a string or a fraction
    // such as 3.0 makes it return false and leaves the target unchanged.
    auto integer = [](const Json& object, const char* name, auto& out) {
        const auto it = object.find(name);
        if (it == object.end() || !it->is_number_integer()) return false;
        out = it->get<std::decay_t<decltype(out)>>();
        return true;
    };
    for (const Json& entry : array) {
        if (!entry.is_object()) return std::nullopt;
        auto info = std::make_shared<Model::BailListItemInfo>();
        const auto location = entry.find("CityLocation");
        // The order of the tests matters: location must be known to exist and to be an object
        // before X and Y are looked up in it.
        if (!integer(entry, "OwnerID", info->OwnerID) || !integer(entry, "AllianceID", info->AllianceID) ||
            !integer(entry, "CastleLevel", info->CastleLevel) ||
            !integer(entry, "HeroFamilyID", info->HeroFamilyID) || location == entry.end() ||
            !location->is_object() || !integer(*location, "X", info->CityLocation.X) ||
            !integer(*location, "Y", info->CityLocation.Y))
            return std::nullopt;
        // The name is optional. If it is missing, null or not a string, the entry is still
        // accepted without a name.
        if (const auto name = entry.find("Name"); name != entry.end() && name->is_string())
            info->Name = name->get<std::string>();
        const auto hero = entry.find("Hero");
        if (hero != entry.end() && hero->is_object()) {
            int32_t family = 0, level = 0, rank = 0, exp = 0, status = 0;
            int64_t available = 0;
            // The hero is created only after all its numbers have been read and checked. The
            // status range has to be tested before the cast to HeroStatus, and the ticks must lie
            // within what a DateTime can hold.
            if (!integer(*hero, "FamilyID", family) || !integer(*hero, "Level", level) ||
                !integer(*hero, "Rank", rank) || !integer(*hero, "Exp", exp) ||
                !integer(*hero, "Status", status) || !integer(*hero, "AvailableTime", available) ||
                status < 0 || status > 5 || available < 0 || available > DateTime::MaxValue.Ticks())
                return std::nullopt;
            auto made = std::make_shared<Model::Hero>();
            made->SetFamilyID(family);
            made->SetLevel(level);
            made->SetRank(rank);
            made->SetExp(exp);
            made->SetStatus(static_cast<HeroStatus>(status));
            made->SetAvailableTime(DateTime(available));
            if (const auto name = hero->find("Name"); name != hero->end() && name->is_string())
                made->SetName(name->get<std::string>());
            info->Hero = std::move(made);
        } else if (hero != entry.end() && !hero->is_null()) {
            // A missing or null hero is fine and leaves Hero empty. Anything else that is not an
            // object means the text is malformed.
            return std::nullopt;
        }
        list.push_back(std::move(info));
    }
    return list;
}

// The time and the list are removed together, so neither is left behind to be judged without the
// other.
void BailListCache::Delete(int32_t userID) {
    PrefsAssistor::Delete(Prefs::LastBailListSavedTime, userID);
    PrefsAssistor::Delete(Prefs::LastBailList, userID);
    PrefsAssistor::Save();
}

std::optional<std::vector<BailInfoPtr>> BailListCache::Read(int32_t userID, DateTime now) {
    int64_t saved = 0;
    // With nothing stored the default "0" parses, and the age check below then turns it down as
    // long expired. Text that is not a number removes the entry.
    if (!ParseTicks(PrefsAssistor::Read(Prefs::LastBailListSavedTime, userID, "0"), saved)) {
        Delete(userID);
        return std::nullopt;
    }
    // Fresh means strictly less than DurationTicks old: saved at tick 1000 with a duration of 500,
    // the list is used up to 1499 and not at 1500. An expired entry is left in place, as the next
    // Write replaces it.
    if (!(now.Ticks() < saved + DurationTicks)) return std::nullopt;
    auto list = FromJson(PrefsAssistor::Read(Prefs::LastBailList, userID, ""));
    // An empty list is treated like none at all and removed, so the next opening asks the server
    // again instead of closing on an empty cache.
    if (!list || list->empty()) {
        Delete(userID);
        return std::nullopt;
    }
    return list;
}

void BailListCache::Write(int32_t userID, DateTime now, const std::vector<BailInfoPtr>& list, int32_t ownID) {
    PrefsAssistor::Write(Prefs::LastBailListSavedTime, userID, std::to_string(now.Ticks()));
    PrefsAssistor::Write(Prefs::LastBailList, userID, ToJson(list));
    // Other lords' lists are kept for the most recent few lords only.
    if (userID != ownID) {
        // The IDs of the cached lords are kept as comma-separated text, oldest first, under
        // "lords" in place of a user ID. The lord being written is filtered out and appended at
        // the end: writing 8 to "7,8,9" gives "7,9,8". Parts that are not whole numbers are
        // dropped.
        std::vector<int32_t> lords;
        std::istringstream in(PrefsAssistor::Read(Prefs::LastBailList, "lords", ""));
        for (std::string part; std::getline(in, part, ',');) {
            int32_t id = 0;
            auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
            if (ec == std::errc() && ptr == part.data() + part.size() && id != userID) lords.push_back(id);
        }
        lords.push_back(userID);
        // Drops the lords written longest ago together with their cached time and list. If there
        // is room for three, adding 5 to "7,9,8" removes 7 and leaves "9,8,5". The player's own
        // list is not counted here, so other lords cannot push it out.
        while (lords.size() > MaxCachedLords) {
            PrefsAssistor::Delete(Prefs::LastBailListSavedTime, lords.front());
            PrefsAssistor::Delete(Prefs::LastBailList, lords.front());
            lords.erase(lords.begin());
        }
        std::string joined;
        for (int32_t id : lords)
            joined += (joined.empty() ? "" : ",") + std::to_string(id);
        PrefsAssistor::Write(Prefs::LastBailList, "lords", joined);
    }
    PrefsAssistor::Save();
}

// ---- bail row ----

void RequestBailListItem::Initialize() {
    Motor::Transform* root = transform();
    userName = FindLabel("UserName", root);
    userLevel = FindLabel("UserLv", root);
    guildName = FindLabel("GuildName", root);
    location = FindLabel("Text_Location", root);
    heroName = FindLabel("Hero_Name", root);
    heroLevel = FindLabel("Text_Level", root);
    cost = FindLabel("Cash/Text", root);
    timeText = FindLabel("Text_Time", root);
    gauge = FindSlider("Slider", root);
    tag1 = FindChild("Group_Tag1", root);
    tag2 = FindChild("Group_Tag2", root);
    requestBailButton = FindButton("Btn", root);
    if (Button* b = requestBailButton.Get()) b->SetAction([this](void*, EventArgs<>&) { RequestBail(); });
    if (Button* b = FindButton("Group_Location", root))
        b->SetAction([this](void*, EventArgs<>&) {
            if (!Data || !Data->Info) return;
            // Copied before the popup closes, so the move to the world does not depend on Data
            // afterwards.
            const auto at = Data->Info->CityLocation;
            if (AbstractBailPopup* main = Data->MainUI) main->ClosePopupMenu();
            SceneHelper::Content::MoveToWorldWithCoordinate(at);
        });
}

// Derived from the hero's rank and level, both for the label and for the price the confirmation
// asks. It is 0 without a hero, and RequestBail does not go ahead in that case.
int32_t RequestBailListItem::BailCost() const {
    const auto& hero = Data && Data->Info ? Data->Info->Hero : nullptr;
    return hero ? Model::UserComponents::UserJailComponent::GetCalculatedBailCost(hero->Rank(), hero->Level())
                : 0;
}

void RequestBailListItem::OnEnter(const BailRowPtr& row) {
    if (!row || !row->Info) return;
    const auto& info = *row->Info;
    const auto& hero = info.Hero;
    UpdateTag();
    const Model::User* user = Controller::SignedInUser();
    // The two backgrounds exclude each other: Case_Bg1 when the player has a hero of the same
    // family, Case_Bg2 in every other case, including no user or no hero. Both are set, as a
    // reused row may show the wrong one.
    FeatureUI::Show(FindChild("Case_Bg1", transform()),
                    user != nullptr && hero && user->Hero().Get(hero->FamilyID()));
    FeatureUI::Show(FindChild("Case_Bg2", transform()),
                    !(user != nullptr && hero && user->Hero().Get(hero->FamilyID())));
    SetText(userLevel.Get(), "Lv." + std::to_string(info.CastleLevel));
    SetText(userName.Get(), info.Name.value_or(""));
    UI::UIHelper::ApplyAllianceShortNameToLabel(info.AllianceID, guildName.Get(), "", "");
    SetText(location.Get(), UITextExtension::AsCoordinateText(info.CityLocation.X, info.CityLocation.Y));
    SetText(heroName.Get(), hero ? hero->Name() : std::string());
    SetText(heroLevel.Get(), "Lv." + std::to_string(hero ? hero->Level() : 0));
    // One star per rank, and the hero's thumbnail as the hero screens draw it.
    if (Motor::Transform* stars = FindChild("Group_Box", transform()))
        for (int32_t i = 1; i <= 5; ++i)
            FeatureUI::Show(FindChild("img_" + std::to_string(i), stars), hero && hero->Rank() >= i);
    // The thumbnail is drawn by a callback that may not be set, in which case the row does without
    // it.
    if (auto& portrait = ContentIcons::Current().HeroThumbnail; portrait && hero)
        portrait(FindChild("Hero_Thumbnail", transform()), hero->FamilyID(), 0, 0, false);
    SetText(cost.Get(), std::to_string(BailCost()));
    // Bail is offered only where the entry's OwnerID is the signed-in user, so in another lord's
    // jail the remaining rows are for viewing only.
    FeatureUI::Show(requestBailButton.Get(), user != nullptr && info.OwnerID == user->ID());
    counting = true;
    secondTimer = 0.0f;
}

// Both list kinds use the same prefab with two tag groups. The row class decides which one is
// visible, and each version sets both groups, whatever the prefab starts with.
void RequestBailListItem::UpdateTag() {
    FeatureUI::Show(tag1.Get(), true);
    FeatureUI::Show(tag2.Get(), false);
}

void StrangerJailListItem::UpdateTag() {
    FeatureUI::Show(tag1.Get(), false);
    FeatureUI::Show(tag2.Get(), true);
}

void RequestBailListItem::LateUpdate() {
    if (!counting || !Data || !Data->Info || !Data->Info->Hero) return;
    secondTimer -= Motor::Time::deltaTime();
    if (secondTimer > 0.0f) return;
    secondTimer = 1.0f;
    // Counts down to the hero's AvailableTime, as these entries carry a hero but no Captive record
    // with a release time.
    const TimeSpan left = Data->Info->Hero->AvailableTime() - Now();
    if (left.Ticks() >= 0) {
        if (Slider* s = gauge.Get()) s->SetValue(PeriodShare(left));
        SetText(timeText.Get(), UITextExtension::AsSimpleTime(left));
        return;
    }
    // Cleared before the refresh, because the refresh may bind this row again through OnEnter,
    // which turns counting back on. Clearing it afterwards would freeze the new countdown.
    counting = false;
    if (AbstractBailPopup* main = Data->MainUI) main->RefreshBailList();
}

void RequestBailListItem::RequestBail() {
    if (!Data || !Data->Info || !Data->Info->Hero || !UIManager::Verify()) return;
    const int32_t price = BailCost();
    // The hero is held by the confirmation's callback, so the bail goes to the hero the player was
    // asked about even if the row has been bound to another one by then. The row itself is held
    // through a Ref and may be gone when the answer comes.
    auto hero = Data->Info->Hero;
    Motor::Ref<RequestBailListItem> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "PayBail", std::nullopt, ::TextKey::Get("UITextPayBail", {price, hero->Name()}), price,
        AssetAssist::LoadGoldIcon(), [self, hero](void*, EventArgs<CommonPopupBase*>&) {
            if (Controller::GameController* game = Controller::RunningGame())
                game->Jail().RequestBail(hero->FamilyID());
            Toast(ToastTrait::HeroReturn, hero->Name());
            if (RequestBailListItem* live = self.Get(); live != nullptr && live->Data && live->Data->MainUI)
                live->Data->MainUI->ClosePopupMenu();
        });
}

// ---- bail popups ----

void AbstractBailPopup::Awake() {
    SemiPopupBase::Awake();
    // A virtual call: each popup picks its own row class here, through InitializeScrollWith.
    InitializeScroll();
    if (Button* b = FindButton("01_Close", transform()))
        b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
}

template <class Row> void AbstractBailPopup::InitializeScrollWith() {
    if (Motor::Transform* list = FindChild("Scroll View", transform())) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<BailRowPtr>>();
        view->SetItemPrefabPath(RequestBailListItem::AssetPath);
        view->SetRowType<Row>();
        scroll = view;
    }
}

void RequestBailPopup::InitializeScroll() {
    InitializeScrollWith<RequestBailListItem>();
}

void StrangerJailListPopup::InitializeScroll() {
    InitializeScrollWith<StrangerJailListItem>();
}

void AbstractBailPopup::OnEnable() {
    SemiPopupBase::OnEnable();
    if (!bailed) {
        Motor::Ref<AbstractBailPopup> self(this);
        bailed = TriggerManager::Action([self](const std::vector<std::any>&) {
            // The cached list would still contain the captive that has just been bailed, so this
            // goes past the cache and not through RefreshBailList.
            if (AbstractBailPopup* live = self.Get()) live->ForceRefresh();
        });
    }
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, bailed);
}

void AbstractBailPopup::OnDisable() {
    TriggerManager::RemoveTrigger(TriggerType::CaptiveBailed, bailed);
    SemiPopupBase::OnDisable();
}

void AbstractBailPopup::OpenPopupMenu() {
    const Model::User* user = Controller::SignedInUser();
    // Set before the refresh, because userID is both the key of the cached list and, for another
    // lord's jail, the ID sent with the request.
    userID = user != nullptr ? user->ID() : 0;
    SemiPopupBase::OpenPopupMenu();
    RefreshBailList();
}

void AbstractBailPopup::OpenPopupMenu(int32_t user) {
    // The base class is named on purpose. This class's own OpenPopupMenu() would set userID to the
    // signed-in user and refresh the list for that ID first.
    SemiPopupBase::OpenPopupMenu();
    userID = user;
    RefreshBailList();
}

// A cached list still passes through InitializeScrollData, so entries that no longer qualify are
// dropped even though no request is made.
void AbstractBailPopup::RefreshBailList() {
    if (auto cached = BailListCache::Read(userID, Now())) {
        dataList = std::move(*cached);
        InitializeScrollData();
        return;
    }
    RequestBailList();
}

void AbstractBailPopup::OnResponse(const std::shared_ptr<std::vector<BailInfoPtr>>& reply) {
    // A null reply counts as an empty list. It is cached as well, but Read discards an empty list,
    // so the next opening asks again.
    dataList = reply ? *reply : std::vector<BailInfoPtr>{};
    const Model::User* user = Controller::SignedInUser();
    // Written before the rows are built, because RequestBailPopup puts the player's own hero
    // objects into these entries while filtering, and the cache should hold the reply as it came.
    BailListCache::Write(userID, Now(), dataList, user != nullptr ? user->ID() : 0);
    InitializeScrollData();
}

void AbstractBailPopup::ForceRefresh() {
    // Deleted before the request goes out, so a RefreshBailList that runs before the answer
    // arrives cannot bring the old list back.
    BailListCache::Delete(userID);
    RequestBailList();
}

// The last step of both InitializeScrollData versions. With no rows left the popup closes instead
// of showing an empty list, which also happens when the last hero's time runs out while it is
// open.
void AbstractBailPopup::Fill() {
    if (rows->empty()) {
        ClosePopupMenu();
        return;
    }
    if (auto* view = scroll.Get()) view->InitData(rows);
}

void RequestBailPopup::RequestBailList() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    // The reply can arrive after the popup has been destroyed; the Ref then gives null and the
    // reply is dropped without being cached.
    Motor::Ref<AbstractBailPopup> self(this);
    game->Jail().RequestBailList([self](Controller::JailController::BailList list) {
        if (AbstractBailPopup* live = self.Get()) live->OnResponse(list);
    });
}

void RequestBailPopup::InitializeScrollData() {
    rows->clear();
    const Model::User* user = Controller::SignedInUser();
    if (user != nullptr)
        for (const auto& info : dataList) {
            // An entry stays only if its hero family is among the user's PillageUserIDs and the
            // user's own hero of that family is still Captured. A cached entry for a hero who has
            // come home in the meantime is dropped here.
            if (!info || !user->Hero().PillageUserIDs().ContainsKey(info->HeroFamilyID)) continue;
            auto own = user->Hero().Get(info->HeroFamilyID);
            if (!own || own->Status() != HeroStatus::Captured) continue;
            // The user's own hero replaces the one from the reply or the cache, so level, rank,
            // bail cost and countdown in the row come from current data.
            info->Hero = own;
            rows->push_back(std::make_shared<RequestBailListData>(RequestBailListData{info, this}));
        }
    Fill();
}

void StrangerJailListPopup::RequestBailList() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    Motor::Ref<AbstractBailPopup> self(this);
    game->Jail().RequestJailCaptiveList(userID, [self](Controller::JailController::BailList list) {
        if (AbstractBailPopup* live = self.Get()) live->OnResponse(list);
    });
}

void StrangerJailListPopup::InitializeScrollData() {
    rows->clear();
    for (const auto& info : dataList)
        if (info && info->Hero && info->Hero->Status() == HeroStatus::Captured)
            rows->push_back(std::make_shared<RequestBailListData>(RequestBailListData{info, this}));
    Fill();
}

} // namespace Tarnwick::Skarvo::Client
