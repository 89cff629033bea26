#include "controllers/ChatController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/channel/ChannelClient.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Chatting::ChatMessage;

ChatController::ChatController(GameController& game) : game(game) {
    auto& net = game.Net();
    Wire::Register<std::shared_ptr<Model::UserAppearance>>(
        net, "Chat/InvitedPrivateRoom", [this](auto appearance) { ProcessInvitedPrivateRoom(appearance); });
    Wire::Register<MessagePtr>(net, "Chat/ReceivedPrivateMessage",
                               [this](auto message) { ProcessReceivedPrivateMessage(message); });
}

ChatController::~ChatController() {
    alive.reset();
    pusher.reset();
}

void ChatController::Connect() {
    // The earlier login's client closes here; its late callbacks find their controller's token gone.
    pusher.reset();
    alive = std::make_shared<int>(0);
    {
        std::lock_guard lock(tokenMutex);
        authTokens.clear();
    }
    publicMessage.clear();
    allianceMessage.clear();
    if (!PusherConfig) return;
    // The channel service is reached only where it has been configured: the client never makes up the
    // hosted service's address from the login's cluster name.
    if (endpoint.Host.empty()) {
        Logger::Warning("Chat is not connected: no channel service is configured");
        return;
    }
    Channel::ChannelClient::Options options;
    options.Cluster = PusherConfig->Cluster.value_or(std::string());
    options.Encrypted = endpoint.Encrypted;
    options.Host = endpoint.Host;
    options.Port = endpoint.Port;
    options.TrustedCertificatesPem = endpoint.TrustedCertificatesPem;
    std::weak_ptr<int> token = alive;
    options.Authorize = [this, token](const std::string& channel, const std::string& socketID) {
        return token.expired() ? std::nullopt : Authorize(channel, socketID);
    };
    pusher = std::make_unique<Channel::ChannelClient>(PusherConfig->Key.value_or(std::string()), options);
    GameController* hub = &game;
    pusher->OnStateChanged([this, hub, token](Channel::ConnectionState state) {
        if (state != Channel::ConnectionState::Connected) return;
        hub->Queue([this, token] {
            if (!token.expired()) Subscribe();
        });
    });
    pusher->OnError([](const std::string& channel, const std::string& message) {
        Logger::Warning("Chat channel {0} refused: {1}", {channel, message});
    });
    pusher->Connect();
}

std::optional<std::string> ChatController::Authorize(const std::string& channelName,
                                                     const std::string&) const {
    std::lock_guard lock(tokenMutex);
    auto it = authTokens.find(channelName);
    if (it == authTokens.end()) return std::nullopt;
    return it->second;
}

void ChatController::Subscribe() {
    if (!pusher || !pusher->IsConnected() || !game.CurrentUser() || !PusherConfig) return;
    pusher->UnsubscribeAll();
    auto tokens = Wire::Request<TokenReply>(game.Net(), "Chat/GetChatAuthToken", pusher->SocketID());
    Wire::OnComplete<TokenReply>(tokens, [this](const TokenReply& reply) { OnChatAuthToken(reply); });
    auto publicHistory = Wire::Request<std::vector<std::string>>(game.Net(), "Chat/GetPublicMessages");
    Wire::OnComplete<std::vector<std::string>>(publicHistory, [this](const std::vector<std::string>& texts) {
        OnHistory(ChannelTrait::World, texts);
    });
    auto allianceHistory = Wire::Request<std::vector<std::string>>(game.Net(), "Chat/GetAllianceMessages");
    Wire::OnComplete<std::vector<std::string>>(
        allianceHistory,
        [this](const std::vector<std::string>& texts) { OnHistory(ChannelTrait::Alliance, texts); });
    ReadAllMessage(ChannelTrait::Private);
}

void ChatController::OnChatAuthToken(const TokenReply& reply) {
    {
        std::lock_guard lock(tokenMutex);
        authTokens.clear();
    }
    SubscribeEntry(reply, "public", ChannelTrait::World);
    if (reply.contains("alliance")) SubscribeEntry(reply, "alliance", ChannelTrait::Alliance);
}

void ChatController::SubscribeEntry(const TokenReply& reply, const std::string& entry, ChannelTrait channel) {
    auto it = reply.find(entry);
    if (it == reply.end() || it->second.size() < 2) {
        Logger::Warning("The chat token reply lacks its {0} channel", {entry});
        return;
    }
    const std::string& name = it->second[0];
    {
        // Stored before the subscription starts: the client's authorisation question comes during it.
        std::lock_guard lock(tokenMutex);
        authTokens[name] = it->second[1];
    }
    if (!pusher) return;
    pusher->Subscribe(name);
    std::weak_ptr<int> token = alive;
    pusher->Bind(name, [this, token, channel](const std::string&, const std::string& data) {
        if (!token.expired()) OnChannelEvent(channel, data);
    });
}

