/*
 * Runs two alliance admission screens, one answering applications and one sending invitations,
 * together with their list rows. Each popup turns model objects into a shared vector of row data
 * and gives it to a loop scroll, whose rows take an entry in OnEnter. Clicks go to the alliance
 * controller. An application row then calls back into its popup for a full rebuild, while an
 * invitation row redraws itself when the controller's callback arrives. Closing either popup runs
 * the base close first and then raises an event.
 */
#include "alliance/AllianceApprovalPopup.h"

#include <string>

#include "alliance/AllianceScreenHelpers.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceMember.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceMemberGrade;

namespace {
// An injected game wins; without one the singleton is used and must exist by then.
Controller::GameController& Resolve(Controller::GameController* game) {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}
using AllianceScreens::Show;
// "N0" is the .NET pattern for grouped digits without decimals: 1234567 reads as 1,234,567 in an
// English culture.
std::string PowerText(int64_t power) {
    return CultureNumber::Format(power, "N0");
}
// The player's grade in his alliance; Invalid without one.
AllianceMemberGrade MyGrade(Controller::GameController& game) {
    const auto& alliance = game.Alliance().Alliance();
    const auto& user = game.CurrentUser();
    // A missing alliance, a missing current user and a user absent from the member list all end in
    // null here, and so in Invalid.
    const auto me = alliance && user ? alliance->Member().Get(user->ID()) : nullptr;
    return me ? me->Grade() : AllianceMemberGrade::Invalid;
}
} // namespace

// ---- An applicant ----

Controller::GameController& UIAllianceApprovalScrollElement::Game() const {
    return Resolve(game);
}

void UIAllianceApprovalScrollElement::Awake() {
    ListItem::Awake();
    Initialize();
}

void UIAllianceApprovalScrollElement::Initialize() {
    // Awake and OnEnter both call this, so the row works whichever comes first. The flag limits
    // lookups and handler setup to one pass; a child missing on that pass leaves its cache empty
    // and is not searched for again.
    if (isLoaded) return;
    isLoaded = true;
    level = FindLabel("Text_LvName/Text_Lv", transform());
    userName = FindLabel("Text_LvName/Text_Name", transform());
    power = FindLabel("Battle_Point/Text", transform());
    portrait = FindChild("UserProfileImage", transform());
    if (Button* deny = FindButton("Btn1", transform()))
        deny->SetAction([this](void*, EventArgs<>&) { OnClickDeny(); });
    if (Button* allow = FindButton("Btn2", transform()))
        allow->SetAction([this](void*, EventArgs<>&) { OnClickAllow(); });
}

void UIAllianceApprovalScrollElement::OnEnter(const AllianceApprovalScrollDataPtr& data) {
    Initialize();
    // Stored before the check, so an entry without an applicant still replaces the previous one
    // and the buttons cannot act on the player shown earlier.
    Data = data;
    if (!data || !data->Applicant) return;
    const auto& applicant = *data->Applicant;
    if (Label* l = level.Get()) l->SetLabel(std::to_string(applicant.CastleLevel()));
    if (Label* l = userName.Get()) l->SetLabel(applicant.UserName().value_or(std::string()));
    if (Label* l = power.Get()) l->SetLabel(PowerText(applicant.Power()));
    ShowPlayerPortrait(portrait.Get(), applicant.IconIndex());
}

void UIAllianceApprovalScrollElement::OnClickDeny() {
    if (!Data || !Data->Applicant) return;
    const auto update = Data->Update; // the rebuild below may rebind this row
    Game().Alliance().Refuse(Data->Applicant->UserID());
    if (update) update();
}

void UIAllianceApprovalScrollElement::OnClickAllow() {
    if (!Data || !Data->Applicant) return;
    // Copied for the same reason as in OnClickDeny: the rebuild can change Data while the callback
    // is still running, and the local copy outlives that.
    const auto update = Data->Update;
    Game().Alliance().Approve(Data->Applicant->UserID());
    if (update) update();
}

