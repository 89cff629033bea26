/*
 * Declares the row data, row classes and popups for three scrolling lists built on one pattern.
 * Each row's data is an object held by shared pointer, and the row class receives it in OnEnter to
 * show it through labels, a button and a profile image. What a tap needs travels with the data,
 * either as a callback or as a pointer back to the menu. The two popups keep their rows' data in a
 * shared vector next to the cached scroll view.
 */
#pragma once

// The lists around private chat: the conversation rows of the chat popup, the list of blocked players
// with their unblock button, and the invitation popup that finds players by name and opens a private room
// with one. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
class UserBlockInfo;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

class InputField;

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class ScreenOpeners;
class UIChatBlockMenu;
class UserProfileImage;

// ---- conversations ----

struct ChatPrivateListData {
    ChatPrivateListData(std::shared_ptr<Model::UserAppearance> appearance, std::function<void()> show)
        : UserAppearance(std::move(appearance)), ShowDetailAction(std::move(show)) {}
    std::shared_ptr<Model::UserAppearance> UserAppearance;
    // May be empty. Calling an empty std::function throws, so it has to be tested before the call.
    std::function<void()> ShowDetailAction;
};
using ChatPrivateListDataPtr = std::shared_ptr<ChatPrivateListData>;
using ChatPrivateList = LoopScrollRect<ChatPrivateListDataPtr>;

class ChatPrivateListItem : public ListItem<ChatPrivateListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Chatting/Chat_List_Item";
    ChatPrivateListItem() = default;
    // Copies the ListItem part alone. The members below take their defaults, so a copy starts with
    // initialized false and null widget pointers, and has to look up its own widgets instead of
    // writing to those of the source row.
    ChatPrivateListItem(const ChatPrivateListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ChatPrivateListDataPtr& data) override;

private:
    bool initialized = false;
    Label* timeLabel = nullptr;
    Label* levelLabel = nullptr;
    Label* allianceLabel = nullptr;
    Label* nameLabel = nullptr;
    Label* lastChattingLabel = nullptr;
    UICache<Motor::Transform> unreadMessageTransform;
    Label* unreadMessageCountLabel = nullptr;
    Button* button = nullptr;
    UserProfileImage* profile = nullptr;
};

// ---- block list ----

struct ChatBlockListData {
    ChatBlockListData(std::shared_ptr<Model::UserBlockInfo> blocked, UIChatBlockMenu* menu)
        : mainUI(menu), blockedUser(std::move(blocked)) {}
    // Not owned. The row data can be kept alive by any holder of its shared pointer, so the menu
    // has to outlive each use of this pointer.
    UIChatBlockMenu* mainUI;
    std::shared_ptr<Model::UserBlockInfo> blockedUser;
};
using ChatBlockListDataPtr = std::shared_ptr<ChatBlockListData>;

class ChatBlockListItem : public ListItem<ChatBlockListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Chatting/Chat_BlockInvite_Item";
    ChatBlockListItem() = default;
    // As with the conversation row, the copy begins uninitialized and with null widgets.
    ChatBlockListItem(const ChatBlockListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ChatBlockListDataPtr& data) override;
    void OnClickUnblockBtn();

private:
    bool initialized = false;
    Button* unblockButton = nullptr;
    Label* timeLabel = nullptr;
    Label* levelLabel = nullptr;
    Label* allianceShortNameLabel = nullptr;
    Label* nameLabel = nullptr;
    UserProfileImage* profile = nullptr;
};

class UIChatBlockMenu : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Chatting/Popup_Chat_Block";
    UIChatBlockMenu() = default;
    // The default member initializers run here, so the copy gets a new empty scrollDataList and an
    // unset scroll cache. It does not share rows with its source.
    UIChatBlockMenu(const UIChatBlockMenu& other) : SemiPopupBase(other) {}
    // The opener of the list for other features (ChatBlockListScreen): one list made on first use under
    // the current easel, then opened.
    static void Register(ScreenOpeners& openers);
    void Awake() override;
    void OpenPopupMenu() override;
    void InitScroll();
    // The rows' data in list order.
    const std::shared_ptr<std::vector<ChatBlockListDataPtr>>& ScrollDataList() const {
        // Returns a reference to the menu's own pointer. Copy the shared pointer to keep the
        // vector beyond the life of the menu.
        return scrollDataList;
    }

private:
    UICache<LoopScrollRect<ChatBlockListDataPtr>> scroll;
    std::shared_ptr<std::vector<ChatBlockListDataPtr>> scrollDataList =
        std::make_shared<std::vector<ChatBlockListDataPtr>>();
};

// ---- invitation ----

struct ChatCreateRoomListData {
    ChatCreateRoomListData(std::shared_ptr<Model::UserAppearance> appearance, std::function<void()> click)
        : UserAppearance(std::move(appearance)), ClickAction(std::move(click)) {}
    std::shared_ptr<Model::UserAppearance> UserAppearance;
    std::function<void()> ClickAction;
};
using ChatCreateRoomListDataPtr = std::shared_ptr<ChatCreateRoomListData>;

// Unlike the other two row classes it has no Path constant, so this declaration ties it to no
// prefab of its own.
class ChatCreateRoomListItem : public ListItem<ChatCreateRoomListDataPtr> {
public:
    ChatCreateRoomListItem() = default;
    ChatCreateRoomListItem(const ChatCreateRoomListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ChatCreateRoomListDataPtr& data) override;

private:
    bool initialized = false;
    Button* inviteButton = nullptr;
    Label* levelLabel = nullptr;
    Label* allianceShortNameLabel = nullptr;
    Label* nameLabel = nullptr;
    UserProfileImage* profile = nullptr;
};

class UIChatCreateRoomMenu : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Chatting/Popup_Chat_Invite";
    UIChatCreateRoomMenu() = default;
    // Besides a new empty result list, the copy has an empty RefreshPrivateListItem, so the
    // callback must be assigned again on it.
    UIChatCreateRoomMenu(const UIChatCreateRoomMenu& other) : SemiPopupBase(other) {}
    void Awake() override;
    void OpenPopupMenu() override;
    void SearchUser();
    void InitSearchResultList(std::vector<std::shared_ptr<Model::UserAppearance>> found);
    void Invite(int32_t userID);

    // Empty until it is assigned from outside, so a caller has to test it before use.
    std::function<void(int32_t userID)> RefreshPrivateListItem;
    const std::shared_ptr<std::vector<ChatCreateRoomListDataPtr>>& ResultList() const { return resultList; }
    bool WarningShown() const;

private:
    Controller::GameController& Game() const;
    UICache<LoopScrollRect<ChatCreateRoomListDataPtr>> scroll;
    std::shared_ptr<std::vector<ChatCreateRoomListDataPtr>> resultList =
        std::make_shared<std::vector<ChatCreateRoomListDataPtr>>();
    UICache<Motor::Transform> inviteTransform, warningText;
    // The leading :: names the InputField declared in the global namespace above.
    UICache<::InputField> inputField;
    Button* searchButton = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
