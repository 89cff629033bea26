/*
 * Builds three settings pages from their prefabs and ties each widget to what it controls. In each
 * page Awake finds the widgets and subscribes to them, then Setup opens the page and fills it from
 * stored values, so Awake has to come first. The settings page turns table rows into cells whose
 * press ends in one switch statement, which raises an event, calls the platform manager or opens a
 * screen. The system page writes device preferences and applies them at once, while the
 * notification page reads the user's preferences and sends changes through the game's preference
 * controller. Widgets missing from a prefab are skipped by null checks.
 */
#include "heroes/lord/LordSettingScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/GameController.h"
#include "controllers/PreferenceController.h"
#include "controllers/RunningGame.h"
#include "core/Logger.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "core/scene/PrefsAssistor.h"
#include "data/LordSettingContent.h"
#include "data/MagicValue.h"
#include "data/SettingGroupTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/lord/LordAccountPopup.h"
#include "hud/AppVersion.h"
#include "hud/DeveloperPanel.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIUserProfile.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/LumoManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Gives a borrowed pointer, or null when no game runs or the game has no user. Callers fetch it
// anew each time instead of keeping it, since the user belongs to the game controller.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}

// An event without subscribers is skipped, so a button may be pressed before anyone has joined its
// request. The arguments live only for the call, so a handler must not keep a reference to them.
void Raise(EventHandler<EventArgs<>>& event, void* sender) {
    if (!event) return;
    EventArgs<> args;
    event.Invoke(sender, args);
}

// "HH-mm-ss yyyy-MM-dd".
std::string ClockText(DateTime now) {
    // The text takes 19 characters and a terminator, for example "09-05-07 2024-03-01", so 40
    // bytes leave room, and snprintf would cut a longer result instead of overrunning.
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d %04d-%02d-%02d", now.Hour(), now.Minute(), now.Second(),
                  now.Year(), now.Month(), now.Day());
    return text;
}
} // namespace

// ---- the grid's cells ----

void LordSettingItem::Awake() {
    UIMonoObject::Awake();
    // Setup and SetupTemp write the caption through this cached label, so they need Awake to have
    // run; with an empty cache they skip the label and only record the title.
    titleName = FindLabel("Text", nullptr);
    if (Button* button = FindButton("Image"))
        button->SetAction([this](void*, EventArgs<>&) {
            // The action is looked up at the press and not when the button is bound, so Setup can
            // set or replace it after Awake. A cell with no action ignores the press.
            if (action) action();
        });
}

void LordSettingItem::Setup(std::function<void(const LordSettingContent&)> click,
                            const LordSettingContent& row) {
    // The closure holds its own copy of the row, because the list that Contents returns is gone
    // once the grid has been built. An empty click gives an empty action, which the button handler
    // then passes over.
    action = click ? std::function<void()>([click = std::move(click), row] { click(row); }) : nullptr;
    title = row.Name;
    if (Label* label = titleName.Get()) label->SetLabel(row.Name);
    // A row without an icon name leaves the image as it is in the prefab.
    if (Image* icon = FindImage("Icon"); icon != nullptr && !row.Icon.empty())
        icon->SetImage(AssetAssist::LoadSprite(row.Icon));
}

void LordSettingItem::SetupTemp(std::function<void()> onClick, const std::string& text) {
    action = std::move(onClick);
    title = text;
    if (Label* label = titleName.Get()) label->SetLabel(text);
}

// ---- the settings screen ----

std::vector<LordSettingContent> LordSettingPopup::Contents() {
    // Empty table rows are dropped, and the row's number is cast to the trait without a check, so
    // a number the enum doesn't name still becomes a cell and ends in the default case of
    // OnClickSettingItem. Names are translated here, once, when Awake builds the grid.
    std::vector<LordSettingContent> rows;
    for (const auto& row : Model::LordSettingContent::All())
        if (row)
            rows.push_back({static_cast<LordSettingTrait>(row->ID()),
                            Localization::Translator::Get(row->Name()), row->Icon(), row->Order()});
    // The sort has to be stable to keep table order among equals: rows A, B and C with orders 2, 1
    // and 2 come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [](const LordSettingContent& a, const LordSettingContent& b) {
        return a.Order < b.Order;
    });
    return rows;
}

void LordSettingPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* info = FindChild("Group_Info")) {
        accountName = FindLabel("Text_Name", info);
        auto* summary = info->gameObject()->GetOrAddComponent<AccountDescriptionItem>();
        summary->Awake();
        descriptionItem = summary;
        if (Button* button = FindButton("Btn", info))
            button->SetAction([this](void*, EventArgs<>&) { Raise(OpenPortraitList, this); });
    }
    if (Motor::Transform* bottom = FindChild("Group_Bottom")) {
        serverTime = FindLabel("Text_Server/Text_Num", bottom);
        version = FindLabel("Text_Version/Text", bottom);
    }
    // The list holds plain pointers to cells that live under the content node, so it is emptied
    // before the grid is built.
    items.clear();
    Motor::Transform* content = FindChild("Content");
    // Without the content node there is no grid, but the name, clock and version labels found
    // above still work.
    if (content == nullptr) return;
    // Returns null when the prefab can't be instantiated, and that entry is then left out. A
    // position in items therefore need not equal the position in Contents, and the developer cell,
    // when there is one, comes last.
    auto addCell = [&]() -> LordSettingItem* {
        Motor::Transform* cell = AssetAssist::Instantiate(ItemPath, content);
        if (cell == nullptr) return nullptr;
        auto* item = cell->gameObject()->GetOrAddComponent<LordSettingItem>();
        items.push_back(item);
        return item;
    };
    for (const auto& row : Contents())
        if (LordSettingItem* item = addCell())
            item->Setup([this](const LordSettingContent& entry) { OnClickSettingItem(entry); }, row);
    // The developer panel's cell (":)"): only a developer build with the panel made names one.
    if (const auto caption = DeveloperPanel::SettingsCellCaption())
        if (LordSettingItem* item = addCell())
            item->SetupTemp([] { DeveloperPanel::PressSettingsCell(); }, *caption);
    // The cells are placed by the grid's layout group, which runs when asked.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void LordSettingPopup::Setup() {
    OpenPopupMenu();
    UpdateLayout();
}

// Refreshes the texts around the grid but not the cells. Without a user the name and portrait keep
// what they last showed, while the clock and version are still written.
void LordSettingPopup::UpdateLayout() {
    if (Model::User* user = CurrentUser()) {
        if (Label* name = accountName.Get()) name->SetLabel(user->General().Name().value_or(std::string()));
        if (auto* portrait = GetComponentInChildren<UserProfileImage>(true))
            portrait->Setup(user->General().IconIndex());
    }
    if (AccountDescriptionItem* summary = descriptionItem.Get()) summary->Setup();
    WriteServerTime();
    if (Label* label = version.Get()) label->SetLabel(VersionText());
}

std::string LordSettingPopup::VersionText() {
    const AppVersion versions = AppVersion::Read();
    return Localization::Translator::Get("$$V.{0}  (LT.{1})", {versions.Own, versions.Latest});
}

void LordSettingPopup::WriteServerTime() {
    if (Label* clock = serverTime.Get()) clock->SetLabel(ClockText(TimeHelper::Now()));
}

void LordSettingPopup::Update() {
    // The clock is rewritten at each update only while it is visible, which spares the formatting
    // when the page is hidden. UpdateLayout writes it once as well, so it is right as soon as the
    // page opens.
    Label* clock = serverTime.Get();
    if (clock != nullptr && clock->gameObject()->activeInHierarchy()) WriteServerTime();
}

