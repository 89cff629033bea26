/*
 * Runs the screen that shows one throne title and lets the king give it to a user or take it back.
 * Open sorts the viewer into king, member of the conquering alliance or anyone else, and SetPage
 * lays out the list and bottom buttons for that role. For the king, a row picked in the list
 * reaches OnUserSelected, which stores the user in selectedUser; the apply and dismiss buttons act
 * on that user after a confirmation popup. Replies and popup answers can arrive after the screen
 * is gone, so they hold it through a Motor::Ref and test it first.
 */
#include "controllers/RunningGame.h"
#include "world/features/ThroneManager.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "controllers/SearchController.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "hud/SceneScreens.h"
#include "model/alliance/Alliance.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/world/Throne.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/features/FeatureRows.h"
#include "world/features/ThronePopupParts.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using FeatureUI::Show;
using Localization::Translator;
using Model::ToastTrait;
using Model::UserAppearance;
using namespace ThronePopupParts;

// ---- appointment screen ----

void UIAppointThroneTitle::Awake() {
    // Nodes are looked up by path and kept as references that stay empty when a node is missing,
    // which is why later code tests Get() before use. Button actions capture this directly because
    // the buttons sit under this screen's own node.
    FullPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Group_Content", transform()))
        leaflet = content->gameObject()->GetOrAddComponent<UIThroneTitleLeaflet>();
    searchContent = FindChild("List", transform());
    if (Motor::Transform* search = searchContent.Get()) {
        if (Motor::Transform* node = FindChild("Scroll", search)) {
            auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneGiftRow>>();
            view->SetItemPrefabPath(ThroneGiftListItem::AssetPath);
            view->SetRowType<ThroneGiftListItem>();
            list = view;
        }
        searchInputField = FindInputField("Bar/InputField_ID", search);
        if (Button* b = FindButton("Bar/Button", search))
            b->SetAction([this](void*, EventArgs<>&) { OnSearchButtonClicked(); });
    }
    buttonContent = FindChild("Group_Bottom", transform());
    if (Motor::Transform* bar = buttonContent.Get()) {
        titledUserInfoButton = FindButton("Frame/Group_Btn/Btn1", bar);
        applyButton = FindButton("Frame/Group_Btn/Btn2", bar);
        dismissButton = FindButton("Frame/Group_Btn/Btn2_1", bar);
        applyInfoButton = FindButton("Frame/Group_Btn/Btn3", bar);
    }
    if (Button* b = titledUserInfoButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnClickedTitledUserInfoButton(); });
    if (Button* b = applyButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickedApplyButton(); });
    if (Button* b = dismissButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnClickDismissButton(); });
    if (Button* b = applyInfoButton.Get()) {
        applyInfoLabel = FindLabel("Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickedApplyInfoButton(); });
    }
}

// The arguments are stored because SetManagerPage reads them later to decide which candidates to
// list. The king's own title and unknown IDs are refused, so throneTitle is replaced only by a
// title that can be given.
void UIAppointThroneTitle::Open(const AppointThroneTitleArguments& args) {
    FullPopupBase::OpenPopupMenu();
    PopupArguments = args;
    const auto title = Model::ThroneTitle::Get(args.TitleID);
    if (args.TitleID == Model::ThroneTitle::KingsTitleID() || !title) {
        LogAssist::Error("Invaild ScriptID [ThroneTitle.ID].");
        return;
    }
    throneTitle = title;
    Controller::GameController* game = Controller::RunningGame();
    Controller::ThroneController* throne = WarOfThrone();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    const auto record = throne != nullptr ? throne->Throne() : nullptr;
    // The king is tested first, since a king who also belongs to the conquering alliance must get
    // the manager page. The role is worked out here on opening, and SetPage, SetSelectedUser and
    // OnClickedApplyInfoButton rely on it afterwards.
    if (throne != nullptr && throne->CurrentUserIsKing())
        pageTrait = UserTrait::King;
    else if (game != nullptr && game->CurrentAlliance() && record &&
             game->CurrentAlliance()->ID() == record->ConqueredAllianceID())
        pageTrait = UserTrait::AllianceMember;
    else
        pageTrait = UserTrait::Another;
    // The card is bound before SetPage because the page's buttons read the holder from the card's
    // TitleState.
    if (UIThroneTitleLeaflet* card = leaflet.Get()) {
        card->Setup(throneTitle);
        card->Bind();
    }
    SetPage();
}

