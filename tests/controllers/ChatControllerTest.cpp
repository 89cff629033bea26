/*
 * Drives the chat controller against a recording game front and, where a channel is needed, a real
 * local channel server, checking what it sends, stores, announces and displays. Channel lines come
 * in through the socket or through OnChannelEvent and reach handlers and lists once frames are
 * run, while private lines come as notices from the game front. Connecting needs an endpoint and a
 * key first; the controller then asks the game server for channel tokens and histories, which the
 * tests answer by hand. Later tests cover what sharing costs and how lines are turned into text,
 * including the shortened preview.
 */
#include "controllers/ChatController.h"

#include <chrono>
#include <thread>

#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/records/ServerInfo.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/world/Coordinate.h"
#include "net/channel/ChannelClient.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModelTesting.h"
#include "tools/localserver/LocalChannelServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Client::Controller::ChatController;
using Model::Chatting::ChatMessage;

// The ID is written straight into the field by its name, so renaming that field in the model means
// changing the string here too.
std::shared_ptr<Model::UserAppearance> AppearanceOf(int32_t id) {
    auto appearance = std::make_shared<Model::UserAppearance>();
    FieldOf<int32_t>(*appearance, "userID") = id;
    return appearance;
}

// Gives a line in its serialised form, the same form that histories and channel events carry, so
// the tests pass through the real decoding. Only the sender's ID and the text vary; the time is
// the builder's fixed default.
std::string LineFrom(int32_t senderID, const std::string& text) {
    auto sender = UserBuilder().Loaded();
    sender->id = senderID;
    return ChatMessage::CreateUserMessage(*sender, UserBuilder::DefaultNow(), text)->Serialize();
}

// A message without text becomes an empty entry rather than being skipped, so positions in the
// result match positions in the list.
std::vector<std::string> Texts(const ChatController::MessageList& list) {
    std::vector<std::string> texts;
    for (const auto& message : list)
        texts.push_back(message->Message().value_or(""));
    return texts;
}

// The fixture leaves the chat configured but not connected: a test that wants the socket calls
// Connect itself and then AnswerSubscribe once per connection. Tests that call OnHistory or
// OnChannelEvent directly need neither.
class ChatControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        // The endpoint names the local server's port and certificate, and the key set below is
        // that server's own. Both must be in place before Connect. Nothing connects here, which is
        // why the reconnection test can count exactly two connections.
        chat().SetEndpoint({"127.0.0.1", server.Port(), server.CertificatePem(), true});
        auto config = std::make_shared<Model::PusherConfig>();
        config->Key = server.Key();
        config->Cluster = "local";
        chat().PusherConfig = config;
    }

    ChatController& chat() { return game->Chat(); }

    // Runs frames until the condition holds (bounded).
    template <class Predicate> bool FramesUntil(Predicate ready, std::chrono::milliseconds timeout = 5s) {
        // The condition is tested after a frame, because queued work takes effect only when a
        // frame runs it. The short sleep gives the network side time to make progress between
        // frames, and the steady clock keeps the limit independent of changes to the system time.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (ready()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // Answers one round of Subscribe's requests: the tokens of the server for this socket, then histories.
    void AnswerSubscribe(bool withAlliance, std::vector<std::string> world,
                         std::vector<std::string> alliance) {
        // The call lists keep growing across reconnections, so a new round shows as one more
        // alliance history request than the rounds already answered. Waiting for that request also
        // guards the at(rounds) lookups below, which rely on the token and world requests having
        // been made by then.
        ASSERT_TRUE(
            FramesUntil([&] { return front->To(Routes::Chat::GetAllianceMessages).size() > rounds; }));
        const auto tokenCall = front->To(Routes::Chat::GetChatAuthToken).at(rounds);
        // A token is signed for one socket ID and one channel name, so it has to be made from the
        // ID in this very request; one kept from an earlier connection would not match the new
        // socket.
        const auto socketID = tokenCall.Arg<std::string>(0);
        EXPECT_EQ(socketID, chat().Pusher()->SocketID());
        ChatController::TokenReply reply{
            {"public", {"private-world", server.Authorize(socketID, "private-world")}}};
        // Leaving the alliance entry out of the reply is how a test plays a player who gets no
        // alliance channel.
        if (withAlliance)
            reply["alliance"] = {"private-alliance-7", server.Authorize(socketID, "private-alliance-7")};
        front->Reply(tokenCall, reply);
        front->Reply(front->To(Routes::Chat::GetPublicMessages).at(rounds), std::move(world));
        front->Reply(front->To(Routes::Chat::GetAllianceMessages).at(rounds), std::move(alliance));
        // Advanced only after all three replies, since it is the index used to find them. The
        // frame that follows lets the controller handle the replies before the test looks at the
        // result.
        ++rounds;
        Frame();
    }

    Tools::LocalChannelServer server{Tools::LocalChannelServer::Options{}};
    std::shared_ptr<Model::User> user;
    // Counts the answered subscribe rounds and so doubles as the index of the next one: 0 for the
    // first connection, 1 after one drop.
    std::size_t rounds = 0;
};

