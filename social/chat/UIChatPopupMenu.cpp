/*
 * Runs the chat popup with its world, alliance and private tabs: stored messages and live events
 * become rows, and typed text goes to the chat controller. Setup, OpenAllianceChat and
 * OpenPopupPrivateChat bind the controls, open the popup and hand over to SetChannel, which
 * empties the lists and loads the new channel. The channel field decides which list a load fills,
 * where typed text goes and which events add a row, so it has to be set before anything is loaded.
 * The private tab swaps between a list of partners and one conversation, whose partner is kept in
 * privateChatTargetUserID.
 */
#include "social/chat/UIChatPopupMenu.h"

#include <algorithm>

#include "app/scenes/SceneHelper.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "core/scene/PrefsAssistor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "social/mail/MailBoxUIBind.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/effects/Censor.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::Chatting::ChatChannelTrait;

namespace {

// An empty or unknown name falls back to World, so a stored preference can't lead to a tab that
// doesn't exist.
ChatChannelTrait ChannelNamed(const std::string& name) {
    if (name == "Alliance") return ChatChannelTrait::Alliance;
    if (name == "Private") return ChatChannelTrait::Private;
    return ChatChannelTrait::World;
}

// Layout groups lay out on request only: after the rows changed, the list's rows are placed again.
template <class List> void LayOut(List* list) {
    if (list == nullptr) return;
    if (Motor::RectTransform* content = list->ScrollRect()->content())
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void SetShown(Motor::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

} // namespace

// Registers the loader of this popup. When the scene has a mail screen, the popup is also given an
// action that shows a mail shared in chat there; without one it still loads, only without that
// action.
void UIChatPopupMenu::Register(HudScreenFactories& factories) {
    factories.Register({{&SceneScreens::UIChatPopupMenu, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* popup = HudScreenFactories::Load<UIChatPopupMenu>(load);
                             if (popup == nullptr || load.scene == nullptr) return popup;
                             if (load.scene->MailUI)
                                 if (auto* mail = dynamic_cast<MailBoxUIBind*>(load.scene->MailUI->Value())) {
                                     // The action may run long after loading, so it holds a Ref
                                     // and tests it at each call instead of keeping the raw
                                     // pointer.
                                     Motor::Ref<MailBoxUIBind> bind(mail);
                                     popup->SetInvokeAction([bind](std::shared_ptr<Model::Mails::Mail> m) {
                                         if (bind) bind->OnDetailMailViewInChat(m);
                                     });
                                 }
                             return popup;
                         }}});
}

Controller::GameController& UIChatPopupMenu::Game() const {
    return *Controller::GameController::Instance();
}

void UIChatPopupMenu::Awake() {
    FullPopupBase::Awake();
    Bind();
}

// Looks up the controls and wires their handlers once. It is called from Awake and again by the
// opening methods, so it doesn't matter which runs first. The flag is set at the start, so a node
// that wasn't found is not looked for again; the pointers used later are therefore tested for
// null.
void UIChatPopupMenu::Bind() {
    if (bound) return;
    bound = true;
    if (Motor::Transform* top = FindChild("Group_Top", transform())) {
        inviteButton = FindButton("btn_Invite", top);
        blockButton = FindButton("btn_Block", top);
        createButton = FindButton("btn_Create", top);
        if (Button* back = FindButton("Btn", top))
            back->SetAction([this](void*, EventArgs<>&) { OnClickBack(); });
    }
    if (blockButton != nullptr)
        blockButton->SetAction([this](void*, EventArgs<>&) {
            if (UIChatBlockMenu* block = chatBlockUI.Get()) block->OpenPopupMenu();
        });
    if (createButton != nullptr)
        createButton->SetAction([this](void*, EventArgs<>&) {
            if (UIChatCreateRoomMenu* create = createRoomUI.Get()) create->OpenPopupMenu();
        });
    if (Motor::Transform* group = FindChild("Group_Chat", transform())) {
        chatGroup = group;
        sendButton = FindButton("Send_Btn", group);
        if (sendButton != nullptr) sendButton->SetAction([this](void*, EventArgs<>&) { OnClickSend(); });
        chatInput = FindInputField<::InputField>("InputField", group);
        if (::InputField* input = chatInput.Get())
            if (auto* endEdit = input->OnEndEdit()) {
                // Listeners already on the field are dropped first, which leaves SendChat as the
                // one that handles the end of an edit.
                endEdit->RemoveAllListeners();
                endEdit->AddListener([this](const std::string&) { SendChat(); });
            }
    }
    if (Motor::Transform* tabs = FindChild("Group_Tab/Group_Btn", transform())) {
        auto* group = tabs->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        // The loop index is both the slot in toggles and the ChannelTrait value, while the nodes
        // are named from 1: Btn_1 is index 0. SelectTab indexes the same array by channel, so the
        // order of the tabs and the enum values must stay in step.
        for (int i = 0; i < 3; ++i) {
            Motor::Transform* node = FindChild("Btn_" + std::to_string(i + 1), tabs);
            if (node == nullptr) continue;
            OnOffToggle* toggle = FindToggle<OnOffToggle>(node);
            toggles[static_cast<std::size_t>(i)] = toggle;
            if (toggle != nullptr) toggle->SetToggleGroup(group);
            if (toggle != nullptr)
                toggle->TurnOn.Add([this, i](void*, EventArgs<>&) {
                    // SelectTab raises selectingTab while it moves a toggle from code, so only a
                    // toggle the player turns on gets through to OnToggled.
                    if (!selectingTab) OnToggled(static_cast<ChannelTrait>(i));
                });
            // The third tab carries the unread badge of the private conversations, which
            // RefreshTotalUnreadPrivateMessageCount shows and fills.
            if (i == 2)
                if (Motor::Transform* count = FindChild("Num_Count", node)) {
                    privateNumCountImage = count;
                    totalUnreadMessageCountLabel = FindLabel("Text", count);
                }
        }
    }
    // The channel list and the conversation list differ only in their node and slot: both use the
    // same row prefab and row type. The list component is added when the node has none.
    const auto bindList = [this](const char* name, UICache<ChatMessageList>& slot) {
        if (Motor::Transform* view = FindChild(name, transform())) {
            slot = view->gameObject()->GetOrAddComponent<ChatMessageList>();
            slot->SetItemPrefabPath(ChatListItem::Path);
            slot->SetRowType<ChatListItem>();
        }
    };
    bindList("Scroll View", commonChatScroll);
    bindList("PrivateDetailScroll", privateDetailChatScroll);
    if (Motor::Transform* view = FindChild("Scroll View_List", transform())) {
        privateChatScroll = view->gameObject()->GetOrAddComponent<ChatPrivateList>();
        privateChatScroll->SetItemPrefabPath(ChatPrivateListItem::Path);
        privateChatScroll->SetRowType<ChatPrivateListItem>();
    }
    if (UIManager::Verify()) {
        // The block and create-room popups are placed beside this popup under its parent, or under
        // the popup itself when it has no parent.
        Motor::Transform* parent = transform()->parent() != nullptr ? transform()->parent() : transform();
        chatBlockUI =
            UIManager::Instance()->LoadPopupUI<UIChatBlockMenu>(UIChatBlockMenu::AssetPath, parent, true);
        createRoomUI = UIManager::Instance()->LoadPopupUI<UIChatCreateRoomMenu>(
            UIChatCreateRoomMenu::AssetPath, parent, true);
        if (UIChatCreateRoomMenu* create = createRoomUI.Get()) {
            Motor::Ref<UIChatPopupMenu> self(this);
            create->RefreshPrivateListItem = [self](int32_t userID) {
                if (self) self->RefreshPrivateData(userID);
            };
        }
    }
}

// Subscribes to the four chat events for as long as the popup is enabled. Each handler tests its
// Ref before touching the popup.
void UIChatPopupMenu::OnEnable() {
    FullPopupBase::OnEnable();
    auto& chat = Game().Chat();
    Motor::Ref<UIChatPopupMenu> self(this);
    publicSubscription = chat.OnReceivePublicMessageHandler.Subscribe([self](const MessagePtr& m) {
        // World and alliance lines are added only while their tab is the current one. A line for
        // the other tab isn't lost to this screen, because SetChannel reads the controller's
        // stored messages on each switch.
        if (self && self->channel == ChannelTrait::World) self->OnReceiveChannelMessage(m);
    });
    allianceSubscription = chat.OnReceiveAllianceMessageHandler.Subscribe([self](const MessagePtr& m) {
        if (self && self->channel == ChannelTrait::Alliance) self->OnReceiveChannelMessage(m);
    });
    privateSubscription = chat.OnReceivePrivateMessageHandler.Subscribe([self](const MessagePtr& m) {
        // Not filtered by channel here, since the unread badge has to follow private messages on
        // every tab.
        if (self) self->OnReceivePrivateMessage(m);
    });
    invitedSubscription = chat.OnInvitedPrivateRoomHandler.Subscribe([self](const auto&) {
        if (self) self->OnInvitedPrivateRoom();
    });
}

void UIChatPopupMenu::OnDisable() {
    // Overwriting a subscription with an empty one lets go of what OnEnable took, so enabling the
    // popup again doesn't leave two handlers that would add each line twice.
    publicSubscription = Subscription();
    allianceSubscription = Subscription();
    privateSubscription = Subscription();
    invitedSubscription = Subscription();
    FullPopupBase::OnDisable();
}

// ---- opening ----

void UIChatPopupMenu::Setup() {
    Bind();
    OpenPopupMenu();
    if (::InputField* input = chatInput.Get()) input->SetText("");
    SetShown(inviteButton, false);
    ChannelTrait remembered = ChannelNamed(PrefsAssistor::Read(Prefs::LastHUDChannelTrait, "World"));
    SelectTab(remembered);
    // Called directly, because SelectTab suppresses the toggle handler, and OnToggled would in any
    // case ignore a channel equal to the current one, such as World after a close.
    SetChannel(remembered);
}

void UIChatPopupMenu::OpenAllianceChat() {
    Bind();
    OpenPopupMenu();
    SetChannel(ChannelTrait::Alliance);
}

// Opens straight into the conversation with one user. SetChannel has to come first: it hides the
// conversation list and shows the partner list, which ShowPrivateDetail then swaps round. In the
// other order the player would end up on the partner list.
void UIChatPopupMenu::OpenPopupPrivateChat(int32_t userID) {
    Bind();
    OpenPopupMenu();
    SetChannel(ChannelTrait::Private);
    ShowPrivateDetail(userID);
}

void UIChatPopupMenu::OpenPopupMenu() {
    // The base open is skipped when the popup is already open, but the badge is refreshed either
    // way.
    if (!IsOpen) FullPopupBase::OpenPopupMenu();
    RefreshTotalUnreadPrivateMessageCount();
}

void UIChatPopupMenu::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // With the channel back on World and the lists emptied, the next opening has to load its rows
    // again through SetChannel.
    channel = ChannelTrait::World;
    EmptyLists();
}

