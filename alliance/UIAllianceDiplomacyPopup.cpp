/*
 * Runs the diplomacy screen, which shows unions, friendly and enemy alliances and union requests
 * as one flat row list with foldable headers. Opening the screen fills dataSource with four
 * headers; unfolding one inserts its alliance rows behind it, folding erases them, and the list
 * then goes to the scroll again. A row without a Trait belongs to the requests, a convention
 * shared by headers, buttons and fold matching. Presses travel from a row widget through its
 * events to the callbacks stored in the row data, and so back to the screen.
 */
#include "alliance/UIAllianceDiplomacyPopup.h"

#include <algorithm>
#include <string>

#include "alliance/AllianceConfirmation.h"
#include "alliance/AllianceScreenHelpers.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/GameController.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/WhileAlive.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceDiplomacyAcceptUnionTrait.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceLeaflet.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceDiplomacyTrait;
using Model::ToastTrait;

namespace {
constexpr const char* LimitedDailyRequests = "Limited DailyRequests.";

// ShowToast is an optional callback of the presenter; while none is set, the toast is dropped
// silently.
void Toast(Controller::GameController& game, ToastTrait kind, const std::string& target = std::string()) {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}
// The question about another alliance, its name in the message.
void Confirm(const std::string& id, const std::string& allianceName, std::function<void()> ok) {
    AllianceConfirmation::Ask(id, allianceName, [ok](void*, EventArgs<CommonPopupBase*>&) {
        if (ok) ok();
    });
}
void PlainToast(const std::string& text) {
    if (UIManager::Verify()) UIManager::Instance()->Show(text);
}
// Null without an alliance. The pointer leads into the alliance object, so callers fetch it anew
// each time they need it and do not keep it across a request or a confirmation.
Model::AllianceComponents::AllianceDiplomacyComponent* DiplomacyOf(Controller::GameController& game) {
    const auto& alliance = game.Alliance().Alliance();
    return alliance ? &alliance->Diplomacy() : nullptr;
}
// "N0" groups the digits and drops decimals: 12500 reads 12,500 in an English culture.
std::string Number(int64_t value) {
    return CultureNumber::Format(value, "N0");
}
using AllianceScreens::Show;
} // namespace

// ---- Text keys ----

const char* AllianceDiplomacyTraitExtensions::GetTitleTextKey(AllianceDiplomacyTrait trait) {
    // Neutral has no case of its own: it takes the default, as would a value added to the enum
    // later. GetDescTextKey follows the same pattern, so a new trait needs a case in both.
    switch (trait) {
    case AllianceDiplomacyTrait::Enemy:
        return "RelationshipEnemy";
    case AllianceDiplomacyTrait::Friendly:
        return "RelationshipFriendly";
    case AllianceDiplomacyTrait::Union:
        return "RelationshipUnion";
    default:
        return "RelationshipNeutral";
    }
}

const char* AllianceDiplomacyTraitExtensions::GetDescTextKey(AllianceDiplomacyTrait trait) {
    switch (trait) {
    case AllianceDiplomacyTrait::Enemy:
        return "UITextAllianceRelationshipDescEnemy";
    case AllianceDiplomacyTrait::Friendly:
        return "UITextAllianceRelationshipDescFriendly";
    case AllianceDiplomacyTrait::Union:
        return "UITextAllianceRelationshipDescUnion";
    default:
        return "UITextAllianceRelationshipDescNeutral";
    }
}

// ---- Row data ----

AllianceDiplomacyListItemDataPtr
AllianceDiplomacyListItemData::CreateGroupData(std::optional<AllianceDiplomacyTrait> trait,
                                               std::function<void(AllianceDiplomacyListItemData&)> fold) {
    // An empty trait makes the header of the requests. The fold callback receives this very object
    // and the screen looks it up by address, so the instance put into dataSource must be the one
    // that folds, not a copy.
    auto data = std::make_shared<AllianceDiplomacyListItemData>();
    data->IsGroupView = true;
    data->Trait = trait;
    data->ChangedFoldAction = std::move(fold);
    return data;
}

