/*
 * Runs the chat over two paths: public and alliance lines come through a channel client, private
 * ones as notices on the game connection. Connect builds the client; once it is connected,
 * Subscribe asks for the tokens and histories, and the token reply starts the channel
 * subscriptions, for which the client gets its tokens from Authorize. Channel events are queued on
 * the game controller before they touch the message lists, while the token map has its own mutex.
 * The remaining methods share reports and coordinates and turn messages into the text shown.
 */
#include "controllers/ChatController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/LogText.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/StringFormat.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "core/Utf16.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/records/ServerInfo.h"
#include "model/user/Hand.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/world/Coordinate.h"
#include "net/channel/ChannelClient.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Chatting::ChatMessage;

ChatController::ChatController(GameController& game) : game(game) {
    // The rank is wrapped in an optional because GetContent also accepts a ranking function that
    // finds no rank.
    RankHand = [](const Model::UserComponents::MiniGameDealResponse::CardArray& cards) {
        return std::optional(MiniGame::FiveCardDraw::Hand::GetRank(cards));
    };
    auto& net = game.Net();
    Wire::Register(net, Notices::Chat::InvitedPrivateRoom,
                   [this](auto appearance) { ProcessInvitedPrivateRoom(appearance); });
    Wire::Register(net, Notices::Chat::ReceivedPrivateMessage,
                   [this](auto message) { ProcessReceivedPrivateMessage(message); });
}

ChatController::~ChatController() {
    // The token goes first, so callbacks that fire while the client closes find it expired.
    alive.reset();
    pusher.reset();
}

void ChatController::Connect() {
    // The earlier login's client closes here; its late callbacks find their controller's token gone.
    pusher.reset();
    // The number is never read; only the pointer's lifetime counts. Replacing it expires each weak
    // pointer taken during the earlier login.
    alive = std::make_shared<int>(0);
    {
        std::lock_guard lock(tokenMutex);
        authTokens.clear();
    }
    // Emptied before the configuration is tested, so a login without chat does not show the lines
    // of the one before.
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
    // Kept apart from this, so that the callback can queue its action without reading a member of
    // a controller that may be gone.
    GameController* hub = &game;
    pusher->OnStateChanged([this, hub, token](Channel::ConnectionState state) {
        if (state != Channel::ConnectionState::Connected) return;
        // The token is tested when the action runs, not when it is queued, since a new login may
        // come between the two. Every change to Connected, a reconnection included, leads to
        // Subscribe again.
        hub->Queue([this, token] {
            if (!token.expired()) Subscribe();
        });
    });
    pusher->OnError([](const std::string& channel, const std::string& message) {
        Logger::Warning("Chat channel {0} refused: {1}", {channel, message});
    });
    // Called after the handlers are installed, so the first Connected state is not missed.
    pusher->Connect();
}

// The client asks this during a subscription. The token is returned as a copy, because the map may
// be cleared as soon as the lock is released. An unknown channel gets no token.
std::optional<std::string> ChatController::Authorize(const std::string& channelName,
                                                     const std::string&) const {
    std::lock_guard lock(tokenMutex);
    auto it = authTokens.find(channelName);
    if (it == authTokens.end()) return std::nullopt;
    return it->second;
}

void ChatController::Subscribe() {
    // The connection or the user may have gone since this call was queued; the next Connected
    // state queues another.
    if (!pusher || !pusher->IsConnected() || !game.CurrentUser() || !PusherConfig) return;
    // Drops the channels of the earlier connection before the token reply subscribes to them
    // again.
    pusher->UnsubscribeAll();
    // The tokens are asked for with the present socket ID, so a new connection cannot go on with
    // the stored ones.
    auto tokens = Wire::Request(game.Net(), Routes::Chat::GetChatAuthToken, pusher->SocketID());
    Wire::OnComplete<TokenReply>(tokens, [this](const TokenReply& reply) { OnChatAuthToken(reply); });
    auto publicHistory = Wire::Request(game.Net(), Routes::Chat::GetPublicMessages);
    Wire::OnComplete<std::vector<std::string>>(publicHistory, [this](const std::vector<std::string>& texts) {
        OnHistory(ChannelTrait::World, texts);
    });
    auto allianceHistory = Wire::Request(game.Net(), Routes::Chat::GetAllianceMessages);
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
    // A reply without an alliance entry is normal and passes silently, while a missing public
    // entry is logged.
    if (reply.contains("alliance")) SubscribeEntry(reply, "alliance", ChannelTrait::Alliance);
}

