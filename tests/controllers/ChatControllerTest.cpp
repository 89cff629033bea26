#include "controllers/ChatController.h"

#include <chrono>
#include <thread>

#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/channel/ChannelClient.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/localserver/LocalChannelServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Client::Controller::ChatController;
using Model::Chatting::ChatMessage;

// Sets the appearance's user id through its field list.
struct SetUserID {
    int32_t id;
    void operator()(std::string_view name, int32_t& field) const {
        if (name == "userID") field = id;
    }
    template <class T> void operator()(std::string_view, T&) const {}
};

std::shared_ptr<Model::UserAppearance> AppearanceOf(int32_t id) {
    auto appearance = std::make_shared<Model::UserAppearance>();
    SetUserID visitor{id};
    Model::UserAppearance::Fields(*appearance, visitor);
    return appearance;
}

std::string LineFrom(int32_t senderID, const std::string& text) {
    auto sender = UserBuilder().Loaded();
    sender->id = senderID;
    return ChatMessage::CreateUserMessage(*sender, UserBuilder::DefaultNow(), text)->Serialize();
}

std::vector<std::string> Texts(const ChatController::MessageList& list) {
    std::vector<std::string> texts;
    for (const auto& message : list)
        texts.push_back(message->Message().value_or(""));
    return texts;
}

class ChatControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        chat().SetEndpoint({"127.0.0.1", server.Port(), server.CertificatePem(), true});
        auto config = std::make_shared<Model::PusherConfig>();
        config->Key = server.Key();
        config->Cluster = "local";
        chat().PusherConfig = config;
    }

    ChatController& chat() { return game->Chat(); }

    // Runs frames until the condition holds (bounded).
    template <class Predicate> bool FramesUntil(Predicate ready, std::chrono::milliseconds timeout = 5s) {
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
        ASSERT_TRUE(FramesUntil([&] { return front->To("Chat/GetAllianceMessages").size() > rounds; }));
        const auto tokenCall = front->To("Chat/GetChatAuthToken").at(rounds);
        const auto socketID = tokenCall.Arg<std::string>(0);
        EXPECT_EQ(socketID, chat().Pusher()->SocketID());
        ChatController::TokenReply reply{
            {"public", {"private-world", server.Authorize(socketID, "private-world")}}};
        if (withAlliance)
            reply["alliance"] = {"private-alliance-7", server.Authorize(socketID, "private-alliance-7")};
        front->Reply(tokenCall, reply);
        front->Reply(front->To("Chat/GetPublicMessages").at(rounds), std::move(world));
        front->Reply(front->To("Chat/GetAllianceMessages").at(rounds), std::move(alliance));
        ++rounds;
        Frame();
    }

    Tools::LocalChannelServer server{Tools::LocalChannelServer::Options{}};
    std::shared_ptr<Model::User> user;
    std::size_t rounds = 0;
};

