/*
 * Builds the administration grid anew for the player's current grade and carries out or forwards
 * what is chosen in it. Setup filters the table, creates one element per entry and opens the
 * popup; an element's press returns through its stored action to OnClickContent. Most choices
 * become events, while the flag editor and quitting are handled here. Quitting runs through a
 * confirmation and a server request, and its answer ends in CompleteQuit.
 */
#include "alliance/AllianceManagePopup.h"

#include <string>

#include "alliance/UIAllianceFlagEditPopup.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "data/AllianceContent.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/WhileAlive.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceContentTrait;
using Model::ToastTrait;

void UIAllianceManageGridElement::Awake() {
    UIMonoObject::Awake();
    Find();
}

// Also from Bind: the grid is filled while the screen is still hidden, before its elements woke.
void UIAllianceManageGridElement::Find() {
    // Awake and Bind both lead here, and whichever comes second returns at once, so the button
    // gets its action a single time.
    if (found) return;
    found = true;
    title = FindLabel("Text", transform());
    icon = FindImage("Icon", transform());
    if (Button* button = FindButton("Btn", transform()))
        button->SetAction([this](void*, EventArgs<>&) { Click(); });
}

// Can be called again with other data. An entry without content clears the title but leaves the
// icon as it was.
void UIAllianceManageGridElement::Bind(AllianceManageGridData data) {
    Find();
    listData = std::move(data);
    const auto& content = listData.AllianceContent;
    if (Label* label = title.Get()) label->SetLabel(content ? content->Name() : std::string());
    if (Image* image = icon.Get(); image != nullptr && content)
        image->SetImage(AssetAssist::LoadAllianceSprite(content->Icon()));
}

void UIAllianceManageGridElement::Click() {
    if (listData.AllianceContent && listData.ClickAction) listData.ClickAction(*listData.AllianceContent);
}

Controller::GameController& AllianceManagePopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceManagePopup::Awake() {
    FullPopupBase::Awake();
    title = FindLabel("List/Name/Title", transform());
    contentRoot = FindChild("List/Scroll View/Viewport/Content", transform());
    flagPreset = AttachFlagPreset(FindChild("List/Name/Flag_Link", transform()));
    // The flag itself opens the flag editor for whoever the grid offers the Flag entry.
    if (Button* flag = FindButton("List/Name/Flag_Link", transform()))
        flag->SetAction([this](void*, EventArgs<>&) {
            // The list is searched at press time because Setup replaces the elements. Using the
            // grid as the test saves a second grade check: before the first Setup, or for a grade
            // without the Flag entry, the loop finds nothing and the press has no effect.
            for (const auto* element : elements)
                if (element != nullptr && element->Content() != nullptr &&
                    element->Content()->Trait() == AllianceContentTrait::Flag) {
                    OnClickContent(*element->Content());
                    return;
                }
        });
}

// Safe to repeat on an open popup: old elements go first, the new ones are made for the current
// grade, and the opening is skipped if the popup already shows.
void AllianceManagePopup::Setup() {
    Motor::Transform* root = contentRoot.Get();
    // Destroyed at once and not at the end of the frame, so the old rows are gone from the content
    // node before new ones are added and the layout is rebuilt. The vector is cleared right after,
    // as its pointers are then dead.
    for (auto* element : elements)
        if (element != nullptr) Motor::Object::DestroyImmediate(element->gameObject());
    elements.clear();
    const auto& alliance = Game().Alliance().Alliance();
    const auto& user = Game().CurrentUser();
    const auto own = alliance && user ? alliance->Member().Get(user->ID()) : nullptr;
    // Without an alliance, a user or a matching member the grade is 0, which leaves just the
    // entries whose minimum is 0 or lower.
    const int32_t grade = own ? static_cast<int32_t>(own->Grade()) : 0;
    if (root != nullptr && UIManager::Verify())
        for (const auto& content : Model::AllianceContent::Get(Model::AllianceContentCategory::Admin)) {
            // The minimum itself is enough: grade 3 sees entries with minimum 3 but not those with
            // minimum 4.
            if (grade < content->MinimumShowRank()) continue;
            auto* element = UIManager::Instance()->LoadUI<UIAllianceManageGridElement>(
                UIAllianceManageGridElement::Path, root);
            if (element == nullptr) continue;
            element->Bind({content, [this](const Model::AllianceContent& c) { OnClickContent(c); }});
            elements.push_back(element);
        }
    UpdateLayout();
    if (!IsOpen) OpenPopupMenu();
    // The grid was filled while the screen was hidden: its rows are stacked now that it shows.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(root))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Also runs through ChangedFlagPreset, so it must work while the popup is closed. Without an
// alliance the old header stays.
void AllianceManagePopup::UpdateLayout() {
    const auto& alliance = Game().Alliance().Alliance();
    if (!alliance) return;
    // The header: the alliance's tag and the name of its master.
    const auto master = alliance->Member().Get(alliance->Member().MasterUserID());
    // A master who is not found or has no name gives an empty string, so tag ABC then reads "[ABC]
    // ".
    const std::string masterName = master ? master->UserName().value_or(std::string()) : std::string();
    if (Label* label = title.Get())
        label->SetLabel("[" + alliance->General().ShortName().value_or(std::string()) + "] " + masterName);
    if (UIAllianceFlagPreset* flag = flagPreset.Get()) flag->Bind(&alliance->Flag());
}

// The event is raised after the base class has closed the popup, so a listener that opens another
// screen finds this one closed already.
void AllianceManagePopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    BackMain.Raise(this, args);
}