// An entry holds the channel's name and then its token: "public" with ["world-1", "abc"] stores
// "abc" under "world-1". The size is tested before either is read.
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
    // The lock has ended by here. Authorize takes the same mutex, so holding it across Subscribe
    // could block the subscription.
    if (!pusher) return;
    pusher->Subscribe(name);
    std::weak_ptr<int> token = alive;
    // The channel trait is fixed at binding time and later selects the list and the event to
    // raise.
    pusher->Bind(name, [this, token, channel](const std::string&, const std::string& data) {
        if (!token.expired()) OnChannelEvent(channel, data);
    });
}

// The history is built apart and then replaces the channel's whole list; nothing is merged.
void ChatController::OnHistory(ChannelTrait channel, const std::vector<std::string>& texts) {
    MessageList list;
    list.reserve(texts.size());
    // One unreadable line is dropped with its reason; the rest of the history stays.
    for (const auto& text : texts) {
        try {
            list.push_back(ChatMessage::Deserialize(text));
        } catch (const std::invalid_argument& error) {
            Logger::Warning("A chat history line was dropped: {0}", {FormatArg(LogQuote(error.what()))});
        }
    }
    // The oldest lines stand at the front and are dropped first: if the maximum were 100, a
    // history of 130 would lose its first 30.
    if (list.size() > MaxChannelMessageCount)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(MaxChannelMessageCount));
    (channel == ChannelTrait::World ? publicMessage : allianceMessage) = std::move(list);
    // History counts as read, so only lines that arrive later can show as new.
    ReadAllMessage(channel);
}

// Only queues the event, with its own copy of the data, and tests the token again when the action
// runs.
void ChatController::OnChannelEvent(ChannelTrait channel, const std::string& data) {
    std::weak_ptr<int> token = alive;
    game.Queue([this, token, channel, data] {
        if (!token.expired()) Receive(channel, data);
    });
}

void ChatController::Receive(ChannelTrait channel, const std::string& data) {
    std::shared_ptr<ChatMessage> message;
    try {
        message = ChatMessage::Deserialize(data);
    } catch (const std::invalid_argument& error) {
        // One line for the event; the queued actions behind it run on.
        Logger::Warning("A chat channel event was dropped: {0}", {FormatArg(LogQuote(error.what()))});
        return;
    }
    // Lines from blocked users are dropped before they reach the list or the handlers.
    if (!message || IsBlocked(message->UserID())) return;
    MessageList& list = channel == ChannelTrait::World ? publicMessage : allianceMessage;
    // Trimming to one below the maximum leaves room for the new line. If the maximum were 100, a
    // full list would lose one line and be back at 100 after the push.
    if (list.size() >= MaxChannelMessageCount)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(MaxChannelMessageCount - 1));
    // Added before the event is raised, so handlers already find the line in the list.
    list.push_back(message);
    if (channel == ChannelTrait::World)
        OnReceivePublicMessageHandler.Raise(message);
    else
        OnReceiveAllianceMessageHandler.Raise(message);
}

// Without a logged-in user nobody counts as blocked.
bool ChatController::IsBlocked(int32_t userID) const {
    const auto& user = game.CurrentUser();
    return user && user->Preference().BlockedUsers().ContainsKey(userID);
}

// Ends the subscriptions but keeps the client; only Connect and the destructor release it.
void ChatController::ClearPusher() {
    if (pusher) pusher->UnsubscribeAll();
}

// Nothing is added to the public list here: lines enter it only from the history or the channel.
void ChatController::SendPublicChat(const std::string& message) {
    Wire::Send(game.Net(), Routes::Chat::SendPublic, message);
}

void ChatController::SendAllianceChat(const std::string& message) {
    Wire::Send(game.Net(), Routes::Chat::SendAlliance, message);
}

