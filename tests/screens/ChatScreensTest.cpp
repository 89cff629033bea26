// The chat popup, its message rows and the private, block and invitation lists headless on the screen
// fixture with their sample templates: lines are handed to the chat controller as the channel service and
// the game server would hand them.

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "controllers/ChatController.h"
#include "core/scene/PrefsAssistor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/UIHUDWidgets.h"
#include "model/common/SimpleQueue.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "social/chat/ChatMessageViews.h"
#include "social/chat/ChatPrivateLists.h"
#include "social/chat/ChatSharedViews.h"
#include "social/chat/ChatText.h"
#include "social/chat/UIChatPopupMenu.h"
#include "social/chat/UIHypertext.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/effects/Censor.h"
#include "ui/effects/DateTimeText.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::ChatListItem;
using Client::ChattingFactor;
using Client::Prefs;
using Client::PrefsAssistor;
using Client::UIChatPopupMenu;
using Model::Chatting::ChatChannelTrait;
using Model::Chatting::ChatMessage;
using MessagePtr = std::shared_ptr<ChatMessage>;

// Writes the model's fields by name through FieldOf, so an appearance can be made without a loaded
// user. An empty name leaves the field untouched, which suits the callers that only care about the
// id.
std::shared_ptr<Model::UserAppearance> AppearanceOf(int32_t id, const std::string& name = "") {
    auto appearance = std::make_shared<Model::UserAppearance>();
    FieldOf<int32_t>(*appearance, "userID") = id;
    if (!name.empty()) FieldOf<std::optional<std::string>>(*appearance, "name") = name;
    return appearance;
}

// Each test gets its own popup, loaded but not set up, so history, blocks and preferences can be
// put in place before the test calls popup->Setup(). Lines then go straight into the controller,
// requests are read back from the recorder, and Frame() lets the views catch up before they are
// inspected.
class ChatScreensTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Besides the popup itself, the rows and the nested block and invite popups need their
        // templates, because the tests open those from the popup later. They are registered before
        // the load below.
        for (const char* path :
             {"UI_Prefabs/Chatting/Chatting", "UI_Prefabs/Chatting/Chat_Item",
              "UI_Prefabs/Chatting/Chat_Player_Item", "UI_Prefabs/Chatting/Chat_List_Item",
              "UI_Prefabs/Chatting/Chat_BlockInvite_Item", "UI_Prefabs/Chatting/Popup_Chat_Block",
              "UI_Prefabs/Chatting/Popup_Chat_Invite"})
            AddSampleTemplate(path);
        // Pins the remembered channel, so the starting tab does not depend on what was stored
        // before. Tests that need another start write their own value before the Setup or load
        // that reads it.
        PrefsAssistor::Write(Prefs::LastHUDChannelTrait, "World");
        popup = UI().LoadPopupUI<UIChatPopupMenu>(UIChatPopupMenu::AssetPath,
                                                  CurrentScene().PopupLayer()->transform(), true);
        // A fatal failure here makes googletest skip the test body, which is why the tests use
        // popup without checking it again.
        ASSERT_NE(popup, nullptr);
    }
    Model::User& Me() { return *Hub().CurrentUser(); }
    Client::Controller::ChatController& Chat() { return Hub().Chat(); }

    // Builds a throwaway sender with this id. The time is taken back from Clock(), so 1 gives a
    // line an hour old and 25 one that is past the age the private list still shows.
    MessagePtr LineFrom(int32_t senderID, const std::string& text, int64_t hoursAgo = 0) {
        auto sender = UserBuilder().WithID(senderID).Loaded();
        return ChatMessage::CreateUserMessage(*sender, Clock() - TimeSpan::FromHours(hoursAgo), text);
    }
    // A world or alliance line arriving over the channel service.
    void Publish(ChatChannelTrait channel, int32_t senderID, const std::string& text) {
        // The line goes in serialized and is parsed by the controller, so whatever a test expects
        // of it must survive that round trip. The frame afterwards lets the list take it up.
        Chat().OnChannelEvent(channel, LineFrom(senderID, text)->Serialize());
        Frame();
    }
    // Puts the entry directly into the player's preferences instead of using the popup. The entry
    // is stamped with Clock(), and the block list test compares its row's time text with that same
    // clock.
    void Block(int32_t id, const std::string& name = "") {
        Me().Preference().AddBlockUser(
            std::make_shared<Model::UserBlockInfo>(AppearanceOf(id, name), Clock()));
    }
    // Keeps the list order, so comparing the result checks the order and the absence of extra
    // lines as well as the texts.
    std::vector<std::string> Texts(const std::shared_ptr<std::vector<Client::ChattingFactorPtr>>& data) {
        std::vector<std::string> texts;
        for (const auto& factor : *data)
            texts.push_back(factor->Text());
        return texts;
    }
    // Paths under the popup first (its template reuses names such as "Btn" and "Text").
    Motor::Transform* At(std::string_view path) {
        // Falls back to the fixture's lookup when the popup lacks the path, which is how the
        // channel strip's nodes, loaded under their own root, are reached. The result can be null,
        // and Tap and Shown both deal with that.
        Motor::Transform* node = popup != nullptr ? popup->transform()->Find(path) : nullptr;
        return node != nullptr ? node : Node(path);
    }
    // Taps the centre of the node's world rectangle, so it goes through real hit testing and not
    // through a direct call. A missing node and one without a RectTransform fail alike, since the
    // cast gives null for both. The assertion only leaves Tap, and the calling test carries on.
    void Tap(std::string_view path) override {
        auto* rect = dynamic_cast<Motor::RectTransform*>(At(path));
        ASSERT_NE(rect, nullptr) << path;
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // A node counts as shown only if its parents are active too. A missing node counts as hidden,
    // so a false result does not tell a wrong path from an inactive node.
    bool Shown(std::string_view path) {
        Motor::Transform* node = At(path);
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }

    // Set by SetUp and never deleted here. It is null until then, which At allows for.
    UIChatPopupMenu* popup = nullptr;
};

