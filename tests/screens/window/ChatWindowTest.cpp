// The chat popup's world list drawn in a window under Xvfb with the sample templates: another player's
// line in its sand-coloured bubble, the player's own line in white, and the send button of the input line.

#include <memory>
#include <string>

#include "controllers/ChatController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/ChatMessage.h"
#include "model/user/User.h"
#include "social/chat/ChatMessageViews.h"
#include "social/chat/UIChatPopupMenu.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/UserBuilder.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/popups/UIManager.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Chatting::ChatChannelTrait;
using Model::Chatting::ChatMessage;

// Two serialized messages, one from a user with ID 5 and one from the current user, are handed to
// the chat controller as world history before the popup is loaded. After a few frames the test
// walks the list's rows, decides from each message's user ID whose line it is, and compares a
// pixel of the bubble with the colour due to that sender. It counts the rows it checked, so a
// missing line fails the test too.
class ChatWindowTest : public WidgetFixtureOn<WindowScreenFixture> {
protected:
    std::pair<int, int> DesignSize() const override { return {1080, 1920}; }
};

TEST_F(ChatWindowTest, TheWorldListDrawsOthersInSandAndTheOwnLineInWhite) {
    for (const char* path : {"UI_Prefabs/Chatting/Chatting", "UI_Prefabs/Chatting/Chat_Item",
                             "UI_Prefabs/Chatting/Chat_Player_Item", "UI_Prefabs/Chatting/Chat_List_Item",
                             "UI_Prefabs/Chatting/Chat_BlockInvite_Item",
                             "UI_Prefabs/Chatting/Popup_Chat_Block", "UI_Prefabs/Chatting/Popup_Chat_Invite"})
        AddSampleTemplate(path);
    auto other = UserBuilder().WithID(5).Loaded();
    // The history goes in as serialized text, so the messages must survive being parsed again
    // before they can appear as rows.
    Hub().Chat().OnHistory(
        ChatChannelTrait::World,
        {ChatMessage::CreateUserMessage(*other, Clock(), "hello")->Serialize(),
         ChatMessage::CreateUserMessage(*Hub().CurrentUser(), Clock(), "hi")->Serialize()});
    auto* popup = UI().LoadPopupUI<Client::UIChatPopupMenu>(Client::UIChatPopupMenu::AssetPath,
                                                            CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    Frame();
    Frame();
    Frame();
    int checked = 0;
    for (auto* row :
         popup->CommonChatScroll()->transform()->GetComponentsInChildren<Client::ChatListItem>(false)) {
        // A row may exist without showing a message; it is skipped here, and the count after the
        // loop catches a message lost this way.
        if (row->ShownView() == nullptr) continue;
        auto* view = row->ShownView()->GetComponent<Client::UIChatBase>();
        ASSERT_NE(view, nullptr);
        const bool mine = view->ChattingMessage->UserID() == Hub().CurrentUser()->ID();
        // The sample is taken 25 pixels below the bubble's centre, to read its fill rather than
        // what is drawn in the middle.
        const Rgb bubble =
            PixelAt(Motor::RectTransformUtility::WorldRect(*view->Bubble()->RectTransform()).center() +
                    Motor::Vector2(0, -25));
        // White and sand differ by 81 in blue (255 against 174), far more than the tolerance of
        // 12, so a swapped bubble cannot pass.
        if (mine)
            EXPECT_TRUE(bubble.Near({255, 255, 255}, 12)) << "own bubble: " << bubble;
        else
            EXPECT_TRUE(bubble.Near({219, 203, 174}, 12)) << "other's bubble: " << bubble;
        ++checked;
    }
    // Without this count, a list that showed no rows would pass, since the colour checks run only
    // inside the loop.
    EXPECT_EQ(checked, 2);
    const Rgb send = PixelAt(CentreAt(popup, "Group_Chat/Send_Btn") + Motor::Vector2(0, 20));
    EXPECT_TRUE(send.Near({51, 140, 77}, 12)) << "send button: " << send;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