// The player's own line is built locally and raised like a received one, so it shows without
// waiting for the server. With no user logged in, the message is sent but not shown.
void ChatController::SendPrivateMessage(int32_t targetUserID, const std::string& message) {
    Wire::Send(game.Net(), Routes::Chat::SendPrivateMessage, targetUserID, message);
    const auto& user = game.CurrentUser();
    if (!user) return;
    auto own = ChatMessage::CreateUserMessage(*user, TimeHelper::Now(), message);
    user->Community().Send(targetUserID, own);
    OnReceivePrivateMessageHandler.Raise(own);
}

void ChatController::InvitePrivateRoom(int32_t targetUserID,
                                       std::function<void(std::shared_ptr<Model::UserAppearance>)> callback) {
    using Appearance = std::shared_ptr<Model::UserAppearance>;
    auto request = Wire::Request(game.Net(), Routes::Chat::InvitePrivateRoom, targetUserID);
    Wire::OnComplete<Appearance>(request,
                                 [this, callback = Wire::Caller(request, callback)](Appearance appearance) {
                                     // The partner is added before the callback runs, so the
                                     // callback finds the room in place. A missing appearance adds
                                     // nothing but is still passed on.
                                     if (appearance && game.CurrentUser())
                                         game.CurrentUser()->Community().Invite(appearance);
                                     if (callback) callback(appearance);
                                 });
}

void ChatController::ReadPrivateMessage(int32_t targetUserID) {
    Wire::Send(game.Net(), Routes::Chat::ReadPrivateMessage, targetUserID);
    if (game.CurrentUser()) game.CurrentUser()->Community().Read(targetUserID);
}

// The flag is set on the shared message objects, so every holder sees the change. Any channel
// other than World and Alliance means the private messages of all partners.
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

// Clears the three message events; the handlers for room invitations stay.
void ChatController::ClearReceiveMessageHandler() {
    OnReceivePublicMessageHandler.Clear();
    OnReceiveAllianceMessageHandler.Clear();
    OnReceivePrivateMessageHandler.Clear();
}

void ChatController::ProcessInvitedPrivateRoom(const std::shared_ptr<Model::UserAppearance>& appearance) {
    if (game.CurrentUser() && appearance) game.CurrentUser()->Community().Invite(appearance);
    // Raised even when the appearance is null, so handlers must allow for that.
    OnInvitedPrivateRoomHandler.Raise(appearance);
}

// Applies the same block test as the channels and stores the message before telling the handlers.
void ChatController::ProcessReceivedPrivateMessage(const MessagePtr& message) {
    if (!message || IsBlocked(message->UserID())) return;
    if (game.CurrentUser()) game.CurrentUser()->Community().Receive(message);
    OnReceivePrivateMessageHandler.Raise(message);
}

} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Chatting::ChatMessageTrait;

void ChatController::SendShareBattleReport(int64_t mailID, bool forAlliance) {
    // Only sharing outside the alliance costs something. One share item is used if held, otherwise
    // its price in gold is paid. With no item, a price of 50 and 30 gold, neither works and the
    // cash shop is offered.
    if (!forAlliance) {
        const auto& user = game.CurrentUser();
        if (!user) throw InvalidOperationException("No player is logged in");
        const int32_t itemID = Model::Mails::BattleReport::ShareBattleReportItemID();
        auto& inventory = user->Inventory();
        if (inventory.GetItemCount(itemID) >= 1) {
            inventory.RemoveItem(itemID, 1);
        } else {
            const auto item = Model::Item::Get(itemID);
            if (!item)
                throw InvalidOperationException("The share item " + std::to_string(itemID) + " has no row");
            if (inventory.Gold() >= item->Cash()) {
                inventory.PayGold(item->Cash(), false, true);
            } else {
                // Either the CashShop hook or the action it returns may be empty; without an
                // action to offer, the shortage is reported as an exception.
                auto openCashShop = CashShop ? CashShop() : std::function<void()>();
                if (!openCashShop) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
                if (game.Presenter().CreateBasicPopup)
                    game.Presenter().CreateBasicPopup("BuyCash", std::move(openCashShop));
                else
                    Logger::Info("Popup BuyCash");
                // Leaves before the send and the toast, so the report is not shared when the shop
                // is offered; the player has to share it again.
                return;
            }
        }
    }
    Wire::Send(game.Net(), Routes::Chat::ShareBattleReport, mailID, forAlliance);
    ShowShareSuccess();
}

