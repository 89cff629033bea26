/*
 * Fills the rows and popups around private chats: the conversation rows, the block list with its
 * unblock button, and the player search that leads to an invitation. Each menu builds a shared
 * list of data objects for a LoopScrollRect, and a row looks up its children once in Initialize
 * and is refilled in OnEnter. Unblocking changes the local preferences first and then has the menu
 * rebuild its list from them. Search and invitation finish in callbacks that test a Ref to the
 * menu, since it may be gone by then.
 */
#include "social/chat/ChatPrivateLists.h"

#include <algorithm>

#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/TimeHelper.h"
#include "engine/GameObject.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIUserProfile.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/connection/Routes.h"
#include "social/chat/ChatText.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/DateTimeText.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController& Hub() {
    // Does not test the singleton, so the controller must exist before a row is entered or a menu
    // is opened.
    return *Controller::GameController::Instance();
}

std::string NameOf(const Model::UserAppearance& appearance) {
    return ChatText::ForDisplay(appearance.Name().value_or(""));
}

// The level, alliance tag, name and picture every player row shows.
void FillPlayer(const Model::UserAppearance& appearance, Label* level, Label* alliance, Label* name,
                UserProfileImage* profile, DateTime now) {
    // The castle level is worked out for a given time, so the caller passes now. Level, name and
    // picture are each skipped when the row has no such child.
    if (level != nullptr) level->SetLabel("Lv." + std::to_string(appearance.GetCastleLevel(now)));
    UI::UIHelper::ApplyAllianceShortNameToLabel(appearance.AllianceID(), alliance, "", "");
    if (name != nullptr) name->SetLabel(NameOf(appearance));
    if (profile != nullptr) profile->Setup(appearance.LordIconIndex());
}

UserProfileImage* ProfileOf(Motor::Transform* row) {
    auto* found = row->gameObject()->GetComponentInChildren<UserProfileImage>(true);
    return found;
}

} // namespace

// ---- conversation row ----

void ChatPrivateListItem::Initialize() {
    if (initialized) return;
    initialized = true;
    timeLabel = FindLabel("Time", transform());
    levelLabel = FindLabel("Lv", transform());
    allianceLabel = FindLabel("Guild", transform());
    nameLabel = FindLabel("Name", transform());
    lastChattingLabel = FindLabel("Chat_Text", transform());
    unreadMessageTransform = FindChild("Icon_Num", transform());
    // "Text" is looked up below the badge and not from the row, so the count label stays null when
    // the badge is missing.
    if (Motor::Transform* num = unreadMessageTransform.Get())
        unreadMessageCountLabel = FindLabel("Text", num);
    button = FindButton("Btn", transform());
    if (button != nullptr)
        button->SetAction([this](void*, EventArgs<>&) {
            // Reads Data at the moment of the tap. The action is set once while the row is reused,
            // so a captured data object would keep opening the first conversation.
            if (Data && Data->ShowDetailAction) Data->ShowDetailAction();
        });
    profile = ProfileOf(transform());
}

void ChatPrivateListItem::OnEnter(const ChatPrivateListDataPtr& data) {
    Initialize();
    if (!data || !data->UserAppearance) return;
    const auto& partner = *data->UserAppearance;
    const DateTime now = TimeHelper::Now();
    FillPlayer(partner, levelLabel, allianceLabel, nameLabel, profile, now);
    std::shared_ptr<Model::UserComponents::UserCommunityComponent::MessageList> messages;
    const auto& user = Hub().CurrentUser();
    // The last message is read at Count() - 1, entry 4 of 5, so the Count() > 0 test must come
    // first to keep the index from being -1. A partner without a list, an empty list or a null
    // last entry goes to the else branch, which clears what the reused row showed before.
    if (user && user->Community().ChatMessages().TryGetValue(partner.UserID(), messages) && messages &&
        messages->Count() > 0 && (*messages)[messages->Count() - 1]) {
        const auto& last = *(*messages)[messages->Count() - 1];
        TimeSpan elapsed = now - last.SendTime();
        // A message stamped ahead of this clock, say by 3 seconds, counts as sent just now instead
        // of giving a negative time.
        if (elapsed < TimeSpan::Zero) elapsed = TimeSpan::Zero;
        if (timeLabel != nullptr) timeLabel->SetLabel(UITextExtension::AsTimeText(elapsed));
        if (lastChattingLabel != nullptr)
            lastChattingLabel->SetLabel(ChatText::ForDisplay(last.Message().value_or("")));
        const int32_t unread = user->Community().GetUnreadMessageCount(partner.UserID());
        // The badge is switched both ways because the row is reused. The number is written only
        // for a visible badge, so a hidden one may keep its old count.
        if (Motor::Transform* badge = unreadMessageTransform.Get())
            badge->gameObject()->SetActive(unread > 0);
        if (unread > 0 && unreadMessageCountLabel != nullptr)
            unreadMessageCountLabel->SetLabel(std::to_string(unread));
    } else {
        if (timeLabel != nullptr) timeLabel->SetLabel("");
        if (lastChattingLabel != nullptr) lastChattingLabel->SetLabel("");
        if (Motor::Transform* badge = unreadMessageTransform.Get()) badge->gameObject()->SetActive(false);
    }
}