// Offers the holder's info only when the card has a state with a user; a UserID of 0 means the
// title is vacant. The result tells SetManagerPageButtons whether the bar has something to show.
bool UIAppointThroneTitle::SetTitledUserInfoButton() {
    const UIThroneTitleLeaflet* card = leaflet.Get();
    const bool shown = card != nullptr && card->TitleState && card->TitleState->UserID() != 0;
    Show(titledUserInfoButton.Get(), shown);
    return shown;
}

void UIAppointThroneTitle::AllButtonsDeactive() {
    for (Button* b :
         {titledUserInfoButton.Get(), applyButton.Get(), dismissButton.Get(), applyInfoButton.Get()})
        Show(b, false);
}

// Without a king the whole bar is hidden, not just its buttons. With one the bar stays, and the
// holder button appears if the title is taken.
void UIAppointThroneTitle::SetNormalPageButtons() {
    Show(buttonContent.Get(), true);
    AllButtonsDeactive();
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !throne->HaveKing())
        Show(buttonContent.Get(), false);
    else
        SetTitledUserInfoButton();
}

// Builds on the normal page and adds the apply button for buff titles while there is a king. Other
// categories keep the normal buttons.
void UIAppointThroneTitle::SetAllianceMemberButtons() {
    SetNormalPageButtons();
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !throne->HaveKing() || !throneTitle ||
        throneTitle->Category() != Model::ThroneTitleCategory::Buff)
        return;
    Button* apply = applyInfoButton.Get();
    if (apply == nullptr) return;
    Show(apply, true);
    SetText(applyInfoLabel.Get(), Translator::Get("$$신청"));
    Controller::GameController* game = Controller::RunningGame();
    const auto privilege = ThroneUI::Privilege();
    const int32_t me = game != nullptr && game->CurrentUser() ? game->CurrentUser()->ID() : 0;
    // Gray means that this user has already applied for some title, not necessarily this one.
    // OnClickedApplyInfoButton reads the gray state back to choose between applying and showing a
    // toast, so it is more than decoration.
    apply->SetIsGrayScaled(privilege && privilege->GetAppliedTitleID(me) != 0);
}

void UIAppointThroneTitle::SetPage() {
    switch (pageTrait) {
    case UserTrait::Another:
        Show(searchContent.Get(), false);
        SetNormalPageButtons();
        break;
    case UserTrait::AllianceMember:
        Show(searchContent.Get(), false);
        SetAllianceMemberButtons();
        break;
    case UserTrait::King:
        Show(searchContent.Get(), true);
        SetManagerPage();
        break;
    }
}

void UIAppointThroneTitle::Relist() {
    if (auto* view = list.Get()) view->InitData(listData);
}

// A member or user passed in on opening is listed alone and preselected, with the alliance member
// taking precedence if both are given. Otherwise a buff title lists the alliance, and other titles
// start with an empty list to be filled by a search.
void UIAppointThroneTitle::SetManagerPage() {
    if (PopupArguments.AllianceMember) {
        LoadAllianceMember(*PopupArguments.AllianceMember);
        return;
    }
    if (PopupArguments.UserAppearance) {
        LoadUser(PopupArguments.UserAppearance);
        return;
    }
    if (throneTitle && throneTitle->Category() == Model::ThroneTitleCategory::Buff)
        LoadAllianceMembers();
    else
        listData = std::make_shared<std::vector<ThroneGiftRow>>();
    Relist();
    SetManagerPageButtons();
}

// Each row carries this callback. It holds the screen by reference, so a row that outlives the
// screen does nothing when it is selected.
std::function<void(ThroneGiftListItemData*)> UIAppointThroneTitle::SelectionHandler() {
    Motor::Ref<UIAppointThroneTitle> self(this);
    return [self](ThroneGiftListItemData* row) {
        if (UIAppointThroneTitle* live = self.Get()) live->OnUserSelected(row);
    };
}

// Puts a single candidate in the list. The row is selected last, once the list and the base
// buttons are in place, because selecting a user adds to those buttons.
void UIAppointThroneTitle::LoadSelected(const ThroneGiftRow& row) {
    listData = std::make_shared<std::vector<ThroneGiftRow>>();
    listData->push_back(row);
    Relist();
    SetManagerPageButtons();
    row->SetSelected(true);
}

void UIAppointThroneTitle::LoadAllianceMember(const Model::AllianceMember& member) {
    LoadSelected(ThroneGiftListItemData::GetThroneTitleItemData(member, SelectionHandler()));
}

void UIAppointThroneTitle::LoadUser(const std::shared_ptr<Model::UserAppearance>& user) {
    LoadSelected(ThroneGiftListItemData::GetThroneTitleItemData(user, SelectionHandler()));
}

