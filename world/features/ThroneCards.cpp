/*
 * Holds the smaller throne views and the helpers they share: a tip, the list of past kings, the
 * flag picker, the title slot, and the title card with its popup. ThroneUI::TitleState finds the
 * live state of a title through the running game, and the slot and the card draw from it. Both
 * first show the title as unheld, then put the holder over that look if one is known, and add his
 * alliance's short name when the subscription delivers it. The list popups build fresh rows when
 * they open and hand them to a scroll view.
 */
#include "world/features/ThroneCards.h"

#include <cstdio>

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/NationalFlag.h"
#include "data/ThroneTitle.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/UIUserProfile.h"
#include "model/common/UserAppearance.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "world/features/FeatureRows.h"
#include "world/features/ThronePopupParts.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using FeatureUI::Show;
using Localization::Translator;

namespace {

std::string TwoDigits(int32_t value) {
    char text[8];
    // Pads to two places, so 7 gives "07"; a longer number keeps its digits up to the seven
    // characters the buffer can hold.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

namespace ThroneUI {

std::shared_ptr<Model::World::ThronePrivilege> Privilege() {
    Controller::GameController* game = Controller::RunningGame();
    // Null when no game is running, so callers have to test the result.
    return game != nullptr ? game->WarOfThrone().ThronePrivilege() : nullptr;
}

// Gives null without a privilege or when the title has no entry. The returned pointer shares
// ownership, so a caller can go on using the state while it holds it.
std::shared_ptr<Model::World::ThroneTitleState> TitleState(int32_t titleID) {
    const auto privilege = Privilege();
    if (!privilege) return nullptr;
    const auto* found = privilege->TitleStates().TryGet(titleID);
    return found ? *found : nullptr;
}

// The value counts tenths of a percent: 125 gives "12.5%" and -125 gives "-12.5%". The sign is
// taken off first because integer division would lose it for small values: -5 / 10 is 0, yet the
// text has to be "-0.5%".
std::string ModifierValueText(int32_t value) {
    const bool negative = value < 0;
    const int32_t magnitude = negative ? -value : value;
    return (negative ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
           "%";
}

// The trait is cast as it stands, so it has to be the number of a ToastTrait.
void Toast(int32_t trait, const std::string& target, const std::string& action) {
    Controller::ShowToast(static_cast<Model::ToastTrait>(trait), target, action);
}

} // namespace ThroneUI

// ---- tip ----

void UIThroneTip::Awake() {
    FullPopupBase::Awake();
    descriptionLabel = FindLabel("Text_Description", transform());
    for (const char* name : {"Btn_Cancel", "Btn_Close"})
        if (Button* b = FindButton(name, transform()))
            b->SetAction([this](void*, EventArgs<>&) { FullPopupBase::ClosePopupMenu(); });
}

void UIThroneTip::Open(int32_t tileFamilyID) {
    const auto family = Model::TileFamily::Get(tileFamilyID);
    // An unknown family, or one that is neither the throne nor a throne post, returns before
    // anything opens.
    if (!family ||
        (family->Trait() != Model::TileTrait::Throne && family->Trait() != Model::TileTrait::ThronePost))
        return;
    // Titled by the place it tells of: the throne or the post.
    if (Label* title = Title()) title->SetLabel(family->Name());
    FullPopupBase::OpenPopupMenu();
    SetText(descriptionLabel.Get(), family->Desc());
}

// ---- past kings ----

void ThroneConquerorListItem::Initialize() {
    titleLabel = FindLabel("Title", transform());
    allianceShortNameLabel = FindLabel("Group_Text1/Alliance", transform());
    kingNameLabel = FindLabel("Group_Text1/King", transform());
    dayLabel = FindLabel("Group_Text2/Day", transform());
    timeLabel = FindLabel("Group_Text2/Time", transform());
}

void ThroneConquerorListItem::OnEnter(const ThroneConquerorRow& row) {
    if (!row || !row->ThroneConqueror) return;
    const auto& king = *row->ThroneConqueror;
    SetText(titleLabel.Get(), Translator::Get("$$제 {0}대 왕", {king.Generation()}));
    SetText(allianceShortNameLabel.Get(), king.AllianceShortName().value_or(std::string()));
    SetText(kingNameLabel.Get(), king.KingName().value_or(std::string()));
    if (UserProfileImage* portrait = ThronePopupParts::FirstPortrait(transform()))
        portrait->Setup(king.KingIconIndex());
    const DateTime at = king.ConqueredTime();
    // Month, day, hour and minute are padded so the texts keep their width: 5 March at 9:05 gives
    // "-03-05" after the year, and "09:05".
    SetText(dayLabel.Get(),
            std::to_string(at.Year()) + "-" + TwoDigits(at.Month()) + "-" + TwoDigits(at.Day()));
    SetText(timeLabel.Get(), TwoDigits(at.Hour()) + ":" + TwoDigits(at.Minute()));
}

void UIPastKings::Awake() {
    FullPopupBase::Awake();
    for (const char* name : {"Btn_Cancel", "Btn_Close"})
        if (Button* b = FindButton(name, transform()))
            b->SetAction([this](void*, EventArgs<>&) { FullPopupBase::ClosePopupMenu(); });
    if (Motor::Transform* node = FindChild("List/Scroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneConquerorRow>>();
        view->SetItemPrefabPath(ThroneConquerorListItem::AssetPath);
        view->SetRowType<ThroneConquerorListItem>();
        list = view;
    }
}

void UIPastKings::Open(std::shared_ptr<Conquerors> given) {
    histories = std::move(given);
    FullPopupBase::OpenPopupMenu();
    // Built anew at each opening. A null history gives an empty list, and null entries in it are
    // skipped, so the rows made here start with a conqueror.
    rows = std::make_shared<std::vector<ThroneConquerorRow>>();
    if (histories)
        for (const auto& conqueror : *histories)
            if (conqueror) rows->push_back(std::make_shared<ThroneConquerorListItemData>(conqueror));
    if (auto* view = list.Get()) view->InitData(rows);
}

// ---- national flag ----

void NationalFlagListItemData::SetSelected(bool value) {
    // Set before the event, because the handler redraws the list and the views read IsSelect for
    // their mark.
    IsSelect = value;
    if (value && SelectedEvent) SelectedEvent(this);
}

void NationalFlagListItem::Initialize() {
    if (Motor::Transform* mark = FindChild("Selected", transform())) selected = mark->gameObject();
    flagImage = FindImage("Icon_Node/Icon", transform());
    nameLabel = FindLabel("Nation_Name", transform());
    if (Button* b = FindButton(transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data) Data->SetSelected(true);
        });
}

void NationalFlagListItem::OnEnter(const NationalFlagRow& row) {
    if (!row) return;
    // Set for both values, since a view that showed a selected row may now hold an unselected one.
    // It comes before the Script test, so a row without a script still gets the right mark.
    if (Motor::GameObject* mark = selected.Get()) mark->SetActive(row->IsSelect);
    if (!row->Script) return;
    if (Image* image = flagImage.Get())
        image->SetImage(AssetAssist::LoadNationalFlagSprite(row->Script->Icon()));
    SetText(nameLabel.Get(), row->Script->Name());
}

void UINationalFlag::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* node = FindChild("List/Scroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<NationalFlagRow>>();
        view->SetItemPrefabPath(NationalFlagListItem::AssetPath);
        view->SetRowType<NationalFlagListItem>();
        scroll = view;
    }
    saveButton = FindButton("Group_Bottom/Btn", transform());
    if (Button* b = saveButton.Get()) {
        b->SetAction([this](void*, EventArgs<>&) { OnSaveButtonClicked(); });
        // Gray also means locked here: OnSaveButtonClicked returns while the button is gray, and
        // OnDataSelected lifts it once a flag is picked.
        b->SetIsGrayScaled(true);
    }
}

void UINationalFlag::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Label* title = Title()) title->SetLabel(Translator::Get("NationalFlag"));
    Bind();
}