TEST_F(ChatScreensTest, TheWorldListShowsItsLinesWithoutBlockedSendersAndTakesOnlyItsOwnChannel) {
    Block(99);
    Chat().OnHistory(ChatChannelTrait::World,
                     {LineFrom(5, "old")->Serialize(), LineFrom(99, "hidden")->Serialize()});
    popup->Setup();
    Frame();
    EXPECT_EQ(popup->Channel(), ChatChannelTrait::World);
    EXPECT_EQ(Texts(popup->CommonData()), (std::vector<std::string>{"old"}));
    EXPECT_TRUE(Shown("Group_Chat"));

    Publish(ChatChannelTrait::World, 6, "new");
    EXPECT_EQ(Texts(popup->CommonData()), (std::vector<std::string>{"old", "new"}));
    EXPECT_FALSE(Chat().PublicMessage().back()->IsNew()) << "a line shown is no longer new";

    // Alliance shown: a world line is not added there.
    Me().Alliance().SetAllianceID(7);
    // The alliance id has to be set before this, because without an alliance the popup refuses the
    // tab and stays on World.
    popup->OnToggled(ChatChannelTrait::Alliance);
    Publish(ChatChannelTrait::World, 6, "elsewhere");
    Publish(ChatChannelTrait::Alliance, 8, "ally");
    // The list holds "ally" alone: the two earlier world lines are gone as well, so changing the
    // channel replaces the data and does not append to it.
    EXPECT_EQ(Texts(popup->CommonData()), (std::vector<std::string>{"ally"}));
}

TEST_F(ChatScreensTest, TheAllianceChannelWithoutAnAllianceShowsAToastAndKeepsTheTab) {
    popup->Setup();
    popup->OnToggled(ChatChannelTrait::Alliance);
    EXPECT_EQ(popup->Channel(), ChatChannelTrait::World);
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoJoinAllianceChat);
    // The tab's toggle is read as well as Channel(), so a tab bar that disagrees with the shown
    // channel fails here.
    auto* world = At("Group_Tab/Group_Btn/Btn_1")->gameObject()->GetComponent<Client::OnOffToggle>();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->IsOn()) << "the previous tab is selected again";

    // A remembered Alliance channel without an alliance opens on World.
    popup->ClosePopupMenu();
    // Written while the popup is closed, so it is the second Setup that meets the stored value and
    // has to fall back to World.
    PrefsAssistor::Write(Prefs::LastHUDChannelTrait, "Alliance");
    popup->Setup();
    EXPECT_EQ(popup->Channel(), ChatChannelTrait::World);
}