// Fills listData but does not redraw; the caller follows with Relist. The alliance master is left
// out, so 30 members including the master give 29 rows, and without a known master every non-null
// member is listed. No alliance leaves the list empty.
void UIAppointThroneTitle::LoadAllianceMembers() {
    listData = std::make_shared<std::vector<ThroneGiftRow>>();
    const auto* members = Members();
    if (members == nullptr) return;
    const auto onSelected = SelectionHandler();
    const auto master = members->Master();
    for (const auto& [id, member] : members->Members())
        if (member && (!master || member->UserID() != master->UserID()))
            listData->push_back(ThroneGiftListItemData::GetThroneTitleItemData(*member, onSelected));
}

// Resets the king's buttons to their state with nobody selected. The button that members use to
// apply is relabelled here and its gray cleared, as for the king it opens the applications
// instead.
void UIAppointThroneTitle::SetManagerPageButtons() {
    AllButtonsDeactive();
    const bool holder = SetTitledUserInfoButton();
    const bool buff = throneTitle && throneTitle->Category() == Model::ThroneTitleCategory::Buff;
    if (Button* info = applyInfoButton.Get()) {
        SetText(applyInfoLabel.Get(), Translator::Get("$$신청정보"));
        info->SetIsGrayScaled(false);
        Show(info, buff);
    }
    // The bar is shown only when it has a button: a vacant title that is not a buff hides it until
    // SetSelectedUser brings it back.
    Show(buttonContent.Get(), holder || buff);
}

// Keeps the selection single by clearing the flag on the other rows; the picked row's own flag is
// not touched here. A null row clears the others but leaves selectedUser as it was.
void UIAppointThroneTitle::OnUserSelected(ThroneGiftListItemData* row) {
    for (const auto& each : *listData)
        if (each.get() != row) each->Selected = false;
    if (row != nullptr) {
        selectedUser = row->User;
        SetSelectedUser();
    }
}

void UIAppointThroneTitle::SetSelectedUser() {
    if (pageTrait == UserTrait::King) {
        // Starts from the unselected layout, which hides apply and dismiss, so buttons from an
        // earlier selection do not linger.
        SetManagerPageButtons();
        Show(applyButton.Get(), true);
        Show(buttonContent.Get(), true);
        // Apply and dismiss exclude each other: if user 7 holds the title, selecting user 7 offers
        // dismissal, while selecting user 8 offers appointment.
        const auto state = throneTitle ? ThroneUI::TitleState(throneTitle->ID()) : nullptr;
        if (state && selectedUser && state->UserID() == selectedUser->UserID()) {
            Show(dismissButton.Get(), true);
            Show(applyButton.Get(), false);
        }
    }
    // Redraws the rows so that the Selected flags changed in OnUserSelected become visible.
    if (auto* view = list.Get()) view->RefreshItems();
}

// Empty or absent text sends no request. The reply replaces the candidates with the one user
// found, or with an empty list when there is none.
void UIAppointThroneTitle::OnSearchButtonClicked() {
    ::InputField* field = searchInputField.Get();
    const auto text = field != nullptr ? field->Text() : std::nullopt;
    Controller::GameController* game = Controller::RunningGame();
    if (!text || text->empty() || game == nullptr) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    game->Search().FindUser(*text, [self](std::shared_ptr<UserAppearance> found) {
        UIAppointThroneTitle* live = self.Get();
        if (live == nullptr) return;
        live->listData = std::make_shared<std::vector<ThroneGiftRow>>();
        if (found)
            live->listData->push_back(
                ThroneGiftListItemData::GetThroneTitleItemData(found, [self](ThroneGiftListItemData* row) {
                    if (UIAppointThroneTitle* again = self.Get()) again->OnUserSelected(row);
                }));
        live->Relist();
    });
}

// A title whose next replacement time is still ahead is refused with a toast; at exactly that time
// it may be given again. The popup text takes the user's name first and the title's name second,
// with an empty string for a user without a name.
void UIAppointThroneTitle::OnClickedApplyButton() {
    if (!selectedUser || !throneTitle) return;
    if (const auto state = ThroneUI::TitleState(throneTitle->ID());
        state && state->NextReplacementTime() > TimeHelper::Now()) {
        Toast(ToastTrait::NoAppointByCoolTime);
        return;
    }
    if (!UIManager::Verify()) return;
    const auto row = UIManager::Instance()->GetPopup("ConfermentPosition");
    if (!row) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "ConfermentPosition", std::nullopt,
        Translator::Get(row->MsgText(), {selectedUser->Name().value_or(std::string()), throneTitle->Name()}),
        0, nullptr, [self](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppointThroneTitle* live = self.Get()) live->OnRequestAppoint();
        });
}