// Puts new vectors in place instead of clearing the old ones. A list still bound to the earlier
// vector then no longer matches the popup's data, and that mismatch is how Append knows it has to
// bind the list first.
void UIChatPopupMenu::EmptyLists() {
    commonData = std::make_shared<std::vector<ChattingFactorPtr>>();
    detailData = std::make_shared<std::vector<ChattingFactorPtr>>();
    if (ChatMessageList* list = commonChatScroll.Get()) list->ClearItems();
    if (ChatMessageList* list = privateDetailChatScroll.Get()) list->ClearItems();
}

void UIChatPopupMenu::OnToggled(ChannelTrait value) {
    if (value != channel) SetChannel(value);
}

// Moves the highlighted tab without switching the channel. The flag surrounds SetIsOn because the
// toggle's TurnOn handler would otherwise call back into SetChannel.
void UIChatPopupMenu::SelectTab(ChannelTrait value) {
    OnOffToggle* toggle = toggles[static_cast<std::size_t>(value)];
    if (toggle == nullptr) return;
    selectingTab = true;
    toggle->SetIsOn(true);
    selectingTab = false;
}

// Without a current user nobody counts as blocked.
bool UIChatPopupMenu::IsBlocked(int32_t userID) const {
    const auto& user = Game().CurrentUser();
    return user && user->Preference().BlockedUsers().ContainsKey(userID);
}

