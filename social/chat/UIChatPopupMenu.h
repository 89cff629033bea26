#pragma once

// The full-screen chat popup: the world and alliance channels show their message list with an input line;
// the private channel lists the conversations and, after a tap on one, that conversation with an input
// line. Typed text is masked by the word filter and sent through the chat controller; lines arrive through
// the controller's events while the popup is shown. The channel shown last is remembered (through the
// HUD's channel strip) and is where the HUD's chat line opens the popup next time. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Subscription.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ScenePopups.h"
#include "model/user/ChatMessage.h"
#include "social/chat/ChatMessageViews.h"
#include "social/chat/ChatPrivateLists.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;
class OnOffToggle;

class UIChatPopupMenu : public FullPopupBase, public HudScreens::IChatPopupMenu, public IChatPopupMenu {
public:
    static constexpr const char* PopupType = SceneScreens::UIChatPopupMenu.popupType.data();
    static constexpr const char* AssetPath = SceneScreens::UIChatPopupMenu.path.data();
    using ChannelTrait = Model::Chatting::ChatChannelTrait;
    using MessagePtr = std::shared_ptr<Model::Chatting::ChatMessage>;
    using MailAction = std::function<void(std::shared_ptr<Model::Mails::Mail>)>;

    UIChatPopupMenu() = default;
    UIChatPopupMenu(const UIChatPopupMenu& other) : FullPopupBase(other) {}

    // The HUD scenes' factory of the popup, handing it the scene's mail box for shared reports (once).
    static void Register(HudScreenFactories& factories);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The HUD's chat line: opens on the remembered channel.
    void Setup() override;
    void OpenAllianceChat() override;
    void OpenPopupPrivateChat(int32_t userID) override;
    void SetInvokeAction(MailAction action) { onOpenReport = std::move(action); }
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void RefreshPrivateData(int32_t userID);
    void OnToggled(ChannelTrait channel);

    void SetChannel(ChannelTrait channel);
    void ShowPrivateDetail(int32_t userID);
    void SendChat();
    void OnClickSend();
    void OnClickBack();
    void RefreshTotalUnreadPrivateMessageCount();

    // What the tests read.
    ChannelTrait Channel() const { return channel; }
    int32_t PrivateChatTargetUserID() const { return privateChatTargetUserID; }
    ChatMessageList* CommonChatScroll() const { return commonChatScroll.Get(); }
    ChatMessageList* PrivateDetailChatScroll() const { return privateDetailChatScroll.Get(); }
    ChatPrivateList* PrivateChatScroll() const { return privateChatScroll.Get(); }
    const std::shared_ptr<std::vector<ChattingFactorPtr>>& CommonData() const { return commonData; }
    const std::shared_ptr<std::vector<ChattingFactorPtr>>& DetailData() const { return detailData; }
    const std::shared_ptr<std::vector<ChatPrivateListDataPtr>>& PrivateDataList() const {
        return privateDataList;
    }
    UIChatBlockMenu* ChatBlockUI() const { return chatBlockUI.Get(); }
    UIChatCreateRoomMenu* CreateRoomUI() const { return createRoomUI.Get(); }
    ::InputField* ChatInput() const { return chatInput.Get(); }

private:
    Controller::GameController& Game() const;
    void Bind();
    void SelectTab(ChannelTrait channel);
    void LoadChatMessage(const std::vector<MessagePtr>& messages);
    ChattingFactorPtr CreateFactor(const MessagePtr& message);
    void Append(ChatMessageList* list, std::shared_ptr<std::vector<ChattingFactorPtr>>& data,
                const ChattingFactorPtr& factor);
    void InitPrivateList();
    void SortPrivateList();
    void OpenPlayerInfo(int32_t userID);
    void OnMoveWorld(Model::World::Coordinate coordinate);
    void OnReceiveChannelMessage(const MessagePtr& message);
    void OnReceivePrivateMessage(const MessagePtr& message);
    void OnInvitedPrivateRoom();
    bool IsBlocked(int32_t userID) const;
    void EmptyLists();

    bool bound = false;
    MailAction onOpenReport;
    Motor::Ref<UIChatBlockMenu> chatBlockUI;
    Motor::Ref<UIChatCreateRoomMenu> createRoomUI;
    Button* sendButton = nullptr;
    Button* inviteButton = nullptr;
    Button* blockButton = nullptr;
    Button* createButton = nullptr;
    UICache<Motor::Transform> privateNumCountImage;
    UICache<::InputField> chatInput;
    std::array<OnOffToggle*, 3> toggles{};
    Label* totalUnreadMessageCountLabel = nullptr;
    UICache<ChatPrivateList> privateChatScroll;
    std::shared_ptr<std::vector<ChatPrivateListDataPtr>> privateDataList =
        std::make_shared<std::vector<ChatPrivateListDataPtr>>();
    UICache<ChatMessageList> commonChatScroll;
    UICache<ChatMessageList> privateDetailChatScroll;
    std::shared_ptr<std::vector<ChattingFactorPtr>> commonData =
        std::make_shared<std::vector<ChattingFactorPtr>>();
    std::shared_ptr<std::vector<ChattingFactorPtr>> detailData =
        std::make_shared<std::vector<ChattingFactorPtr>>();
    UICache<Motor::Transform> chatGroup;
    ChannelTrait channel = ChannelTrait::World;
    int32_t privateChatTargetUserID = 0;
    // Switching tabs from code raises the toggles' handlers: they are ignored meanwhile.
    bool selectingTab = false;
    Subscription publicSubscription, allianceSubscription, privateSubscription, invitedSubscription;
};

} // namespace Tarnwick::Skarvo::Client
