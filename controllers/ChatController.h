#pragma once

// The chat controller: world and alliance lines arrive over the real-time channel client, which it opens at
// login and subscribes with the per-channel authorisations the game server hands out; every channel event is
// a Base64 chat line, decoded on the main thread. Lines are sent through the game server; private chat runs
// wholly over the game server (sends, invitations and two notices).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SafeEvent.h"
#include "data/HandRankTrait.h"
#include "model/user/ChatMessage.h"

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
struct PusherConfig;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
struct Coordinate;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Channel {
class ChannelClient;
} // namespace Tarnwick::Skarvo::Client::Channel

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// The chat events: raised on the main thread, subscribed to by the chat screens (see core/SafeEvent.h).
template <class... A> using ChatEvent = SafeEvent<A...>;

class ChatController {
public:
    using MessagePtr = std::shared_ptr<Model::Chatting::ChatMessage>;
    using MessageList = std::vector<MessagePtr>;
    using ChannelTrait = Model::Chatting::ChatChannelTrait;
    using TokenReply = std::map<std::string, std::vector<std::string>>;

    explicit ChatController(GameController& game);
    ~ChatController();
    ChatController(const ChatController&) = delete;
    ChatController& operator=(const ChatController&) = delete;

    GameController& Game() const { return game; }

    // The channel service settings of the login.
    std::shared_ptr<Model::PusherConfig> PusherConfig;
    // Where the channel service is and which certificates to trust (empty: the system's). Without a host the
    // chat stays unconnected: the hosted service is never reached by a name made from the login's cluster.
    struct Endpoint {
        std::string Host;
        uint16_t Port = 0;
        std::string TrustedCertificatesPem;
        bool Encrypted = true;
    };
    void SetEndpoint(Endpoint endpoint) { this->endpoint = std::move(endpoint); }

    // Opens a new channel client with empty tokens and histories; subscribes once it is connected.
    void Connect();
    // Main thread: drops the subscriptions, fetches tokens and both histories, subscribes again.
    void Subscribe();
    // Drops every subscription of the client, when there is one.
    void ClearPusher();

    void SendPublicChat(const std::string& message);
    void SendAllianceChat(const std::string& message);
    void SendPrivateMessage(int32_t targetUserID, const std::string& message);
    void InvitePrivateRoom(int32_t targetUserID,
                           std::function<void(std::shared_ptr<Model::UserAppearance>)> callback);
    void ReadPrivateMessage(int32_t targetUserID);

    // Shares a battle report: to the alliance for free, to the world for one share item, or its price in
    // gold; without either the "BuyCash" popup offers the cash shop and nothing is sent (no cash shop in
    // the scene: GeneralInsufficientCash).
    void SendShareBattleReport(int64_t mailID, bool forAlliance);
    void SendShareSoutReport(int64_t mailID);
    // Shares a map position with the alliance; without an alliance, AllianceInvalidID and nothing is sent.
    void ShareTargetCoordinate(Model::World::Coordinate coordinate);

    // The display texts of a line: its name line and its content.
    static std::string GetMessageName(const Model::Chatting::ChatMessage& message);
    std::string GetContent(const Model::Chatting::ChatMessage& message) const;
    // The content as the one-line chat preview shows it: at most 25 characters (41 for a coloured text),
    // then "..."; the cut never falls inside a colour tag or a character, and colours left open are closed.
    static std::string LimitLineContent(const std::string& content);

    // What the sharing needs of the scene: the action that opens its cash shop, or nothing when the scene
    // has none.
    std::function<std::function<void()>()> CashShop;
    // The card game's rank of a final hand (the five-card draw rules); unset, a card line has no content.
    std::function<std::optional<Model::HandRankTrait>(
        const Model::UserComponents::MiniGameDealResponse::CardArray&)>
        RankHand;
    void ReadAllMessage(ChannelTrait channel);
    // Removes the listeners of the three receive events.
    void ClearReceiveMessageHandler();

    ChannelTrait Channel = ChannelTrait::World;
    // The world and alliance lists keep the newest lines up to this many, oldest first, as a private
    // conversation does: a flood of lines never grows the client.
    static constexpr std::size_t MaxChannelMessageCount = 30;
    const MessageList& PublicMessage() const { return publicMessage; }
    const MessageList& AllianceMessage() const { return allianceMessage; }
    ::Tarnwick::Skarvo::Client::Channel::ChannelClient* Pusher() const { return pusher.get(); }

    ChatEvent<MessagePtr> OnReceivePublicMessageHandler;
    ChatEvent<MessagePtr> OnReceiveAllianceMessageHandler;
    ChatEvent<MessagePtr> OnReceivePrivateMessageHandler;
    ChatEvent<std::shared_ptr<Model::UserAppearance>> OnInvitedPrivateRoomHandler;

    // The authoriser of the channel client (its thread): the token stored for the channel, or nothing.
    std::optional<std::string> Authorize(const std::string& channelName, const std::string& socketID) const;

    // The completions of Subscribe's requests.
    void OnChatAuthToken(const TokenReply& reply);
    void OnHistory(ChannelTrait channel, const std::vector<std::string>& texts);
    // A channel event (client thread): decoded and stored on the main thread.
    void OnChannelEvent(ChannelTrait channel, const std::string& data);

    void ProcessInvitedPrivateRoom(const std::shared_ptr<Model::UserAppearance>& appearance);
    void ProcessReceivedPrivateMessage(const MessagePtr& message);

private:
    bool IsBlocked(int32_t userID) const;
    void ShowShareSuccess();
    void SubscribeEntry(const TokenReply& reply, const std::string& entry, ChannelTrait channel);
    void Receive(ChannelTrait channel, const std::string& data);

    GameController& game;
    Endpoint endpoint;
    std::unique_ptr<::Tarnwick::Skarvo::Client::Channel::ChannelClient> pusher;
    // Read on the client's thread, written on the main thread.
    mutable std::mutex tokenMutex;
    std::map<std::string, std::string> authTokens;
    MessageList publicMessage;
    MessageList allianceMessage;
    // Lets the client's late callbacks see that this controller (or its client) is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace Tarnwick::Skarvo::Client::Controller
