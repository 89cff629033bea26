/*
 * Runs the king's manager screen with its three tabs for settings, titles and gifts, along with
 * the helpers the throne popups share and the factories that register the screens. Opening the
 * manager stores the arguments and goes through SetDefaultContent to SetContents, which shows one
 * tab and runs its start method to fill it from the game's current state. The settings tab edits a
 * copy beside the loaded values and sends it on apply. Clicks in the other tabs lead to popups,
 * which report back through callbacks that hold a Ref and check that the manager still exists.
 */
#include "world/features/ThroneManager.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Gacha.h"
#include "data/MagicValue.h"
#include "data/NationalFlag.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/HudScene.h"
#include "hud/SceneScreens.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/world/Throne.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"
#include "world/features/FeatureRows.h"
#include "world/features/ThronePopupParts.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using FeatureUI::Show;
using Localization::Translator;
using Model::ToastTrait;
using Model::UserAppearance;

namespace ThronePopupParts {

// Null while no game is running, so callers test the result before they use it. The pointer refers
// to a controller the game owns.
Controller::ThroneController* WarOfThrone() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? &game->WarOfThrone() : nullptr;
}

void Toast(ToastTrait trait, const std::string& target, const std::string& action) {
    ThroneUI::Toast(static_cast<int32_t>(trait), target, action);
}

// Null both without a game and without an alliance, which callers treat alike. The result is a
// bare pointer into the current alliance; the callers here fetch it anew for each use instead of
// keeping it.
const Model::AllianceComponents::AllianceMemberComponent* Members() {
    Controller::GameController* game = Controller::RunningGame();
    const auto& alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    return alliance ? &alliance->Member() : nullptr;
}

// Finds the node by name below the root and gives it a portrait component if it has none, so a
// null result means that the root or the node is missing.
UserProfileImage* FirstPortrait(Motor::Transform* root) {
    Motor::Transform* node = root != nullptr ? AssetAssist::FindObject("UserProfileImage", root) : nullptr;
    return node != nullptr ? node->gameObject()->GetOrAddComponent<UserProfileImage>() : nullptr;
}

Motor::Transform* PopupLayer() {
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = UIManager::Instance()->ScenePopupLayer();
    return layer != nullptr ? layer->transform() : nullptr;
}

// Gives what is left over the maximum: 10 and 3 become "7/10". The commas flag groups the digits
// of both numbers for the package list, while the popup's title uses the plain form.
std::string RemainCount(int32_t max, int32_t given, bool commas) {
    const int32_t left = max - given;
    return commas ? UITextExtension::AsCommaString(left) + "/" + UITextExtension::AsCommaString(max)
                  : std::to_string(left) + "/" + std::to_string(max);
}

// The key is tested first, so an unknown package yields 0 and counts as having nothing to give
// instead of being looked up.
int32_t GiftMax(int32_t gachaID) {
    const auto& items = Model::World::Throne::RewardItems();
    return items.ContainsKey(gachaID) ? items[gachaID] : 0;
}

} // namespace ThronePopupParts

using namespace ThronePopupParts;

// ---- manager ----

UIThroneManager::SettingValues::SettingValues(const Model::GameStates& states)
    : serverName(states.ServerName().value_or(std::string())), ServerName(serverName),
      kingsGender(states.KingGender()), KingsGender(kingsGender), nationalFlagID(states.FlagID()),
      NationalFlagID(nationalFlagID), taxRate(states.TaxRate()), TaxRate(taxRate) {}

// The lower-case members keep the loaded values and the upper-case ones take the edits. The
// comparison is by value, so a name changed from "A" to "B" and back to "A" counts as unchanged.
// The constructor copies each edited member from its loaded twin, so the twin has to be declared
// first.
bool UIThroneManager::SettingValues::CheckChanged() const {
    return ServerName != serverName || KingsGender != kingsGender || NationalFlagID != nationalFlagID ||
           TaxRate != taxRate;
}