// Checks everything again because the answer comes later than the click that opened the popup. The
// card is bound again before SetSelectedUser, which then compares the selected user with the
// title's state to swap apply for dismiss.
void UIAppointThroneTitle::OnRequestAppoint() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !selectedUser || !throneTitle) return;
    throne->Appoint(throneTitle->ID(), selectedUser);
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    SetSelectedUser();
}

// Goes ahead only if the selected user is still the holder at the time of the click. Unlike
// appointing, it does not look at the replacement time.
void UIAppointThroneTitle::OnClickDismissButton() {
    if (!selectedUser || !throneTitle) return;
    const auto state = ThroneUI::TitleState(throneTitle->ID());
    if (!state || state->UserID() != selectedUser->UserID() || !UIManager::Verify()) return;
    const auto row = UIManager::Instance()->GetPopup("RemovePosition");
    if (!row) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "RemovePosition", std::nullopt,
        Translator::Get(row->MsgText(), {selectedUser->Name().value_or(std::string()), throneTitle->Name()}),
        0, nullptr, [self](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppointThroneTitle* live = self.Get()) live->OnRequestDismiss();
        });
}

void UIAppointThroneTitle::OnRequestDismiss() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !selectedUser || !throneTitle) return;
    throne->Dismiss(throneTitle->ID(), selectedUser);
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    SetSelectedUser();
}

// Loads the applications popup on first use and reuses it while it lives. A new one is hidden
// unless it is already open, so it does not show before Open fills it.
UIAppliesThroneTitlePopup* UIAppointThroneTitle::AppliedThroneTitlePopup() {
    if (UIAppliesThroneTitlePopup* live = appliesPopup.Get()) return live;
    Motor::Transform* parent = PopupParent != nullptr ? PopupParent : PopupLayer();
    if (parent == nullptr || !UIManager::Verify()) return nullptr;
    UIAppliesThroneTitlePopup* made = UIManager::Instance()->LoadUI<UIAppliesThroneTitlePopup>(
        UIAppliesThroneTitlePopup::AssetPath, parent);
    if (made != nullptr && !made->IsOpen) made->gameObject()->SetActive(false);
    appliesPopup = made;
    return made;
}

// One button serves two roles: the king sees who applied, and a member applies.
void UIAppointThroneTitle::OnClickedApplyInfoButton() {
    Controller::ThroneController* throne = WarOfThrone();
    Button* button = applyInfoButton.Get();
    if (throne == nullptr || !throneTitle || button == nullptr) return;
    if (pageTrait == UserTrait::King) {
        Motor::Ref<UIAppointThroneTitle> self(this);
        // The popup opens on the reply, and it is given the title that the screen shows at that
        // moment rather than the one at the time of the click.
        throne->GetThronePrivilege([self] {
            UIAppointThroneTitle* live = self.Get();
            if (live == nullptr) return;
            if (UIAppliesThroneTitlePopup* popup = live->AppliedThroneTitlePopup())
                popup->Open(live->throneTitle);
        });
        return;
    }
    if (!button->IsGrayScaled()) {
        throne->Apply(throneTitle->ID());
        // Laying the page out again recomputes the gray state from the privilege record after
        // applying.
        SetPage();
        return;
    }
    Controller::GameController* game = Controller::RunningGame();
    const auto privilege = ThroneUI::Privilege();
    const int32_t me = game != nullptr && game->CurrentUser() ? game->CurrentUser()->ID() : 0;
    // A grayed button answers with the name of the title already applied for, or an empty name if
    // that title cannot be found.
    const auto applied = privilege ? Model::ThroneTitle::Get(privilege->GetAppliedTitleID(me)) : nullptr;
    Toast(ToastTrait::ApplyAppointments, applied ? applied->Name() : std::string());
}

// The user comes from the card's state, the same source that decides whether this button is shown.
// Without an OpenPlayerInfo handler the click does nothing.
void UIAppointThroneTitle::OnClickedTitledUserInfoButton() {
    const UIThroneTitleLeaflet* card = leaflet.Get();
    if (card == nullptr || !card->TitleState) return;
    if (OpenPlayerInfo) OpenPlayerInfo(card->TitleState->UserID());
}

} // namespace Tarnwick::Skarvo::Client