AllianceDiplomacyListItemDataPtr AllianceDiplomacyListItemData::CreateItemData(
    std::optional<AllianceDiplomacyTrait> trait, std::shared_ptr<Model::AllianceDiplomacy> diplomacy,
    std::function<void(int32_t)> relation, std::function<void()> changed) {
    // The trait has to equal that of the header the row is listed under, since folding finds the
    // rows to erase by comparing it.
    auto data = std::make_shared<AllianceDiplomacyListItemData>();
    data->Trait = trait;
    data->Diplomacy = std::move(diplomacy);
    data->RequestRelationAction = std::move(relation);
    data->ChangedDiplomacyAction = std::move(changed);
    return data;
}

void AllianceDiplomacyListItemData::SwitchFoldState() {
    // Alliance rows have nothing to fold, so the call does nothing for them.
    if (!IsGroupView) return;
    if (Foldout)
        SetFold();
    else
        SetFoldout();
}

void AllianceDiplomacyListItemData::SetFold() {
    // The flag changes before the callback runs, because the screen reads Foldout to decide
    // whether to insert or erase rows.
    Foldout = false;
    if (ChangedFoldAction) ChangedFoldAction(*this);
}

void AllianceDiplomacyListItemData::SetFoldout() {
    // The callback runs even if the header was open already, and the screen would then insert the
    // same rows a second time. Going through SwitchFoldState avoids that, as it alternates the two
    // states.
    Foldout = true;
    if (ChangedFoldAction) ChangedFoldAction(*this);
}

// ---- Group header ----

void UIAllianceDiplomacyGroupItem::Awake() {
    UIMonoObject::Awake();
    FindNodes();
}

void UIAllianceDiplomacyGroupItem::FindNodes() {
    // Both Awake and Bind come through here, in whichever order they run; the flag makes the
    // second call a no-op. It is set before the lookups, so a child that is absent the first time
    // is not searched for again.
    if (found) return;
    found = true;
    titleLabel = FindLabel("Title_Text", transform());
    countLabel = FindLabel("Icon_Text/Text", transform());
    arrow = FindChild("Arrow", transform());
    if (Button* b = FindButton("Btn", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            // cacheData is read at the press, not when the action is set, so the one handler
            // follows whatever header the widget is bound to by then.
            if (cacheData) cacheData->SwitchFoldState();
        });
}

void UIAllianceDiplomacyGroupItem::Bind(const AllianceDiplomacyListItemDataPtr& data,
                                        Controller::GameController& game) {
    FindNodes();
    cacheData = data;
    if (!data) return;
    Model::AllianceComponents::AllianceDiplomacyComponent* component = DiplomacyOf(game);
    std::string title, count;
    if (data->Trait) {
        title =
            Localization::Translator::Get(AllianceDiplomacyTraitExtensions::GetTitleTextKey(*data->Trait));
        // Without an alliance there is no component, and the header shows 0.
        const int64_t held =
            component ? static_cast<int64_t>(component->GetDiplomacies(*data->Trait).size()) : 0;
        // Only unions have a limit to show: with 2 held and a maximum of 3 the label reads 2/3,
        // while 2 friendly alliances read just 2.
        count =
            *data->Trait == AllianceDiplomacyTrait::Union
                ? std::to_string(held) + "/" +
                      std::to_string(Model::AllianceComponents::AllianceDiplomacyComponent::UnionMaxCount())
                : Number(held);
    } else {
        title = Localization::Translator::Get("$$Requested");
        count = Number(component ? component->RequestedDiplomacies().Count() : 0);
    }
    if (Label* l = titleLabel.Get()) l->SetLabel(title);
    if (Label* l = countLabel.Get()) l->SetLabel(count);
    // The arrow turns a quarter clockwise, -90 degrees about z, while the group is open and
    // returns to 0 when it is folded.
    if (Motor::Transform* a = arrow.Get())
        a->SetLocalEulerAngles(Motor::Vector3(0, 0, data->Foldout ? -90.0f : 0.0f));
}

// ---- Alliance row ----

void UIAllianceDiplomacyItem::Awake() {
    UIMonoObject::Awake();
    FindNodes();
}

