#include "tools/localserver/LocalChatService.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>
#include <variant>

#include "core/ExceptionCode.h"
#include "core/TimeHelper.h"
#include "model/common/UserAppearance.h"
#include "model/records/Mail.h"
#include "model/user/ChatMessage.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/world/Coordinate.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Communicator.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace Wire = Model::Net;
using Model::Chatting::ChatMessage;

static_assert(LocalChatService::MaxHistoryBytes + (64u << 10) < Model::Net::Communicator::MaxBodyLength,
              "a history reply fits in one frame");

namespace {

using RouteValues::Arg;
using RouteValues::Body;

ServerReply NotLoggedIn() {
    return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralNotAuthorized));
}

ServerReply Refused(ExceptionCode code) {
    return ServerReply::Error(static_cast<int32_t>(code));
}

// A player's line of text in its channel form, or the code that refuses it: no text NetInvalidPacket, an
// empty one GeneralMessageTooShort, one longer than a line holds GeneralMessageTooLong.
std::variant<std::string, ExceptionCode> TextLine(const Model::User& user,
                                                  const std::optional<std::string>& text) {
    if (!text) return ExceptionCode::NetInvalidPacket;
    if (text->empty()) return ExceptionCode::GeneralMessageTooShort;
    std::string line = ChatMessage::CreateUserMessage(user, TimeHelper::UtcNow(), *text)->Serialize();
    if (!LocalChatService::Acceptable(line)) return ExceptionCode::GeneralMessageTooLong;
    return line;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// How many players one search answers at most.
constexpr std::size_t SearchLimit = 20;

} // namespace