// ---- channels ----

void UIChatPopupMenu::SetChannel(ChannelTrait value) {
    const auto& user = Game().CurrentUser();
    if (value == ChannelTrait::Alliance && (!user || user->Alliance().AllianceID() == 0)) {
        // The pressed toggle has already moved, so the highlight is put back on the channel that
        // stays current; channel itself is untouched.
        SelectTab(channel);
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::NoJoinAllianceChat, "", "", 0);
        return;
    }
    EmptyLists();
    // Set ahead of the loads below, since LoadChatMessage reads it to pick the target list and to
    // decide whether old messages are dropped.
    channel = value;
    SelectTab(value);
    auto& chat = Game().Chat();
    chat.Channel = value;
    const bool isPrivate = value == ChannelTrait::Private;
    // Leaving the private tab forgets the partner. Going from a conversation back to the partner
    // list keeps the value, because that is still the private channel.
    if (!isPrivate) privateChatTargetUserID = 0;
    SetShown(commonChatScroll.Get(), !isPrivate);
    SetShown(privateChatScroll.Get(), isPrivate);
    SetShown(privateDetailChatScroll.Get(), false);
    if (Motor::Transform* group = chatGroup.Get()) group->gameObject()->SetActive(!isPrivate);
    if (value == ChannelTrait::World)
        LoadChatMessage(chat.PublicMessage());
    else if (value == ChannelTrait::Alliance)
        LoadChatMessage(chat.AllianceMessage());
    else
        InitPrivateList();
    chat.ReadAllMessage(value);
    SetShown(blockButton, !isPrivate);
    SetShown(createButton, isPrivate);
    SceneHelper::Content::ChangedChatChannel(value);
}

