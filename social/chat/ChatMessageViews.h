#pragma once

// One chat line as one row of the chat popup's lists: the row (ChatListItem) holds one view per kind of
// line and shows the one that fits; its data, ChattingFactor, carries the line, the actions the popup hands
// down and the row's translation state, which outlives the recycling of rows. The bubble views share
// UIChatBase (sender's level, alliance tag, name, the time since sending, the bubble on the left for
// others and on the right for the player's own lines). Texts of senders are untrusted: they are cut and
// their markup is shown as typed (see ChatText.h). Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "model/user/ChatMessage.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Motor {
class LayoutElement;
class VerticalLayoutGroup;
} // namespace Motor
namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UIHypertext;
class UIPlayerAppearance;

class ChattingFactor {
public:
    using MessagePtr = std::shared_ptr<Model::Chatting::ChatMessage>;
    using PlayerIconAction = std::function<void(int32_t userID, std::shared_ptr<Model::PlayerInfo>)>;
    using MailAction = std::function<void(std::shared_ptr<Model::Mails::Mail>)>;
    using MoveAction = std::function<void(Model::World::Coordinate)>;

    ChattingFactor(MessagePtr message, PlayerIconAction playerIcon, MoveAction move, MailAction mail)
        : ChattingMessage(std::move(message)), OnClickPlayerIcon(std::move(playerIcon)),
          OnClickMailOpen(std::move(mail)), OnClickMoveWorld(std::move(move)) {}

    MessagePtr ChattingMessage;
    PlayerIconAction OnClickPlayerIcon;
    MailAction OnClickMailOpen;
    MoveAction OnClickMoveWorld;
    bool TranslationRequested = false;
    bool ShowingTranslated = false;
    std::string TranslatedText;

    // Message: the translation while it is shown, else the sender's text (cut, markup shown as typed);
    // WorldTargetSharing: "ChatTextShareCoord" with the coordinate; any other kind: empty.
    std::string Text() const;
};
using ChattingFactorPtr = std::shared_ptr<ChattingFactor>;

// The base of the bubble views.
class UIChatBase : public UIMonoObject {
public:
    enum class MessageTarget { None = -1, User = 0, Me = 1, System = 2, Max = 3 };
    static constexpr const char* MessageBoxColor[3] = {"#DBCBAEFF", "#FFFFFFFF", "#C1EBFFFF"};
    static Motor::Color BubbleColor(MessageTarget target);

    UIChatBase() = default;
    UIChatBase(const UIChatBase& other) : UIMonoObject(other) {}

    void Awake() override;
    virtual void SetupChatting(const ChattingFactorPtr& factor);
    void SetPlayerIcon(UIPlayerAppearance* picture);

    ChattingFactorPtr Factor;
    std::shared_ptr<Model::Chatting::ChatMessage> ChattingMessage;

    // What the tests and the row read.
    Image* Tail() const { return tail; }
    Image* Bubble() const { return messageBG; }
    Motor::Transform* LeftPlayerParent() const { return leftPlayerParent.Get(); }
    Motor::Transform* RightPlayerParent() const { return rightPlayerParent.Get(); }
    Label* ElapsedTime() const { return elapsedTime; }
    Label* UserName() const { return userName; }
    Label* AllianceName() const { return allianceName; }

protected:
    Controller::GameController& Game() const;
    virtual void Bind();
    bool bound = false;

    Image* vipIcon = nullptr;
    Image* messageBG = nullptr;
    Image* tail = nullptr;
    Label* level = nullptr;
    Label* allianceName = nullptr;
    Label* userName = nullptr;
    Label* elapsedTime = nullptr;
    UICache<Motor::Transform> leftPlayerParent, rightPlayerParent;
    UICache<Motor::VerticalLayoutGroup> nameLayout;
};

// Coordinates in a text made links: each valid map coordinate in blue, a tap calls `move` with it.
void HyperLinkCoordinate(UIHypertext& label, const std::function<void(Model::World::Coordinate)>& move);

// The plain text line, with its coordinate links and its translate button.
class UIChatMessage : public UIChatBase {
public:
    static constexpr Motor::Color TranslatedColor{0.91764706f, 0.28627452f, 0.0f, 1.0f};

    UIChatMessage() = default;
    UIChatMessage(const UIChatMessage& other) : UIChatBase(other) {}

    void SetupChatting(const ChattingFactorPtr& factor) override;
    void SetText(const std::string& text);
    void OnClickTranslateButton();

    UIHypertext* TextBox() const { return textBox.Get(); }
    Button* TranslateButton() const { return translateButton; }

protected:
    void Bind() override;

private:
    UICache<UIHypertext> textBox;
    Motor::Color originalColor{1, 1, 1, 1};
    float defaultTextHeight = 0;
    float defaultElementHeight = 0;
    Button* translateButton = nullptr;
};

// A line of the system: no bubble, name or picture.
class UIChatSystem : public UIMonoObject {
public:
    UIChatSystem() = default;
    UIChatSystem(const UIChatSystem& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetupChatting(const ChattingFactorPtr& factor);
    UIHypertext* ContentLabel() const { return contentLabel.Get(); }

private:
    void Bind();
    bool bound = false;
    UICache<UIHypertext> contentLabel;
    Label* elapsedTime = nullptr;
};

// One row of a message list.
class ChatListItem : public ListItem<ChattingFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Chatting/Chat_Item";
    static constexpr const char* PlayerPath = "UI_Prefabs/Chatting/Chat_Player_Item";

    ChatListItem() = default;
    ChatListItem(const ChatListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const ChattingFactorPtr& factor) override;

    // The holder child that shows a kind of line, or null for a kind without a view.
    static const char* HolderOf(Model::Chatting::ChatMessageTrait trait);
    // The view object shown now (null when none).
    Motor::GameObject* ShownView() const { return shown.Get(); }
    UIPlayerAppearance* Player() const { return player.Get(); }

private:
    bool initialized = false;
    std::map<std::string, Motor::Ref<Motor::Transform>> chattingItems;
    UICache<UIPlayerAppearance> player;
    Motor::Ref<Motor::GameObject> shown;
};

// The bubble view of a row's holder, added to its view object (ChatSharedViews.cpp); null for a holder
// without one.
UIChatBase* MakeChatView(std::string_view holder, Motor::GameObject& view);

using ChatMessageList = LoopScrollRect<ChattingFactorPtr>;

} // namespace Tarnwick::Skarvo::Client