void UINationalFlag::Bind() {
    // New rows are made instead of reusing the old ones, so a selection from an earlier opening is
    // not carried over.
    data = std::make_shared<std::vector<NationalFlagRow>>();
    Motor::Ref<UINationalFlag> self(this);
    for (const auto& flag : Model::NationalFlag::All())
        data->push_back(
            std::make_shared<NationalFlagListItemData>(flag, [self](NationalFlagListItemData* row) {
                if (UINationalFlag* live = self.Get()) live->OnDataSelected(row);
            }));
    if (auto* view = scroll.Get()) view->InitData(data);
}

void UINationalFlag::OnDataSelected(NationalFlagListItemData* row) {
    if (row == nullptr) return;
    // Keeps at most one row selected, which lets OnSaveButtonClicked stop at the first selected
    // row it meets.
    for (const auto& each : *data)
        if (each.get() != row) each->SetSelected(false);
    // The selection changed in the data alone, so the views have to be refreshed before the marks
    // move.
    if (auto* view = scroll.Get()) view->RefreshItems();
    if (Button* b = saveButton.Get()) b->SetIsGrayScaled(false);
}

void UINationalFlag::OnSaveButtonClicked() {
    Button* b = saveButton.Get();
    if (b == nullptr || b->IsGrayScaled()) return;
    for (const auto& each : *data) {
        if (!each->IsSelect) continue;
        // The flag is handed over before the popup closes, and the return ends the loop so that
        // one flag is saved.
        if (Saved) Saved(each->Script);
        ClosePopupMenu();
        return;
    }
}