void ChatController::SendShareSoutReport(int64_t mailID) {
    Wire::Send(game.Net(), Routes::Chat::ShareScoutReport, mailID);
    ShowShareSuccess();
}

// An alliance ID of 0 means that the user has none. The exception comes before anything is sent.
void ChatController::ShareTargetCoordinate(Model::World::Coordinate coordinate) {
    const auto& user = game.CurrentUser();
    if (!user || user->Alliance().AllianceID() == 0) throw SkarvoException(ExceptionCode::AllianceInvalidID);
    Wire::Send(game.Net(), Routes::Chat::ShareTargetCoordinate, coordinate);
}

// Shown straight after the send, without waiting for an answer.
void ChatController::ShowShareSuccess() {
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::ShareSuccess, std::string(), std::string(), 0);
    else
        Logger::Info("Toast {0}", {FormatArg(static_cast<int32_t>(Model::ToastTrait::ShareSuccess))});
}

namespace {

std::string SenderName(const Model::Chatting::ChatMessage& message) {
    return message.PlayerInfo() ? message.PlayerInfo()->Name().value_or(std::string()) : std::string();
}

// "Lv.{0} {1}": the sender's castle level and name.
std::string LevelAndName(const Model::Chatting::ChatMessage& message) {
    // Level 12 and the name Wolf give "Lv.12 Wolf". Without player details the level is 0 and the
    // name is empty.
    const int32_t level = message.PlayerInfo() ? message.PlayerInfo()->CastleLevel() : 0;
    return StringFormat::Format("Lv.{0} {1}", {FormatArg(level), FormatArg(SenderName(message))});
}

std::string HeroName(const Model::Chatting::ChatMessage& message) {
    return message.HeroAppearance() ? message.HeroAppearance()->Name() : std::string();
}

std::string EquipmentName(const Model::Chatting::ChatMessage& message) {
    return message.EquipmentItem() ? message.EquipmentItem()->Name() : std::string();
}

// The line's text key formatted with its arguments (translated); empty without a key.
std::string KeyedText(const Model::Chatting::ChatMessage& message) {
    if (!message.TextKey()) return std::string();
    std::vector<FormatArg> args;
    for (auto& argument : message.ArgumentList())
        args.emplace_back(std::move(argument));
    return TextKey::Get(*message.TextKey(), std::span<const FormatArg>(args));
}

} // namespace

// Gives the name shown with a line: the hero, the equipment, the scouted target or the sender.
// Traits not listed, such as SystemMessage, have an empty name, as do lines whose details are
// missing.
std::string ChatController::GetMessageName(const Model::Chatting::ChatMessage& message) {
    switch (message.Trait()) {
    case ChatMessageTrait::HeroAcquired:
    case ChatMessageTrait::HeroRankUp:
        return HeroName(message);
    case ChatMessageTrait::ItemCraft:
    case ChatMessageTrait::ItemReinforce:
        return EquipmentName(message);
    case ChatMessageTrait::Scout: {
        const auto& report = message.Mail() ? message.Mail()->ScoutReport() : nullptr;
        if (!report) return std::string();
        switch (report->ScoutType()) {
        case Model::Mails::ScoutMailType::UserCity:
            return report->ScoutedCity() ? report->ScoutedCity()->GetLevelName() : std::string();
        case Model::Mails::ScoutMailType::AllianceBuiilding:
            // Alliance buildings and tiles are given as their bare ID in digits, not as a name.
            return std::to_string(report->AllianceBuildingID());
        default:
            return std::to_string(report->TileFamilyID());
        }
    }
    case ChatMessageTrait::BattleAlliance:
    case ChatMessageTrait::BattleAll:
    case ChatMessageTrait::Message:
        return LevelAndName(message);
    default:
        return std::string();
    }
}