void ChatController::OnHistory(ChannelTrait channel, const std::vector<std::string>& texts) {
    MessageList list;
    list.reserve(texts.size());
    // One unreadable line is dropped with its reason; the rest of the history stays.
    for (const auto& text : texts) {
        try {
            list.push_back(ChatMessage::Deserialize(text));
        } catch (const std::invalid_argument& error) {
            Logger::Warning("A chat history line was dropped: {0}", {FormatArg(std::string(error.what()))});
        }
    }
    (channel == ChannelTrait::World ? publicMessage : allianceMessage) = std::move(list);
    ReadAllMessage(channel);
}

void ChatController::OnChannelEvent(ChannelTrait channel, const std::string& data) {
    std::weak_ptr<int> token = alive;
    game.Queue([this, token, channel, data] {
        if (!token.expired()) Receive(channel, data);
    });
}

void ChatController::Receive(ChannelTrait channel, const std::string& data) {
    auto message = ChatMessage::Deserialize(data);
    if (!message || IsBlocked(message->UserID())) return;
    if (channel == ChannelTrait::World) {
        publicMessage.push_back(message);
        OnReceivePublicMessageHandler.Raise(message);
    } else {
        allianceMessage.push_back(message);
        OnReceiveAllianceMessageHandler.Raise(message);
    }
}

bool ChatController::IsBlocked(int32_t userID) const {
    const auto& user = game.CurrentUser();
    return user && user->Preference().BlockedUsers().ContainsKey(userID);
}

void ChatController::ClearPusher() {
    if (pusher) pusher->UnsubscribeAll();
}

void ChatController::SendPublicChat(const std::string& message) {
    Wire::Send(game.Net(), "Chat/SendPublic", message);
}

void ChatController::SendAllianceChat(const std::string& message) {
    Wire::Send(game.Net(), "Chat/SendAlliance", message);
}

void ChatController::SendPrivateMessage(int32_t targetUserID, const std::string& message) {
    Wire::Send(game.Net(), "Chat/SendPrivateMessage", targetUserID, message);
    const auto& user = game.CurrentUser();
    if (!user) return;
    auto own = ChatMessage::CreateUserMessage(*user, TimeHelper::Now(), message);
    user->Community().Send(targetUserID, own);
    OnReceivePrivateMessageHandler.Raise(own);
}

void ChatController::InvitePrivateRoom(int32_t targetUserID,
                                       std::function<void(std::shared_ptr<Model::UserAppearance>)> callback) {
    using Appearance = std::shared_ptr<Model::UserAppearance>;
    auto request = Wire::Request<Appearance>(game.Net(), "Chat/InvitePrivateRoom", targetUserID);
    Wire::OnComplete<Appearance>(request, [this, callback](Appearance appearance) {
        if (appearance && game.CurrentUser()) game.CurrentUser()->Community().Invite(appearance);
        if (callback) callback(appearance);
    });
}

void ChatController::ReadPrivateMessage(int32_t targetUserID) {
    Wire::Send(game.Net(), "Chat/ReadPrivateMessage", targetUserID);
    if (game.CurrentUser()) game.CurrentUser()->Community().Read(targetUserID);
}

void ChatController::ReadAllMessage(ChannelTrait channel) {
    if (channel == ChannelTrait::World) {
        for (const auto& message : publicMessage)
            if (message) message->SetIsNew(false);
    } else if (channel == ChannelTrait::Alliance) {
        for (const auto& message : allianceMessage)
            if (message) message->SetIsNew(false);
    } else if (game.CurrentUser()) {
        for (const auto& [partner, list] : game.CurrentUser()->Community().ChatMessages())
            if (list)
                for (const auto& message : *list)
                    if (message) message->SetIsNew(false);
    }
}

void ChatController::ClearReceiveMessageHandler() {
    OnReceivePublicMessageHandler.Clear();
    OnReceiveAllianceMessageHandler.Clear();
    OnReceivePrivateMessageHandler.Clear();
}

void ChatController::ProcessInvitedPrivateRoom(const std::shared_ptr<Model::UserAppearance>& appearance) {
    if (game.CurrentUser() && appearance) game.CurrentUser()->Community().Invite(appearance);
    OnInvitedPrivateRoomHandler.Raise(appearance);
}

void ChatController::ProcessReceivedPrivateMessage(const MessagePtr& message) {
    if (!message || IsBlocked(message->UserID())) return;
    if (game.CurrentUser()) game.CurrentUser()->Community().Receive(message);
    OnReceivePrivateMessageHandler.Raise(message);
}

} // namespace Tarnwick::Skarvo::Client::Controller