void UIAllianceDiplomacyItem::FindNodes() {
    if (found) return;
    found = true;
    selectButton = FindButton("Alliance_Bg", transform());
    Motor::Transform* bg = FindChild("Alliance_Bg", transform());
    flagPreset = AttachFlagPreset(FindChild("Flag_Link", bg));
    // The texts and buttons are looked up below Alliance_Bg, which is also the select button. A
    // group that is not found leaves its labels or buttons unset, and Bind checks each label
    // before writing to it.
    if (Motor::Transform* texts = FindChild("Group_Text", bg)) {
        shortNameLabel = FindLabel("Text_GuildName/Text_Guild", texts);
        nameLabel = FindLabel("Text_GuildName/Text_Name", texts);
        masterNameLabel = FindLabel("Text_Leader/Text_Name", texts);
        membersLabel = FindLabel("Group_Text/Text1/Text", texts);
        powerLabel = FindLabel("Group_Text/Text2/Text", texts);
    }
    if (Motor::Transform* buttons = FindChild("Group_Btn", bg)) {
        languageCodeLabel = FindLabel("Language_Text/Text", buttons);
        removeButton = FindButton("Btn1", buttons);
        acceptButton = FindButton("Btn2", buttons);
    }
    if (Button* b = selectButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            EventArgs<> args;
            Selected.Raise(this, args);
        });
    if (Button* b = removeButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnRemoveButtonAction(); });
    if (Button* b = acceptButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnAcceptButtonAction(); });
}

void UIAllianceDiplomacyItem::Bind(const AllianceDiplomacyListItemDataPtr& data,
                                   Controller::GameController& value) {
    FindNodes();
    game = &value;
    cacheData = data;
    // The new data is already stored here, so after an empty bind the old texts stay, but the
    // remove and accept handlers find no diplomacy and return.
    if (!data || !data->Diplomacy) return;
    const auto& relation = *data->Diplomacy;
    if (Label* l = shortNameLabel.Get())
        l->SetLabel(UITextExtension::AsAllianceShortName(relation.AllianceShortName()));
    if (Label* l = nameLabel.Get()) l->SetLabel(relation.AllianceName().value_or(std::string()));
    if (Label* l = masterNameLabel.Get()) l->SetLabel(relation.MasterName().value_or(std::string()));
    if (Label* l = membersLabel.Get())
        l->SetLabel(Number(relation.MemberCount()) + "/" + Number(relation.MaxMemberCount()));
    if (Label* l = powerLabel.Get()) l->SetLabel(Number(relation.Power()));
    // A row without a trait is a request and offers accept; a row with a relation other than
    // Neutral offers remove. Both buttons are set in each case, because the widget may have shown
    // the other kind of row before.
    if (!data->Trait) {
        Show(removeButton.Get(), false);
        Show(acceptButton.Get(), true);
    } else if (*data->Trait != AllianceDiplomacyTrait::Neutral) {
        Show(removeButton.Get(), true);
        Show(acceptButton.Get(), false);
    }
}

void UIAllianceDiplomacyItem::OnRemoveButtonAction() {
    if (!cacheData || !cacheData->Diplomacy || game == nullptr) return;
    // Id and name are taken now, before the question is asked, so the answer acts on the alliance
    // named in it even if the row has been bound to another one meanwhile.
    const int32_t id = cacheData->Diplomacy->AllianceID();
    const std::string name = cacheData->Diplomacy->AllianceName().value_or(std::string());
    Confirm("DiplomacyTerminate", name, [this, id] {
        // The component is fetched when the player confirms, since the alliance may be gone by
        // then; the daily limit is likewise checked at that moment, not when the question opens.
        Model::AllianceComponents::AllianceDiplomacyComponent* component = DiplomacyOf(*game);
        if (component == nullptr) return;
        if (!component->CheckRemainDailyAction()) {
            PlainToast(LimitedDailyRequests);
            return;
        }
        game->AllianceDiplomacy().SetNeutral(id, Motor::WhileAlive(this, [this](const auto&) {
                                                 EventArgs<> args;
                                                 // The event leads to the screen's
                                                 // OnUpdateDiplomacies, which reads the open group
                                                 // from the component again.
                                                 Removed.Raise(this, args);
                                             }));
    });
}