TEST_F(ChatScreensTest, TypedTextIsMaskedAndSentOnTheShownChannelAndAnEmptyLineSendsNothing) {
    popup->Setup();
    popup->SendChat();
    EXPECT_TRUE(Requests().To(Routes::Chat::SendPublic).empty());
    // A banned word goes out masked, also when nothing has made the word filter yet.
    Motor::Resources::AddText(Client::Censor::BlackListPath, "frog\n");
    // Secures the premise of the test: the word list is available but no filter exists yet, so the
    // masking seen below has to come from the sending path making the filter itself.
    ASSERT_FALSE(Client::Censor::Verify());
    popup->ChatInput()->SetText("hello Frog there");
    Tap("Group_Chat/Send_Btn");
    ASSERT_EQ(Requests().To(Routes::Chat::SendPublic).size(), 1u);
    // The list entry is "frog" and the typed word "Frog", so matching ignores case. Each of the
    // four letters becomes one star and the rest of the line stays as typed.
    EXPECT_EQ(Requests().To(Routes::Chat::SendPublic)[0].Arg<std::string>(0), "hello **** there");
    EXPECT_EQ(popup->ChatInput()->Text().value_or(""), "");
    EXPECT_TRUE(popup->CommonData()->empty()) << "a world line shows when it comes back over the channel";
}

TEST_F(ChatScreensTest, PrivateConversationsHideExpiredAndBlockedLinesAndEchoTheOwnLine) {
    auto& community = Me().Community();
    community.Invite(AppearanceOf(21, "Ann"));
    community.Invite(AppearanceOf(22, "Blocked"));
    community.Invite(AppearanceOf(23, "New"));
    // 25 hours old, so it is missing from the opened conversation, while the line from an hour ago
    // is shown. Both are still stored.
    community.Receive(LineFrom(21, "yesterday", 25));
    community.Receive(LineFrom(21, "today", 1));
    community.Receive(LineFrom(22, "from blocked", 1));
    // Blocked after the line was received, so the line is already stored and has to be left out
    // when the rows and the badge are worked out.
    Block(22);

    popup->Setup();
    popup->OnToggled(ChatChannelTrait::Private);
    EXPECT_FALSE(Shown("Group_Chat"));
    std::vector<int32_t> rows;
    for (const auto& row : *popup->PrivateDataList())
        rows.push_back(row->UserAppearance->UserID());
    // The room just opened comes first; the blocked partner has no row.
    EXPECT_EQ(rows, (std::vector<int32_t>{23, 21}));
    EXPECT_TRUE(Shown("Group_Tab/Group_Btn/Btn_3/Num_Count"));
    // Three lines are stored: two from 21 and one from the blocked 22. The badge counts both lines
    // of 21, even the 25-hour-old one that the conversation itself no longer shows.
    EXPECT_EQ(
        At("Group_Tab/Group_Btn/Btn_3/Num_Count/Text")->gameObject()->GetComponent<Motor::Text>()->text(),
        "2")
        << "the stored unread lines of the unblocked partner count, the blocked partner\'s do not";

    (*popup->PrivateDataList())[1]->ShowDetailAction();
    // With the rows at {23, 21}, index 1 is Ann's. Opening it sets the target, fills the detail
    // list and sends a read request, after which the badge is gone.
    EXPECT_EQ(popup->PrivateChatTargetUserID(), 21);
    EXPECT_EQ(Texts(popup->DetailData()), (std::vector<std::string>{"today"}));
    EXPECT_EQ(Requests().To(Routes::Chat::ReadPrivateMessage).size(), 1u);
    EXPECT_FALSE(Shown("Group_Tab/Group_Btn/Btn_3/Num_Count"));

    popup->ChatInput()->SetText("my answer");
    popup->SendChat();
    // No reply has been given to the send request, so the own private line is added at once. A
    // world line, in contrast, waits until it comes back over the channel.
    EXPECT_EQ(Texts(popup->DetailData()), (std::vector<std::string>{"today", "my answer"}));
    // The own echo marks the partner's conversation read, not one with the player's own id.
    ASSERT_FALSE(Requests().To(Routes::Chat::ReadPrivateMessage).empty());
    EXPECT_EQ(Requests().To(Routes::Chat::ReadPrivateMessage).back().Arg<int32_t>(0), 21);
    // A line of another partner does not enter the open conversation.
    Chat().ProcessReceivedPrivateMessage(LineFrom(23, "other"));
    EXPECT_EQ(popup->DetailData()->size(), 2u);

    Tap("Group_Top/Btn");
    EXPECT_TRUE(Shown("Scroll View_List")) << "back returns to the conversation list";
    // Going back only changes the view and keeps the target, so a set target does not mean that a
    // conversation is open.
    EXPECT_EQ(popup->PrivateChatTargetUserID(), 21);
}

