/*
 * Runs one popup through a cycle of binding, choosing and confirming. Bind reads the relation in
 * force into previousRelationship and turns on the matching toggle. Toggle events then move
 * selectedOrderIndex, which indexes GradeOrder, the toggles and their labels alike. Confirming
 * compares the two and hands a real change to the diplomacy controller, whose reply callbacks show
 * toasts and close the popup. QuestionBreakUnion guards the step away from a union, and since
 * toggles can re-enter the selection code, it must change before a toggle is set.
 */
#include "alliance/UIAllianceRelationshipPopup.h"

#include <string>

#include "alliance/AllianceConfirmation.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceDiplomacyTrait;
using Model::ToastTrait;

namespace {
// Null while the player has no alliance, so callers test the result before using it.
Model::AllianceComponents::AllianceDiplomacyComponent* DiplomacyOf(Controller::GameController& game) {
    const auto& alliance = game.Alliance().Alliance();
    return alliance ? &alliance->Diplomacy() : nullptr;
}
// Plain names for the log line; whatever is not one of the three listed traits reads as Neutral.
const char* TraitName(AllianceDiplomacyTrait trait) {
    switch (trait) {
    case AllianceDiplomacyTrait::Enemy:
        return "Enemy";
    case AllianceDiplomacyTrait::Friendly:
        return "Friendly";
    case AllianceDiplomacyTrait::Union:
        return "Union";
    default:
        return "Neutral";
    }
}
} // namespace

// A game handed over through SetGame takes precedence over the global instance.
Controller::GameController& UIAllianceRelationshipPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void UIAllianceRelationshipPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* description = FindChild("Group/Popup_Bg/02_Description", transform())) {
        if (Motor::Transform* texts = FindChild("Group_Text1", description)) {
            // Both labels are blanked because nothing here fills them later; only User_Statement
            // gets text, through Relation.
            for (const char* name : {"User_Lv", "User_Text"})
                if (Label* l = FindLabel(name, texts)) l->SetLabel("");
            Relation.SetRelationLabel(FindLabel("User_Statement", texts));
        }
        if (Motor::Transform* choices = FindChild("GameSelect", description))
            for (int i = 0; i < 4; ++i) {
                // Node numbers start at 1 and slots at 0: Text1 is slot 0, which GradeOrder makes
                // Union, and Text4 is slot 3, Neutral. Reordering the nodes or GradeOrder alone
                // would make a toggle choose the wrong relation.
                Motor::Transform* node = FindChild("Text" + std::to_string(i + 1), choices);
                if (node == nullptr) continue;
                toggleLabels[static_cast<size_t>(i)] = FindLabel("Toggle/Text", node);
                if (Toggle* toggle = FindToggle("Toggle", node)) {
                    toggles[static_cast<size_t>(i)] = toggle;
                    // The slot is captured by value, so each toggle keeps reporting its own number
                    // after the loop has moved on.
                    toggle->OnValueChanged.Add(
                        [this, i](void*, EventArgs<bool>& args) { OnToggleValueChanged(i, args.Value()); });
                }
            }
    }
    descriptionLabel = FindLabel("Group/Popup_Bg/02_Contents/Text", transform());
    confirmButton = FindButton("Group/Popup_Bg/03_Btn/02_btn", transform());
    if (Button* b = FindButton("Group/Popup_Bg/03_Btn/01_btn", transform()))
        b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* b = confirmButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnConfirmButtonClicked(); });
}

// The target is stored before opening, and Bind runs even if the popup is already open, so a
// second call switches it to another alliance.
void UIAllianceRelationshipPopup::OpenPopup(const LeafletPtr& leaflet) {
    TargetAllianceLeaflet = leaflet;
    if (!IsOpen) OpenPopupMenu();
    Bind();
}

// Works from the relation in force outward: selection first, then label colours, then the status
// line. Without a target it leaves the screen as it was.
void UIAllianceRelationshipPopup::Bind() {
    if (!TargetAllianceLeaflet) return;
    const int32_t id = TargetAllianceLeaflet->AllianceID;
    auto* component = DiplomacyOf(Game());
    // This must be set before a toggle moves, because ChangedSelection compares the new choice
    // with it to decide whether to ask about breaking a union.
    previousRelationship = component ? component->GetRelationship(id) : AllianceDiplomacyTrait::Neutral;
    // Neutral's slot is the fallback for a relation that GradeOrder does not hold.
    int index = 3;
    for (int i = 0; i < 4; ++i)
        if (GradeOrder[static_cast<size_t>(i)] == previousRelationship) index = i;
    Toggle* current = toggles[static_cast<size_t>(index)].Get();
    // A missing toggle cannot report a change, and one that is already on has nothing to change,
    // so the selection is applied directly. Otherwise the SetIsOn call below brings it about
    // through OnToggleValueChanged.
    if (current == nullptr || current->IsOn()) {
        selectedOrderIndex = index;
        ChangedSelection();
    }
    if (current != nullptr) current->SetIsOn(true);
    const auto previous = UIAllianceFlagPreset::TryParseHtmlColor(previousColorString);
    const auto normal = UIAllianceFlagPreset::TryParseHtmlColor(defaultColorString);
    for (int i = 0; i < 4; ++i)
        if (Label* l = toggleLabels[static_cast<size_t>(i)].Get()) {
            // The highlight marks the relation in force, not the current choice, so it stays in
            // place while the player tries other toggles. A colour that does not parse leaves the
            // label's own.
            const auto& color = i == index ? previous : normal;
            if (color) l->SetColor(*color);
        }
    std::shared_ptr<Model::AllianceDiplomacy> record;
    // Only a relation other than Neutral is looked up, and the key is checked before indexing.
    // With no record found, the status line is built from the leaflet instead.
    if (previousRelationship != AllianceDiplomacyTrait::Neutral && component != nullptr)
        if (const auto diplomacies = component->Diplomacies(); diplomacies.ContainsKey(id))
            record = diplomacies[id];
    if (record)
        Relation.BindDiplomacy(*record);
    else
        Relation.BindNeutral(*TargetAllianceLeaflet);
    // Armed again on each Bind, so a yes given for an earlier binding does not let the next union
    // be broken unasked.
    QuestionBreakUnion = true;
}