void UIAllianceDiplomacyItem::OnAcceptButtonAction() {
    if (!cacheData || !cacheData->Diplomacy || game == nullptr) return;
    Model::AllianceComponents::AllianceDiplomacyComponent* component = DiplomacyOf(*game);
    if (component == nullptr) return;
    // Room for another union and the daily limit are checked before asking, so the player is not
    // asked about a union that cannot be made. The full-union toast wins when both limits are
    // reached.
    if (component->GetRemainUnionCount() < 1) {
        Toast(*game, ToastTrait::UnionFull);
        return;
    }
    if (!component->CheckRemainDailyAction()) {
        PlainToast(LimitedDailyRequests);
        return;
    }
    const int32_t id = cacheData->Diplomacy->AllianceID();
    const std::string name = cacheData->Diplomacy->AllianceName().value_or(std::string());
    Confirm("UnionAccept", name, [this, id, name] {
        game->AllianceDiplomacy().AcceptUnion(
            id, Motor::WhileAlive(this, [this, name](const auto& response) {
                // A null response counts as None and falls into the default case: no event, no
                // toast, and the request stays listed.
                const auto result =
                    response ? response->AcceptUnionTrait() : Model::AllianceDiplomacyAcceptUnionTrait::None;
                switch (result) {
                case Model::AllianceDiplomacyAcceptUnionTrait::Success: {
                    EventArgs<> args;
                    // Raising the event rebuilds the open group and can bind this widget to
                    // another alliance, so the toast below uses the name captured before the
                    // request.
                    Accepted.Raise(this, args);
                    Toast(*game, ToastTrait::UnionAccepted, name);
                    break;
                }
                case Model::AllianceDiplomacyAcceptUnionTrait::TargetUnionFull:
                    // The two full cases name different sides: here the other alliance has no
                    // room, so its name goes into the toast; below it is the player's own.
                    Toast(*game, ToastTrait::UnionTargetFull, name);
                    break;
                case Model::AllianceDiplomacyAcceptUnionTrait::MyUnionFull:
                    Toast(*game, ToastTrait::UnionFull);
                    break;
                default:
                    break;
                }
            }));
    });
}

// ---- List row ----

void AllianceDiplomacyListItem::Awake() {
    ListItem::Awake();
    Initialize();
}

void AllianceDiplomacyListItem::Initialize() {
    // Awake and OnEnter both call this. The guard matters because the handlers below are added to
    // events, not set: a second pass would run each callback twice per press.
    if (isLoaded) return;
    isLoaded = true;
    groupPanel = FindChild("Alliance_Relationship_Item", transform());
    itemsPanel = FindChild("Alliance_Relationship_List_Items", transform());
    if (Motor::Transform* panel = groupPanel.Get())
        groupItem = panel->gameObject()->GetOrAddComponent<UIAllianceDiplomacyGroupItem>();
    if (Motor::Transform* panel = itemsPanel.Get()) {
        auto* widget = panel->gameObject()->GetOrAddComponent<UIAllianceDiplomacyItem>();
        item = widget;
        widget->Selected.Add([this](void*, EventArgs<>&) {
            // The handlers read Data when they fire, so they use the callbacks of the row shown at
            // that time and need no rewiring in OnEnter.
            if (Data && Data->Diplomacy && Data->RequestRelationAction)
                Data->RequestRelationAction(Data->Diplomacy->AllianceID());
        });
        const auto changed = [this](void*, EventArgs<>&) {
            if (Data && Data->ChangedDiplomacyAction) Data->ChangedDiplomacyAction();
        };
        widget->Accepted.Add(changed);
        widget->Removed.Add(changed);
    }
}

void AllianceDiplomacyListItem::OnEnter(const AllianceDiplomacyListItemDataPtr& data) {
    Initialize();
    Data = data;
    // Null data is treated as an alliance row, whose Bind then returns early and leaves its texts
    // alone.
    const bool group = data && data->IsGroupView;
    if (Motor::Transform* panel = groupPanel.Get()) panel->gameObject()->SetActive(group);
    if (Motor::Transform* panel = itemsPanel.Get()) panel->gameObject()->SetActive(!group);
    auto& game = *Controller::GameController::Instance();
    if (group) {
        if (UIAllianceDiplomacyGroupItem* g = groupItem.Get()) g->Bind(data, game);
    } else if (UIAllianceDiplomacyItem* i = item.Get()) {
        i->Bind(data, game);
    }
    // Headers and alliance rows have their own heights, so a row that changes kind has to be
    // resized. The width is kept, and a LayoutElement, if present, gets the same height so that
    // the layout agrees with the rect.
    const float height = group ? UIAllianceDiplomacyGroupItem::Height : UIAllianceDiplomacyItem::Height;
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(transform()))
        rect->SetSizeDelta(Motor::Vector2(rect->sizeDelta().x, height));
    if (auto* element = gameObject()->GetComponent<Motor::LayoutElement>()) element->preferredHeight = height;
}