TEST_F(ChatScreensTest, APrivateLineWhileAnotherChannelIsShownOnlyRefreshesTheBadge) {
    Me().Community().Invite(AppearanceOf(21, "Ann"));
    popup->Setup();
    // The popup is on World here. No frame is run afterwards, so the badge has to be refreshed by
    // the arrival of the line itself.
    Chat().ProcessReceivedPrivateMessage(LineFrom(21, "psst"));
    EXPECT_TRUE(popup->CommonData()->empty());
    EXPECT_TRUE(Shown("Group_Tab/Group_Btn/Btn_3/Num_Count"));
}

TEST_F(ChatScreensTest, TranslatingAsksOnceAndTogglesBetweenTheTranslationAndTheOriginal) {
    Chat().OnHistory(ChatChannelTrait::World, {LineFrom(5, "bonjour")->Serialize()});
    popup->Setup();
    Frame();
    // Held from the start so that the end of the test can check the row's data as well as what the
    // view draws.
    const auto factor = popup->CommonData()->at(0);
    auto* row = popup->CommonChatScroll()->transform()->GetComponentInChildren<ChatListItem>(false);
    ASSERT_NE(row, nullptr);
    auto* view = row->ShownView()->GetComponent<Client::UIChatMessage>();
    ASSERT_NE(view, nullptr);
    // Reads the text box anew on each call, because the same view changes its text with every
    // click.
    const auto shown = [view] { return view->TextBox()->PlainText(); };

    // The first click sends the request and shows the placeholder. The second returns to the
    // original while the request is still open. The third shows the translation that has arrived
    // since, without asking again.
    view->OnClickTranslateButton();
    EXPECT_EQ(shown(), "<Translating...>");
    view->OnClickTranslateButton();
    EXPECT_EQ(shown(), "bonjour");
    ASSERT_EQ(Requests().To(Routes::Chat::Translate).size(), 1u);
    // The explicit std::string matters: std::any made from a bare literal would hold a const
    // char*, and a receiver casting to std::string would not find one.
    Requests().Reply(Requests().To(Routes::Chat::Translate)[0], std::any(std::string("hello")));
    Frame();
    EXPECT_EQ(shown(), "bonjour")
        << "a translation arriving while the original shows waits in the row's data";
    view->OnClickTranslateButton();
    EXPECT_EQ(shown(), "hello");
    EXPECT_EQ(Requests().To(Routes::Chat::Translate).size(), 1u);
    EXPECT_TRUE(factor->ShowingTranslated);
}

TEST_F(ChatScreensTest, OwnLinesDrawOnTheRightInWhiteAndOthersOnTheLeftMirrored) {
    Chat().OnHistory(ChatChannelTrait::World,
                     {LineFrom(Me().ID(), "mine")->Serialize(), LineFrom(5, "theirs")->Serialize()});
    popup->Setup();
    Frame();
    std::vector<Client::UIChatMessage*> views;
    // Rows without a shown view are skipped, and the count asserted below makes sure that both
    // lines were drawn. Without it the checking loop could pass by running over nothing.
    for (auto* row : popup->CommonChatScroll()->transform()->GetComponentsInChildren<ChatListItem>(false))
        if (row->ShownView() != nullptr)
            views.push_back(row->ShownView()->GetComponent<Client::UIChatMessage>());
    ASSERT_EQ(views.size(), 2u);
    for (auto* view : views) {
        const bool mine = view->ChattingMessage->UserID() == Me().ID();
        EXPECT_EQ(view->Tail()->transform()->localScale().x, mine ? 1.0f : -1.0f);
        EXPECT_EQ(view->RightPlayerParent()->gameObject()->activeSelf(), mine);
        EXPECT_EQ(view->LeftPlayerParent()->gameObject()->activeSelf(), !mine);
        const auto color = view->Bubble()->MGUIImage()->color;
        // Only the blue part is compared. It is full in the white of an own line, and for other
        // senders it has to equal that of the User bubble colour.
        EXPECT_EQ(color.b,
                  mine ? 1.0f : Client::UIChatBase::BubbleColor(Client::UIChatBase::MessageTarget::User).b);
    }
}