// ---- title slot ----

void UIThroneTitleElement::Awake() {
    UIMonoObject::Awake();
    // Starts as a call that does nothing, so Bind can run it before there has been a subscription.
    unsubscribe = [] {};
    button = FindButton(transform());
    iconImage = FindImage("Group/Icon", transform());
    nameLabel = FindLabel("Name_Gradient/name", transform());
    userNameLabel = FindLabel("Unnamed_Text", transform());
    appliedInfoPanel.root = FindChild("Group/Num_Count", transform());
    if (Motor::Transform* badge = appliedInfoPanel.root.Get())
        appliedInfoPanel.numLabel = FindLabel("Text", badge);
    appliedInfoPanel.SetActive(false);
    portrait = ThronePopupParts::FirstPortrait(transform());
    if (Button* b = button.Get())
        b->SetAction([this](void* sender, EventArgs<>&) {
            // The id is read at the click, so the button reports the title given in the latest
            // Setup.
            EventArgs<int32_t> args(throneTitleID);
            OnClicked.Invoke(sender, args);
        });
}

void UIThroneTitleElement::OnDestroy() {
    // The function is moved out of the member before it is called, so the subscription is ended
    // once and no later call can run it again.
    if (unsubscribe) std::exchange(unsubscribe, nullptr)();
    UIMonoObject::OnDestroy();
}

// Draws the unheld look first: title icon, no portrait, the text for an unnamed holder and no
// badge. Bind changes the icon, portrait and name for a known holder alone, so without a state or
// a holder this look stays.
void UIThroneTitleElement::Setup(const Model::ThroneTitle& title) {
    throneTitleID = title.ID();
    if (Image* icon = iconImage.Get()) {
        icon->gameObject()->SetActive(true);
        icon->SetImage(AssetAssist::LoadThroneTitleSprite(title.Icon()));
    }
    if (UserProfileImage* p = portrait.Get()) p->gameObject()->SetActive(false);
    SetText(nameLabel.Get(), title.Name());
    SetText(userNameLabel.Get(), Translator::Get("$$미임명"));
    appliedInfoPanel.SetActive(false);
    if (const auto state = ThroneUI::TitleState(throneTitleID)) Bind(*state);
}

void UIThroneTitleElement::Bind(const Model::World::ThroneTitleState& state) {
    // Ends the subscription for the previous holder before a new one is made; otherwise late data
    // of his alliance could overwrite the new holder's name. The empty function left in its place
    // covers a holder without an alliance, for whom nothing is subscribed below.
    if (unsubscribe) std::exchange(unsubscribe, [] {})();
    // A user id of 0 means nobody holds the title. The lookup can also miss, or find a null
    // appearance, and both are then treated like an unheld title.
    const auto* holder = state.UserID() != 0 ? state.UserAppearances().TryGet(state.UserID()) : nullptr;
    if (holder && *holder) {
        const auto appearance = *holder;
        if (Image* icon = iconImage.Get()) icon->gameObject()->SetActive(false);
        if (UserProfileImage* p = portrait.Get()) {
            p->gameObject()->SetActive(true);
            p->Setup(appearance->LordIconIndex());
        }
        const std::string name = appearance->Name().value_or(std::string());
        // The plain name is shown at once. When the alliance data comes, the callback writes the
        // name again with the short name in front, such as "[ABC]Name", using its own copy of the
        // name.
        SetText(userNameLabel.Get(), name);
        if (appearance->AllianceID() != 0 && AlliancePreferences::Verify()) {
            Motor::Ref<UIThroneTitleElement> self(this);
            unsubscribe = AlliancePreferences::Instance()->Subscribe(
                appearance->AllianceID(), [self, name](const AlliancePreferences::DataPtr& data) {
                    UIThroneTitleElement* live = self.Get();
                    if (live == nullptr || !data) return;
                    SetText(live->userNameLabel.Get(),
                            "[" + data->ShortName.value_or(std::string()) + "]" + name);
                });
        }
    }
    appliedInfoPanel.SetAppliedCount(state.AppliedUserIds().Count());
}