LocalChatService::LocalChatService(LocalGameServer& server, LocalChannelServer& channel)
    : server(server), channel(channel) {
    for (auto& resident : LocalResidents())
        if (resident) residents[resident->UserID()] = std::move(resident);
    // The channels' recent lines go into the game file (encoded again only when a line came in).
    server.KeepPart("chat", {[this] {
                                 std::lock_guard lock(mutex);
                                 return KeptRecords{{"histories", Body(histories)}};
                             },
                             [this](const KeptRecords& records) -> std::function<void()> {
                                 const auto found = records.find("histories");
                                 if (found == records.end()) return [] {};
                                 auto read = Model::Net::TopLevel<decltype(histories)>::Read(found->second);
                                 return [this, read = std::move(read)] {
                                     std::lock_guard lock(mutex);
                                     histories = read;
                                     ++historyChanges;
                                 };
                             },
                             [this] {
                                 std::lock_guard lock(mutex);
                                 return historyChanges;
                             }});
    using Tokens = std::map<std::string, std::vector<std::string>>;
    server.SetRoute(Routes::Chat::GetChatAuthToken, [this](const ReceivedRequest& request) {
        const auto socketID = Arg<std::string>(request, 0);
        if (!request.UserID) return NotLoggedIn();
        if (!socketID || socketID->empty())
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::General));
        Tokens tokens{{"public", {WorldChannel, this->channel.Authorize(*socketID, WorldChannel)}}};
        if (const int32_t alliance = AllianceOf(request.UserID)) {
            const std::string name = AllianceChannel(alliance);
            tokens["alliance"] = {name, this->channel.Authorize(*socketID, name)};
        }
        return ServerReply::Value(Body(tokens));
    });
    server.SetRoute(Routes::Chat::GetPublicMessages, [this](const ReceivedRequest& request) {
        if (!request.UserID) return NotLoggedIn();
        return ServerReply::Value(Body(History(WorldChannel)));
    });
    server.SetRoute(Routes::Chat::GetAllianceMessages, [this](const ReceivedRequest& request) {
        if (!request.UserID) return NotLoggedIn();
        const int32_t alliance = AllianceOf(request.UserID);
        return ServerReply::Value(
            Body(alliance ? History(AllianceChannel(alliance)) : std::vector<std::string>()));
    });

    // The sends are not answered when taken; one the server cannot take is refused with the game's code,
    // never dropped: a sender not logged in, a line without its text (NetInvalidPacket), an empty one (the
    // chat screen sends none) or one longer than a line holds, an alliance line of a player in none.
    const auto sender = [this](const ReceivedRequest& request) -> std::shared_ptr<Model::User> {
        return request.UserID ? this->server.Player(request.UserID) : nullptr;
    };
    const auto allianceChannel = [this](const ReceivedRequest& request) {
        const int32_t alliance = AllianceOf(request.UserID);
        return alliance ? AllianceChannel(alliance) : std::string();
    };
    const auto send = [this, sender](const ReceivedRequest& request, const std::string& channelName) {
        const auto user = sender(request);
        if (!user) return NotLoggedIn();
        const auto line = TextLine(*user, Arg<std::string>(request, 0));
        if (const auto* refused = std::get_if<ExceptionCode>(&line)) return Refused(*refused);
        if (channelName.empty()) return Refused(ExceptionCode::AllianceInvalidID);
        Publish(channelName, std::get<std::string>(line));
        return ServerReply::None();
    };
    server.SetRoute(Routes::Chat::SendPublic,
                    [send](const ReceivedRequest& request) { return send(request, WorldChannel); });
    server.SetRoute(Routes::Chat::SendAlliance, [send, allianceChannel](const ReceivedRequest& request) {
        return send(request, allianceChannel(request));
    });
    // No translation service runs on the loopback: a line comes back as it was sent.
    server.SetRoute(Routes::Chat::Translate, [](const ReceivedRequest& request) {
        if (!request.UserID) return NotLoggedIn();
        return ServerReply::Value(Body(Arg<std::string>(request, 0).value_or(std::string())));
    });
    const auto sharedMail = [this](const ReceivedRequest& request) -> std::shared_ptr<Model::Mails::Mail> {
        const auto id = Arg<int64_t>(request, 0);
        if (!id) return nullptr;
        std::lock_guard lock(mutex);
        const auto found = mails.find(*id);
        if (found == mails.end() || found->second->ReceiverID() != request.UserID) return nullptr;
        return found->second;
    };
    // A shared report names a mail of the sharer's (Mail: none such); one for the alliance needs one.
    server.SetRoute(Routes::Chat::ShareBattleReport, [this, sender, allianceChannel,
                                                      sharedMail](const ReceivedRequest& request) {
        const auto user = sender(request);
        if (!user) return NotLoggedIn();
        const auto forAlliance = Arg<bool>(request, 1);
        if (!Arg<int64_t>(request, 0) || !forAlliance) return Refused(ExceptionCode::NetInvalidPacket);
        const auto mail = sharedMail(request);
        if (!mail) return Refused(ExceptionCode::Mail);
        if (*forAlliance) {
            const auto name = allianceChannel(request);
            if (name.empty()) return Refused(ExceptionCode::AllianceInvalidID);
            Publish(name, ChatMessage::CreateBattleAlliance(*user, TimeHelper::UtcNow(), mail)->Serialize());
        } else {
            Publish(WorldChannel,
                    ChatMessage::CreateBattleReport(*user, TimeHelper::UtcNow(), mail)->Serialize());
        }
        return ServerReply::None();
    });
    // A scout report goes to the alliance, or to the world for a player without one.
    server.SetRoute(Routes::Chat::ShareScoutReport, [this, sender, allianceChannel,
                                                     sharedMail](const ReceivedRequest& request) {
        const auto user = sender(request);
        if (!user) return NotLoggedIn();
        if (!Arg<int64_t>(request, 0)) return Refused(ExceptionCode::NetInvalidPacket);
        const auto mail = sharedMail(request);
        if (!mail) return Refused(ExceptionCode::Mail);
        const auto name = allianceChannel(request);
        Publish(name.empty() ? std::string(WorldChannel) : name,
                ChatMessage::CreateScoutReport(*user, TimeHelper::UtcNow(), mail)->Serialize());
        return ServerReply::None();
    });
    server.SetRoute(
        Routes::Chat::ShareTargetCoordinate, [this, sender, allianceChannel](const ReceivedRequest& request) {
            const auto user = sender(request);
            if (!user) return NotLoggedIn();
            const auto target = Arg<Model::World::Coordinate>(request, 0);
            if (!target) return Refused(ExceptionCode::NetInvalidPacket);
            // The client's own rule: a position goes to the alliance only.
            const auto name = allianceChannel(request);
            if (name.empty()) return Refused(ExceptionCode::AllianceInvalidID);
            Publish(name,
                    ChatMessage::CreateMessageSharingTarget(*user, TimeHelper::UtcNow(), target->X, target->Y)
                        ->Serialize());
            return ServerReply::None();
        });
    InstallPrivateRoutes();
}