void UIThroneManager::Awake() {
    FullPopupBase::Awake();
    // The popups for the flag and the gifts are created under this node. A root set before Awake
    // is kept; otherwise the manager's own parent serves, which makes the popups its siblings.
    if (UIRoot == nullptr && transform()->parent() != nullptr) UIRoot = transform()->parent();
    tabGroup = FindChild("Tab", transform());
    if (Motor::Transform* group = tabGroup.Get() ? FindChild("Group_Btn", tabGroup.Get()) : nullptr) {
        // The bar's group lights one tab at a time.
        auto* exclusive = group->gameObject()->GetComponent<Motor::ToggleGroup>();
        for (int i = 1;; ++i) {
            // The tabs run "Btn_1", "Btn_2", ... up to the first number the bar lacks.
            Motor::Transform* child = nullptr;
            {
                Motor::NodeLookup::Optional optional;
                child = FindChild("Btn_" + std::to_string(i), group);
            }
            // Stopping at the first gap keeps the toggles dense: entry 0 is "Btn_1" and belongs to
            // tab value 0. SetDefaultContent relies on that when it uses a tab's value as an
            // index, so skipping a missing button here would shift the later tabs.
            if (child == nullptr) break;
            Toggle* toggle = FindToggle(child);
            if (toggle == nullptr) break;
            // The group is joined before the handler is added, so a change of state caused by
            // joining does not switch the contents while the screen is still being wired.
            if (exclusive != nullptr) toggle->SetToggleGroup(exclusive);
            const auto tab = static_cast<TabContents>(i - 1);
            toggle->OnValueChanged.Add([this, tab](void*, EventArgs<bool>& e) {
                // A click raises events for the toggle going off as well as for the one going on;
                // just the latter selects a tab. The switching flag mutes the handler while
                // SetDefaultContent rearranges the toggles.
                if (e.Value() && !switching) SetContents(tab);
            });
            toggles.emplace_back(toggle);
        }
    }
    // The position in this array is the tab's value, as with the buttons: "Content_01" belongs to
    // value 0, like "Btn_1". A root that is not found has no entry, which the later lookups allow
    // for.
    const char* names[] = {"Content_01", "Content_02", "Content_03"};
    for (int i = 0; i < 3; ++i)
        if (Motor::Transform* root = FindChild(names[i], transform()))
            contents[static_cast<TabContents>(i)] = root;
    // Setting tab.
    if (Motor::Transform* setting = FindChild("Content_01", transform())) {
        serverNameInputField = FindInputField("Group_List_1/InputField", setting);
        if (::InputField* field = serverNameInputField.Get())
            field->SetChangeEvent([this](void*, EventArgs<std::string>& e) { OnNameChange(e.Value()); });
        if (Button* king = FindButton("Group_List_2/Btn_King", setting)) {
            if (Motor::Transform* check = FindChild("Check", king->transform()))
                kingChecker = check->gameObject();
            king->SetAction([this](void*, EventArgs<>&) { ChangeGender(true); });
        }
        if (Button* queen = FindButton("Group_List_2/Btn_Queen", setting)) {
            if (Motor::Transform* check = FindChild("Check", queen->transform()))
                queenChecker = check->gameObject();
            queen->SetAction([this](void*, EventArgs<>&) { ChangeGender(false); });
        }
        nationalFlagImage = FindImage("Group_List_3/Flag", setting);
        if (Button* flag = FindButton("Group_List_3/Btn_Flag", setting))
            flag->SetAction([this](void*, EventArgs<>&) { OpenNationalFlagPopup(); });
        taxLabel = FindLabel("Group_List_4/Tax", setting);
        if (Button* tax = FindButton("Group_List_4/Btn_Tax", setting))
            tax->SetAction([this](void*, EventArgs<>&) { OnTaxButtonClicked(); });
        // The tax rate is not changed from here: the current rate goes back unchanged.
        Show(FindChild("Group_List_4", setting), false);
        applySettingsButton = FindButton("Btn_Apply", setting);
        if (Button* apply = applySettingsButton.Get()) {
            // Nothing is changed yet, so the button starts gray. From here on LateUpdate keeps its
            // look in step with the edits.
            apply->SetIsGrayScaled(true);
            apply->SetAction([this](void*, EventArgs<>&) { OnApplySettingsButtonClicked(); });
        }
    }
    // Title tab.
    if (Motor::Transform* title = FindChild("Content_02", transform())) {
        serverNameLabel = FindLabel("Bar/ServerName", title);
        crownImage = FindImage("King/Crown", title);
        crownFrameImage = FindImage("King/CrownFrame", title);
        if (Button* crown = FindButton("King/CrownFrame", title))
            crown->SetAction([this](void*, EventArgs<>&) { OnKingClicked(); });
        if (Motor::Transform* frame = FindChild("King/NameFrame", title)) {
            kingNameFrame = frame->gameObject();
            kingNameLabel = FindLabel("Text", frame);
        }
        const std::pair<const char*, Model::ThroneTitleCategory> groups[] = {
            {"Officers", Model::ThroneTitleCategory::Buff}, {"Villains", Model::ThroneTitleCategory::Debuff}};
        for (const auto& [name, category] : groups) {
            Motor::Transform* group = FindChild(name, title);
            if (group == nullptr || !UIManager::Verify()) continue;
            // The slots are created once and kept for the life of the screen. The tab's later
            // starts run Setup on them again instead of loading new ones, and each slot passes its
            // title's id along with the click.
            for (const auto& row : Model::ThroneTitle::GetList(category)) {
                auto* slot = UIManager::Instance()->LoadUI<UIThroneTitleElement>(
                    UIThroneTitleElement::AssetPath, group);
                if (slot == nullptr) continue;
                slot->OnClicked.Add([this](void*, EventArgs<int32_t>& e) { OnTitleClicked(e.Value()); });
                slot->Setup(*row);
                titleSlots.emplace_back(slot);
            }
        }
    }
    // Gift tab.
    if (Motor::Transform* node = FindChild("Content_03/Scroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneGiftPackageRow>>();
        view->SetItemPrefabPath(ThroneGiftPackageListItem::AssetPath);
        view->SetRowType<ThroneGiftPackageListItem>();
        rewardList = view;
    }
}

// The base class opens the popup because this class's own OpenPopupMenu just logs a warning. The
// arguments are stored before the tab starts, as a title click later reads the chosen player from
// them. With ExclusiveUse the tab bar is hidden and the manager stays on the one tab.
void UIThroneManager::Open(const ThroneManagerArguments& args) {
    HelpKey = "HelpTitle";
    FullPopupBase::OpenPopupMenu();
    PopupArguments = args;
    Show(tabGroup.Get(), !args.ExclusiveUse);
    SetDefaultContent(args.Content);
}

// Takes the tab as a number, so 0 opens the tab of "Content_01". The setting arguments serve as a
// base and their tab is then replaced.
void UIThroneManager::Open(int32_t tab) {
    ThroneManagerArguments args = ThroneManagerArguments::SettingArgument();
    args.Content = static_cast<TabContents>(tab);
    Open(args);
}

void UIThroneManager::OpenTitle(std::shared_ptr<UserAppearance> user) {
    Open(ThroneManagerArguments::TitleArgument(true, std::move(user)));
}

// The manager cannot open without arguments, so the plain way of opening is overridden to leave a
// warning in the log and show nothing.
void UIThroneManager::OpenPopupMenu() {
    LogAssist::Warning("Required a ThroneManagerArguments");
}

// Selects a tab from code while keeping the toggle bar in step. The other toggles are switched off
// silently; then the wanted one is switched on with its event active, or the contents are set
// directly if it was on already.
void UIThroneManager::SetDefaultContent(TabContents tab) {
    const auto index = static_cast<std::size_t>(tab);
    bool wasOn = false;
    switching = true;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* t = toggles[i].Get()) {
            if (i == index)
                wasOn = t->IsOn();
            else
                t->SetIsOn(false);
        }
    switching = false;
    // A toggle that was already on raises no change, so that case goes straight to SetContents
    // below. The same path covers a tab without a toggle.
    if (index < toggles.size() && !wasOn) {
        if (Toggle* t = toggles[index].Get()) t->SetIsOn(true);
        // Switching the toggle on has normally run SetContents through its handler. If the tab is
        // current and visible, the work is done, and returning here keeps its start method from
        // running a second time.
        if (currentContent == tab && contents.count(tab) && contents[tab].Get() != nullptr &&
            contents[tab]->gameObject()->activeSelf())
            return;
    }
    SetContents(tab);
}