// ---- block list ----

void ChatBlockListItem::Initialize() {
    if (initialized) return;
    initialized = true;
    Motor::Transform* bg = FindChild("Bg", transform());
    if (bg == nullptr) return;
    // The invitation rows use this prefab too, so each row type hides the button that belongs to
    // the other.
    if (Motor::Transform* invite = FindChild("Invite_Btn", bg)) invite->gameObject()->SetActive(false);
    unblockButton = FindButton("Unblock_Btn", bg);
    if (unblockButton != nullptr) {
        unblockButton->gameObject()->SetActive(true);
        unblockButton->SetAction([this](void*, EventArgs<>&) { OnClickUnblockBtn(); });
    }
    timeLabel = FindLabel("Time_Text", bg);
    if (Motor::Transform* text = FindChild("Group_Text", bg)) {
        levelLabel = FindLabel("Lv", text);
        allianceShortNameLabel = FindLabel("Guild", text);
        nameLabel = FindLabel("Name", text);
    }
    profile = ProfileOf(transform());
}

void ChatBlockListItem::OnEnter(const ChatBlockListDataPtr& data) {
    Initialize();
    if (!data || !data->blockedUser || !data->blockedUser->UserAppearance()) return;
    if (timeLabel != nullptr) timeLabel->SetLabel(AsDateTimeText(data->blockedUser->BlockTime()));
    FillPlayer(*data->blockedUser->UserAppearance(), levelLabel, allianceShortNameLabel, nameLabel, profile,
               TimeHelper::UtcNow());
}

void ChatBlockListItem::OnClickUnblockBtn() {
    if (!Data || !Data->blockedUser || !Data->blockedUser->UserAppearance()) return;
    // The id and the menu are copied before anything changes, because InitScroll replaces the list
    // data and may give this row another entry.
    const int32_t id = Data->blockedUser->UserAppearance()->UserID();
    UIChatBlockMenu* menu = Data->mainUI;
    auto& game = Hub();
    // Unblocked at once; the server's answer is not waited for.
    Controller::Wire::Send(game.Net(), Routes::Account::RemoveBlockUser, id);
    // Must come before InitScroll, which reads BlockedUsers again; in the other order the player
    // just unblocked would still be listed.
    if (const auto& user = game.CurrentUser()) user->Preference().RemoveBlockUser(id);
    if (menu != nullptr) menu->InitScroll();
}

void UIChatBlockMenu::Register(ScreenOpeners& openers) {
    // A second registration does nothing and leaves the existing opener in place.
    if (openers.Has(ChatBlockListScreen)) return;
    openers.Register(ChatBlockListScreen, [](const std::string&) {
        // One popup is kept between openings and loaded again only when the Ref is empty. If there
        // is no UIManager, or loading gives null, the request has no effect.
        static Motor::Ref<UIChatBlockMenu> made;
        if (made.Get() == nullptr && UIManager::Verify())
            made = UIManager::Instance()->LoadPopupUI<UIChatBlockMenu>(AssetPath, nullptr, true);
        if (UIChatBlockMenu* menu = made.Get()) menu->OpenPopupMenu();
    });
}