void LocalChatService::InstallPrivateRoutes() {
    // A private line goes to the partner's sessions as a notice; the sender keeps its own echo. Both copies
    // keep the line in their conversation as the clients do (the sender's, the partner's unless he blocks
    // the sender, whose client drops it), so a later login brings the rooms back. A resident
    // of the local world never logs in: his line is taken and nobody is told. A partner who is nobody (or
    // the sender himself) is refused as the room's opening refuses him, the text as a world line's.
    server.SetRoute(Routes::Chat::SendPrivateMessage, [this](const ReceivedRequest& request) {
        const auto user = request.UserID ? server.Player(request.UserID) : nullptr;
        if (!user) return NotLoggedIn();
        const auto target = Arg<int32_t>(request, 0);
        if (!target) return Refused(ExceptionCode::NetInvalidPacket);
        const auto partner = *target != request.UserID ? server.Player(*target) : nullptr;
        if (!partner && (*target == request.UserID || !residents.count(*target)))
            return Refused(ExceptionCode::GeneralInvalidUserID);
        const auto text = Arg<std::string>(request, 1);
        if (!text) return Refused(ExceptionCode::NetInvalidPacket);
        if (text->empty()) return Refused(ExceptionCode::GeneralMessageTooShort);
        const auto line = ChatMessage::CreateUserMessage(*user, TimeHelper::UtcNow(), *text);
        if (!Acceptable(line->Serialize())) return Refused(ExceptionCode::GeneralMessageTooLong);
        user->Community().Send(*target, line);
        if (partner) {
            if (!partner->Preference().BlockedUsers().ContainsKey(request.UserID))
                partner->Community().Receive(line);
            server.PushNoticeTo(*target, Notices::Chat::ReceivedPrivateMessage, {Body(line)});
        }
        return ServerReply::None();
    });
    // Opening a room answers the partner's appearance and tells the partner who opened it.
    server.SetRoute(Routes::Chat::InvitePrivateRoom, [this](const ReceivedRequest& request) {
        const auto user = request.UserID ? server.Player(request.UserID) : nullptr;
        if (!user) return NotLoggedIn();
        const auto target = Arg<int32_t>(request, 0);
        if (!target || *target == request.UserID)
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        // A resident of the local world never logs in: the room opens, and nobody is told of it. The room
        // stands in both copies, as both clients open it.
        if (const auto partner = server.Player(*target)) {
            const auto opener =
                std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*user));
            const auto other =
                std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*partner));
            partner->Community().Invite(opener);
            user->Community().Invite(other);
            server.PushNoticeTo(*target, Notices::Chat::InvitedPrivateRoom, {Body(opener)});
            return ServerReply::Value(Body(other));
        }
        const auto resident = residents.find(*target);
        if (resident == residents.end())
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        user->Community().Invite(resident->second);
        return ServerReply::Value(Body(resident->second));
    });
    // The players whose name starts with the text, in any case (every one for an empty text), the logged-in
    // ones first, then the residents; the searcher himself among them (the client leaves him out).
    server.SetRoute(Routes::Account::SearchUserAppearances, [this](const ReceivedRequest& request) {
        if (!request.UserID) return NotLoggedIn();
        const std::string wanted = Lower(Arg<std::string>(request, 0).value_or(""));
        const auto matches = [&wanted](const std::optional<std::string>& name) {
            return Lower(name.value_or("")).starts_with(wanted);
        };
        std::vector<std::shared_ptr<Model::UserAppearance>> found;
        for (const auto& player : server.ReadPlayers())
            if (found.size() < SearchLimit && player && matches(player->General().Name()))
                found.push_back(
                    std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*player)));
        for (const auto& [userID, resident] : residents)
            if (found.size() < SearchLimit && !server.Player(userID) && matches(resident->Name()))
                found.push_back(resident);
        return ServerReply::Value(Body(found));
    });
    // A conversation read, on the reader's copy as on his client's.
    server.SetRoute(Routes::Chat::ReadPrivateMessage, [this](const ReceivedRequest& request) {
        const auto user = request.UserID ? server.Player(request.UserID) : nullptr;
        if (!user) return NotLoggedIn();
        const auto target = Arg<int32_t>(request, 0);
        if (!target) return Refused(ExceptionCode::NetInvalidPacket);
        user->Community().Read(*target);
        return ServerReply::None();
    });
}