// Hides the other roots, records the tab and then starts it. The start method runs even if the tab
// was showing before, which is why Refresh can simply call this with the current tab.
void UIThroneManager::SetContents(TabContents tab) {
    for (auto& [each, root] : contents)
        if (each != tab) Show(root.Get(), false);
    currentContent = tab;
    if (contents.count(tab)) Show(contents[tab].Get(), true);
    switch (tab) {
    case TabContents::Setting:
        OnStartSetting();
        break;
    case TabContents::Title:
        OnStartTitle();
        break;
    case TabContents::Gift:
        OnStartGift();
        break;
    }
}

// Starts the current tab afresh. On the settings tab this loads the values again and drops edits
// that were not applied.
void UIThroneManager::Refresh() {
    SetContents(currentContent);
}

// Refills the title tab without switching to it, so it can run while another tab is showing.
void UIThroneManager::UpdateThroneTitle() {
    OnStartTitle();
}

void UIThroneManager::OnStartSetting() {
    Controller::GameController* game = Controller::RunningGame();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    if (!states) return;
    // Builds a new pair of loaded and edited values, so the comparison in CheckChanged starts from
    // the current state. If the game has no states, the method has returned before this and
    // settings stays as it was, null at first; the edit handlers test for that.
    settings = std::make_unique<SettingValues>(*states);
    BindName();
    BindGender();
    BindFlag();
    BindTax();
}