void UIChatBlockMenu::Awake() {
    SemiPopupBase::Awake();
    // Without a scroll view, scroll stays empty and InitScroll builds its data without showing it.
    if (auto* view = gameObject()->GetComponentInChildren<Motor::ScrollRect>(true)) {
        scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<ChatBlockListDataPtr>>();
        scroll->SetItemPrefabPath(ChatBlockListItem::Path);
        scroll->SetRowType<ChatBlockListItem>();
    }
}

void UIChatBlockMenu::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    // Built again at each opening, so that changes to the blocked players since the last one
    // appear.
    InitScroll();
}

void UIChatBlockMenu::InitScroll() {
    // A new vector is made instead of clearing the old one, so a holder of the previous shared
    // list does not see it change.
    scrollDataList = std::make_shared<std::vector<ChatBlockListDataPtr>>();
    // Entries without an appearance are left out here because the sort below dereferences it
    // unchecked.
    if (const auto& user = Hub().CurrentUser())
        for (const auto& [id, info] : user->Preference().BlockedUsers())
            if (info && info->UserAppearance())
                scrollDataList->push_back(std::make_shared<ChatBlockListData>(info, this));
    // The sort is stable, so players whose names compare equal keep the order they have in
    // BlockedUsers.
    std::stable_sort(scrollDataList->begin(), scrollDataList->end(), [](const auto& a, const auto& b) {
        return ChatText::NameLess(a->blockedUser->UserAppearance()->Name().value_or(""),
                                  b->blockedUser->UserAppearance()->Name().value_or(""));
    });
    if (auto* list = scroll.Get()) {
        if (scrollDataList->empty())
            list->ClearItems();
        else
            list->InitData(scrollDataList);
    }
}

// ---- invitation ----

void ChatCreateRoomListItem::Initialize() {
    if (initialized) return;
    initialized = true;
    Motor::Transform* bg = FindChild("Bg", transform());
    if (bg == nullptr) return;
    inviteButton = FindButton("Invite_Btn", bg);
    if (inviteButton != nullptr) {
        inviteButton->gameObject()->SetActive(true);
        inviteButton->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->ClickAction) Data->ClickAction();
        });
    }
    // The unblock button and the block time have no meaning for an invitation, so these parts of
    // the shared prefab are switched off.
    if (Motor::Transform* unblock = FindChild("Unblock_Btn", bg)) unblock->gameObject()->SetActive(false);
    if (Motor::Transform* time = FindChild("Time_Text", bg)) time->gameObject()->SetActive(false);
    if (Motor::Transform* text = FindChild("Group_Text", bg)) {
        levelLabel = FindLabel("Lv", text);
        allianceShortNameLabel = FindLabel("Guild", text);
        nameLabel = FindLabel("Name", text);
    }
    profile = ProfileOf(transform());
}

void ChatCreateRoomListItem::OnEnter(const ChatCreateRoomListDataPtr& data) {
    Initialize();
    if (!data || !data->UserAppearance) return;
    FillPlayer(*data->UserAppearance, levelLabel, allianceShortNameLabel, nameLabel, profile,
               TimeHelper::UtcNow());
}

Controller::GameController& UIChatCreateRoomMenu::Game() const {
    return Hub();
}

void UIChatCreateRoomMenu::Awake() {
    SemiPopupBase::Awake();
    if (auto* view = gameObject()->GetComponentInChildren<Motor::ScrollRect>(true)) {
        scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<ChatCreateRoomListDataPtr>>();
        // The block list's row prefab with a different row type: ChatCreateRoomListItem decides
        // which of its parts are visible.
        scroll->SetItemPrefabPath(ChatBlockListItem::Path);
        scroll->SetRowType<ChatCreateRoomListItem>();
    }
    inviteTransform = FindChild("Group/Pupup_Bg/Invite_Content", transform());
    inputField =
        FindInputField<::InputField>("Group/Pupup_Bg/Invite_Content/Invite_Field/InputField", transform());
    searchButton = FindButton("Group/Pupup_Bg/Invite_Content/Invite_Field/searchBtn", transform());
    if (searchButton != nullptr) searchButton->SetAction([this](void*, EventArgs<>&) { SearchUser(); });
    warningText = FindChild("Group/Pupup_Bg/Text", transform());
}