TEST_F(ChatControllerTest, ChannelLinesArriveOnTheMainThreadAndBlockedSendersAreDropped) {
    user->Preference().AddBlockUser(std::make_shared<Model::UserBlockInfo>(AppearanceOf(99), now));
    std::vector<std::string> worldSeen, allianceSeen;
    chat().OnReceivePublicMessageHandler.Add([&](auto message) { worldSeen.push_back(*message->Message()); });
    chat().OnReceiveAllianceMessageHandler.Add(
        [&](auto message) { allianceSeen.push_back(*message->Message()); });

    chat().Connect();
    AnswerSubscribe(true, {LineFrom(99, "old blocked"), LineFrom(5, "old")}, {LineFrom(6, "old ally")});
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    ASSERT_TRUE(server.WaitForSubscribers("private-alliance-7", 1, 5s));
    // History is kept whole (the screens filter) and marked seen.
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old blocked", "old"}));
    EXPECT_FALSE(chat().PublicMessage()[1]->IsNew());

    server.Publish("private-world", "message", LineFrom(99, "blocked"));
    server.Publish("private-world", "message", LineFrom(5, "hello world"));
    server.Publish("private-alliance-7", "message", LineFrom(6, "hello ally"));
    ASSERT_TRUE(FramesUntil([&] { return worldSeen.size() == 1 && allianceSeen.size() == 1; }));
    std::this_thread::sleep_for(50ms);
    Frame();
    EXPECT_EQ(worldSeen, (std::vector<std::string>{"hello world"}));
    EXPECT_EQ(allianceSeen, (std::vector<std::string>{"hello ally"}));
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old blocked", "old", "hello world"}));
    EXPECT_EQ(Texts(chat().AllianceMessage()), (std::vector<std::string>{"old ally", "hello ally"}));

    // The connection drops and comes back: subscribed again with new tokens, history replaced, not doubled.
    server.DropConnections();
    AnswerSubscribe(false, {LineFrom(5, "old"), LineFrom(5, "hello world")}, {});
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    EXPECT_TRUE(server.WaitForSubscribers("private-alliance-7", 0, 5s));
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"old", "hello world"}));
    EXPECT_EQ(server.Refusals(), 0u);
    EXPECT_EQ(server.Connections(), 2u);
}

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
    chat().SetEndpoint({});
    game->CompleteLogin(result);
    EXPECT_EQ(chat().PusherConfig, result->PusherConfig);
    EXPECT_EQ(chat().Pusher(), nullptr);
    EXPECT_TRUE(logged.Contains(LogLevel::Warning, "no channel service is configured"));

    // With the local endpoint the login's step opens the client, which subscribes once connected.
    chat().SetEndpoint({"127.0.0.1", server.Port(), server.CertificatePem(), true});
    game->CompleteLogin(result);
    ASSERT_NE(chat().Pusher(), nullptr);
    EXPECT_EQ(chat().Pusher()->Url().rfind("wss://127.0.0.1:", 0), 0u) << chat().Pusher()->Url();
    ASSERT_TRUE(FramesUntil([&] { return !front->To("Chat/GetChatAuthToken").empty(); }));
}

TEST_F(ChatControllerTest, AnUnreadableHistoryLineIsDroppedAlone) {
    LogCapture logged;
    chat().OnHistory(ChatController::ChannelTrait::World,
                     {LineFrom(5, "first"), "not a line!", LineFrom(6, "last")});
    EXPECT_EQ(Texts(chat().PublicMessage()), (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(logged.Contains(LogLevel::Warning, "A chat history line was dropped"));
}

TEST_F(ChatControllerTest, SendsGoThroughTheGameServerAndPrivateLinesEchoAtOnce) {
    std::vector<std::string> privateSeen;
    chat().OnReceivePrivateMessageHandler.Add(
        [&](auto message) { privateSeen.push_back(*message->Message()); });
    chat().SendPublicChat("to world");
    chat().SendAllianceChat("to ally");
    chat().SendPrivateMessage(42, "to you"); // a partner the community does not know: sent and announced
    ASSERT_EQ(front->To("Chat/SendPublic").size(), 1u);
    EXPECT_EQ(front->To("Chat/SendPublic")[0].Arg<std::string>(0), "to world");
    EXPECT_EQ(front->To("Chat/SendAlliance")[0].Arg<std::string>(0), "to ally");
    const auto privateCall = front->To("Chat/SendPrivateMessage").at(0);
    EXPECT_EQ(privateCall.Arg<int32_t>(0), 42);
    EXPECT_EQ(privateCall.Arg<std::string>(1), "to you");
    EXPECT_EQ(privateSeen, (std::vector<std::string>{"to you"}));
    // Nothing of the world line appears until it comes back over the channel.
    EXPECT_TRUE(chat().PublicMessage().empty());

    user->Preference().AddBlockUser(std::make_shared<Model::UserBlockInfo>(AppearanceOf(99), now));
    auto fromBlocked = ChatMessage::Deserialize(LineFrom(99, "blocked"));
    auto fromFriend = ChatMessage::Deserialize(LineFrom(7, "hi"));
    front->Notice("Chat/ReceivedPrivateMessage", {std::any(fromBlocked)});
    front->Notice("Chat/ReceivedPrivateMessage", {std::any(fromFriend)});
    Frame();
    EXPECT_EQ(privateSeen, (std::vector<std::string>{"to you", "hi"}));

    chat().ClearReceiveMessageHandler();
    front->Notice("Chat/ReceivedPrivateMessage", {std::any(fromFriend)});
    Frame();
    EXPECT_EQ(privateSeen.size(), 2u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