// ---- The screen ----

Controller::GameController& UIAllianceDiplomacyPopup::Game() const {
    // A game set on the screen wins; otherwise the global instance is used.
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void UIAllianceDiplomacyPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top", transform())) {
        availableNode = FindChild("Config/Text_01", top);
        if (Motor::Transform* node = availableNode.Get()) availableCount = FindLabel(node);
        remainTime = FindChild("Config/Reset_Timer", top);
    }
    groupBottom = FindChild("Group_Bottom", transform());
    if (Motor::Transform* bottom = groupBottom.Get()) {
        if (Button* b = FindButton("Btn", bottom))
            b->SetAction([this](void*, EventArgs<>&) { OnClickRemoveRequestAllButton(); });
        // The remove-all button stays hidden until the requests group is opened with at least one
        // row in it.
        bottom->gameObject()->SetActive(false);
    }
    if (Motor::Transform* node = FindChild("List", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceDiplomacyScroll>();
        list->SetItemPrefabPath(AllianceDiplomacyListItem::Path);
        list->SetRowType<AllianceDiplomacyListItem>();
        scroll = list;
    }
    if (Motor::Transform* node = availableNode.Get()) node->gameObject()->SetActive(true);
    if (Motor::Transform* node = remainTime.Get()) node->gameObject()->SetActive(false);
}

void UIAllianceDiplomacyPopup::OpenPopupMenu() {
    HelpKey = "HelpAllianceDiplomacy";
    FullPopupBase::OpenPopupMenu();
    // Each opening starts a new list; adding the headers to the old one would show every group
    // twice.
    dataSource = std::make_shared<std::vector<AllianceDiplomacyListItemDataPtr>>();
    BindRelationshipGrades();
    BindDailyRelationshipCount();
}

void UIAllianceDiplomacyPopup::BindRelationshipGrades() {
    const auto fold = [this](AllianceDiplomacyListItemData& group) { OnChangedFoldAction(group); };
    // This order is the order on screen. The last entry, an empty optional, is the requests group.
    for (const std::optional<AllianceDiplomacyTrait> trait :
         {std::optional(AllianceDiplomacyTrait::Union), std::optional(AllianceDiplomacyTrait::Friendly),
          std::optional(AllianceDiplomacyTrait::Enemy), std::optional<AllianceDiplomacyTrait>()})
        dataSource->push_back(AllianceDiplomacyListItemData::CreateGroupData(trait, fold));
    Refresh();
}

void UIAllianceDiplomacyPopup::BindDailyRelationshipCount() {
    // CheckRemainDailyAction writes the remaining count into the argument; its result is not
    // needed here. Without an alliance the label shows 0.
    int32_t remain = 0;
    if (Model::AllianceComponents::AllianceDiplomacyComponent* component = DiplomacyOf(Game()))
        component->CheckRemainDailyAction(remain);
    if (Label* l = availableCount.Get())
        l->SetLabel(Localization::Translator::Get("$$Remain Count") + " : " + std::to_string(remain));
}

void UIAllianceDiplomacyPopup::Refresh() {
    if (AllianceDiplomacyScroll* list = scroll.Get()) list->InitData(dataSource);
}