// Builds the rows of a whole channel or conversation in a new vector and binds it to the matching
// list. Null messages and those of blocked users are left out. The popup and the list then share
// one vector, which lets Append add later lines in place.
void UIChatPopupMenu::LoadChatMessage(const std::vector<MessagePtr>& messages) {
    const auto& user = Game().CurrentUser();
    auto factors = std::make_shared<std::vector<ChattingFactorPtr>>();
    const DateTime now = TimeHelper::Now();
    for (const MessagePtr& message : messages) {
        if (!message) continue;
        // Only private messages expire: one older than MessageExpiredPeriod is skipped, one
        // exactly that old is still shown. The current time is read once, so every message of a
        // load is measured against the same moment.
        if (channel == ChannelTrait::Private &&
            now - message->SendTime() > Model::UserComponents::UserCommunityComponent::MessageExpiredPeriod)
            continue;
        if (IsBlocked(message->UserID())) continue;
        factors->push_back(CreateFactor(message));
    }
    (void)user;
    if (channel == ChannelTrait::Private) {
        detailData = factors;
        if (ChatMessageList* list = privateDetailChatScroll.Get()) {
            list->InitData(detailData);
            LayOut(list);
        }
    } else {
        commonData = factors;
        if (ChatMessageList* list = commonChatScroll.Get()) {
            list->InitData(commonData);
            LayOut(list);
        }
    }
}

// Wraps a message with the actions its row can trigger: open the sender's info, move to a
// coordinate, open a report. The first two hold a Ref, so a row that outlives the popup does
// nothing when pressed.
ChattingFactorPtr UIChatPopupMenu::CreateFactor(const MessagePtr& message) {
    Motor::Ref<UIChatPopupMenu> self(this);
    return std::make_shared<ChattingFactor>(
        message,
        [self](int32_t userID, const std::shared_ptr<Model::PlayerInfo>&) {
            if (self) self->OpenPlayerInfo(userID);
        },
        [self](Model::World::Coordinate c) {
            if (self) self->OnMoveWorld(c);
        },
        onOpenReport);
}

// Adds one live line and scrolls to it. The data is extended even when there is no list, and it is
// passed by reference so the same code serves the channel list and the conversation.
void UIChatPopupMenu::Append(ChatMessageList* list, std::shared_ptr<std::vector<ChattingFactorPtr>>& data,
                             const ChattingFactorPtr& factor) {
    data->push_back(factor);
    if (list == nullptr) return;
    // An empty list is not bound to its data: the first line binds it; later ones grow it in place.
    if (list->DataAll() != data)
        list->InitData(data);
    else
        list->ScrollMoved();
    // The new line is the last one, so its index is the size less one: with 12 lines, item 11.
    list->FocusItem(static_cast<int>(data->size()) - 1);
    LayOut(list);
}

void UIChatPopupMenu::OpenPlayerInfo(int32_t userID) {
    if (!UIManager::Verify()) return;
    auto* info = UIManager::Instance()->GetScenePopup<UIPlayerInfoPopup>();
    if (info == nullptr) return;
    Motor::Ref<UIChatPopupMenu> self(this);
    // Set anew at each opening, so the invitation acts on this popup. It switches to the private
    // tab if needed and then refreshes the partner's row, but doesn't open the conversation.
    info->InvitePrivateChatting = [self](int32_t partner) {
        if (!self) return;
        if (self->channel != ChannelTrait::Private) self->SetChannel(ChannelTrait::Private);
        self->RefreshPrivateData(partner);
    };
    info->Open(userID);
}

void UIChatPopupMenu::OnMoveWorld(Model::World::Coordinate coordinate) {
    // The popup closes first, so that it doesn't cover the map the player is taken to.
    ClosePopupMenu();
    SceneHelper::Content::MoveToWorldWithCoordinate(coordinate);
}