void UIThroneTitleElement::AppliedInfoPanel::SetActive(bool active) const {
    if (Motor::Transform* badge = root.Get()) badge->gameObject()->SetActive(active);
}

void UIThroneTitleElement::AppliedInfoPanel::SetAppliedCount(int32_t count) const {
    // The badge is hidden at a count of 0, so a title without applicants shows no number.
    SetActive(count > 0);
    if (Label* label = numLabel.Get()) label->SetLabel(UITextExtension::AsCommaString(count));
}

// ---- title card ----

void UIThroneTitleLeaflet::ModifierTexts::Bind(const Model::ThroneTitleModifier& modifier, bool isBuff) {
    SetText(nameLabel.Get(), modifier.Name());
    SetText(valueLabel.Get(),
            UITextExtension::AsBuffString(ThroneUI::ModifierValueText(modifier.Value()), isBuff));
}

// Blanks the texts and leaves the row itself in place.
void UIThroneTitleLeaflet::ModifierTexts::SetEmpty() {
    SetText(nameLabel.Get(), std::string());
    SetText(valueLabel.Get(), std::string());
}

void UIThroneTitleLeaflet::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* item = FindChild("Position_Item", transform());
    // Without a Position_Item node the lookups below start from the card's own root.
    if (item == nullptr) item = transform();
    iconImage = FindImage("Icon", item);
    titleNameLabel = FindLabel("Group/Name_Gradient/name", item);
    titledUserGroup = FindChild("Group_Name", item);
    if (Motor::Transform* group = titledUserGroup.Get()) {
        allianceShortNameLabel = FindLabel("Guild_Text", group);
        userNameLabel = FindLabel("Name_Text", group);
    }
    Motor::Transform* texts = FindChild("Group_Text", transform());
    for (int i = 0; i < 3; ++i) {
        // The nodes are numbered from 1, so index 0 finds Text_01 and index 2 finds Text_03.
        // Text_04 is not a modifier row but holds the cooldown, fetched below.
        Motor::Transform* row =
            texts != nullptr ? FindChild("Text_0" + std::to_string(i + 1), texts) : nullptr;
        if (row == nullptr) continue;
        uiModifiers[i].nameLabel = FindLabel("Text", row);
        uiModifiers[i].valueLabel = FindLabel("Num", row);
    }
    if (texts != nullptr) {
        cooltimeText = FindChild("Text_04/Text", texts);
        cooltimeLabel = FindLabel("Text_04/Num", texts);
    }
    portrait = ThronePopupParts::FirstPortrait(transform());
}

void UIThroneTitleLeaflet::Setup(std::shared_ptr<const Model::ThroneTitle> title) {
    throneTitle = std::move(title);
    BindDefaults();
}

// Puts the card back to the unheld look. Bind starts with it too, so a holder who has left
// disappears from the card even when nobody follows him.
void UIThroneTitleLeaflet::BindDefaults() {
    if (!throneTitle) return;
    if (Image* icon = iconImage.Get()) {
        icon->gameObject()->SetActive(true);
        icon->SetImage(AssetAssist::LoadThroneTitleSprite(throneTitle->Icon()));
    }
    if (UserProfileImage* p = portrait.Get()) p->gameObject()->SetActive(false);
    SetText(titleNameLabel.Get(), throneTitle->Name());
    Show(titledUserGroup.Get(), false);
    BindModifiers();
}

// Needs throneTitle to be set; BindDefaults tests it before calling.
void UIThroneTitleLeaflet::BindModifiers() {
    // A category other than Debuff counts as a buff, and this one flag is used for the style of
    // all the title's modifiers.
    const bool isBuff = throneTitle->Category() != Model::ThroneTitleCategory::Debuff;
    const auto& modifiers = throneTitle->Modifiers();
    for (std::size_t i = 0; i < uiModifiers.size(); ++i) {
        // Rows without a modifier are blanked so that texts of an earlier title do not remain:
        // with two modifiers the third row is emptied. Modifiers beyond the last row are not
        // shown.
        if (i < modifiers.size() && modifiers[i])
            uiModifiers[i].Bind(*modifiers[i], isBuff);
        else
            uiModifiers[i].SetEmpty();
    }
}