void LordSettingPopup::OnClickSettingItem(const LordSettingContent& row) {
    // The first three entries only raise a request, and the subscriber decides which page opens.
    // The entries that go through the platform manager do nothing when it has no instance.
    switch (row.ID) {
    case LordSettingTrait::AccountSetting:
        Raise(OpenAccount, this);
        break;
    case LordSettingTrait::SystemSetting:
        Raise(OpenSystem, this);
        break;
    case LordSettingTrait::NotificationsSetting:
        Raise(OpenNotice, this);
        break;
    case LordSettingTrait::Notice:
        if (auto* lumo = LumoManager::Instance()) lumo->ShowNotice(NoticePageAddress);
        break;
    case LordSettingTrait::CustomerServiceCenter:
        if (auto* lumo = LumoManager::Instance()) lumo->ShowPlate();
        break;
    case LordSettingTrait::Community:
        if (auto* lumo = LumoManager::Instance()) lumo->ShowWeb();
        break;
    case LordSettingTrait::FAQ:
        if (auto* lumo = LumoManager::Instance()) lumo->ShowFAQ();
        break;
    case LordSettingTrait::TermsOfService:
        if (auto* lumo = LumoManager::Instance()) lumo->ShowTerms();
        break;
    case LordSettingTrait::BlockedUser:
        if (!ScreenOpeners::Current().Open(ChatBlockListScreen))
            Logger::Warning("The chat's block list is not available", {});
        break;
    default:
        // The language and the gift code have no page of their own.
        Logger::Info("The settings entry {0} opens nothing here", {FormatArg(static_cast<int32_t>(row.ID))});
        break;
    }
}

// ---- system settings ----

namespace {
// Setup reads and OnValueChanged writes through this one mapping, so a switch is loaded from the
// same key it is stored under. A new trait needs its own case, or it would share the WorldLayer
// key.
Prefs PrefsOf(LordSystemPopup::UserPreferenceTrait trait) {
    switch (trait) {
    case LordSystemPopup::UserPreferenceTrait::BGM:
        return Prefs::BGM;
    case LordSystemPopup::UserPreferenceTrait::SoundEffect:
        return Prefs::SoundEffect;
    default:
        return Prefs::WorldLayer;
    }
}
} // namespace

void LordSystemPopup::Awake() {
    FullPopupBase::Awake();
    for (int t = 0; t < 3; ++t) {
        char name[16];
        // List nodes count from 1 and traits from 0, so t = 0 is "List_01" and BGM. The enum
        // values must stay 0 to 2 in the prefab's order, as they also index both arrays.
        std::snprintf(name, sizeof name, "List_%02d", t + 1);
        Motor::Transform* list = FindChild(name);
        Toggle* toggle = list != nullptr ? FindToggle("Toggle", list) : nullptr;
        toggles[static_cast<std::size_t>(t)] = toggle;
        if (toggle == nullptr) continue;
        // The switch's mark fades out when off, but not the word on it: the word follows the state.
        stateLabels[static_cast<std::size_t>(t)] = FindLabel("Toggle/On/Label", list);
        const auto trait = static_cast<UserPreferenceTrait>(t);
        const auto index = static_cast<std::size_t>(t);
        // Trait and index are captured by value because the loop variable moves on. The word
        // follows every change, but only changes made outside Setup are stored.
        Subscribe(toggle->OnValueChanged, [this, trait, index](void*, EventArgs<bool>& args) {
            ShowState(index, args.Value());
            if (!applying) OnValueChanged(trait, args.Value());
        });
    }
}

void LordSystemPopup::Setup() {
    OpenPopupMenu();
    // While this is set, changes raised by SetIsOn are not taken for the player's: without it,
    // opening the page could write the preferences back and switch the sound again. It must be
    // cleared after the loop, or later taps would not be stored.
    applying = true;
    for (int t = 0; t < 3; ++t)
        if (Toggle* toggle = toggles[static_cast<std::size_t>(t)].Get()) {
            const bool isOn = PrefsAssistor::ReadSwitch(PrefsOf(static_cast<UserPreferenceTrait>(t)), true);
            toggle->SetIsOn(isOn);
            // Written directly as well, so the word is right even if SetIsOn raises no change
            // because the switch already stood that way.
            ShowState(static_cast<std::size_t>(t), isOn);
        }
    applying = false;
}

void LordSystemPopup::ShowState(std::size_t index, bool isOn) {
    if (Label* label = stateLabels[index].Get()) label->SetLabel(isOn ? "ON" : "OFF");
}