// ---- private conversations ----

void UIChatPopupMenu::InitPrivateList() {
    privateDataList = std::make_shared<std::vector<ChatPrivateListDataPtr>>();
    const auto& user = Game().CurrentUser();
    if (user) {
        Motor::Ref<UIChatPopupMenu> self(this);
        for (const auto& [partner, appearance] : user->Community().Targets()) {
            if (!appearance || IsBlocked(partner)) continue;
            // The structured binding is copied to a plain variable so the lambda can capture it;
            // C++17 doesn't let a lambda capture such a name directly.
            const int32_t id = partner;
            privateDataList->push_back(std::make_shared<ChatPrivateListData>(appearance, [self, id] {
                if (self) self->ShowPrivateDetail(id);
            }));
        }
    }
    SortPrivateList();
    if (ChatPrivateList* list = privateChatScroll.Get()) {
        list->InitData(privateDataList);
        LayOut(list);
    }
}

// Orders the partners: those with no message list come first, then the others by their last
// message, newest first. With A having none, B last at 10:00 and C at 12:00, the order is A, C, B.
// The sort is stable, so equal partners keep their places.
void UIChatPopupMenu::SortPrivateList() {
    const auto& user = Game().CurrentUser();
    if (!user) return;
    const auto messages = user->Community().ChatMessages();
    const auto lastSent = [&messages](int32_t partner, DateTime& time) {
        std::shared_ptr<Model::UserComponents::UserCommunityComponent::MessageList> list;
        // The result tells whether the partner has a message list at all. A list that is empty, or
        // whose last entry is null, still counts as one and gets the default DateTime.
        if (!messages.TryGetValue(partner, list) || !list) return false;
        time = list->Count() > 0 && (*list)[list->Count() - 1] ? (*list)[list->Count() - 1]->SendTime()
                                                               : DateTime();
        return true;
    };
    std::stable_sort(privateDataList->begin(), privateDataList->end(),
                     [&](const ChatPrivateListDataPtr& a, const ChatPrivateListDataPtr& b) {
                         DateTime ta, tb;
                         const bool ha = lastSent(a->UserAppearance->UserID(), ta);
                         const bool hb = lastSent(b->UserAppearance->UserID(), tb);
                         if (ha != hb) return !ha;
                         // Two partners without a list are equal; returning false both ways keeps
                         // the comparison a valid strict ordering for the sort.
                         if (!ha) return false;
                         return ta > tb;
                     });
}

// Brings the partner list up to date after something changed for one user. An unknown user needs a
// rebuild from the community data; a listed one only needs the order corrected.
void UIChatPopupMenu::RefreshPrivateData(int32_t userID) {
    const bool listed =
        std::any_of(privateDataList->begin(), privateDataList->end(), [userID](const auto& row) {
            return row && row->UserAppearance && row->UserAppearance->UserID() == userID;
        });
    if (!listed) {
        InitPrivateList();
        return;
    }
    // The sort works in the vector the list was bound to by InitPrivateList, so refreshing the
    // items is enough to show the new order.
    SortPrivateList();
    if (ChatPrivateList* list = privateChatScroll.Get()) list->RefreshItems();
}

// Swaps the partner list for the conversation with one user, with the input group shown and the
// create button hidden. A partner without stored messages gets an empty conversation that can
// still be written in.
void UIChatPopupMenu::ShowPrivateDetail(int32_t userID) {
    SetShown(privateChatScroll.Get(), false);
    SetShown(privateDetailChatScroll.Get(), true);
    if (Motor::Transform* group = chatGroup.Get()) group->gameObject()->SetActive(true);
    SetShown(createButton, false);
    privateChatTargetUserID = userID;
    // The messages are gathered into a plain vector, the form LoadChatMessage takes for the public
    // and alliance channels too.
    std::vector<MessagePtr> stored;
    if (const auto& user = Game().CurrentUser()) {
        std::shared_ptr<Model::UserComponents::UserCommunityComponent::MessageList> list;
        if (user->Community().ChatMessages().TryGetValue(userID, list) && list)
            for (const auto& m : *list)
                stored.push_back(m);
    }
    LoadChatMessage(stored);
    if (!stored.empty()) {
        Game().Chat().ReadPrivateMessage(userID);
        RefreshTotalUnreadPrivateMessageCount();
    }
}

