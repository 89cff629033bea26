#pragma once

// The chat side of the local game server: hands out the channel server's authorisations for the world
// channel and the player's alliance channel ("Chat/GetChatAuthToken"), keeps the recent lines of every
// channel ("Chat/GetPublicMessages", "Chat/GetAllianceMessages"), and turns the players' chat sends and
// shares into chat lines that it publishes through the channel server as their Base64 text. Private lines
// and room invitations go to the partner's sessions as the two private-chat notices; a room may also be
// opened with a resident of the local world, who never logs in and hears nothing. The players are found by
// name ("account/SearchUserAppearances"). A player's alliance is the one his record names unless the test
// or run that owns the server sets another; the mails that can be shared are set by them too.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class User;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
}

namespace Tarnwick::Skarvo::Tools {

class LocalChannelServer;
class LocalGameServer;

class LocalChatService {
public:
    // The world channel, and the prefix of an alliance's channel (followed by the alliance id).
    static constexpr const char* WorldChannel = "private-world";
    static constexpr const char* AllianceChannelPrefix = "private-alliance-";
    // How many recent lines each channel keeps for the histories, holding this many bytes at most (the
    // oldest lines go first).
    static constexpr std::size_t HistoryLength = 50;
    static constexpr std::size_t MaxChannelHistoryBytes = 1u << 20;
    // A history reply holds the newest lines that fit in this many bytes, well inside one frame.
    static constexpr std::size_t MaxHistoryBytes = 6u << 20;
    // A line is taken only as long as the client takes one (its Base64 text); a longer send is dropped.
    static bool Acceptable(const std::string& line);

    // Installs the chat routes on `server`; both must outlive this service.
    LocalChatService(LocalGameServer& server, LocalChannelServer& channel);

    // Any thread: the player's alliance as the chat routes see it, over the one his record names (0:
    // none; a negative id drops the one set, so the record says again).
    void SetAlliance(int32_t userID, int32_t allianceID);
    // The alliance set for the player, else his record's (the server's thread: the routes); 0 for none.
    int32_t AllianceOf(int32_t userID) const;
    static std::string AllianceChannel(int32_t allianceID);
    // Any thread: a mail its receiver may share.
    void AddMail(std::shared_ptr<Model::Mails::Mail> mail);
    // The Base64 lines of a channel's history reply, oldest first.
    std::vector<std::string> History(const std::string& channel) const;

private:
    void InstallPrivateRoutes();
    void Publish(const std::string& channel, const std::string& line);

    LocalGameServer& server;
    LocalChannelServer& channel;
    mutable std::mutex mutex;
    std::map<int32_t, int32_t> alliances;
    std::map<int32_t, std::shared_ptr<Model::UserAppearance>> residents;
    std::map<int64_t, std::shared_ptr<Model::Mails::Mail>> mails;
    std::map<std::string, std::vector<std::string>> histories;
    uint64_t historyChanges = 0;
};

} // namespace Tarnwick::Skarvo::Tools