// Missing details become empty text or 0, so an incomplete message still yields a line.
std::string ChatController::GetContent(const Model::Chatting::ChatMessage& message) const {
    switch (message.Trait()) {
    case ChatMessageTrait::HeroAcquired:
        return TextKey::Get("ChatTextSummonHero",
                            {FormatArg(HeroName(message)), FormatArg(SenderName(message))});
    case ChatMessageTrait::HeroRankUp: {
        const int32_t rank = message.HeroAppearance() ? message.HeroAppearance()->Rank() : 0;
        return TextKey::Get("ChatTextUpgradeHero", {FormatArg(HeroName(message)), FormatArg(rank)});
    }
    case ChatMessageTrait::ItemCraft:
        return TextKey::Get("ChatTextMakeEquipment");
    case ChatMessageTrait::ItemReinforce:
        return TextKey::Get("ChatTextUpgradeEquipment", {FormatArg(EquipmentName(message))});
    case ChatMessageTrait::MiniGameResult: {
        const auto& deal = message.MiniGameResult();
        // The text needs the deal, its cards and a ranking function; if one is missing, the
        // content is empty.
        if (!deal || !deal->DealResult() || !RankHand) return std::string();
        const auto rank = RankHand(*deal->DealResult());
        if (!rank) return std::string();
        return TextKey::Get("CardGameChatNotification", {FormatArg(Model::ToString(*rank))});
    }
    case ChatMessageTrait::Scout:
        return TextKey::Get("ChatTextScoutReport");
    case ChatMessageTrait::BattleAlliance:
    case ChatMessageTrait::BattleAll:
        return TextKey::Get("ChatTextShareBattleReport");
    case ChatMessageTrait::SystemMessage:
        return KeyedText(message);
    case ChatMessageTrait::CastleLevel:
    case ChatMessageTrait::WorldTargetSharing: {
        // Both traits show the target's position as one argument: X 120 and Y 45 give "(120, 45)".
        const auto target = message.TargetCoordinate();
        return TextKey::Get(
            "ChatTextShareCoord",
            {FormatArg(StringFormat::Format("({0}, {1})", {FormatArg(target.X), FormatArg(target.Y)}))});
    }
    case ChatMessageTrait::Message:
        // A text key takes precedence over the raw message; with neither, the line is empty.
        return message.TextKey() ? KeyedText(message) : message.Message().value_or(std::string());
    default:
        return std::string();
    }
}

// Shortens a line for a narrow display, counting UTF-16 units and not bytes. The closing tags and
// dots are added after the cut, so the result can be longer than the limit.
std::string ChatController::LimitLineContent(const std::string& content) {
    static constexpr std::u16string_view Close = u"</color>";
    static constexpr std::u16string_view Open = u"<color";
    const std::u16string units = Utf16::FromUtf8(content);
    // Tags count towards the length, so coloured text gets the larger limit. Plain text of 24
    // units is returned unchanged; from 25 on it is cut and gets dots.
    const std::size_t limit = units.find(Close) != std::u16string::npos ? 41 : 25;
    if (units.size() < limit) return content;

    // The number of units kept, so the last one is at cut - 1. If that is the first half of a
    // surrogate pair, the cut moves from 25 to 24.
    std::size_t cut = limit;
    // Never between the two halves of a character.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] < 0xDC00) --cut;
    // Never inside a colour tag: a cut inside one moves to the tag's start. Colours still open are closed.
    int32_t open = 0;
    for (std::size_t i = 0; i < cut;) {
        const std::u16string_view rest = std::u16string_view(units).substr(i);
        const bool opening = rest.starts_with(Open);
        const bool closing = rest.starts_with(Close);
        if (!opening && !closing) {
            ++i;
            continue;
        }
        const std::size_t end = units.find(u'>', i);
        // With the cut at 41, a tag that starts at 38 and ends at 44 moves the cut to 38. A tag
        // without its closing bracket is dropped in the same way.
        if (end == std::u16string::npos || end >= cut) {
            cut = i;
            break;
        }
        // A stray closing tag cannot take the count below 0, which would hide a colour opened
        // after it.
        open = opening ? open + 1 : std::max(0, open - 1);
        i = end + 1;
    }
    std::string shown = Utf16::ToUtf8(std::u16string_view(units).substr(0, cut));
    // "<color=red>" followed by 40 letters and "</color>" is cut at 41: the tag takes 11 units, 30
    // letters remain, and one closing tag is added before the dots, which therefore stay
    // uncoloured.
    for (int32_t i = 0; i < open; ++i)
        shown += "</color>";
    return shown + "...";
}

} // namespace Tarnwick::Skarvo::Client::Controller