void UIThroneTitleLeaflet::Bind() {
    BindDefaults();
    if (!throneTitle) return;
    TitleState = ThroneUI::TitleState(throneTitle->ID());
    // Leaves the card as BindDefaults drew it when the title has no state or no holder.
    if (!TitleState || TitleState->UserID() == 0) return;
    const auto* holder = TitleState->UserAppearances().TryGet(TitleState->UserID());
    if (!holder || !*holder) return;
    const auto appearance = *holder;
    Show(titledUserGroup.Get(), true);
    if (Image* icon = iconImage.Get()) icon->gameObject()->SetActive(false);
    if (UserProfileImage* p = portrait.Get()) {
        p->gameObject()->SetActive(true);
        p->Setup(appearance->LordIconIndex());
    }
    SetText(userNameLabel.Get(), appearance->Name().value_or(std::string()));
    // Cleared at once because the short name arrives through the subscription; until then the card
    // would show the alliance of the holder before.
    SetText(allianceShortNameLabel.Get(), std::string());
    if (!AlliancePreferences::Verify()) return;
    Motor::Ref<UIThroneTitleLeaflet> self(this);
    AlliancePreferences::Instance()->Subscribe(
        appearance->AllianceID(), [self](const AlliancePreferences::DataPtr& data) {
            UIThroneTitleLeaflet* live = self.Get();
            if (live == nullptr || !data) return;
            const std::string shortName = data->ShortName.value_or(std::string());
            // An alliance with an empty short name gets no text at all, not an empty pair of
            // brackets.
            SetText(live->allianceShortNameLabel.Get(),
                    shortName.empty() ? std::string() : "[" + shortName + "]");
        });
}

// Runs the cooldown. The state is looked up again each frame instead of using the stored
// TitleState, so the countdown follows a new replacement time without another Bind.
void UIThroneTitleLeaflet::LateUpdate() {
    if (!throneTitle) return;
    Label* label = cooltimeLabel.Get();
    bool shown = false;
    // A title with a cool time of 0 skips the lookup and its line stays hidden.
    if (throneTitle->CoolTime() != 0)
        if (const auto state = ThroneUI::TitleState(throneTitle->ID())) {
            const TimeSpan remaining = state->NextReplacementTime() - TimeHelper::Now();
            // A replacement time that has been reached or has passed counts as no cooldown, so
            // zero and negative times are not shown.
            if (remaining.Ticks() > 0) {
                shown = true;
                SetText(label, UITextExtension::AsSimpleTime(remaining));
            }
        }
    Show(cooltimeText.Get(), shown);
    // The number is a node apart from cooltimeText, so hiding that caption is not enough and the
    // number has to be blanked too.
    if (!shown) SetText(label, std::string());
}

// ---- card popup ----

void UIThroneTitleLeafletPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Group/Pupup_Bg/List/Group_Content", transform()))
        leaflet = content->gameObject()->GetOrAddComponent<UIThroneTitleLeaflet>();
    // The popup has no buttons of its own: the card's frame's button group is hidden.
    Show(FindChild("Group/Pupup_Bg/03_Btn/Group_Btn", transform()), false);
}

// Prefers the live state, which can show the holder. Without one the card is set up from the
// title's data alone and stays in its unheld look; an id with neither opens nothing.
void UIThroneTitleLeafletPopup::Open(int32_t titleID) {
    if (const auto state = ThroneUI::TitleState(titleID)) {
        Open(state);
        return;
    }
    const auto title = Model::ThroneTitle::Get(titleID);
    if (!title) return;
    PopupMenuBase::OpenPopupMenu();
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Setup(title);
}

void UIThroneTitleLeafletPopup::Open(const std::shared_ptr<Model::World::ThroneTitleState>& state) {
    if (!state) return;
    PopupMenuBase::OpenPopupMenu();
    if (UIThroneTitleLeaflet* card = leaflet.Get()) {
        // Setup stores the title that Bind needs to find the state, so the two calls cannot change
        // places.
        card->Setup(state->Title());
        card->Bind();
    }
}

} // namespace Tarnwick::Skarvo::Client