// A VIP sender's portrait carries the VIP crown, a picture of its own, never a bare coloured square.
TEST_F(ChatScreensTest, AVipSendersPortraitShowsTheVipCrownAndOthersNoMark) {
    auto sender = UserBuilder().WithID(5).Loaded();
    // The buff spans Clock() to one hour later and has to be on the sender before the line is
    // created, because the VIP mark is carried by the message and travels through Serialize() to
    // the row.
    sender->Buff().AddCityBuff(
        Model::ModifierTrait::ActivateVip,
        std::make_shared<Model::SimpleQueue>(Model::UserComponents::UserVipComponent::VipItemID, Clock(),
                                             DateTime(Clock().Ticks() + TimeSpan::TicksPerHour)));
    auto vip = ChatMessage::CreateUserMessage(*sender, Clock(), "from a vip");
    ASSERT_TRUE(vip->Vip());
    Chat().OnHistory(ChatChannelTrait::World, {vip->Serialize(), LineFrom(6, "plain")->Serialize()});
    popup->Setup();
    Frame();
    std::vector<std::pair<std::string, bool>> marks;
    for (auto* row : popup->CommonChatScroll()->transform()->GetComponentsInChildren<ChatListItem>(false)) {
        if (row->ShownView() == nullptr) continue;
        const auto* view = row->ShownView()->GetComponent<Client::UIChatMessage>();
        // Inactive images are included on purpose. The plain sender's crown is switched off, and
        // it must still be found to give the {"plain", false} entry.
        for (Motor::Image* image : row->transform()->GetComponentsInChildren<Motor::Image>(true))
            if (image->gameObject()->name() == "Vip_Icon") {
                marks.emplace_back(view->ChattingMessage->Message().value_or(""),
                                   image->gameObject()->activeInHierarchy());
                EXPECT_EQ(image->spriteName(), "UI_HUD/Hud_Vip");
            }
    }
    // The order of the rows does not matter here, so the marks are sorted by text first: "from a
    // vip" comes before "plain". Exactly two entries also means one crown image per row.
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, (std::vector<std::pair<std::string, bool>>{{"from a vip", true}, {"plain", false}}));
}

TEST_F(ChatScreensTest, OnlyMapCoordinatesBecomeLinksAndPlayerMarkupShowsAsText) {
    // One blank or none after the comma makes a link, two do not, and 1300 lies outside the map.
    // The link keeps the text as typed, so "512,87" gains no blank. Coordinates inside a player's
    // own tags are still found.
    struct Case {
        const char* text;
        std::vector<std::string> links;
    } cases[] = {
        {"meet at 512, 87 now", {"512, 87"}},
        {"meet at 512,87 now", {"512,87"}},
        {"1300, 5 is off the map", {}},
        {"two blanks 512,  87", {}},
        {"<color=red>512, 87</color>", {"512, 87"}},
    };
    for (const Case& c : cases) {
        Chat().OnHistory(ChatChannelTrait::World, {LineFrom(5, c.text)->Serialize()});
        popup->Setup();
        Frame();
        // The first row found is taken as this case's line, so a pass relies on not meeting the
        // line of the pass before it.
        auto* row = popup->CommonChatScroll()->transform()->GetComponentInChildren<ChatListItem>(false);
        ASSERT_NE(row, nullptr) << c.text;
        auto* box = row->ShownView()->GetComponent<Client::UIChatMessage>()->TextBox();
        std::vector<std::string> links;
        for (const auto& link : box->Links())
            links.push_back(link.Text);
        EXPECT_EQ(links, c.links) << c.text;
        // The player's own tags never render: only the link colour does.
        const std::string drawn = box->TextComponent()->text();
        EXPECT_EQ(drawn.find("<color=red>"), std::string::npos) << drawn;
        // The same popup object serves all cases, so it is closed before the next Setup opens it
        // again.
        popup->ClosePopupMenu();
    }
}