// ---- The applications screen ----

Controller::GameController& AllianceApprovalPopup::Game() const {
    return Resolve(game);
}

void AllianceApprovalPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceApprovalScroll>();
        list->SetItemPrefabPath(UIAllianceApprovalScrollElement::Path);
        list->SetRowType<UIAllianceApprovalScrollElement>();
        scroll = list;
    }
    if (Button* all = FindButton("Bottom_Btn", transform()))
        all->SetAction([this](void*, EventArgs<>&) { OnClickDenyAll(); });
}

void AllianceApprovalPopup::Setup() {
    // Setup may be called on a screen that is already open; the list is refilled and the opening
    // step is skipped.
    UpdateLayout();
    if (!IsOpen) OpenPopupMenu();
}

void AllianceApprovalPopup::UpdateLayout() {
    // A new list each time: the rows of the last one may still be running their handlers.
    rows = std::make_shared<std::vector<AllianceApprovalScrollDataPtr>>();
    // Without an alliance the new list stays empty and is still handed to the scroll below. Each
    // entry's callback leads back to this method, so answering one applicant rebuilds every row.
    if (const auto& alliance = Game().Alliance().Alliance())
        for (const auto& [id, applicant] : alliance->Member().Applicants())
            if (applicant)
                rows->push_back(
                    std::make_shared<AllianceApprovalScrollData>(applicant, [this] { UpdateLayout(); }));
    if (AllianceApprovalScroll* list = scroll.Get()) list->InitData(rows);
}

void AllianceApprovalPopup::OnClickDenyAll() {
    // The refusal has to precede the rebuild, because UpdateLayout reads the applicants from the
    // model.
    Game().Alliance().RefuseAll();
    UpdateLayout();
}

void AllianceApprovalPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    BackManage.Raise(this, args);
}

// ---- A candidate ----

int32_t AllianceInvitationItemFactor::UserID() const {
    // 0 stands for an entry that has no user.
    return UserAppearance ? UserAppearance->UserID() : 0;
}

int32_t AllianceInvitationItemFactor::CastleLevel() const {
    // The level is asked for as of the current time on each call, so the entry stores no level
    // that could go stale.
    return UserAppearance ? UserAppearance->GetCastleLevel(TimeHelper::Now()) : 0;
}

Controller::GameController& UIAllianceInvitationListItem::Game() const {
    return Resolve(game);
}

void UIAllianceInvitationListItem::Awake() {
    ListItem::Awake();
    Initialize();
}

void UIAllianceInvitationListItem::Initialize() {
    if (isLoaded) return;
    isLoaded = true;
    // Labels and buttons are looked up below their parent nodes. If a parent is missing, its
    // caches stay empty and UpdateUI passes over them.
    if (Motor::Transform* names = FindChild("Text_GuildName", transform())) {
        level = FindLabel("Text_Guid", names);
        userName = FindLabel("Text_Name", names);
    }
    power = FindLabel("Battle_Point/Text", transform());
    if (Motor::Transform* buttons = FindChild("Group_Btn", transform())) {
        language = FindLabel("Language_Text/Text", buttons);
        redButton = FindButton("Btn1", buttons);
        blueButton = FindButton("Btn2", buttons);
    }
    // One handler serves both colors: the button shown tells the state of the invitation, not a
    // different action.
    for (auto* slot : {&redButton, &blueButton})
        if (Button* b = slot->Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickInvite(); });
    portrait = FindChild("UserProfileImage", transform());
}

void UIAllianceInvitationListItem::OnEnter(const AllianceInvitationItemFactorPtr& data) {
    Initialize();
    Data = data;
    UpdateUI();
}