void UIThroneManager::BindName() {
    if (::InputField* field = serverNameInputField.Get(); field != nullptr && settings)
        field->SetText(settings->ServerName);
}

void UIThroneManager::BindGender() {
    if (!settings) return;
    // One flag drives both marks in opposite ways, so exactly one of king and queen is meant to be
    // checked.
    if (Motor::GameObject* king = kingChecker.Get()) king->SetActive(settings->KingsGender);
    if (Motor::GameObject* queen = queenChecker.Get()) queen->SetActive(!settings->KingsGender);
}

void UIThroneManager::BindFlag() {
    if (!settings) return;
    const auto flag = Model::NationalFlag::Get(settings->NationalFlagID);
    if (Image* image = nationalFlagImage.Get(); image != nullptr && flag)
        image->SetImage(AssetAssist::LoadNationalFlagSprite(flag->Icon()));
}

void UIThroneManager::BindTax() {
    if (settings) SetText(taxLabel.Get(), UITextExtension::AsCommaString(settings->TaxRate) + "%");
}

void UIThroneManager::OnNameChange(const std::string& text) {
    if (!settings) return;
    settings->ServerName = text;
}

void UIThroneManager::ChangeGender(bool king) {
    if (!settings) return;
    settings->KingsGender = king;
    BindGender();
}

// Changes the edited copy and the picture. The choice reaches the server's settings with the apply
// button, like the name and the gender.
void UIThroneManager::OnSavedNationalFlag(int32_t flagID) {
    if (!settings) return;
    settings->NationalFlagID = flagID;
    BindFlag();
}

void UIThroneManager::OnTaxChanged(int32_t rate) {
    if (!settings) return;
    settings->TaxRate = rate;
    BindTax();
}

void UIThroneManager::OnTaxButtonClicked() {
    if (!UIManager::Verify()) return;
    // The slider popup is a separate object and may answer after the manager is gone, so its
    // callback holds a Ref. The cast also guards the answer: without a slider popup there is no
    // amount to read.
    Motor::Ref<UIThroneManager> self(this);
    UIManager::Instance()->CreateTextSliderPopup(
        "ChangeTaxRate", Model::MagicValue::Get("magic.InitValue.MinTaxRates"),
        Model::MagicValue::Get("magic.InitValue.MaxTaxRates"), std::nullopt, std::nullopt, 1, 0, true,
        nullptr, 0, nullptr, 0,
        [self](void*, EventArgs<CommonPopupBase*>& e) {
            auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
            if (UIThroneManager* live = self.Get(); live != nullptr && slider != nullptr)
                live->OnTaxChanged(slider->Amount());
        },
        nullptr, nullptr);
}

void UIThroneManager::LateUpdate() {
    // The button needs a change when gray and changed are equal: gray with edits must light up,
    // and lit without edits must turn gray. When they differ the look is already right, so the
    // setter is not called every frame.
    if (Button* apply = applySettingsButton.Get(); apply != nullptr && settings)
        if (apply->IsGrayScaled() == settings->CheckChanged())
            apply->SetIsGrayScaled(!settings->CheckChanged());
}

// Gray is checked together with the real comparison, because LateUpdate adjusts the look once per
// frame and a click can come before it has caught up with the last edit.
void UIThroneManager::OnApplySettingsButtonClicked() {
    Button* apply = applySettingsButton.Get();
    Controller::ThroneController* throne = WarOfThrone();
    if (apply == nullptr || apply->IsGrayScaled() || !settings || !settings->CheckChanged() ||
        throne == nullptr)
        return;
    try {
        throne->SetWorld(settings->ServerName, settings->KingsGender, settings->NationalFlagID,
                         settings->TaxRate);
    } catch (const SkarvoException& e) {
        if (e.Code() == ExceptionCode::GeneralStringLength)
            Toast(ToastTrait::ComingSoon, "너무 길어요(16자)... (ToastTrait 추가 해서 알려주세요.)");
        else if (e.Code() == ExceptionCode::GeneralMessageInvalidCharacter)
            Toast(ToastTrait::ComingSoon, "특수문자... (ToastTrait 추가 해서 알려주세요.)");
        // After a refused request the edited values stay in place, so the player can correct them
        // and apply again. The success steps below are skipped.
        return;
    }
    // Loading the values again makes them the new baseline. Without it CheckChanged would go on
    // comparing with the values from before the save.
    OnStartSetting();
    apply->SetIsGrayScaled(true);
    Toast(ToastTrait::SaveVelkaranSetting);
}