void AllianceManagePopup::CompleteQuit() {
    // Names the base class on purpose: the override in this class would raise BackMain as well,
    // although the player no longer has an alliance to go back to.
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    OnLeaveAlliance.Raise(this, args);
}

void AllianceManagePopup::OnClickContent(const Model::AllianceContent& content) {
    EventArgs<> args;
    switch (content.Trait()) {
    case AllianceContentTrait::Setting:
        OpenSetting.Raise(this, args);
        break;
    case AllianceContentTrait::Invitation:
        OpenInvitation.Raise(this, args);
        break;
    case AllianceContentTrait::Approval:
        OpenApproval.Raise(this, args);
        break;
    case AllianceContentTrait::OtherAlliances:
        OpenOtherAlliances.Raise(this, args);
        break;
    case AllianceContentTrait::Diplomacy:
        OpenDiplomacy.Raise(this, args);
        break;
    case AllianceContentTrait::QuitAlliance:
        QuitAlliance();
        break;
    case AllianceContentTrait::Flag:
        if (UIManager::Verify())
            if (auto* editor = UIManager::Instance()->GetScenePopup<UIAllianceFlagEditPopup>())
                editor->OpenPopupMenu();
        break;
    // Traits without a case are ignored without a log entry.
    default:
        break;
    }
}

// The checks come in two rounds. The member count is tested before the question is asked, the
// throne after the player has confirmed, so the latter reflects the state at the moment of
// sending.
void AllianceManagePopup::QuitAlliance() {
    const auto& alliance = Game().Alliance().Alliance();
    const auto& user = Game().CurrentUser();
    if (!alliance || !user) return;
    auto& presenter = Game().Presenter();
    const bool master = alliance->Member().MasterUserID() == user->ID();
    // The count includes the master. With 2 members he gets the toast; with 1 he is alone and is
    // asked to confirm the disbanding.
    if (master && alliance->Member().Members().Count() > 1) {
        if (presenter.ShowToast)
            presenter.ShowToast(ToastTrait::CantCloseAllianceMember, std::string(), std::string(), 0);
        return;
    }
    if (!presenter.CreateBasicPopup) return;
    // The role is captured along with the question, so the request sent matches the text the
    // player agreed to, even if the mastership changed meanwhile.
    presenter.CreateBasicPopup(master ? "AllianceDisbandConfirm" : "AllianceExitConfirm", [this, master] {
        auto& game = Game();
        if (game.WarOfThrone().CurrentUserIsKing()) {
            if (game.Presenter().ShowToast)
                game.Presenter().ShowToast(ToastTrait::CantCloseAllianceKing, std::string(), std::string(),
                                           0);
            return;
        }
        // The popup closes when the answer arrives, not when the request is sent. The callback
        // uses this popup, which may be destroyed while the request is under way, hence the
        // WhileAlive wrapper.
        if (master)
            game.Alliance().Destroy(Motor::WhileAlive(this, [this] { CompleteQuit(); }));
        else
            game.Alliance().Leave(Motor::WhileAlive(this, [this] { CompleteQuit(); }));
    });
}

} // namespace Tarnwick::Skarvo::Client