// Goes back one step: from an open conversation to the partner list, otherwise out of the popup.
// Whether the conversation view is active tells the two apart.
void UIChatPopupMenu::OnClickBack() {
    ChatMessageList* detail = privateDetailChatScroll.Get();
    if (detail != nullptr && detail->gameObject()->activeSelf()) {
        const int32_t partner = privateChatTargetUserID;
        SetChannel(ChannelTrait::Private);
        RefreshPrivateData(partner);
        return;
    }
    ClosePopupMenu();
}

// ---- sending and receiving ----

void UIChatPopupMenu::OnClickSend() {
    ::InputField* input = chatInput.Get();
    if (input == nullptr) return;
    // With nothing typed, the button puts the cursor in the field instead of sending.
    if (input->Text().value_or("").empty()) {
        if (Motor::InputField* field = input->MGUIInputField()) field->ActivateInputField();
        return;
    }
    SendChat();
}

// Sends the typed text to the current channel. It is reached from the send button and from the end
// of an edit.
void UIChatPopupMenu::SendChat() {
    ::InputField* input = chatInput.Get();
    if (input == nullptr) return;
    const std::string typed = input->Text().value_or("");
    if (typed.empty()) return;
    // The filter is made here on first use: a line never leaves unfiltered.
    const std::string text = Censor::Instance()->CensorText(typed);
    // Cleared before sending, so if both triggers fire for the same text the second finds the
    // field empty and returns.
    input->SetText("");
    auto& chat = Game().Chat();
    switch (channel) {
    case ChannelTrait::World:
        chat.SendPublicChat(text);
        break;
    case ChannelTrait::Alliance:
        chat.SendAllianceChat(text);
        break;
    case ChannelTrait::Private:
        // A partner ID of 0 means no conversation has been chosen, and nothing is sent.
        if (privateChatTargetUserID != 0) chat.SendPrivateMessage(privateChatTargetUserID, text);
        break;
    }
}

void UIChatPopupMenu::OnReceiveChannelMessage(const MessagePtr& message) {
    if (!message) return;
    // The line is shown at once in the open tab, so it no longer counts as new.
    message->SetIsNew(false);
    SceneHelper::Content::ChangedChatChannel(channel);
    Append(commonChatScroll.Get(), commonData, CreateFactor(message));
}

// Handles a private line in three steps: the badge is refreshed on any tab, the partner list is
// updated when no conversation is open, and an open conversation takes the line if it belongs
// there.
void UIChatPopupMenu::OnReceivePrivateMessage(const MessagePtr& message) {
    RefreshTotalUnreadPrivateMessageCount();
    if (!message || channel != ChannelTrait::Private) return;
    ChatMessageList* detail = privateDetailChatScroll.Get();
    const bool conversationOpen = detail != nullptr && detail->gameObject()->activeSelf();
    if (!conversationOpen) {
        RefreshPrivateData(message->UserID());
        return;
    }
    const auto& user = Game().CurrentUser();
    const bool mine = user && message->UserID() == user->ID();
    // A line from a third user leaves the open conversation alone; the badge was already refreshed
    // above.
    if (message->UserID() != privateChatTargetUserID && !mine) return;
    Append(detail, detailData, CreateFactor(message));
    // The conversation is read up to this line: the partner's, also when the line is the player's own echo.
    Game().Chat().ReadPrivateMessage(privateChatTargetUserID);
    // Counted a second time because reading the conversation has just changed the unread total.
    RefreshTotalUnreadPrivateMessageCount();
}

void UIChatPopupMenu::OnInvitedPrivateRoom() {
    ChatMessageList* detail = privateDetailChatScroll.Get();
    const bool conversationOpen = detail != nullptr && detail->gameObject()->activeSelf();
    // An open conversation is not disturbed: the partner list is rebuilt when the player goes
    // back, through SetChannel.
    if (channel == ChannelTrait::Private && !conversationOpen) InitPrivateList();
}

void UIChatPopupMenu::RefreshTotalUnreadPrivateMessageCount() {
    const auto& user = Game().CurrentUser();
    const int32_t total = user ? user->Community().TotalUnreadMessageCount() : 0;
    if (Motor::Transform* badge = privateNumCountImage.Get()) badge->gameObject()->SetActive(total > 0);
    // At zero the label keeps its old number, which doesn't show because the badge is hidden.
    if (total > 0 && totalUnreadMessageCountLabel != nullptr)
        totalUnreadMessageCountLabel->SetLabel(std::to_string(total));
}

} // namespace Tarnwick::Skarvo::Client