void UIThroneManager::OpenNationalFlagPopup() {
    if (UIRoot == nullptr) return;
    // The popup is created on first use and then reused, so its Saved callback is set just once.
    // The Ref reads null if the popup was destroyed in the meantime, and a new one is made.
    if (nationalFlagPopup.Get() == nullptr) {
        UINationalFlag* made = MakeHidden<UINationalFlag>(UINationalFlag::AssetPath, UIRoot);
        if (made == nullptr) return;
        Motor::Ref<UIThroneManager> self(this);
        made->Saved = [self](std::shared_ptr<const Model::NationalFlag> flag) {
            if (UIThroneManager* live = self.Get(); live != nullptr && flag)
                live->OnSavedNationalFlag(flag->ID());
        };
        nationalFlagPopup = made;
    }
    nationalFlagPopup->OpenPopupMenu();
}

// Fills the title tab from the game states: crown and frame by the king's gender, the server's
// name and the king's name. Without states those parts keep their look, but the slots are still
// set up again.
void UIThroneManager::OnStartTitle() {
    Controller::GameController* game = Controller::RunningGame();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    if (states) {
        const bool king = states->KingGender();
        if (Image* crown = crownImage.Get())
            crown->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Icon_256_King" : "Icon_256_Queen"));
        if (Image* frame = crownFrameImage.Get())
            frame->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Frame_King" : "Frame_Queen"));
        SetText(serverNameLabel.Get(), states->ServerName().value_or(std::string()));
        // The frame is hidden when there is no king's name, and the label is written only when
        // there is one, so the optional is not read while empty.
        if (Motor::GameObject* frame = kingNameFrame.Get()) frame->SetActive(states->KingName().has_value());
        if (states->KingName()) SetText(kingNameLabel.Get(), *states->KingName());
    }
    if (UserProfileImage* portrait = FirstPortrait(transform())) portrait->gameObject()->SetActive(false);
    // Setup runs again on the existing slots, so a title given or taken since the last start shows
    // its present state.
    for (const auto& slot : titleSlots)
        if (UIThroneTitleElement* s = slot.Get())
            if (const auto row = Model::ThroneTitle::Get(s->TitleID())) s->Setup(*row);
}

// The crown stands for the king's own title, so its click opens the title's card directly. Other
// titles go through OnTitleClicked.
void UIThroneManager::OnKingClicked() {
    if (!UIManager::Verify()) return;
    if (auto* popup = UIManager::Instance()->GetScenePopup<UIThroneTitleLeafletPopup>())
        popup->Open(Model::ThroneTitle::KingsTitleID());
}

void UIThroneManager::OnTitleClicked(int32_t titleID) {
    // Without a player in the opening arguments, the appointment popup gets just the title. With
    // one, the player is already chosen and goes along with it.
    AppointThroneTitleArguments args = AppointThroneTitleArguments::Normal(titleID);
    if (const auto& user = PopupArguments.UserAppearance) {
        // Without an alliance of his own the king finds nobody among members: the player as he is.
        const auto* members = Members();
        const auto* member = members != nullptr ? members->Members().TryGet(user->UserID()) : nullptr;
        // TryGet returns a pointer to the table's entry, and the entry is itself a pointer, so
        // both are tested. A member is passed on as a member record; a player outside the alliance
        // goes on as the appearance he came with.
        args = member && *member ? AppointThroneTitleArguments::AllianceMemberSelected(titleID, *member)
                                 : AppointThroneTitleArguments::UserSelected(titleID, user);
    }
    if (RequestAppointThroneTitlePopup) RequestAppointThroneTitlePopup(args);
}