TEST_F(ChatScreensTest, ATapOnALinkOfTheHypertextCallsItsHandlerAndATapBesideItDoesNothing) {
    AddTemplate("UI_Prefabs/Test/Hypertext", R"({"name": "Root", "ui": true, "rect": {"fill": true},
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Label", "ui": true, "rect": {"size": [800, 100]},
                    "components": [{"type": "Text", "fields": {"fontSize": 40, "raycastTarget": true}}]}]})");
    Motor::GameObject* root = Load("UI_Prefabs/Test/Hypertext");
    ASSERT_NE(root, nullptr);
    auto* label = root->transform()->Find("Label")->gameObject()->AddComponent<Client::UIHypertext>();
    label->SetText("go to 512, 87 now");
    std::vector<std::string> clicked;
    label->SetClickableText("512, 87", Motor::Color(0, 0, 1, 1),
                            [&clicked](const std::string& matched) { clicked.push_back(matched); });
    // The colour is written as red, green, blue and alpha in hex, so (0, 0, 1, 1) becomes
    // 0000FFFF. Only the matched part is wrapped.
    EXPECT_EQ(label->TextComponent()->text(), "go to <color=#0000FFFF>512, 87</color> now");
    Frame();
    auto* rect = label->RectTransform();
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
    // Converts label units to screen units. The label is 800 units wide, and the test counts on
    // every character being 20 units wide, half the font size of 40.
    const float scale = area.width / rect->sizeDelta().x, charWidth = 20.0f * scale;
    // Gives the middle of a character in the first line of left-aligned text. Index 8 lies 8.5 *
    // 20 = 170 units from the left edge and 20 below the top. Indices count the plain text,
    // without the colour tag.
    const auto atCharacter = [&](int index) {
        return Motor::Vector2(area.xMin() + (static_cast<float>(index) + 0.5f) * charWidth,
                              area.yMax() - 20.0f * scale);
    };
    TapAt(atCharacter(1)); // "o" of "go"
    EXPECT_TRUE(clicked.empty());
    TapAt(atCharacter(8)); // "2" of "512"
    EXPECT_EQ(clicked, (std::vector<std::string>{"512, 87"}));
    TapAt(atCharacter(14)); // "n" of "now"
    EXPECT_EQ(clicked.size(), 1u);

    // Centred, as the chat's shared lines are: the middle of the line is the "2" of "512".
    label->TextComponent()->alignment = Motor::TextAnchor::MiddleCenter;
    // Lets the new alignment take effect before the next tap.
    Frame();
    // The 17 characters make a line of 340 units, which starts 230 units into the 800-unit label.
    // Its middle, 170 units further on, falls inside character 8, the last digit of 512.
    TapAt(area.center());
    EXPECT_EQ(clicked.size(), 2u) << "a centred link is not where it is drawn";
    // Two units from the left edge is far short of the 230 where the centred text starts, so this
    // tap must hit nothing.
    TapAt(Motor::Vector2(area.xMin() + 2.0f * scale, area.center().y));
    EXPECT_EQ(clicked.size(), 2u) << "the empty start of a centred line";
}

TEST(ChatText, LongLinesAreCutAndMarkupIsShownAsTyped) {
    // Each opening bracket is swapped for another character of three bytes, which keeps the text
    // from being read as a tag, while the closing bracket stays. The literal is split before "b"
    // because b is a hex digit and would otherwise be read as part of the escape. The slash is
    // not, so the second escape needs no split.
    EXPECT_EQ(Client::ChatText::ForDisplay("<b>hi</b>"), "\xEF\xBC\x9C"
                                                         "b>hi\xEF\xBC\x9C/b>");
    const std::string longLine(2000, 'a');
    EXPECT_EQ(Client::ChatText::ForDisplay(longLine),
              std::string(Client::ChatText::MaxDisplayLength, 'a') + "...");
    // The cut never splits a character.
    std::string korean;
    // Each character takes three bytes, so this makes 1800 bytes for 600 characters. The expected
    // size is three bytes per kept character plus three for the dots, which shows that the limit
    // counts characters and not bytes.
    for (int i = 0; i < 600; ++i)
        korean += "\xEA\xB0\x80";
    EXPECT_EQ(Client::ChatText::ForDisplay(korean).size(), Client::ChatText::MaxDisplayLength * 3 + 3);
}