void UIAllianceDiplomacyPopup::OnChangedFoldAction(AllianceDiplomacyListItemData& group) {
    // The header is found by address, because the callback passes the object itself.
    const auto at = std::find_if(dataSource->begin(), dataSource->end(),
                                 [&group](const auto& row) { return row.get() == &group; });
    // Hidden on every fold change first; only the end of the unfolding path below shows it again.
    if (Motor::Transform* bottom = groupBottom.Get()) bottom->gameObject()->SetActive(false);
    if (at == dataSource->end()) return;
    const auto kind = group.Trait;
    // Two empty optionals compare equal, so this also matches the request rows when the requests
    // header folds. Headers are excluded and thus never erased.
    const auto ofKind = [kind](const AllianceDiplomacyListItemDataPtr& row) {
        return !row->IsGroupView && row->Trait == kind;
    };
    if (group.Foldout) {
        std::vector<AllianceDiplomacyListItemDataPtr> rows;
        const auto relation = [this](int32_t id) { OnRequestRelationAction(id); };
        const auto changed = [this] { OnUpdateDiplomacies(); };
        if (Model::AllianceComponents::AllianceDiplomacyComponent* component = DiplomacyOf(Game())) {
            if (kind) {
                for (const auto& diplomacy : component->GetDiplomacies(*kind))
                    rows.push_back(
                        AllianceDiplomacyListItemData::CreateItemData(kind, diplomacy, relation, changed));
            } else {
                for (const auto& [id, request] : component->RequestedDiplomacies())
                    if (request)
                        rows.push_back(
                            AllianceDiplomacyListItemData::CreateItemData(kind, request, relation, changed));
            }
        }
        if (!rows.empty()) {
            // The rows go directly behind their header. Inserting invalidates the iterator, so it
            // is not used after this line. With Union open on u1 and u2, opening Friendly with f1
            // gives Union, u1, u2, Friendly, f1, Enemy, requests; the step below then folds Union,
            // which leaves Union, Friendly, f1, Enemy, requests.
            dataSource->insert(at + 1, rows.begin(), rows.end());
            Refresh();
        }
        // At most one group stays open.
        std::vector<AllianceDiplomacyListItemDataPtr> others;
        // The open headers are collected first, because folding one calls this method again and
        // erases rows from dataSource, which would break a loop running over it.
        for (const auto& row : *dataSource)
            if (row->IsGroupView && row->Trait != kind && row->Foldout) others.push_back(row);
        for (const auto& other : others)
            other->SwitchFoldState();
        // This has to come after the other groups are folded, since each of those nested calls
        // hides the button again.
        if (!kind && !rows.empty())
            if (Motor::Transform* bottom = groupBottom.Get()) bottom->gameObject()->SetActive(true);
        return;
    }
    // A group that had no rows leaves the list as it was, so there is nothing to erase or redraw.
    if (std::none_of(dataSource->begin(), dataSource->end(), ofKind)) return;
    dataSource->erase(std::remove_if(dataSource->begin(), dataSource->end(), ofKind), dataSource->end());
    Refresh();
}

void UIAllianceDiplomacyPopup::OnUpdateDiplomacies() {
    if (dataSource) {
        const auto open = std::find_if(dataSource->begin(), dataSource->end(),
                                       [](const auto& row) { return row->IsGroupView && row->Foldout; });
        if (open != dataSource->end()) {
            // The shared pointer is copied because the folding below erases and inserts in
            // dataSource and so invalidates the iterator.
            const auto group = *open;
            // Folding and unfolding at once drops the stale rows and reads new ones from the
            // component, while the group stays open for the player. With no group open, a refresh
            // is enough to update the counts in the headers.
            group->SwitchFoldState();
            group->SwitchFoldState();
        } else {
            Refresh();
        }
    }
    // Runs even before the first opening, when there is no list yet, and shows how many daily
    // actions are left after a change.
    BindDailyRelationshipCount();
}

void UIAllianceDiplomacyPopup::OnRequestRelationAction(int32_t allianceID) {
    // The relationship popup is not opened here: once the leaflet arrives it is passed on through
    // the event, and a listener opens the popup.
    Game().AllianceDiplomacy().GetAllianceLeaflet(allianceID,
                                                  Motor::WhileAlive(this, [this](const LeafletPtr& leaflet) {
                                                      EventArgs<LeafletPtr> args(leaflet);
                                                      OpenRelationshipPopup.Raise(this, args);
                                                  }));
}

void UIAllianceDiplomacyPopup::OnClickRemoveRequestAllButton() {
    Game().AllianceDiplomacy().RemoveRequestAll(Motor::WhileAlive(this, [this](bool removed) {
        // A refusal keeps the requests listed; only removed requests leave the open group.
        if (!removed) {
            PlainToast("Failed Remove Requests.");
            return;
        }
        for (const auto& row : *dataSource)
            if (row->IsGroupView && !row->Trait && row->Foldout) {
                // The header is held by a copy and the loop ends after the switch, because folding
                // erases rows from the vector being iterated. The single switch leaves the group
                // closed, which also hides this button.
                const auto group = row;
                group->SwitchFoldState();
                break;
            }
        Toast(Game(), ToastTrait::UnionDenied);
    }));
}

} // namespace Tarnwick::Skarvo::Client