// Rebuilds the package rows from the reward table, which maps a package's id to the number the
// king may give. The numbers already given are not stored in the rows; each row looks them up when
// it is entered.
void UIThroneManager::OnStartGift() {
    giftRows = std::make_shared<std::vector<ThroneGiftPackageRow>>();
    Motor::Ref<UIThroneManager> self(this);
    for (const auto& [gachaID, max] : Model::World::Throne::RewardItems()) {
        if (!Model::Gacha::Get(gachaID)) {
            // A package the tables do not know cannot be shown whole: it is left out.
            LogAssist::Warning("ThroneManager: no gacha row for the king's gift " + std::to_string(gachaID));
            continue;
        }
        // The callback sits in the row's data and may be held by the list after the manager is
        // gone, hence the Ref. It receives the package's id from the send button.
        giftRows->push_back(std::make_shared<ThroneGiftPackageListItemData>(gachaID, max, [self](int32_t id) {
            if (UIThroneManager* live = self.Get()) live->OpenGiveRewardPopup(id);
        }));
    }
    if (auto* view = rewardList.Get()) view->InitData(giftRows);
}

void UIThroneManager::OpenGiveRewardPopup(int32_t rewardID) {
    if (UIRoot == nullptr) return;
    if (giveRewardPopup.Get() == nullptr) {
        UIThroneGiveRewardPopup* made =
            MakeHidden<UIThroneGiveRewardPopup>(UIThroneGiveRewardPopup::AssetPath, UIRoot);
        if (made == nullptr) return;
        Motor::Ref<UIThroneManager> self(this);
        // Set once, when the popup is created. After a gift the package list enters its rows
        // again, so the count drops, for example from "7/10" to "6/10", and the button turns gray
        // at zero.
        made->Rewarded = [self] {
            if (UIThroneManager* live = self.Get())
                if (auto* view = live->rewardList.Get()) view->RefreshItems();
        };
        giveRewardPopup = made;
    }
    // Opening again with another id is enough to reuse the popup: Open loads the package, the
    // title and the member rows anew.
    giveRewardPopup->Open(rewardID);
}

// ---- factories ----

void RegisterThroneScreens() {
    // Ties the screens together through the HUD scene, so the manager and the appointment popup
    // need not know of each other: each gets a callback that finds the other screen when it is
    // wanted.
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register(
        {{&SceneScreens::UIThroneManager, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* manager = HudScreenFactories::Load<UIThroneManager>(load);
              // Without a scene the manager is still returned, just without the hook.
              // OnTitleClicked tests the hook before calling it, so title clicks then do nothing.
              if (manager == nullptr || load.scene == nullptr) return manager;
              Motor::Ref<HudScene> scene(load.scene);
              Motor::Ref<UIThroneManager> held(manager);
              manager->RequestAppointThroneTitlePopup = [scene,
                                                         held](const AppointThroneTitleArguments& args) {
                  HudScene* live = scene.Get();
                  if (live == nullptr || !live->AppointThroneTitlePopup) return;
                  // The cast yields null both when the scene has no such popup and when it holds
                  // another type, so one test covers the two cases.
                  auto* appoint = dynamic_cast<UIAppointThroneTitle*>(live->AppointThroneTitlePopup->Value());
                  if (appoint == nullptr) return;
                  appoint->Open(args);
                  // Replaced on each request, so the popup reports to the manager that opened it
                  // last. Refresh then starts the manager's current tab again, which shows the new
                  // holder in the title slots.
                  appoint->Callback = [held] {
                      if (UIThroneManager* m = held.Get()) m->Refresh();
                  };
              };
              return manager;
          }}});
    factories.Register(
        {{&SceneScreens::UIAppointThroneTitle, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* appoint = HudScreenFactories::Load<UIAppointThroneTitle>(load);
              if (appoint == nullptr || load.scene == nullptr) return appoint;
              Motor::Ref<HudScene> scene(load.scene);
              // Passes a player's id on to the scene's info popup. The scene is held by a Ref
              // because the appointment popup may outlast it.
              appoint->OpenPlayerInfo = [scene](int32_t userID) {
                  HudScene* live = scene.Get();
                  if (live == nullptr || !live->PlayerInfoPopup) return;
                  if (auto* info = dynamic_cast<UIPlayerInfoPopup*>(live->PlayerInfoPopup->Value()))
                      info->Open(userID);
              };
              return appoint;
          }}});
    // The card popup needs no callbacks, so its declared form is registered without a loader of
    // its own.
    factories.Register(
        {HudScreenFactories::Declared<UIThroneTitleLeafletPopup>(SceneScreens::UIThroneTitleLeafletPopup)});
}

} // namespace Tarnwick::Skarvo::Client