void RelationInfomation::BindNeutral(const Model::AllianceLeaflet& leaflet) {
    SetRelationLabel(leaflet.AllianceShortName.value_or(std::string()), AllianceDiplomacyTrait::Neutral);
}

void RelationInfomation::BindDiplomacy(const Model::AllianceDiplomacy& diplomacy) {
    SetRelationLabel(diplomacy.AllianceShortName().value_or(std::string()), diplomacy.DiplomacyTrait());
}

// The relation's title is translated first and then inserted, after the short name, into the
// translated status sentence.
void RelationInfomation::SetRelationLabel(const std::string& shortName, AllianceDiplomacyTrait relation) {
    if (Label* l = relationLabel.Get())
        l->SetLabel(Localization::Translator::Get(
            "UITextAllianceDiplomacyStatus",
            {shortName,
             Localization::Translator::Get(AllianceDiplomacyTraitExtensions::GetTitleTextKey(relation))}));
}

// Only switching on counts. Turning the others off re-enters this method with false and returns at
// once. Going from Union to Enemy, slot 2 switches slot 0 off, selectedOrderIndex becomes 2, and
// ChangedSelection runs last because it reads that index.
void UIAllianceRelationshipPopup::OnToggleValueChanged(int index, bool on) {
    if (!on) return;
    // One choice at a time.
    for (int i = 0; i < 4; ++i)
        if (Toggle* other = toggles[static_cast<size_t>(i)].Get();
            i != index && other != nullptr && other->IsOn())
            other->SetIsOn(false);
    selectedOrderIndex = index;
    ChangedSelection();
}

// Goes through the toggle rather than setting selectedOrderIndex, so the picture and the selection
// change together. The index must be 0 to 3.
void UIAllianceRelationshipPopup::Select(int index) {
    if (Toggle* toggle = toggles[static_cast<size_t>(index)].Get()) toggle->SetIsOn(true);
}

void UIAllianceRelationshipPopup::ChangedSelection() {
    // Leaving a union needs a yes first. selectedOrderIndex already holds the new choice while the
    // question is open, so a no has to put Union back. Choosing slot 0 never asks, which lets that
    // return to Union pass without a second question.
    if (QuestionBreakUnion && previousRelationship == AllianceDiplomacyTrait::Union &&
        selectedOrderIndex != 0) {
        const int chosen = selectedOrderIndex;
        // Declining (no yes before the popup goes) selects Union again.
        if (AllianceConfirmation::Ask(
                "UnionTerminate", OtherAllianceName(),
                [this, chosen](void*, EventArgs<CommonPopupBase*>&) {
                    // Cleared before the toggle is set, so a re-entry into ChangedSelection does
                    // not ask again, and so the closing callback below sees that a yes was given.
                    QuestionBreakUnion = false;
                    Select(chosen);
                },
                [this] {
                    if (QuestionBreakUnion) Select(0);
                }) == nullptr) {
            // Without the confirmation the union stays chosen.
            Select(0);
        }
        // The description and the log line are left alone while the question is pending.
        return;
    }
    if (Label* l = descriptionLabel.Get())
        l->SetLabel(
            Localization::Translator::Get(AllianceDiplomacyTraitExtensions::GetDescTextKey(Selected())));
    LogAssist::Info("Selected : " + std::to_string(selectedOrderIndex) + " - " + TraitName(Selected()));
}

// The toast goes first: it still needs previousRelationship as the old value to tell whether
// anything changed.
void UIAllianceRelationshipPopup::AfterChange(AllianceDiplomacyTrait relation) {
    OnChangedRelationshipToast(relation);
    if (TargetAllianceLeaflet) SceneHelper::Content::UpdateDiplomacies(TargetAllianceLeaflet->AllianceID);
    ClosePopupMenu();
}