void LocalChatService::SetAlliance(int32_t userID, int32_t allianceID) {
    std::lock_guard lock(mutex);
    if (allianceID >= 0)
        alliances[userID] = allianceID;
    else
        alliances.erase(userID);
}

int32_t LocalChatService::AllianceOf(int32_t userID) const {
    {
        std::lock_guard lock(mutex);
        const auto found = alliances.find(userID);
        if (found != alliances.end()) return found->second;
    }
    // Without a membership set from outside, the player's own record says (the alliance routes keep it).
    const auto player = server.Player(userID);
    return player ? player->Alliance().AllianceID() : 0;
}

std::string LocalChatService::AllianceChannel(int32_t allianceID) {
    return AllianceChannelPrefix + std::to_string(allianceID);
}

void LocalChatService::AddMail(std::shared_ptr<Model::Mails::Mail> mail) {
    if (!mail) return;
    std::lock_guard lock(mutex);
    mails[mail->ID()] = std::move(mail);
}

std::vector<std::string> LocalChatService::History(const std::string& name) const {
    std::lock_guard lock(mutex);
    const auto found = histories.find(name);
    if (found == histories.end()) return {};
    // The newest lines whose reply fits in one frame: each line costs its text and a small prefix.
    const auto& lines = found->second;
    std::size_t bytes = 0;
    auto first = lines.end();
    while (first != lines.begin()) {
        const std::size_t cost = std::prev(first)->size() + 16;
        if (bytes + cost > MaxHistoryBytes) break;
        bytes += cost;
        --first;
    }
    return std::vector<std::string>(first, lines.end());
}

bool LocalChatService::Acceptable(const std::string& line) {
    return line.size() <= Model::Chatting::ChatMessage::MaxTextLength;
}

void LocalChatService::Publish(const std::string& name, const std::string& line) {
    // A line the client would refuse is refused here, before it reaches a history.
    if (!Acceptable(line)) return;
    {
        std::lock_guard lock(mutex);
        auto& history = histories[name];
        history.push_back(line);
        ++historyChanges;
        std::size_t bytes = 0;
        for (const auto& kept : history)
            bytes += kept.size();
        while (history.size() > 1 && (history.size() > HistoryLength || bytes > MaxChannelHistoryBytes)) {
            bytes -= history.front().size();
            history.erase(history.begin());
        }
    }
    channel.Publish(name, "message", line);
}

} // namespace Tarnwick::Skarvo::Tools