TEST(ChatText, SharedCardsLightByTheirHand) {
    using Model::HandRankTrait;
    // Lit flags follow the card positions, also for unsorted ranks such as 7, 4, 7, 7, 4. The hand
    // decides and not the ranks alone: the same five ranks light fully as a flush and not at all
    // as no pair. In the two pair the odd 12 stays dark.
    struct Case {
        std::array<int, 5> ranks;
        HandRankTrait hand;
        std::array<bool, 5> lit;
    } cases[] = {
        {{3, 3, 9, 9, 12}, HandRankTrait::TwoPair, {true, true, true, true, false}},
        {{2, 5, 9, 11, 13}, HandRankTrait::Flush, {true, true, true, true, true}},
        {{2, 5, 9, 11, 13}, HandRankTrait::NoPair, {false, false, false, false, false}},
        {{7, 4, 7, 7, 4}, HandRankTrait::FullHouse, {true, true, true, true, true}},
        {{1, 8, 2, 8, 6}, HandRankTrait::OnePair, {false, true, false, true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Client::ChatText::HighlightedCards(c.ranks, c.hand), c.lit) << Model::ToString(c.hand);
}

TEST_F(ChatScreensTest, TheBlockListSortsByNameAsPeopleReadItAndUnblocksAtOnce) {
    Block(31, "Carl");
    Block(32, "bob");
    Block(33, "Alice");
    popup->Setup();
    Tap("Group_Top/btn_Block");
    auto* block = popup->ChatBlockUI();
    ASSERT_NE(block, nullptr);
    std::vector<std::string> names;
    for (const auto& row : *block->ScrollDataList())
        names.push_back(*row->blockedUser->UserAppearance()->Name());
    // Plain byte order would put "bob" last, because capitals sort before small letters. The names
    // were added as Carl, bob, Alice, so the order does not come from insertion either.
    EXPECT_EQ(names, (std::vector<std::string>{"Alice", "bob", "Carl"}));
    // A row says when the player was blocked as a date and a time, not in the log's form.
    {
        auto rows = block->transform()->GetComponentsInChildren<Client::ChatBlockListItem>(false);
        ASSERT_FALSE(rows.empty());
        Client::Label* time = nullptr;
        for (Client::Label* label : rows.front()->transform()->GetComponentsInChildren<Client::Label>(true))
            if (label->gameObject()->name() == "Time_Text") time = label;
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->Text().value_or(""), Client::AsDateTimeText(Clock()));
        // The check before this one would accept whatever form AsDateTimeText gives. This one
        // fixes the form itself: 01/02/2030 03:04:05 fits, while a text that begins with the year
        // does not.
        EXPECT_TRUE(
            std::regex_match(time->Text().value_or(""), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
            << time->Text().value_or("");
    }

    // The ids only set the number of passes. The rows are fetched again each time because
    // unblocking changes the list, and the front row is always the one removed.
    for (int32_t id : {31, 32, 33}) {
        auto rows = block->transform()->GetComponentsInChildren<Client::ChatBlockListItem>(false);
        ASSERT_FALSE(rows.empty());
        rows.front()->OnClickUnblockBtn();
        (void)id;
    }
    EXPECT_TRUE(block->ScrollDataList()->empty());
    EXPECT_TRUE(Me().Preference().BlockedUsers().Count() == 0);
    // None of these requests has been answered, yet the list and the preferences are already
    // empty, so the removal does not wait for the server.
    EXPECT_EQ(Requests().To(Routes::Account::RemoveBlockUser).size(), 3u);
}

TEST_F(ChatScreensTest, TheInvitationPopupLeavesOutThePlayerAndOpensTheRoom) {
    popup->Setup();
    popup->OnToggled(ChatChannelTrait::Private);
    Tap("Group_Top/btn_Create");
    auto* invite = popup->CreateRoomUI();
    ASSERT_NE(invite, nullptr);
    // The player's own entry is dropped from the results. With nothing else left the list counts
    // as empty and the warning shows, while in the next call Dora remains and the warning goes.
    invite->InitSearchResultList({AppearanceOf(Me().ID(), "me")});
    EXPECT_TRUE(invite->WarningShown());
    invite->InitSearchResultList({AppearanceOf(Me().ID(), "me"), AppearanceOf(40, "Dora")});
    EXPECT_FALSE(invite->WarningShown());
    ASSERT_EQ(invite->ResultList()->size(), 1u);

    (*invite->ResultList())[0]->ClickAction();
    const auto call = Requests().To(Routes::Chat::InvitePrivateRoom).at(0);
    // An empty pointer is the reply for a refused invitation: a toast is shown and the popup stays
    // open for another try. The std::any must hold exactly this shared_ptr type, even when it is
    // null.
    Requests().Reply(call, std::any(std::shared_ptr<Model::UserAppearance>()));
    Frame();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::BlockedMe);
    EXPECT_TRUE(invite->IsOpen);

    (*invite->ResultList())[0]->ClickAction();
    // Answered calls stay in the record, so the second invitation is at index 1.
    Requests().Reply(Requests().To(Routes::Chat::InvitePrivateRoom).at(1),
                     std::any(AppearanceOf(40, "Dora")));
    Frame();
    EXPECT_FALSE(invite->IsOpen);
    ASSERT_EQ(popup->PrivateDataList()->size(), 1u);
    EXPECT_EQ(popup->PrivateDataList()->at(0)->UserAppearance->UserID(), 40);
}

// The HUD's channel strip on a small template of its chat icon.
class ChatChannelStripTest : public ChatScreensTest {
protected:
    // Builds the template as JSON text and returns null when it cannot be loaded, so the tests
    // assert on the result first. The NewIcon nodes start inactive, which means a tag seen active
    // was switched on by the strip.
    Client::UIHUDChatChannel* LoadStrip() {
        std::string entries;
        // Places the three buttons at x = -100, 0 and 100. At 80 units wide they leave gaps of 20,
        // so a tap on one centre cannot hit its neighbour.
        for (int i = 1; i <= 3; ++i)
            entries += std::string(i > 1 ? "," : "") + R"({"name": "Chat_0)" + std::to_string(i) +
                       R"(", "ui": true, "rect": {"size": [80, 80], "position": [)" +
                       std::to_string(100 * i - 200) +
                       R"(, 0]}, "components": [{"type": "Image"}, {"type": "Button"}],
                 "children": [{"name": "NewIcon", "ui": true, "active": false}]})";
        AddTemplate(
            "UI_Prefabs/Test/Chat_Icon",
            R"({"name": "Strip", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}],
          "children": [{"name": "Chat_Icon", "ui": true, "rect": {"size": [70, 70], "position": [0, -300]},
            "components": [{"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "NewIcon", "ui": true, "active": false},
                         {"name": "Group_Function", "ui": true, "rect": {"size": [320, 100], "position": [0, 200]},
                          "children": [{"name": "Bg_Chat", "ui": true, "rect": {"fill": true}, "children": [)" +
                entries + "]}]}]}]}");
        Motor::GameObject* root = Load("UI_Prefabs/Test/Chat_Icon");
        if (root == nullptr) return nullptr;
        auto* strip =
            root->transform()->Find("Chat_Icon")->gameObject()->GetOrAddComponent<Client::UIHUDChatChannel>();
        Frame();
        return strip;
    }
};

TEST_F(ChatChannelStripTest, ARememberedAllianceChannelWithoutAnAllianceStartsOnWorld) {
    // Overrides the World value from SetUp and must come before LoadStrip, since the test is about
    // the channel the strip starts with.
    PrefsAssistor::Write(Prefs::LastHUDChannelTrait, "Alliance");
    auto* strip = LoadStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->SelectedChannel(), ChatChannelTrait::World);
    // The fallback is also written back to the preferences. The "?" is the default for a missing
    // key, so a value that was removed instead of corrected would fail here.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::LastHUDChannelTrait, "?"), "World");
    EXPECT_FALSE(strip->SelectedPanelShown());

    strip->Select(ChatChannelTrait::Alliance);
    EXPECT_EQ(strip->SelectedChannel(), ChatChannelTrait::World);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoJoinAllianceChat);
}

TEST_F(ChatChannelStripTest, PickingAChannelRaisesChangedWithItsNewMessagesAndPickingTheSameOnlyCloses) {
    auto* strip = LoadStrip();
    ASSERT_NE(strip, nullptr);
    std::vector<bool> changes;
    // The event carries whether the picked channel had new messages, so the vector records both
    // how often it was raised and with which value.
    strip->Changed.Add([&changes](void*, EventArgs<bool>& args) { changes.push_back(args.Value()); });

    Me().Community().Invite(AppearanceOf(21, "Ann"));
    Chat().ProcessReceivedPrivateMessage(LineFrom(21, "psst"));
    strip->RefreshNewTags();
    EXPECT_TRUE(strip->NewTag(ChatChannelTrait::Private)->gameObject()->activeSelf());
    EXPECT_TRUE(strip->RepresentTag()->gameObject()->activeSelf());

    Tap("Chat_Icon");
    EXPECT_TRUE(strip->SelectedPanelShown());
    // Chat_01 is the World button and World is already selected, so the tap closes the panel
    // without raising Changed.
    Tap("Chat_Icon/Group_Function/Bg_Chat/Chat_01");
    EXPECT_TRUE(changes.empty()) << "the selected channel again";
    EXPECT_FALSE(strip->SelectedPanelShown());

    strip->SetActiveSelectedPanel(true);
    strip->Select(ChatChannelTrait::Private);
    // True because "psst" was still unread when Private was picked. World has nothing new, so
    // going back adds false.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_FALSE(strip->RepresentTag()->gameObject()->activeSelf()) << "picking the channel reads it";
    EXPECT_EQ(PrefsAssistor::Read(Prefs::LastHUDChannelTrait, "?"), "Private");
    strip->Select(ChatChannelTrait::World);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ChatChannelStripTest, TheOpenPanelClosesAtTheNextReleaseOfATouchElsewhere) {
    auto* strip = LoadStrip();
    ASSERT_NE(strip, nullptr);
    Tap("Chat_Icon");
    // Checked between the two taps because the release of the opening tap must not close the panel
    // itself. Only a later touch elsewhere may.
    EXPECT_TRUE(strip->SelectedPanelShown());
    TapAt(Motor::Vector2(50, 50));
    EXPECT_FALSE(strip->SelectedPanelShown());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