TEST_F(ChatControllerTest, ChannelLinesArriveOnTheMainThreadAndBlockedSendersAreDropped) {
    // The block is in place before connecting, so it applies to the history as well as to live
    // lines; the test shows that the two are treated differently.
    user->Preference().AddBlockUser(std::make_shared<Model::UserBlockInfo>(AppearanceOf(99), now));
    std::vector<std::string> worldSeen, allianceSeen;
    chat().OnReceivePublicMessageHandler.Add([&](auto message) { worldSeen.push_back(*message->Message()); });
    chat().OnReceiveAllianceMessageHandler.Add(
        [&](auto message) { allianceSeen.push_back(*message->Message()); });

    chat().Connect();
    AnswerSubscribe(true, {LineFrom(99, "old blocked"), LineFrom(5, "old")}, {LineFrom(6, "old ally")});
    // A published line reaches only those subscribed at that moment, so both subscriptions must be
    // confirmed by the server before anything is published.
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    ASSERT_TRUE(server.WaitForSubscribers("private-alliance-7", 1, 5s));
    // History is kept whole (the screens filter) and marked seen.
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old blocked", "old"}));
    EXPECT_FALSE(chat().PublicMessage()[1]->IsNew());

    // The blocked line goes out ahead of the allowed one on the same channel, so once the allowed
    // one has been seen the blocked one has had its turn.
    server.Publish("private-world", "message", LineFrom(99, "blocked"));
    server.Publish("private-world", "message", LineFrom(5, "hello world"));
    server.Publish("private-alliance-7", "message", LineFrom(6, "hello ally"));
    ASSERT_TRUE(FramesUntil([&] { return worldSeen.size() == 1 && allianceSeen.size() == 1; }));
    // The wait above ends as soon as one line of each kind is seen. This pause and extra frame
    // give a duplicate or a wrongly admitted line time to show up before the exact lists are
    // compared.
    std::this_thread::sleep_for(50ms);
    Frame();
    EXPECT_EQ(worldSeen, (std::vector<std::string>{"hello world"}));
    EXPECT_EQ(allianceSeen, (std::vector<std::string>{"hello ally"}));
    // The live blocked line is absent from the stored list as well as from the announcements,
    // whereas the blocked line from history stays.
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old blocked", "old", "hello world"}));
    EXPECT_EQ(Texts(chat().AllianceMessage()), (std::vector<std::string>{"old ally", "hello ally"}));

    // The connection drops and comes back: subscribed again with new tokens, history replaced, not doubled.
    server.DropConnections();
    // The second round grants no alliance token, so only the world channel may come back. The
    // world history has two lines where three were stored; a result of two shows replacement,
    // while appending would give five.
    AnswerSubscribe(false, {LineFrom(5, "old"), LineFrom(5, "hello world")}, {});
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    EXPECT_TRUE(server.WaitForSubscribers("private-alliance-7", 0, 5s));
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old", "hello world"}));
    // No refusals over both connections means that the tokens presented after the drop were valid
    // for the new socket ID.
    EXPECT_EQ(server.Refusals(), 0u);
    EXPECT_EQ(server.Connections(), 2u);
}