void UIChatCreateRoomMenu::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    // The same popup can be opened again after an earlier search, so the warning, the results and
    // the typed name are all reset.
    if (Motor::Transform* warning = warningText.Get()) warning->gameObject()->SetActive(false);
    if (Motor::Transform* invite = inviteTransform.Get()) invite->gameObject()->SetActive(true);
    resultList = std::make_shared<std::vector<ChatCreateRoomListDataPtr>>();
    if (auto* list = scroll.Get()) list->ClearItems();
    if (::InputField* input = inputField.Get()) input->SetText("");
}

bool UIChatCreateRoomMenu::WarningShown() const {
    const Motor::Transform* warning = warningText.Get();
    return warning != nullptr && warning->gameObject()->activeSelf();
}

void UIChatCreateRoomMenu::SearchUser() {
    ::InputField* input = inputField.Get();
    // A missing input field or missing text is sent as an empty name.
    const std::string name = input != nullptr ? input->Text().value_or("") : std::string();
    auto request = Controller::Wire::Request(Game().Net(), Routes::Account::SearchUserAppearances, name);
    Motor::Ref<UIChatCreateRoomMenu> self(this);
    static_cast<const std::shared_ptr<Model::Net::NetRequest>&>(request)->AddComplete(
        [self](Model::Net::NetRequest&, const std::any& result) {
            // The menu can be destroyed while the request is under way, and the answer is then
            // dropped.
            if (!self) return;
            using Found = std::shared_ptr<std::vector<std::shared_ptr<Model::UserAppearance>>>;
            // A result of another type gives null here. That case and a null list both become an
            // empty list, so they show the same warning as a search without a match.
            const Found* found = std::any_cast<Found>(&result);
            self->InitSearchResultList(
                found != nullptr && *found ? **found : std::vector<std::shared_ptr<Model::UserAppearance>>{});
        });
}

void UIChatCreateRoomMenu::InitSearchResultList(std::vector<std::shared_ptr<Model::UserAppearance>> found) {
    const auto& user = Game().CurrentUser();
    // Falls back to 0 without a current user, and the filter below then removes only null entries
    // and id 0.
    const int32_t me = user ? user->ID() : 0;
    // Removes null entries and the player: with own id 7, the ids [null, 7, 12] become [12]. This
    // must precede the warning, so that finding only oneself counts as no match. The list was
    // passed by value, so the caller's copy is unchanged.
    found.erase(
        std::remove_if(found.begin(), found.end(), [me](const auto& a) { return !a || a->UserID() == me; }),
        found.end());
    if (Motor::Transform* warning = warningText.Get()) warning->gameObject()->SetActive(found.empty());
    resultList = std::make_shared<std::vector<ChatCreateRoomListDataPtr>>();
    Motor::Ref<UIChatCreateRoomMenu> self(this);
    for (const auto& appearance : found) {
        // The click action outlives this loop and may outlive the menu, so it holds a copy of the
        // id and a Ref that it tests before calling Invite.
        const int32_t id = appearance->UserID();
        resultList->push_back(std::make_shared<ChatCreateRoomListData>(appearance, [self, id] {
            if (self) self->Invite(id);
        }));
    }
    // An empty result clears the rows of the previous search, which would otherwise stay under the
    // warning.
    if (auto* list = scroll.Get()) {
        if (resultList->empty())
            list->ClearItems();
        else
            list->InitData(resultList);
    }
}

void UIChatCreateRoomMenu::Invite(int32_t userID) {
    Motor::Ref<UIChatCreateRoomMenu> self(this);
    Game().Chat().InvitePrivateRoom(userID, [self](std::shared_ptr<Model::UserAppearance> partner) {
        if (!self) return;
        // A null partner is treated as being blocked by the other player: the toast says so if one
        // is installed, and the menu stays open for another choice.
        if (!partner) {
            auto& game = Hub();
            if (game.Presenter().ShowToast)
                game.Presenter().ShowToast(Model::ToastTrait::BlockedMe, "", "", 0);
            return;
        }
        // The conversation list is refreshed before the menu closes. The callback is optional, and
        // closing does not depend on it.
        if (self->RefreshPrivateListItem) self->RefreshPrivateListItem(partner->UserID());
        self->ClosePopupMenu();
    });
}

} // namespace Tarnwick::Skarvo::Client