void LordSystemPopup::OnValueChanged(UserPreferenceTrait trait, bool isOn) {
    // The preference is stored and saved before its effect is applied. The collider refresh below
    // is given no value, so anything it reads from the preferences is already the new state.
    PrefsAssistor::Write(PrefsOf(trait), isOn);
    PrefsAssistor::Save();
    switch (trait) {
    case UserPreferenceTrait::BGM:
        if (SoundManager::Verify()) SoundManager::Instance()->TurnBGM(isOn);
        break;
    case UserPreferenceTrait::SoundEffect:
        if (SoundManager::Verify()) SoundManager::Instance()->TurnEffect(isOn);
        break;
    case UserPreferenceTrait::WorldLayer:
        SceneHelper::TileModel::RefreshUserCastleModelCollider();
        break;
    }
}

// ---- notification settings ----

namespace {
using Group = Model::SettingGroupTrait;
// The group of each switch, in the order of the switches.
constexpr Group Groups[LordNoticePopup::GroupCount] = {
    Group::Building, Group::Equipment, Group::Troop, Group::Gather, Group::Hero,   Group::Research,
    Group::Stamina,  Group::Shield,    Group::Rally, Group::Scout,  Group::Battle, Group::Holywar};

// The reading counterpart of SendGroup. A group without a case here reads as off, so a new one
// needs a case as well as its place in Groups and in the toggles array.
bool Stored(const Model::UserComponents::UserPreferenceComponent& p, Group group) {
    switch (group) {
    case Group::Building:
        return p.IsBuildingPush();
    case Group::Equipment:
        return p.IsEquipmentPush();
    case Group::Troop:
        return p.IsTroopPush();
    case Group::Gather:
        return p.IsGatherPush();
    case Group::Hero:
        return p.IsHeroPush();
    case Group::Research:
        return p.IsResearchPush();
    case Group::Stamina:
        return p.IsStaminaPush();
    case Group::Shield:
        return p.IsShieldPush();
    case Group::Rally:
        return p.IsRallyPush();
    case Group::Scout:
        return p.IsScoutPush();
    case Group::Battle:
        return p.IsBattlePush();
    case Group::Holywar:
        return p.IsHolywarPush();
    case Group::BattleNumber:
        return p.IsBattleNumber();
    default:
        return false;
    }
}

// With no running game or no user the change is dropped, though the switch itself stays as the
// player set it.
void SendGroup(Group group, bool isOn) {
    if (Controller::GameController* game = Controller::RunningGame(); game != nullptr && game->CurrentUser())
        game->Preference().SetGroupPush(group, isOn);
}

// Cuts toward zero, so 1999.9 gives 1999. The text field and the value sent on closing both use
// it, so the number shown is the number stored.
int32_t Whole(float value) {
    return static_cast<int32_t>(std::trunc(value));
}
} // namespace

void LordNoticePopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* content = FindChild("Content");
    if (content == nullptr) return;
    // A missing group or list node gives null, which leaves that slot of the array empty; the
    // loops below and the ones in Setup pass over it.
    auto toggleIn = [this](Motor::Transform* group, const std::string& list) -> Toggle* {
        Motor::Transform* node = group != nullptr ? FindChild(list, group) : nullptr;
        return node != nullptr ? FindToggle("Toggle", node) : nullptr;
    };
    Motor::Transform* first = FindChild("Group_01", content);
    Motor::Transform* second = FindChild("Group_02", content);
    Motor::Transform* third = FindChild("Group_03", content);
    entireNotice = toggleIn(first, "List_01");
    // Positions must match Groups, since the index alone joins a switch to its group. Group_02
    // fills 0 to 7 and Group_03 fills 8 to 10, so its "List_02" lands at 9, which is Scout; slot
    // 11 is set apart because its node has a name instead of a number.
    for (int i = 0; i < 8; ++i)
        toggles[static_cast<std::size_t>(i)] = toggleIn(second, "List_0" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<std::size_t>(8 + i)] = toggleIn(third, "List_0" + std::to_string(i + 1));
    toggles[11] = toggleIn(third, "List_HolyWar");
    battleNumberToggle = toggleIn(third, "List_BattleNumber");

    if (Toggle* master = entireNotice.Get())
        Subscribe(master->OnValueChanged,
                  [this](void*, EventArgs<bool>& args) { OnOffEntireNotice(args.Value()); });
    for (int i = 0; i < GroupCount; ++i)
        if (Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get())
            Subscribe(toggle->OnValueChanged,
                      [group = Groups[i]](void*, EventArgs<bool>& args) { SendGroup(group, args.Value()); });
    if (Toggle* toggle = battleNumberToggle.Get())
        Subscribe(toggle->OnValueChanged,
                  [](void*, EventArgs<bool>& args) { SendGroup(Group::BattleNumber, args.Value()); });

    if (third != nullptr)
        if (Motor::Transform* slide = FindChild("Slide_List/Group_Slide", third)) {
            battleNumber = FindSlider("Slider", slide);
            battleNumberText = FindInputField<::InputField>("InputField", slide);
        }
    if (Slider* slider = battleNumber.Get()) {
        // The bounds are set here, before Setup places the stored threshold on the slider.
        slider->SetMinValue(static_cast<float>(Model::MagicValue::Get("magic.InitValue.FilterMinPower")));
        slider->SetMaxValue(static_cast<float>(Model::MagicValue::Get("magic.InitValue.FilterMaxPower")));
        slider->SetChangeEvent([this](void*, EventArgs<float>& args) { OnValueChange(args.Value()); });
    }
}

void LordNoticePopup::Setup() {
    OpenPopupMenu();
    Model::User* user = CurrentUser();
    // Without a user the page still opens, with its switches and slider left as they stood.
    if (user == nullptr) return;
    const auto& stored = user->Preference();
    if (Toggle* master = entireNotice.Get()) {
        master->SetIsOn(stored.EntirePush());
        // Called directly too, so the other switches are enabled or greyed correctly even when
        // SetIsOn raises no change.
        OnOffEntireNotice(master->IsOn());
    }
    for (int i = 0; i < GroupCount; ++i)
        if (Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get())
            toggle->SetIsOn(Stored(stored, Groups[i]));
    if (Toggle* toggle = battleNumberToggle.Get()) toggle->SetIsOn(stored.IsBattleNumber());
    if (Slider* slider = battleNumber.Get()) {
        slider->SetValue(static_cast<float>(stored.BattleNumValue()));
        // The text is taken from the slider and not from the stored number, so it shows the value
        // the slider actually holds.
        OnValueChange(slider->Value());
    }
}

// Only blocks or allows touching the switches; their on and off states stay, so turning the master
// back on brings back the same choices. The threshold slider is not affected.
void LordNoticePopup::OnOffEntireNotice(bool isOn) {
    for (auto& toggle : toggles)
        if (Toggle* t = toggle.Get()) t->SetInteractable(isOn);
    if (Toggle* t = battleNumberToggle.Get()) t->SetInteractable(isOn);
}

void LordNoticePopup::OnValueChange(float value) {
    if (::InputField* field = battleNumberText.Get()) field->SetText(std::to_string(Whole(value)));
}

std::string LordNoticePopup::BattleNumberText() const {
    ::InputField* field = battleNumberText.Get();
    // A missing field and a field without text both give an empty string.
    return field != nullptr ? field->Text().value_or(std::string()) : std::string();
}

void LordNoticePopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !game->CurrentUser()) return;
    Toggle* master = entireNotice.Get();
    // The widgets are read after the base class has closed the page, so they must still exist
    // then. Both values are sent at each close, changed or not; a missing master switch counts as
    // off and a missing slider as 0.
    game->Preference().SetEntirePush(master != nullptr && master->IsOn());
    Slider* slider = battleNumber.Get();
    game->Preference().SetBattleNumberValue(slider != nullptr ? Whole(slider->Value()) : 0);
}

} // namespace Tarnwick::Skarvo::Client