// The authoriser is a lookup by channel name in the last token reply. An entry with a name but no
// token is passed over without spoiling the others in the reply, and an empty reply forgets what
// was stored before.
TEST_F(ChatControllerTest, TheAuthoriserAnswersOnlyStoredTokens) {
    EXPECT_EQ(chat().Authorize("private-world", "1.2"), std::nullopt);
    chat().OnChatAuthToken(
        {{"public", {"private-world", "k:abc"}}, {"alliance", {"x"}}}); // alliance cut short
    EXPECT_EQ(chat().Authorize("private-world", "1.2"), std::optional<std::string>("k:abc"));
    EXPECT_EQ(chat().Authorize("x", "1.2"), std::nullopt);
    chat().OnChatAuthToken({});
    EXPECT_EQ(chat().Authorize("private-world", "1.2"), std::nullopt);
}

TEST_F(ChatControllerTest, TheLoginConnectsOnlyAConfiguredChannelService) {
    auto result = std::make_shared<Model::LoginResult>();
    result->User = UserBuilder().Loaded();
    result->GameStates = std::make_shared<Model::GameStates>(7, "skarvo-7");
    result->PusherConfig = std::make_shared<Model::PusherConfig>();
    result->PusherConfig->Key = server.Key();
    result->PusherConfig->Cluster = "mt1";
    // No endpoint: nothing is opened, whatever cluster the login names.
    LogCapture logged;
    // An empty endpoint stands for no service. The login's configuration is still stored, but no
    // client is created and a warning is logged, so a cluster name alone never leads to a
    // connection.
    chat().SetEndpoint({});
    game->CompleteLogin(result);
    EXPECT_EQ(chat().PusherConfig, result->PusherConfig);
    EXPECT_EQ(chat().Pusher(), nullptr);
    EXPECT_TRUE(logged.Contains(LogLevel::Warning, "no channel service is configured"));

    // With the local endpoint the login's step opens the client, which subscribes once connected.
    chat().SetEndpoint({"127.0.0.1", server.Port(), server.CertificatePem(), true});
    // The same login result is used again, so the endpoint is the only thing that differs from the
    // case above.
    game->CompleteLogin(result);
    ASSERT_NE(chat().Pusher(), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(chat().Pusher()->Url().rfind("wss://127.0.0.1:", 0), 0u) << chat().Pusher()->Url();
    // The token request carries the socket ID, which exists only once the connection is up, so
    // seeing it proves that the client connected and began to subscribe.
    ASSERT_TRUE(FramesUntil([&] { return !front->To(Routes::Chat::GetChatAuthToken).empty(); }));
}

TEST_F(ChatControllerTest, AnUnreadableHistoryLineIsDroppedAlone) {
    LogCapture logged;
    // Lines are decoded one at a time: the bad one in the middle is logged and dropped, and its
    // neighbours keep their order.
    chat().OnHistory(ChatController::ChannelTrait::World,
                     {LineFrom(5, "first"), "not a line!", LineFrom(6, "last")});
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(logged.Contains(LogLevel::Warning, "A chat history line was dropped"));
}

// With a cap of 100, for example, the history would hold 0 to 104 and keep 5 to 104; the flood
// would then bring 100 to 399 and leave 300 to 399. The cap is read from the controller so that
// the test follows a change to it.
TEST_F(ChatControllerTest, EachChannelKeepsOnlyItsNewestLines) {
    const std::size_t cap = ChatController::MaxChannelMessageCount;
    const auto lines = [](std::size_t first, std::size_t count) {
        std::vector<std::string> texts;
        for (std::size_t i = first; i < first + count; ++i)
            texts.push_back(LineFrom(5, std::to_string(i)));
        return texts;
    };
    // Builds the expected texts for the same range that the helper above serialises, so input and
    // expectation share one numbering.
    const auto numbers = [](std::size_t first, std::size_t count) {
        std::vector<std::string> texts;
        for (std::size_t i = first; i < first + count; ++i)
            texts.push_back(std::to_string(i));
        return texts;
    };
    // A history longer than the cap keeps its newest lines.
    chat().OnHistory(ChatController::ChannelTrait::World, lines(0, cap + 5));
    EXPECT_EQ(Texts(chat().PublicMessage()), numbers(5, cap));
    chat().OnHistory(ChatController::ChannelTrait::Alliance, lines(0, 2));
    // A flood of channel lines: every one is announced, the list holds the newest, the other channel
    // keeps its own.
    std::size_t announced = 0;
    // The count covers lines that have since been pushed out of the list: the cap limits what is
    // stored, not what is announced.
    chat().OnReceivePublicMessageHandler.Add([&](auto) { ++announced; });
    for (const auto& line : lines(100, 3 * cap))
        chat().OnChannelEvent(ChatController::ChannelTrait::World, line);
    // Events handed to OnChannelEvent are delivered while frames run, so the test has to pump
    // frames until the whole flood has been announced.
    ASSERT_TRUE(FramesUntil([&] { return announced == 3 * cap; }));
    EXPECT_EQ(Texts(chat().PublicMessage()), numbers(100 + 2 * cap, cap));
    EXPECT_EQ(Texts(chat().AllianceMessage()), numbers(0, 2));
}

TEST_F(ChatControllerTest, AnUnreadableChannelEventIsDroppedWithOneLine) {
    LogCapture logged;
    std::vector<std::string> seen;
    chat().OnReceivePublicMessageHandler.Add([&](auto message) { seen.push_back(*message->Message()); });
    // The bad event goes first on purpose: if its failure escaped, it could stop the good one
    // queued behind it.
    chat().OnChannelEvent(ChatController::ChannelTrait::World, "not a line!");
    chat().OnChannelEvent(ChatController::ChannelTrait::World, LineFrom(5, "after"));
    ASSERT_TRUE(FramesUntil([&] { return !seen.empty(); })) << "the actions behind it run on";
    EXPECT_EQ(seen, std::vector<std::string>{"after"});
    // An exact count shows that the bad event is reported once and that the good one raises no
    // warning.
    EXPECT_EQ(logged.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(logged.Contains(LogLevel::Warning, "A chat channel event was dropped"));
}

TEST_F(ChatControllerTest, SendsGoThroughTheGameServerAndPrivateLinesEchoAtOnce) {
    std::vector<std::string> privateSeen;
    chat().OnReceivePrivateMessageHandler.Add(
        [&](auto message) { privateSeen.push_back(*message->Message()); });
    // World and alliance lines are only sent to the game server and appear when the channel brings
    // them back. A private line has no such return path, so the controller announces it itself,
    // here without a frame being run.
    chat().SendPublicChat("to world");
    chat().SendAllianceChat("to ally");
    chat().SendPrivateMessage(42, "to you"); // a partner the community does not know: sent and announced
    ASSERT_EQ(front->To(Routes::Chat::SendPublic).size(), 1u);
    EXPECT_EQ(front->To(Routes::Chat::SendPublic)[0].Arg<std::string>(0), "to world");
    EXPECT_EQ(front->To(Routes::Chat::SendAlliance)[0].Arg<std::string>(0), "to ally");
    const auto privateCall = front->To(Routes::Chat::SendPrivateMessage).at(0);
    EXPECT_EQ(privateCall.Arg<int32_t>(0), 42);
    EXPECT_EQ(privateCall.Arg<std::string>(1), "to you");
    EXPECT_EQ(privateSeen, (std::vector<std::string>{"to you"}));
    // Nothing of the world line appears until it comes back over the channel.
    EXPECT_TRUE(chat().PublicMessage().empty());

    // Private lines arrive as notices rather than over a channel, and the block list must hold
    // there too: of the two notices only the one from sender 7 is announced.
    user->Preference().AddBlockUser(std::make_shared<Model::UserBlockInfo>(AppearanceOf(99), now));
    auto fromBlocked = ChatMessage::Deserialize(LineFrom(99, "blocked"));
    auto fromFriend = ChatMessage::Deserialize(LineFrom(7, "hi"));
    front->Notice(Notices::Chat::ReceivedPrivateMessage, fromBlocked);
    front->Notice(Notices::Chat::ReceivedPrivateMessage, fromFriend);
    Frame();
    EXPECT_EQ(privateSeen, (std::vector<std::string>{"to you", "hi"}));

    // After the handlers are cleared a further notice changes nothing, so the count stays at the
    // two lines already seen.
    chat().ClearReceiveMessageHandler();
    front->Notice(Notices::Chat::ReceivedPrivateMessage, fromFriend);
    Frame();
    EXPECT_EQ(privateSeen.size(), 2u);
}

TEST_F(ChatControllerTest, PrivateRoomsOpenByInvitationAndTheReadIsSentFirst) {
    auto& community = user->Community();
    std::vector<std::shared_ptr<Model::UserAppearance>> answered;
    auto keep = [&](std::shared_ptr<Model::UserAppearance> appearance) { answered.push_back(appearance); };
    // The partner's appearance joins the player's partners; no answer (blocked) adds none.
    chat().InvitePrivateRoom(42, keep);
    chat().InvitePrivateRoom(43, keep);
    const auto invites = front->To("Chat/InvitePrivateRoom");
    ASSERT_EQ(invites.size(), 2u);
    EXPECT_EQ(invites[0].Arg<int32_t>(0), 42);
    // An invitation waits for an answer, so its call carries a request to reply to; the read
    // message further down is sent one way and carries none.
    ASSERT_NE(invites[0].request, nullptr);
    const auto partner = AppearanceOf(42);
    front->Reply(invites[0], std::any(partner));
    // This is a typed null pointer inside the any, not an empty any: the server did answer, but
    // with no appearance. The callback still runs and is handed the null.
    front->Reply(invites[1], std::any(std::shared_ptr<Model::UserAppearance>()));
    Frame();
    EXPECT_EQ(answered, (std::vector<std::shared_ptr<Model::UserAppearance>>{partner, nullptr}));
    EXPECT_TRUE(community.Targets().ContainsKey(42));
    EXPECT_FALSE(community.Targets().ContainsKey(43));

    // Another player opening a room with the player.
    std::vector<int32_t> invitedBy;
    chat().OnInvitedPrivateRoomHandler.Add(
        [&](auto appearance) { invitedBy.push_back(appearance->UserID()); });
    front->Notice("Chat/InvitedPrivateRoom", {std::any(AppearanceOf(44))});
    Frame();
    EXPECT_TRUE(community.Targets().ContainsKey(44));
    EXPECT_EQ(invitedBy, (std::vector<int32_t>{44}));

    // Reading the partner's conversation tells the server, then stamps the read time.
    front->Notice("Chat/ReceivedPrivateMessage", {std::any(ChatMessage::Deserialize(LineFrom(42, "hi")))});
    Frame();
    // Receiving a line must not count as reading it. Without this check the stamp found below
    // could have been there before ReadPrivateMessage ran.
    ASSERT_FALSE(community.LastReadTimes().ContainsKey(42));
    front->Clear();
    chat().ReadPrivateMessage(42);
    ASSERT_EQ(front->Calls().size(), 1u);
    EXPECT_EQ(front->Last().route, "Chat/ReadPrivateMessage");
    EXPECT_EQ(front->Last().Arg<int32_t>(0), 42);
    EXPECT_EQ(front->Last().request, nullptr);
    const DateTime* read = community.LastReadTimes().TryGet(42);
    ASSERT_NE(read, nullptr);
    // The exact comparison holds only if the clock does not move between the stamp and this line.
    EXPECT_EQ(*read, TimeHelper::Now());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Chatting::ChatMessageTrait;

constexpr int32_t ShareItem = 1600003; // "magic.InitValue.ShareReportItemID", priced at 10 gold

// An item is used first and leaves the gold alone; without one the price of 10 is paid, so 12 gold
// becomes 2 and exactly 10 becomes 0. With 9 nothing is taken or sent: the player is offered the
// cash shop if there is one, otherwise the call throws.
TEST_F(ChatControllerTest, SharingABattleReportToTheWorldTakesAnItemOrItsPrice) {
    struct Case {
        const char* name;
        int32_t items, gold;
        bool cashShop;
        bool sent;
        int32_t itemsAfter, goldAfter;
        std::optional<ExceptionCode> thrown;
    } const cases[] = {
        {"an item", 1, 5, true, true, 0, 5, {}},
        {"no item, enough gold", 0, 12, true, true, 0, 2, {}},
        {"no item, gold exactly the price", 0, 10, true, true, 0, 0, {}},
        {"too little gold: the cash shop is offered", 0, 9, true, false, 0, 9, {}},
        {"too little gold and no cash shop", 0, 9, false, false, 0, 9,
         ExceptionCode::GeneralInsufficientCash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& inventory = user->Inventory();
        // The user is shared by all rows, so the items and gold left by the previous row are
        // cleared before this row's holding is set.
        inventory.RemoveItem(ShareItem, inventory.GetItemCount(ShareItem));
        if (c.items) inventory.AddItem(ShareItem, c.items);
        inventory.PayGold(inventory.Gold(), false, false);
        inventory.DepositGold(c.gold, 0);
        int cashShopOpened = 0;
        // An empty function means that no cash shop is available. The provider is set anew in each
        // pass because it refers to that pass's row and counter.
        chat().CashShop = [&]() -> std::function<void()> {
            if (!c.cashShop) return {};
            return [&] { ++cashShopOpened; };
        };
        front->Clear();
        shown = {};
        if (c.thrown) {
            try {
                chat().SendShareBattleReport(77, false);
                ADD_FAILURE() << "no exception";
            } catch (const SkarvoException& error) {
                EXPECT_EQ(error.Code(), *c.thrown);
            }
        } else {
            chat().SendShareBattleReport(77, false);
        }
        // Checked for the failing rows too, so a refusal that had already taken the item or the
        // gold would be caught.
        EXPECT_EQ(inventory.GetItemCount(ShareItem), c.itemsAfter);
        EXPECT_EQ(inventory.Gold(), c.goldAfter);
        ASSERT_EQ(front->To(Routes::Chat::ShareBattleReport).size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(front->Last().Arg<int64_t>(0), 77);
            EXPECT_FALSE(front->Last().Arg<bool>(1));
            EXPECT_EQ(shown.toasts.at(0).first, Model::ToastTrait::ShareSuccess);
        } else {
            EXPECT_TRUE(shown.toasts.empty());
        }
        const bool offered = c.cashShop && !c.sent;
        ASSERT_EQ(shown.popups, offered ? std::vector<std::string>{"BuyCash"} : std::vector<std::string>{});
        if (offered) {
            // Confirming the popup runs the function that the provider returned, which raises this
            // pass's counter to 1.
            shown.popupOks.at(0)();
            EXPECT_EQ(cashShopOpened, 1);
        }
    }
}

TEST_F(ChatControllerTest, AllianceAndScoutSharesAreFreeAndACoordinateNeedsAnAlliance) {
    // With the gold gone, a share that charged its price in gold could not go through.
    user->Inventory().PayGold(user->Inventory().Gold(), false, false);
    chat().SendShareBattleReport(5, true);
    chat().SendShareSoutReport(6);
    ASSERT_EQ(front->To(Routes::Chat::ShareBattleReport).size(), 1u);
    EXPECT_TRUE(front->To(Routes::Chat::ShareBattleReport)[0].Arg<bool>(1));
    EXPECT_EQ(front->To(Routes::Chat::ShareScoutReport).at(0).Arg<int64_t>(0), 6);
    EXPECT_EQ(shown.toasts.size(), 2u);

    // An alliance ID of 0 means no alliance. The call must throw before anything is sent, which
    // the empty request list below confirms; with ID 12 the same coordinate goes out.
    user->Alliance().SetAllianceID(0);
    try {
        chat().ShareTargetCoordinate(Model::World::Coordinate(3, 4));
        ADD_FAILURE() << "no exception";
    } catch (const SkarvoException& error) {
        EXPECT_EQ(error.Code(), ExceptionCode::AllianceInvalidID);
    }
    EXPECT_TRUE(front->To(Routes::Chat::ShareTargetCoordinate).empty());
    user->Alliance().SetAllianceID(12);
    chat().ShareTargetCoordinate(Model::World::Coordinate(3, 4));
    EXPECT_EQ(front->To(Routes::Chat::ShareTargetCoordinate).at(0).Arg<Model::World::Coordinate>(0),
              Model::World::Coordinate(3, 4));
}

// The fixed name and level give the \"Lv.7 Morwen\" heading, so a row expecting an empty heading
// shows that the kind of line left it out, not that the sender lacked a name.
std::shared_ptr<ChatMessage> LineOf(ChatMessageTrait kind) {
    auto sender = UserBuilder().Loaded();
    sender->id = 5;
    auto line = std::make_shared<ChatMessage>(kind, *sender, UserBuilder::DefaultNow());
    line->playerInfo->SetName(std::string("Morwen"));
    line->playerInfo->SetCastleLevel(7);
    return line;
}

// Every source for a heading is filled whatever the type: the city, the tile family and the
// alliance building. The type alone therefore decides which is shown, so reading the wrong field
// gives a visibly wrong text.
std::shared_ptr<Model::Mails::Mail> ScoutMail(Model::Mails::ScoutMailType type) {
    auto report = std::make_shared<Model::Mails::ScoutReport>();
    FieldOf<Model::Mails::ScoutMailType>(*report, "scoutType") = type;
    FieldOf<int32_t>(*report, "tileFamilyID") = 6600001;
    FieldOf<int32_t>(*report, "allianceBuildingID") = 300102;
    auto city = std::make_shared<Model::Mails::ScoutedCity>();
    FieldOf<int32_t>(*city, "level") = 9;
    FieldOf<std::optional<std::string>>(*city, "name") = std::string("Hollin");
    FieldOf<std::shared_ptr<Model::Mails::ScoutedCity>>(*report, "scoutedCity") = city;
    auto mail = std::make_shared<Model::Mails::Mail>();
    mail->Content()->SetScoutReport(report);
    return mail;
}

TEST_F(ChatControllerTest, TheDisplayTextsFollowTheKindOfLine) {
    auto typed = LineOf(ChatMessageTrait::Message);
    typed->message = std::string("hello");
    auto keyed = LineOf(ChatMessageTrait::Message);
    keyed->textKey = std::string("Welcome");
    keyed->argumentList = std::make_shared<ChatMessage::TextList>(ChatMessage::TextList{"Morwen"});
    // Built from a time alone, without a sender, and sharing the keyed line's key and arguments:
    // the content must be equal while the heading is empty.
    auto system = std::make_shared<ChatMessage>(UserBuilder::DefaultNow());
    system->textKey = keyed->textKey;
    system->argumentList = keyed->argumentList;
    auto coordinate = LineOf(ChatMessageTrait::WorldTargetSharing);
    coordinate->targetCoordinate = Model::World::Coordinate(120, 45);
    auto battle = LineOf(ChatMessageTrait::BattleAll);
    auto city = LineOf(ChatMessageTrait::Scout);
    city->mail = ScoutMail(Model::Mails::ScoutMailType::UserCity);
    auto plantation = LineOf(ChatMessageTrait::Scout);
    plantation->mail = ScoutMail(Model::Mails::ScoutMailType::Plantation);
    auto building = LineOf(ChatMessageTrait::Scout);
    building->mail = ScoutMail(Model::Mails::ScoutMailType::AllianceBuiilding);
    auto none = LineOf(ChatMessageTrait::MessageWithTextKey);
    auto card = LineOf(ChatMessageTrait::MiniGameResult);
    card->miniGameResult = std::make_shared<Model::UserComponents::MiniGameDealResponse>(
        std::make_shared<Model::UserComponents::MiniGameDealResponse::CardArray>(), std::pair{0, 0});

    const std::string welcome = "Welcome to Skarvo, Morwen";
    struct Case {
        const char* name;
        std::shared_ptr<ChatMessage> line;
        std::string messageName;
        std::optional<std::string> content; // nothing: checked below
    } const cases[] = {
        {"typed text", typed, "Lv.7 Morwen", "hello"},
        {"a keyed message", keyed, "Lv.7 Morwen", std::nullopt},
        {"a system line", system, "", std::nullopt},
        {"a shared coordinate", coordinate, "", "Look here: (120, 45)"},
        {"a shared battle", battle, "Lv.7 Morwen", "Shared a battle report."},
        {"a scouted city", city, "Lv.9 Hollin", "Shared a scout report."},
        {"a scouted plantation", plantation, "6600001", "Shared a scout report."},
        {"a scouted alliance building", building, "300102", "Shared a scout report."},
        {"nothing to show", none, "", ""},
        {"a card line ranked by the five-card draw rules (no cards: NoPair)", card, "",
         "Dealt a NoPair in the card game!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatController::GetMessageName(*c.line), c.messageName);
        // Rows without an expected content are the keyed ones, whose localised text is compared by
        // its beginning after the loop.
        if (c.content) {
            EXPECT_EQ(chat().GetContent(*c.line), *c.content);
        }
    }
    // A key with arguments: the localised text formatted with them.
    EXPECT_EQ(chat().GetContent(*keyed).rfind(welcome, 0), 0u) << chat().GetContent(*keyed);
    EXPECT_EQ(chat().GetContent(*system), chat().GetContent(*keyed));

    using Card = MiniGame::FiveCardDraw::Card;
    using Suit = Card::SuitTrait;
    using Rank = Card::RankTrait;
    *card->miniGameResult->dealResult = {{Suit::Mage, Rank::Two},
                                         {Suit::Mage, Rank::Three},
                                         {Suit::Mage, Rank::Four},
                                         {Suit::Mage, Rank::Five},
                                         {Suit::Mage, Rank::Seven}};
    // The five cards share a suit, but 2, 3, 4, 5, 7 has a gap at 6, so the hand is a flush and
    // not a straight flush.
    EXPECT_EQ(chat().GetContent(*card), "Dealt a Flush in the card game!");
    // The ranking is a replaceable function, and clearing it must lead to empty content rather
    // than a call through nothing.
    chat().RankHand = nullptr;
    EXPECT_EQ(chat().GetContent(*card), "") << "without a ranking a card line has no content";
}

// Plain text is cut after 25 characters, and text with a colour tag after 41, tags included. A cut
// that would fall inside a tag or a surrogate pair moves back to its start, and a colour still
// open there is closed before the dots.
TEST_F(ChatControllerTest, ThePreviewLineIsNeverCutInsideATagOrACharacter) {
    // This tag is 17 characters and the closing one 8, so red, Morwen and the closing tag take 31
    // and leave 10 of the 41 for x. After 20 letters, the closing tag spans 39 to 47, so a cut at
    // 41 moves to 39. After 30 letters, the opening tag spans 30 to 47, so the cut moves to 30 and
    // no colour is left to close.
    const std::string red = "<color=#F31005FF>";
    struct Case {
        const char* name;
        std::string content, shown;
    } const cases[] = {
        {"short", "hello", "hello"},
        {"24 characters", std::string(24, 'a'), std::string(24, 'a')},
        {"25 characters: cut", std::string(25, 'a'), std::string(25, 'a') + "..."},
        {"Korean counts by character", std::string(30, 'a').replace(0, 3, "가나다"),
         "가나다" + std::string(22, 'a') + "..."},
        {"a pair of surrogates stays whole", std::string(24, 'a') + "\U0001F600" + "bc",
         std::string(24, 'a') + "..."},
        {"coloured: 41 characters, the colour closed", red + "Morwen" + "</color>" + std::string(30, 'x'),
         red + "Morwen</color>" + std::string(41 - 31, 'x') + "..."},
        {"a cut inside the closing tag moves before it", std::string(20, 'a') + red + "bc</color>",
         std::string(20, 'a') + red + "bc</color>..."},
        {"a cut inside the opening tag moves before it", std::string(30, 'a') + red + "b</color>",
         std::string(30, 'a') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatController::LimitLineContent(c.content), c.shown);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