void UIAllianceInvitationListItem::UpdateUI() {
    if (!Data || !Data->UserAppearance) return;
    const auto& user = *Data->UserAppearance;
    // The test relies on the numeric order of the enum: a grade counts as officer when its value
    // is above Normal.
    const bool officer =
        static_cast<int32_t>(MyGrade(Game())) > static_cast<int32_t>(AllianceMemberGrade::Normal);
    const auto& alliance = Game().Alliance().Alliance();
    const bool invited = alliance && alliance->Member().InvitedUsers().ContainsKey(user.UserID());
    // At most one button is visible. For an officer, a candidate outside InvitedUsers gets blue
    // and one inside it gets red; other members see neither.
    Show(blueButton.Get(), officer && !invited);
    Show(redButton.Get(), officer && invited);
    if (Label* l = level.Get()) l->SetLabel(Localization::Translator::Get("$$Lv.{0}", {Data->CastleLevel()}));
    if (Label* l = userName.Get()) l->SetLabel(user.Name().value_or(std::string()));
    if (Label* l = power.Get()) l->SetLabel(PowerText(user.Power()));
    if (Label* l = language.Get()) l->SetLabel("Korean");
    ShowPlayerPortrait(portrait.Get(), user.LordIconIndex());
}

void UIAllianceInvitationListItem::OnClickInvite() {
    if (!Data || !Data->UserAppearance) return;
    // The entry is held by the callback, because this row may show another candidate by the time
    // the callback runs.
    const auto data = Data;
    Game().Alliance().Invite(data->UserID(), data->UserAppearance->Name().value_or(std::string()),
                             Motor::WhileAlive(this, [this, data] {
                                 // Compares the entry pointers: if the row was rebound from
                                 // candidate A to candidate B meanwhile, A's answer leaves B's
                                 // display alone.
                                 if (Data == data) UpdateUI();
                             }));
}

// ---- The invitation screen ----

Controller::GameController& AllianceInvitationPopup::Game() const {
    return Resolve(game);
}

void AllianceInvitationPopup::Awake() {
    FullPopupBase::Awake();
    search = FindInputField("InputField_ID", transform());
    if (Button* go = FindButton("List/Button", transform()))
        go->SetAction([this](void*, EventArgs<>&) { OnClickSearch(); });
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceInvitationScroll>();
        list->SetItemPrefabPath(UIAllianceInvitationListItem::Path);
        list->SetRowType<UIAllianceInvitationListItem>();
        scroll = list;
    }
}

void AllianceInvitationPopup::Setup(const UserList& users, bool fromMain) {
    if (!IsOpen) OpenPopupMenu();
    // Remembered until the screen closes, where it selects the event to raise. A later search does
    // not change it.
    isMain = fromMain;
    InitializeList(users);
}

void AllianceInvitationPopup::InitializeList(const UserList& users) {
    const auto& me = Game().CurrentUser();
    // The same vector is emptied and refilled, so anyone holding ListData() sees the new
    // candidates too.
    listData->clear();
    for (const auto& user : users) {
        // A user with alliance ID 0 stays, one with ID 12 is dropped. When there is no current
        // user, the comparison with oneself is left out.
        if (!user || user->AllianceID() > 0 || (me && user->UserID() == me->ID())) continue;
        listData->push_back(std::make_shared<AllianceInvitationItemFactor>(user));
    }
    if (AllianceInvitationScroll* list = scroll.Get()) list->InitData(listData);
}

void AllianceInvitationPopup::OnClickSearch() {
    // A missing field or missing text becomes an empty token, and the search is still sent. The
    // results pass through InitializeList and so through the same filter as the first list.
    const std::string token = search.Get() ? search.Get()->Text().value_or(std::string()) : std::string();
    Game().Alliance().SearchInvietationUsers(
        token, 0, Motor::WhileAlive(this, [this](const UserList& users) { InitializeList(users); }));
}

void AllianceInvitationPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    // One event is raised per close, chosen by the fromMain value of the last Setup.
    if (isMain)
        BackMain.Raise(this, args);
    else
        BackManage.Raise(this, args);
}

} // namespace Tarnwick::Skarvo::Client