// Checks run from cheapest to most specific: an unchanged choice just closes, then the daily limit
// is tested, then, for Union alone, the remaining union count. A refused choice leaves the popup
// open.
void UIAllianceRelationshipPopup::OnConfirmButtonClicked() {
    if (!TargetAllianceLeaflet) return;
    const AllianceDiplomacyTrait selected = Selected();
    // Confirming the relation already in force sends no request and is not held up by the daily
    // limit.
    if (selected == previousRelationship) {
        ClosePopupMenu();
        return;
    }
    auto* component = DiplomacyOf(Game());
    if (component == nullptr) return;
    if (!component->CheckRemainDailyAction()) {
        if (UIManager::Verify()) UIManager::Instance()->Show("Limited DailyRequests.");
        return;
    }
    auto& diplomacy = Game().AllianceDiplomacy();
    const int32_t id = TargetAllianceLeaflet->AllianceID;
    auto& presenter = Game().Presenter();
    // Copied now because the reply comes through a callback, when TargetAllianceLeaflet may
    // already point to another alliance.
    const std::string name = TargetAllianceLeaflet->AllianceName.value_or(std::string());
    switch (selected) {
    case AllianceDiplomacyTrait::Neutral:
        diplomacy.SetNeutral(id, [this](const auto&) { AfterChange(AllianceDiplomacyTrait::Neutral); });
        break;
    case AllianceDiplomacyTrait::Enemy:
        // Sends nothing yet; the request waits for the answer to a further question.
        TrySetEnemy();
        break;
    case AllianceDiplomacyTrait::Friendly:
        diplomacy.SetFriendly(id, [this](const auto&) { AfterChange(AllianceDiplomacyTrait::Friendly); });
        break;
    case AllianceDiplomacyTrait::Union:
        // At zero remaining unions the player gets the toast and no request goes out.
        if (component->GetRemainUnionCount() <= 0) {
            if (presenter.ShowToast) presenter.ShowToast(ToastTrait::UnionFull, "", "", 0);
            break;
        }
        // Only Success closes the popup; the other results explain themselves with a toast and
        // leave it open for another choice. AfterChange is not used, since a request alone does
        // not alter the relation.
        diplomacy.RequestUnion(id, [this, name, id](Model::AllianceDiplomacyRequestUnionTrait result) {
            // Fetched again when the reply arrives, and tested before each call because the
            // presenter may have no toast handler set.
            auto& show = Game().Presenter().ShowToast;
            switch (result) {
            case Model::AllianceDiplomacyRequestUnionTrait::Success:
                if (show) show(ToastTrait::UnionApplied, name, "", 0);
                SceneHelper::Content::UpdateDiplomacies(id);
                ClosePopupMenu();
                break;
            case Model::AllianceDiplomacyRequestUnionTrait::AlreadyRequested:
                if (show) show(ToastTrait::UnionAlreadyApplied, "", "", 0);
                break;
            case Model::AllianceDiplomacyRequestUnionTrait::TargetUnionFull:
                if (show) show(ToastTrait::UnionTargetFull, name, "", 0);
                break;
            case Model::AllianceDiplomacyRequestUnionTrait::MyUnionFull:
                if (show) show(ToastTrait::UnionFull, "", "", 0);
                break;
            }
        });
        break;
    }
}

// Empty when there is no target or the target has no name, so the confirmation texts can use it
// without checks.
std::string UIAllianceRelationshipPopup::OtherAllianceName() const {
    return TargetAllianceLeaflet ? TargetAllianceLeaflet->AllianceName.value_or(std::string())
                                 : std::string();
}

// Two steps that both finish later: the question, then the request. The id is fixed when the
// question is raised, so a yes applies to the alliance the player was asked about.
void UIAllianceRelationshipPopup::TrySetEnemy() {
    if (!TargetAllianceLeaflet) return;
    const int32_t id = TargetAllianceLeaflet->AllianceID;
    AllianceConfirmation::Ask(
        "EnemyDeclare", OtherAllianceName(), [this, id](void*, EventArgs<CommonPopupBase*>&) {
            // WhileAlive ties the reply to this popup, so AfterChange is not run on one that has
            // been destroyed in the meantime.
            Game().AllianceDiplomacy().SetEnemy(id, Motor::WhileAlive(this, [this](const auto&) {
                                                    AfterChange(AllianceDiplomacyTrait::Enemy);
                                                }));
        });
}

// Union is left out because its request reports through its own toasts, and an unchanged relation
// stays silent. Going from Friendly to Neutral shows the other alliance's name with the translated
// title of Neutral.
void UIAllianceRelationshipPopup::OnChangedRelationshipToast(AllianceDiplomacyTrait relation) {
    if (relation == AllianceDiplomacyTrait::Union || relation == previousRelationship ||
        !TargetAllianceLeaflet)
        return;
    if (auto& show = Game().Presenter().ShowToast)
        show(ToastTrait::DiplomacyChanged, TargetAllianceLeaflet->AllianceName.value_or(std::string()),
             Localization::Translator::Get(AllianceDiplomacyTraitExtensions::GetTitleTextKey(relation)), 0);
}

} // namespace Tarnwick::Skarvo::Client
