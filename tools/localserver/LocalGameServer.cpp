#include "tools/localserver/LocalGameServer.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <asio.hpp>

#include "core/ExceptionCode.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StoreReceipt.h"
#include "core/TimeHelper.h"
#include "core/UniformRandom.h"
#include "data/MagicValue.h"
#include "model/records/LoginParameter.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MapAlliance.h"
#include "model/world/March.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalAccountTokens.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalChatService.h"
#include "tools/localserver/LocalCityRoutes.h"
#include "tools/localserver/LocalEquipmentRoutes.h"
#include "tools/localserver/LocalEventRoutes.h"
#include "tools/localserver/LocalHeroRoutes.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalKeptItemRoutes.h"
#include "tools/localserver/LocalLogins.h"
#include "tools/localserver/LocalLordRoutes.h"
#include "tools/localserver/LocalMailRoutes.h"
#include "tools/localserver/LocalMarchRoutes.h"
#include "tools/localserver/LocalMarketRoutes.h"
#include "tools/localserver/LocalMiniGame.h"
#include "tools/localserver/LocalPaymentRoutes.h"
#include "tools/localserver/LocalPlayerRoutes.h"
#include "tools/localserver/LocalQaRoutes.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalServerListRoutes.h"
#include "tools/localserver/LocalThroneRoutes.h"
#include "tools/localserver/LocalTutorialRoutes.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "tools/localserver/LocalWorldFeatureRoutes.h"
#include "tools/localserver/LocalWorldRoutes.h"

namespace Tarnwick::Skarvo::Tools {

using Model::Net::Cipherer;
using Model::Net::Communicator;
namespace Wire = Model::Net;

namespace {

using RouteValues::Arg;
using RouteValues::Body;

void PutLe32(std::vector<uint8_t>& out, int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// The player card of a lord this server plays without a login (the neighbour, the ally), from the look his
// castle is drawn with: the same levels and power the map, the scout and the jail show of him.
std::shared_ptr<Model::PlayerInfo> CardOf(const Model::UserAppearance& lord) {
    auto card = std::make_shared<Model::PlayerInfo>();
    card->SetName(lord.name);
    card->SetCastleLevel(lord.castleLevel);
    card->SetLordLevel(lord.lordLevel);
    card->SetBattlePower(lord.power);
    card->SetAllianceID(lord.allianceID);
    card->SetIconIndex(lord.lordIconIndex);
    return card;
}

// The longest account key a login may name (a platform's player id or a device's serial is far shorter).
constexpr std::size_t MaxAccountKeyBytes = 256;

// A request meets its player's copy at the server's clock: the copy's model clock is brought forward to now
// (never back) before the route runs, so the timers the route starts, prices and ends are timed as the
// client's, which runs on the server's clock, time them.
// The day's quests start at their reset time by the same rule as the client's quest queue starts them.
void BringToNow(Model::User& player) {
    const DateTime now = TimeHelper::UtcNow();
    if (player.Now() < now) player.SetNow(now);
    player.Quest().CheckDailyQuest(player.Now());
}

// A notice's frame body: its name, then each argument after its presence byte.
std::vector<uint8_t> NoticeBody(const std::string& name, const std::vector<ValueBody>& args) {
    Wire::ProtoWriter writer;
    Wire::WriteValue<std::string>(name, writer);
    for (const auto& arg : args) {
        const uint8_t presence = arg ? 1 : 0;
        writer.WriteRaw(&presence, 1);
        if (!arg) continue;
        const auto scope = writer.BeginScope();
        writer.WriteRaw(arg->data(), arg->size());
        writer.EndScope(scope);
    }
    return writer.ToVector();
}

} // namespace

struct LocalGameServer::Impl : std::enable_shared_from_this<LocalGameServer::Impl> {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::ip::tcp::acceptor acceptor{io};
    std::thread thread;
    Options options;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Route> routes;
    HandshakeFault handshakeFault = HandshakeFault::None;
    // The newest requests (at most Options::MaxKeptRequests) and how many came in all.
    std::deque<ReceivedRequest> requests;
    std::size_t requestCount = 0;
    std::size_t keptRequestBytes = 0;
    // Handlers that threw instead of answering (RouteFaults).
    std::size_t routeFaults = 0;
    // Options::RequestLog, open for appending (under the mutex), and the bytes it holds.
    std::ofstream requestLog;
    std::size_t requestLogBytes = 0;

    // Opens the request log for appending, the user's alone (a link in its place is not followed).
    void OpenRequestLog() {
        const std::string& path = options.RequestLog;
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) throw std::runtime_error("Cannot write the request log " + path);
        ::fchmod(fd, 0600);
        struct stat st {};
        requestLogBytes = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
        ::close(fd);
        requestLog.open(path, std::ios::app);
        if (!requestLog) throw std::runtime_error("Cannot write the request log " + path);
    }
    // The competitions, missions, quests and rankings of the local world
    // (tools/localserver/LocalEventRoutes.h).
    std::shared_ptr<LocalEvents> events;
    std::shared_ptr<LocalThrone> throne;
    // The way to a member's alliance, under the alliances' lock.
    AllianceOfMember members;
    std::vector<uint8_t> lastKeyBlob;
    std::vector<uint8_t> lastLoginResult;
    std::size_t sessionCount = 0;
    std::size_t readyCount = 0;
    int32_t nextUserId = 1000;
    Model::UniformRandom random;
    // The player of each session's newest login, by session number, and the account it logged in with:
    // a new login of an account replaces its player, and at most Options::MaxPlayers are kept (the oldest
    // logins go first).
    std::map<std::size_t, std::shared_ptr<Model::User>> players;
    std::map<std::size_t, std::string> playerAccounts;
    // Each open session's peer (its remote address), and when each peer made its newest new accounts
    // (Options::MaxNewAccountsPerPeer), oldest first.
    std::map<std::size_t, std::string> sessionPeers;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> newAccounts;
    std::unique_ptr<LocalChatService> chat;
    // Each account's player, and the game file (Options::GameFile).
    std::unique_ptr<LocalGameKeeper> keeper;
    std::vector<std::function<void(Model::LoginResult&)>> loginFills;
    std::vector<std::function<void(int32_t userID)>> afterAnswers;
    // The token each named account is bound to: a login with another one gets no player.
    LocalAccountTokens tokens;
    // The actions waiting for their time (After), cancelled when the server stops.
    std::set<std::shared_ptr<asio::steady_timer>> waiting;
    bool stopping = false; // server thread only

    struct Session : std::enable_shared_from_this<Session> {
        Impl& server;
        asio::ip::tcp::socket socket;
        std::size_t number = 0;
        std::vector<uint8_t> inbox;
        bool handshaken = false;
        Cipherer cipherer;
        int32_t clientSequence = 0;
        int32_t serverSequence = 0;
        std::deque<std::shared_ptr<std::vector<uint8_t>>> outbox;
        std::size_t outboxBytes = 0;
        bool writing = false;
        bool closeAfterWrite = false;
        uint8_t buffer[4096];
        // Runs while the key block or a frame is unfinished; closes the session when it expires.
        asio::steady_timer stall;
        // Runs from the accept until the login; closes a session that has not logged in by then.
        asio::steady_timer loginWatch;
        std::size_t framesTaken = 0;
        // A session past the cap: its handshake is answered with the server's busy notice, then it closes.
        bool refusing = false;

        Session(Impl& server, asio::ip::tcp::socket socket)
            : server(server), socket(std::move(socket)), stall(server.io), loginWatch(server.io) {}

        void Start() {
            WatchStall();
            loginWatch.expires_after(server.options.LoginTimeout);
            loginWatch.async_wait([weak = weak_from_this()](const asio::error_code& e) {
                if (e) return;
                if (auto self = weak.lock(); self && !self->LoggedIn()) self->Close();
            });
            Read();
        }

        bool LoggedIn() const {
            std::lock_guard lock(server.mutex);
            return server.players.contains(number);
        }

        // Armed before the handshake and whenever a frame is left partly received; off between frames.
        void WatchStall() {
            if (handshaken && inbox.empty()) {
                stall.cancel();
                return;
            }
            stall.expires_after(server.options.StallTimeout);
            stall.async_wait([weak = weak_from_this()](const asio::error_code& e) {
                if (e) return;
                if (auto self = weak.lock()) self->Close();
            });
        }

        void Read() {
            socket.async_read_some(asio::buffer(buffer),
                                   [self = shared_from_this()](const asio::error_code& e, std::size_t n) {
                                       if (e || n == 0) {
                                           self->Close();
                                           return;
                                       }
                                       const bool wasEmpty = self->inbox.empty();
                                       const bool wasHandshaken = self->handshaken;
                                       const std::size_t framesBefore = self->framesTaken;
                                       self->inbox.insert(self->inbox.end(), self->buffer, self->buffer + n);
                                       try {
                                           self->Process();
                                       } catch (const std::exception&) {
                                           self->Close();
                                           return;
                                       }
                                       if (!self->socket.is_open()) return;
                                       // A frame started, or the key block or a frame was finished: the
                                       // stall watch starts again (or stops between frames). Bytes that
                                       // finish nothing keep the time the unfinished part started with.
                                       if (wasEmpty || wasHandshaken != self->handshaken ||
                                           framesBefore != self->framesTaken || self->inbox.empty())
                                           self->WatchStall();
                                       self->Read();
                                   });
        }

        void Process() {
            if (!handshaken) {
                if (inbox.size() < static_cast<std::size_t>(Cipherer::RsaBlockSize)) return;
                const std::vector<uint8_t> block(inbox.begin(), inbox.begin() + Cipherer::RsaBlockSize);
                inbox.erase(inbox.begin(), inbox.begin() + Cipherer::RsaBlockSize);
                const auto blob = ReadKeyBlob(block);
                if (!blob) {
                    Close();
                    return;
                }
                cipherer.Initialize(std::span<const uint8_t>(*blob), 4);
                HandshakeFault fault;
                {
                    std::lock_guard lock(server.mutex);
                    server.lastKeyBlob = *blob;
                    fault = server.handshakeFault;
                    clientSequence = server.options.ClientSequenceBase;
                    serverSequence = server.options.ServerSequenceBase;
                }
                handshaken = true;
                std::vector<uint8_t> answer;
                PutLe32(answer, Cipherer::HeaderMarker);
                answer.push_back(static_cast<uint8_t>(clientSequence));
                answer.push_back(static_cast<uint8_t>(clientSequence >> 8));
                answer.push_back(static_cast<uint8_t>(serverSequence));
                answer.push_back(static_cast<uint8_t>(serverSequence >> 8));
                const uint64_t units = static_cast<uint64_t>(TimeHelper::UtcNow().Ticks()) >> 8;
                for (int i = 0; i < 7; ++i)
                    answer.push_back(static_cast<uint8_t>(units >> (8 * i)));
                auto cipher = cipherer.Encrypt(answer);
                {
                    std::lock_guard lock(server.mutex);
                    ++server.readyCount;
                }
                server.changed.notify_all();
                switch (fault) {
                case HandshakeFault::None:
                    break;
                case HandshakeFault::Garbled:
                    for (auto& b : cipher)
                        b ^= 0x5A;
                    break;
                case HandshakeFault::Short:
                    cipher.resize(10);
                    closeAfterWrite = true;
                    break;
                case HandshakeFault::Silent:
                    return;
                }
                Write(std::move(cipher));
                if (fault != HandshakeFault::None) return;
                if (refusing) {
                    Frame busy;
                    busy.Body = NoticeBody(
                        std::string(Notices::Server::Exception.Name),
                        {RouteValues::Body(static_cast<int32_t>(ExceptionCode::GeneralServerBusy))});
                    SendFrame(busy);
                    closeAfterWrite = true;
                    inbox.clear();
                    return;
                }
            }
            if (refusing) {
                inbox.clear(); // a refused session's requests are not served
                return;
            }
            while (handshaken) {
                auto frame = TakeClientFrame(cipherer, inbox, clientSequence);
                if (!frame) return;
                ++framesTaken;
                Dispatch(*frame);
            }
        }

        void Dispatch(const ClientFrame& received) {
            ReceivedRequest request = ReadRequest(received.Body);
            request.Sequence = received.Sequence;
            request.TimeStamp = received.TimeStamp;
            request.Session = number;
            ServerReply reply = server.Answer(request, true);
            if (request.UserID != 0) server.AfterAnswer(request.UserID);
            // A step is answered done only once it is kept; one the file could not take is refused, also
            // when the client sent it without waiting for an answer (it shows the refusal all the same).
            if (!server.SaveGame()) reply = server.Unkept(request);
            if (reply.What == ServerReply::Kind::Silent) return;
            Frame frame;
            frame.ResponseSequence = received.Sequence;
            frame.Body = ReplyBody(reply.What == ServerReply::Kind::Error ? "ex" : "", reply);
            SendFrame(frame);
        }

        void SendFrame(const Frame& frame) {
            auto cipher = MakeFrame(frame);
            if (frame.ByteByByte) {
                for (const uint8_t byte : cipher)
                    Write({byte});
            } else {
                Write(std::move(cipher));
            }
        }

        std::vector<uint8_t> MakeFrame(const Frame& frame) {
            std::vector<uint8_t> plain;
            PutLe32(plain, Cipherer::HeaderMarker);
            if (frame.Sequence) {
                PutLe32(plain, *frame.Sequence);
            } else {
                serverSequence = Communicator::NextSequence(serverSequence);
                PutLe32(plain, serverSequence);
            }
            PutLe32(plain, frame.ResponseSequence);
            PutLe32(plain, frame.Length.value_or(static_cast<int32_t>(frame.Body.size())));
            plain.insert(plain.end(), frame.Body.begin(), frame.Body.end());
            auto cipher = cipherer.Encrypt(plain);
            if (frame.CorruptCipher) cipher.back() ^= 0xFF;
            if (frame.CutAfter && *frame.CutAfter < cipher.size()) {
                cipher.resize(*frame.CutAfter);
                closeAfterWrite = true;
            }
            return cipher;
        }

        void Write(std::vector<uint8_t> bytes) {
            if (!socket.is_open()) return;
            outboxBytes += bytes.size();
            if (outboxBytes > server.options.MaxOutboxBytes) {
                Logger::Warning(
                    "Local game server: session {0} reads nothing of {1} bytes waiting; it is closed",
                    {FormatArg(number), FormatArg(outboxBytes)});
                // Dropped at once, with what the system still holds for it: a peer that reads nothing
                // keeps no memory of the server's either.
                asio::error_code ignored;
                socket.set_option(asio::socket_base::linger(true, 0), ignored);
                Close();
                return;
            }
            outbox.push_back(std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
            if (!writing) WriteNext();
        }

        void WriteNext() {
            if (outbox.empty()) {
                writing = false;
                if (closeAfterWrite) Close();
                return;
            }
            writing = true;
            auto next = outbox.front();
            asio::async_write(socket, asio::buffer(*next),
                              [self = shared_from_this(), next](const asio::error_code& e, std::size_t) {
                                  self->outboxBytes -= next->size();
                                  self->outbox.pop_front();
                                  if (e) {
                                      self->Close();
                                      return;
                                  }
                                  self->WriteNext();
                              });
        }

        void Close() {
            asio::error_code ignored;
            stall.cancel();
            loginWatch.cancel();
            {
                std::lock_guard lock(server.mutex);
                server.sessionPeers.erase(number);
            }
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    };
    std::vector<std::weak_ptr<Session>> sessions;
    // Waits before the next accept after a failed one (out of descriptors, a connection reset early).
    asio::steady_timer acceptPause{io};
    static constexpr std::chrono::milliseconds AcceptRetryPause{100};
    std::size_t refusedSessions = 0;

    std::size_t OpenSessions() {
        std::erase_if(sessions, [](const std::weak_ptr<Session>& weak) {
            const auto session = weak.lock();
            return !session || !session->socket.is_open();
        });
        return sessions.size();
    }
    // The connections past the cap being told the server is busy.
    std::vector<std::weak_ptr<Session>> refusing;
    std::size_t Refusing() {
        std::erase_if(refusing, [](const std::weak_ptr<Session>& weak) {
            const auto session = weak.lock();
            return !session || !session->socket.is_open();
        });
        return refusing.size();
    }
    // Closes the oldest open session that has not logged in; false when every one has.
    bool DropOldestWaiting() {
        for (auto& weak : sessions)
            if (auto session = weak.lock(); session && session->socket.is_open() && !session->LoggedIn()) {
                Logger::Info("Local game server: session {0} has not logged in; a new connection takes its "
                             "place",
                             {FormatArg(session->number)});
                session->Close();
                OpenSessions();
                return true;
            }
        return false;
    }

    void Accept() {
        acceptor.async_accept(
            [self = shared_from_this()](const asio::error_code& e, asio::ip::tcp::socket socket) {
                if (!self->acceptor.is_open()) return;
                if (e) {
                    // Only the closed acceptor ends the loop; anything else is a passing failure.
                    self->acceptPause.expires_after(AcceptRetryPause);
                    self->acceptPause.async_wait([self](const asio::error_code& waited) {
                        if (!waited && self->acceptor.is_open()) self->Accept();
                    });
                    return;
                }
                asio::error_code ignored;
                // At the cap the oldest session not logged in gives its place; with every session logged
                // in the new one is told the server is busy (a few at once), or closed.
                bool refusing = false;
                if (self->OpenSessions() >= self->options.MaxSessions && !self->DropOldestWaiting()) {
                    refusing = self->Refusing() < self->options.MaxRefusing;
                    {
                        std::lock_guard lock(self->mutex);
                        ++self->refusedSessions;
                    }
                    self->changed.notify_all();
                    if (!refusing) {
                        socket.close(ignored);
                        self->Accept();
                        return;
                    }
                }
                socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                // A peer that vanished between frames (no close ever comes) is found by the keep-alive
                // probes within about a minute and a half.
                socket.set_option(asio::socket_base::keep_alive(true), ignored);
                const int idle = 60, interval = 10, probes = 3;
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
                const auto peer = socket.remote_endpoint(ignored);
                auto session = std::make_shared<Session>(*self, std::move(socket));
                session->refusing = refusing;
                {
                    std::lock_guard lock(self->mutex);
                    session->number = ++self->sessionCount;
                    self->sessionPeers[session->number] = peer.address().to_string();
                }
                if (refusing)
                    self->refusing.push_back(session);
                else
                    self->sessions.push_back(session);
                self->changed.notify_all();
                session->Start();
                self->Accept();
            });
    }

    // One kind of posted job for every caller, so the asio machinery of a post is expanded once.
    void ForSessions(std::function<void(Session&)> action) {
        asio::post(io, [self = shared_from_this(), action = std::move(action)] {
            for (auto& weak : self->sessions)
                if (auto session = weak.lock(); session && session->socket.is_open() && session->handshaken)
                    action(*session);
        });
    }

    // The account a login names: its platform and key, or the session itself for a login without one.
    static std::string AccountOf(const ReceivedRequest& request) {
        const auto parameter = RouteValues::Arg<std::shared_ptr<Model::LoginParameter>>(request, 0);
        if (parameter && *parameter && (*parameter)->Key())
            return std::to_string(static_cast<int32_t>((*parameter)->Platform())) + ":" +
                   *(*parameter)->Key();
        return "session " + std::to_string(request.Session);
    }

    // Under the lock: the player of a login of `account` on `session` takes the place of the account's
    // earlier player, and of the oldest player past the bound.
    void KeepPlayer(std::size_t session, const std::string& account, std::shared_ptr<Model::User> user) {
        for (auto it = playerAccounts.begin(); it != playerAccounts.end();) {
            if (it->second == account && it->first != session) {
                players.erase(it->first);
                it = playerAccounts.erase(it);
            } else {
                ++it;
            }
        }
        players[session] = std::move(user);
        playerAccounts[session] = account;
        while (players.size() > std::max<std::size_t>(options.MaxPlayers, 1)) {
            playerAccounts.erase(players.begin()->first);
            players.erase(players.begin());
        }
    }

    // The login's player: the account's own as it stood, else a new one; none when the game holds as many
    // accounts as it may (a kept player is never dropped for a newcomer).
    // Under the lock: whether the session's peer may make one more new account now; counts it when so.
    bool TakeNewAccount(std::size_t session) {
        const auto found = sessionPeers.find(session);
        auto& made = newAccounts[found == sessionPeers.end() ? std::string() : found->second];
        const auto now = std::chrono::steady_clock::now();
        while (!made.empty() && now - made.front() >= options.NewAccountPeriod)
            made.pop_front();
        if (made.size() >= options.MaxNewAccountsPerPeer) return false;
        made.push_back(now);
        // Peers whose accounts are all a period old are forgotten.
        std::erase_if(newAccounts, [&](const auto& entry) {
            return !entry.second.empty() && now - entry.second.back() >= options.NewAccountPeriod;
        });
        return true;
    }

    std::optional<std::vector<uint8_t>> FreshLogin(std::size_t session, const std::string& account) {
        const bool keyed = account.rfind("session ", 0) != 0;
        bool returning = false;
        std::shared_ptr<Model::User> player;
        LoginExtras extras;
        {
            std::lock_guard lock(mutex);
            extras.Fills = loginFills;
            player = keyed ? keeper->Returning(account) : nullptr;
            returning = player != nullptr;
            if (returning) {
                BringToNow(*player);
            } else {
                if (keyed && !keeper->HasRoom()) {
                    Logger::Warning("Local game server: the game holds {0} players, as many as it may; a new "
                                    "account gets none",
                                    {FormatArg(options.MaxPlayers)});
                    return std::nullopt;
                }
                if (keyed && !TakeNewAccount(session)) {
                    Logger::Warning("Local game server: a peer made {0} new accounts within the period; the "
                                    "next one waits",
                                    {FormatArg(options.MaxNewAccountsPerPeer)});
                    return std::nullopt;
                }
                player = MakeLocalPlayer(random, ++nextUserId, options.ReturningPlayers,
                                         options.ReturningPlayers && options.VeteranPlayers);
                if (options.ReturningPlayers && options.DormantReturn) SetUpDormantReturn(*player);
                BringToNow(*player);
                if (options.ReturningPlayers && options.SampleBleedingLord) SetUpBleedingLord(*player);
                if (keyed) keeper->Adopt(account, player);
            }
            KeepPlayer(session, account, player);
        }
        extras.Events = events.get();
        extras.SampleEvents = options.SampleEvents;
        extras.Throne = throne.get();
        extras.Returning = options.ReturningPlayers || returning;
        extras.SampleAttack = options.ReturningPlayers && options.SampleAttack;
        // The client's chat finds the channel server by its own settings; the key names the application
        // the channel server serves.
        extras.ChannelKey = options.Channel ? options.Channel->Key() : "local-channel";
        auto body = LoginResultBody(std::move(player), extras);
        std::lock_guard lock(mutex);
        lastLoginResult = body;
        return body;
    }

    // After a request or a timed action: what changed goes to the game file. False: it could not.
    bool SaveGame() {
        int32_t next;
        {
            std::lock_guard lock(mutex);
            next = nextUserId;
        }
        return keeper->Save(next);
    }

    // A request whose save failed: the game goes back to what the file holds (each session's player to the
    // account's kept one, a player the file never got to none) and the request is refused.
    ServerReply Unkept(const ReceivedRequest& request) {
        keeper->Revert();
        {
            std::lock_guard lock(mutex);
            for (auto it = playerAccounts.begin(); it != playerAccounts.end();) {
                if (it->second.rfind("session ", 0) == 0) {
                    ++it;
                    continue;
                }
                if (auto kept = keeper->Kept(it->second)) {
                    players[it->first] = std::move(kept);
                    ++it;
                } else {
                    players.erase(it->first);
                    it = playerAccounts.erase(it);
                }
            }
        }
        const ServerReply refused = ServerReply::Error(static_cast<int32_t>(ExceptionCode::General));
        Log(request, refused);
        return refused;
    }

    // What a kept request holds: its route and its arguments.
    static std::size_t SizeOf(const ReceivedRequest& request) {
        std::size_t bytes = request.Route.size();
        for (const auto& arg : request.Args)
            bytes += arg ? arg->size() : 0;
        return bytes;
    }

    // What the route files do with the asker once his request is answered, before the save (server thread).
    // One that throws (a player whose figures the rules cannot read) is logged; the answer stands.
    void AfterAnswer(int32_t userID) {
        std::vector<std::function<void(int32_t)>> actions;
        {
            std::lock_guard lock(mutex);
            actions = afterAnswers;
        }
        for (const auto& action : actions) {
            try {
                action(userID);
            } catch (const std::exception& error) {
                Logger::Warning("Local game server: after an answer to the user {0}: {1}",
                                {FormatArg(userID), FormatArg(std::string(error.what()))});
            }
        }
    }

    // The one dispatch of a request, for a session's frames and for Handle alike: the player of the
    // request's session is filled in and brought to now, then the route's handler answers. A route without a
    // handler is refused with UnknownRouteCode and logged by name; a handler that throws instead of
    // answering is refused too (its own code for the game's exception, else UnknownRouteCode), logged and
    // counted as a route fault, and the session stays. `keep`: the request goes into the ring of Requests().
    ServerReply Answer(ReceivedRequest& request, bool keep) {
        Route route;
        {
            std::lock_guard lock(mutex);
            if (auto player = players.find(request.Session); player != players.end()) {
                request.UserID = player->second->ID();
                BringToNow(*player->second);
                keeper->Touch(player->second.get());
            }
            if (keep) {
                requests.push_back(request);
                keptRequestBytes += SizeOf(request);
                while (!requests.empty() && (requests.size() > options.MaxKeptRequests ||
                                             keptRequestBytes > options.MaxKeptRequestBytes)) {
                    keptRequestBytes -= SizeOf(requests.front());
                    requests.pop_front();
                }
                ++requestCount;
            }
            if (auto found = routes.find(request.Route); found != routes.end()) route = found->second;
        }
        if (keep) changed.notify_all();
        ServerReply reply = ServerReply::Error(static_cast<int32_t>(UnknownRouteCode));
        if (!route) {
            Logger::Warning("Local game server: no handler for the route {0}", {FormatArg(request.Route)});
            if (keep) Log(request, reply);
            return reply;
        }
        try {
            reply = route(request);
        } catch (const SkarvoException& error) {
            reply = ServerReply::Error(static_cast<int32_t>(error.Code()));
            Fault(request.Route, error.what());
        } catch (const std::exception& error) {
            Fault(request.Route, error.what());
        }
        if (keep) Log(request, reply);
        return reply;
    }

    // The routes whose arguments are credentials: the request log writes their sizes only.
    static bool CarriesCredentials(const std::string& route) {
        static const std::set<std::string> routes = {std::string(Routes::Account::Validate.Name),
                                                     std::string(Routes::Account::Login.Name),
                                                     std::string(Routes::Account::LoginDevelop.Name),
                                                     std::string(Routes::Account::ConnectOrChange.Name),
                                                     std::string(Routes::Payment::PurchasePackage.Name),
                                                     std::string(Routes::Payment::PurchaseMembership.Name)};
        return routes.count(route) != 0;
    }

    void Log(const ReceivedRequest& request, const ServerReply& reply) {
        static constexpr std::size_t ShownBytes = 256;
        static const char* hex = "0123456789abcdef";
        std::string line = TimeHelper::UtcNow().ToString() + " session " + std::to_string(request.Session) +
                           " user " + std::to_string(request.UserID) + " " + request.Route;
        const bool secret = CarriesCredentials(request.Route);
        for (const auto& arg : request.Args) {
            line += ' ';
            if (!arg) {
                line += '-';
            } else if (secret) {
                line += "<" + std::to_string(arg->size()) + " bytes withheld>";
            } else {
                for (std::size_t i = 0; i < std::min(arg->size(), ShownBytes); ++i) {
                    line += hex[(*arg)[i] >> 4];
                    line += hex[(*arg)[i] & 15];
                }
                if (arg->size() > ShownBytes) line += "...(" + std::to_string(arg->size()) + " bytes)";
            }
        }
        line += reply.What == ServerReply::Kind::Error ? " -> refused " + std::to_string(reply.Code) + " " +
                                                             ToString(static_cast<ExceptionCode>(reply.Code))
                : reply.What == ServerReply::Kind::Silent ? std::string(" -> none")
                                                          : std::string(" -> result");
        std::lock_guard lock(mutex);
        if (!requestLog.is_open()) return;
        // Past its bound the log starts again, the one before kept beside it as "<log>.1".
        if (requestLogBytes + line.size() + 1 > options.MaxRequestLogBytes && requestLogBytes > 0) {
            requestLog.close();
            std::error_code ignored;
            std::filesystem::rename(options.RequestLog, options.RequestLog + ".1", ignored);
            try {
                OpenRequestLog();
            } catch (const std::exception&) {
                return;
            }
        }
        requestLog << line << '\n';
        requestLog.flush();
        requestLogBytes += line.size() + 1;
    }

    void Fault(const std::string& route, const char* what) {
        {
            std::lock_guard lock(mutex);
            ++routeFaults;
        }
        Logger::Warning("Local game server: the route {0} threw instead of answering: {1}",
                        {FormatArg(route), FormatArg(std::string(what))});
    }

    bool WaitFor(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, done);
    }
};

LocalGameServer::LocalGameServer(Options options) : impl(std::make_shared<Impl>()) {
    if (!StoreReceipt::IsKey(options.StoreKey)) options.StoreKey = StoreReceipt::NewKey();
    if (!options.StoreKeyFile.empty() && !StoreReceipt::WriteKeyFile(options.StoreKeyFile, options.StoreKey))
        throw std::runtime_error("the store key file cannot be written");
    impl->options = options;
    impl->keeper = std::make_unique<LocalGameKeeper>(options.MaxPlayers);
    if (!options.GameFile.empty())
        impl->keeper->UseFile(options.GameFile, options.NewGame, options.MaxGameFileBytes);
    // The accounts' token bindings go into the game file with the players they guard.
    impl->keeper->AddPart(
        "account-tokens",
        {[weak = std::weak_ptr<Impl>(impl)] {
             auto self = weak.lock();
             return self ? KeptRecords{{"bindings", RouteValues::Body(self->tokens.Saved())}} : KeptRecords{};
         },
         [weak = std::weak_ptr<Impl>(impl)](const KeptRecords& records) -> std::function<void()> {
             const auto found = records.find("bindings");
             if (found == records.end()) return [] {};
             auto saved = Model::Net::TopLevel<std::vector<std::string>>::Read(found->second);
             return [weak, saved = std::move(saved)] {
                 if (auto self = weak.lock()) self->tokens.Restore(saved);
             };
         },
         [weak = std::weak_ptr<Impl>(impl)] {
             auto self = weak.lock();
             return self ? self->tokens.Changes() : uint64_t{0};
         }});
    if (!options.RequestLog.empty()) {
        impl->OpenRequestLog();
    }
    if (!options.PrivateKeyPem.empty()) Cipherer::SetRsaPrivateKeyPem(options.PrivateKeyPem);
    const asio::ip::tcp::endpoint loopback(asio::ip::address_v4::loopback(), options.Port);
    impl->acceptor.open(loopback.protocol());
    impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    impl->acceptor.bind(loopback);
    impl->acceptor.listen();
    std::weak_ptr<Impl> weak = impl;
    const auto login = [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        if (!self) return ServerReply::None();
        // A login that names an account with a token other than the account's gets no player (the
        // client shows nothing for the code).
        const auto parameter = Arg<std::shared_ptr<Model::LoginParameter>>(request, 0);
        if (!self->tokens.Admit(parameter ? parameter->get() : nullptr))
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidKVToken));
        // An account key longer than any platform's is no account.
        if (parameter && *parameter && (*parameter)->Key() &&
            (*parameter)->Key()->size() > MaxAccountKeyBytes)
            return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralStringLength));
        auto body = self->FreshLogin(request.Session, Impl::AccountOf(request));
        if (!body) return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralServerBusy));
        return ServerReply::Value(std::move(*body));
    };
    SetRoute(Routes::Account::Validate, [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto key = Arg<std::string>(request, 0);
        const auto token = Arg<std::string>(request, 1);
        return ServerReply::Value(Body(self && key && token && self->tokens.Validate(*key, *token)));
    });
    SetRoute(Routes::Account::Login, login);
    SetRoute(Routes::Account::LoginDevelop, login);
    // The map's areas and cards read the alliances, which the alliance routes installed below hold.
    auto allianceOnMap = std::make_shared<AllianceOnMap>();
    // The player card of the city on a tile: the newest login whose castle stands there, the neighbour, the
    // ally or a first alliance's leader beside one (none: no record). A lord in an alliance has its tag on
    // his card, as the map writes it over his castle.
    SetRoute(Routes::World::GetUserPlayerInfo, [weak, allianceOnMap](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto at = Arg<Model::World::Coordinate>(request, 0);
        if (!self || !at) return ServerReply::Empty();
        struct Held {
            int32_t id = 0;
            std::optional<std::string> shortName;
        };
        // The alliance that holds a lord, read outside the players' lock (the alliances' lock comes first).
        const auto allianceOf = [&allianceOnMap](int32_t userID) {
            Held held;
            if (*allianceOnMap)
                (*allianceOnMap)(userID, [&](const Model::World::MapAlliance* alliance) {
                    if (alliance == nullptr) return;
                    held.id = alliance->MapAllianceID();
                    held.shortName = alliance->MapAllianceShortName();
                });
            return held;
        };
        const auto tagged = [](std::shared_ptr<Model::PlayerInfo> card, const Held& held) {
            if (card->AllianceID() != 0 && card->AllianceID() == held.id)
                card->SetAllianceShortName(held.shortName);
            return ServerReply::Value(Body(card));
        };
        const Held ally = allianceOf(LocalWorldAreas::AllyID);
        std::shared_ptr<Model::UserAppearance> leader;
        {
            std::lock_guard lock(self->mutex);
            for (auto it = self->players.rbegin(); it != self->players.rend(); ++it)
                if (it->second->World().CityLocation() == *at)
                    return ServerReply::Value(Body(std::make_shared<Model::PlayerInfo>(*it->second)));
            // The neighbour beside a player's castle has his card from the look his castle is drawn with.
            for (auto it = self->players.rbegin(); it != self->players.rend(); ++it) {
                const Model::World::Coordinate castle = it->second->World().CityLocation();
                if (LocalWorldAreas::NeighbourLocation(castle) != *at) continue;
                const auto neighbour = LocalWorldAreas::Neighbour(
                    Model::UserAppearanceExtension::From(*it->second), self->options.AlliedNeighbour);
                return ServerReply::Value(Body(CardOf(*neighbour)));
            }
            // So has the ally beside a player's castle, of the alliance that holds her.
            for (auto it = self->players.rbegin(); it != self->players.rend(); ++it) {
                const Model::World::Coordinate castle = it->second->World().CityLocation();
                const auto look =
                    self->options.AlliedNeighbour || LocalWorldAreas::AllyLocation(castle) != *at
                        ? nullptr
                        : LocalWorldAreas::Ally(Model::UserAppearanceExtension::From(*it->second), ally.id);
                if (look) return tagged(CardOf(*look), ally);
            }
            // And the first alliances' leaders, whose castles stand beside a player's in an alliance.
            for (auto it = self->players.rbegin(); it != self->players.rend() && !leader; ++it) {
                if (it->second->Alliance().AllianceID() == 0) continue;
                const Model::World::Coordinate castle = it->second->World().CityLocation();
                const auto leaders = LocalAllianceLeaders();
                for (std::size_t i = 0; i < leaders.size() && !leader; ++i)
                    if (LocalWorldAreas::LeaderLocation(castle, static_cast<int32_t>(i)) == *at)
                        leader = leaders[i];
            }
        }
        if (!leader) return ServerReply::Empty();
        return tagged(CardOf(*leader), allianceOf(leader->userID));
    });
    // The lord who holds a resource site or a throne post (what a scout of it shows): the logged-in player
    // whose march stays there, or whose castle stands there (none: no record, and the client opens nothing).
    SetRoute(Routes::World::GetUserAppearance, [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto at = Arg<Model::World::Coordinate>(request, 0);
        if (!self || !at) return ServerReply::Empty();
        std::lock_guard lock(self->mutex);
        for (auto it = self->players.rbegin(); it != self->players.rend(); ++it) {
            const Model::User& player = *it->second;
            bool holds = player.World().CityLocation() == *at;
            for (const auto& [id, march] : player.World().Marches())
                holds = holds || (march && march->Destination() == *at &&
                                  Model::World::MarchStatusExtension::IsStaying(march->Status()));
            if (holds)
                return ServerReply::Value(Body(
                    std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(player))));
        }
        return ServerReply::Empty();
    });
    // Blocking another player of the local world (not oneself, not twice) answers the block entry: a
    // logged-in one, or one the world, the rankings or the alliances show who never logs in (the neighbour
    // beside the asker's castle, the sample rankers, the residents). Unblocking is sent without an answer.
    SetRoute(Routes::Account::AddBlockUser, [this, weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto id = Arg<int32_t>(request, 0);
        const auto asker = request.UserID ? Player(request.UserID) : nullptr;
        const auto refused = ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        if (!self || !asker || !id || *id == request.UserID) return refused;
        std::shared_ptr<Model::UserAppearance> appearance;
        if (const auto target = Player(*id))
            appearance =
                std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*target));
        else if (*id == LocalWorldAreas::NeighbourID)
            appearance = LocalWorldAreas::Neighbour(Model::UserAppearanceExtension::From(*asker),
                                                    self->options.AlliedNeighbour);
        for (const auto& resident : LocalResidents())
            if (!appearance && resident && resident->userID == *id) appearance = resident;
        if (!appearance) appearance = LocalRanker(*id);
        if (!appearance) return refused;
        // The block is kept with the player (his copy and the game file), as the client keeps it, up to the
        // most the client lets one block.
        auto& preference = asker->Preference();
        if (preference.BlockedUsers().ContainsKey(*id) ||
            preference.BlockedUsers().Count() >= Model::MagicValue::Get("magic.InitValue.BlockMax"))
            return refused;
        auto info = std::make_shared<Model::UserBlockInfo>(appearance, TimeHelper::UtcNow());
        preference.AddBlockUser(info);
        return ServerReply::Value(Body(info));
    });
    SetRoute(Routes::Account::RemoveBlockUser, [this](const ReceivedRequest& request) {
        const auto asker = request.UserID ? Player(request.UserID) : nullptr;
        if (!asker) return ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralNotAuthorized));
        const auto id = Arg<int32_t>(request, 0);
        if (!id) return ServerReply::Error(static_cast<int32_t>(ExceptionCode::NetInvalidPacket));
        asker->Preference().RemoveBlockUser(*id);
        return ServerReply::None();
    });
    // The map's areas stand the alliances' buildings.
    InstallWorldRoutes(
        *this, options.SampleThrone, options.AlliedNeighbour,
        [allianceOnMap](int32_t userID, const std::function<void(const Model::World::MapAlliance*)>& use) {
            if (*allianceOnMap)
                (*allianceOnMap)(userID, use);
            else
                use(nullptr);
        });
    InstallCityRoutes(*this);
    InstallMiniGameRoutes(*this);
    impl->events = InstallEventRoutes(*this);
    impl->throne = InstallThroneRoutes(*this, options.SampleThrone);
    // The kept city steps read the throne's tax.
    InstallKeptCityRoutes(*this, impl->throne);
    InstallEquipmentRoutes(*this);
    InstallLordRoutes(*this);
    InstallHeroRoutes(*this);
    InstallTutorialRoutes(*this);
    // The city's troop, clinic, academy, wake-up and formation requests and the embassy's send-back: the
    // client changes its own state at once and sends them without waiting for an answer
    // (InstallKeptTroopRoutes takes them on the server's copy).
    for (const std::string& route :
         {std::string(Routes::Training::StartTraining.Name),
          std::string(Routes::Training::InstantTraining.Name),
          std::string(Routes::Training::ShortenTraining.Name),
          std::string(Routes::Training::CompleteTraining.Name),
          std::string(Routes::Training::CancelTraining.Name), std::string(Routes::Training::Retire.Name),
          std::string(Routes::Treatment::Start.Name), std::string(Routes::Treatment::Instant.Name),
          std::string(Routes::Treatment::Shorten.Name), std::string(Routes::Treatment::Complete.Name),
          std::string(Routes::Study::Start.Name), std::string(Routes::Study::Instant.Name),
          std::string(Routes::Study::Shorten.Name), std::string(Routes::Study::Complete.Name),
          std::string(Routes::Study::StudyCancel.Name), std::string(Routes::Wakeup::Start.Name),
          std::string(Routes::Wakeup::Complete.Name), std::string(Routes::TroopFormation::SetFormation.Name),
          std::string(Routes::World::SendBack.Name)})
        if (!impl->routes.count(route))
            SetRoute(route, [](const ReceivedRequest&) { return ServerReply::None(); });
    InstallPaymentRoutes(*this);
    // The mail's invitation answers first: the alliances' own add the joining to them.
    SampleBattleTimes sampleBattles;
    const MailPost mail = InstallMailRoutes(*this, options.ReturningPlayers, &sampleBattles);
    AllianceOfMember members;
    *allianceOnMap = InstallAllianceRoutes(
        *this, options.SampleAlliance, &members,
        [throne = impl->throne](int32_t userID) { return throne && throne->Reigns(userID); }, sampleBattles);
    InstallMarchRoutes(*this, mail, members);
    impl->members = members;
    InstallKeptItemRoutes(*this);
    InstallMarketRoutes(*this);
    InstallWorldFeatureRoutes(*this, options.AlliedNeighbour);
    InstallServerListRoutes(*this, impl->throne);
    InstallPlayerRoutes(*this);
#if SKARVO_DEVELOPER_BUILD
    InstallQaRoutes(*this, members);
#endif
    if (options.Channel) impl->chat = std::make_unique<LocalChatService>(*this, *options.Channel);
    if (const auto next = impl->keeper->Restore()) impl->nextUserId = std::max(impl->nextUserId, *next);
    impl->work.emplace(impl->io.get_executor());
    impl->Accept();
    impl->thread = std::thread([self = impl.get()] { self->io.run(); });
}

LocalGameServer::~LocalGameServer() {
    auto self = impl;
    asio::post(self->io, [self] {
        asio::error_code ignored;
        self->acceptor.close(ignored);
        self->acceptPause.cancel();
        self->stopping = true;
        for (const auto& timer : self->waiting)
            timer->cancel();
        self->waiting.clear();
        for (auto& weak : self->sessions)
            if (auto session = weak.lock()) session->Close();
        for (auto& weak : self->refusing)
            if (auto session = weak.lock()) session->Close();
    });
    // With the acceptor and the sockets closed, every pending operation ends and the thread runs out.
    self->work.reset();
    if (self->thread.joinable()) self->thread.join();
    self->sessions.clear();
}

void LocalGameServer::After(std::chrono::milliseconds delay, std::function<void()> action) {
    asio::post(impl->io, [weak = std::weak_ptr<Impl>(impl), delay, action = std::move(action)]() mutable {
        auto self = weak.lock();
        if (!self || self->stopping) return;
        auto timer = std::make_shared<asio::steady_timer>(self->io, delay);
        self->waiting.insert(timer);
        timer->async_wait([weak, timer, action = std::move(action)](const asio::error_code& e) {
            auto self = weak.lock();
            if (!self) return;
            self->waiting.erase(timer);
            if (e) return;
            action();
            self->SaveGame();
        });
    });
}

uint16_t LocalGameServer::Port() const {
    return impl->acceptor.local_endpoint().port();
}

void LocalGameServer::SetRoute(const std::string& route, Route handler) {
    std::lock_guard lock(impl->mutex);
    impl->routes[route] = std::move(handler);
}

bool LocalGameServer::HasRoute(const std::string& route) const {
    std::lock_guard lock(impl->mutex);
    return impl->routes.count(route) != 0;
}

LocalGameServer::Route LocalGameServer::Handler(const std::string& route) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->routes.find(route);
    return found == impl->routes.end() ? Route() : found->second;
}

std::vector<std::string> LocalGameServer::RouteNames() const {
    std::lock_guard lock(impl->mutex);
    std::vector<std::string> names;
    names.reserve(impl->routes.size());
    for (const auto& [name, route] : impl->routes)
        names.push_back(name);
    return names;
}

ServerReply LocalGameServer::Handle(ReceivedRequest request) {
    return impl->Answer(request, false);
}

std::size_t LocalGameServer::RouteFaults() const {
    std::lock_guard lock(impl->mutex);
    return impl->routeFaults;
}

void LocalGameServer::KeepPart(const std::string& name, KeptPart part) {
    impl->keeper->AddPart(name, std::move(part));
}

void LocalGameServer::AfterRestore(std::function<void()> action) {
    impl->keeper->AfterRestore(std::move(action));
}

LocalGameKeeper::SaveCounts LocalGameServer::LastSave() const {
    return impl->keeper->LastSave();
}

void LocalGameServer::AddToLogins(std::function<void(Model::LoginResult&)> fill) {
    std::lock_guard lock(impl->mutex);
    impl->loginFills.push_back(std::move(fill));
}

void LocalGameServer::AfterEachAnswer(std::function<void(int32_t userID)> action) {
    std::lock_guard lock(impl->mutex);
    impl->afterAnswers.push_back(std::move(action));
}

LocalChatService* LocalGameServer::Chat() const {
    return impl->chat.get();
}

void LocalGameServer::WithAllianceOf(int32_t userID, const std::function<void(Model::Alliance*)>& use) const {
    if (impl->members)
        impl->members(userID, use);
    else
        use(nullptr);
}

const std::string& LocalGameServer::StoreKey() const {
    return impl->options.StoreKey;
}

std::optional<std::string> LocalGameServer::AccountKey(std::size_t session) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->playerAccounts.find(session);
    if (found == impl->playerAccounts.end() || found->second.rfind("session ", 0) == 0) return std::nullopt;
    const auto colon = found->second.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return found->second.substr(colon + 1);
}

std::shared_ptr<Model::User> LocalGameServer::Player(int32_t userID) const {
    std::lock_guard lock(impl->mutex);
    // What a route looks up it may change: the next save encodes it.
    for (auto it = impl->players.rbegin(); it != impl->players.rend(); ++it)
        if (it->second->ID() == userID) {
            impl->keeper->Touch(it->second.get());
            return it->second;
        }
    // A kept player who has not logged in since the game came back from its file.
    auto kept = impl->keeper->Player(userID);
    impl->keeper->Touch(kept.get());
    return kept;
}

std::vector<std::shared_ptr<const Model::User>> LocalGameServer::ReadPlayers() const {
    std::lock_guard lock(impl->mutex);
    std::map<int32_t, std::shared_ptr<const Model::User>> newest;
    for (const auto& [session, player] : impl->players)
        if (player) newest[player->ID()] = player;
    for (const auto& player : impl->keeper->Players())
        newest.emplace(player->ID(), player);
    std::vector<std::shared_ptr<const Model::User>> found;
    found.reserve(newest.size());
    for (const auto& [id, player] : newest)
        found.push_back(player);
    return found;
}

std::vector<std::shared_ptr<Model::User>> LocalGameServer::Players() const {
    // The players themselves are the server's to change; only the view above is read-only.
    std::vector<std::shared_ptr<Model::User>> found;
    for (auto& player : ReadPlayers())
        found.push_back(std::const_pointer_cast<Model::User>(std::move(player)));
    impl->keeper->TouchAll();
    return found;
}

void LocalGameServer::SetHandshakeFault(HandshakeFault fault) {
    std::lock_guard lock(impl->mutex);
    impl->handshakeFault = fault;
}

void LocalGameServer::SetServerSequenceBase(int16_t base) {
    std::lock_guard lock(impl->mutex);
    impl->options.ServerSequenceBase = base;
}

void LocalGameServer::PushNotice(const std::string& name, const std::vector<ValueBody>& args) {
    Frame frame;
    frame.Body = NoticeBody(name, args);
    impl->ForSessions([frame](Impl::Session& session) { session.SendFrame(frame); });
}

void LocalGameServer::PushNoticeToSession(std::size_t number, const std::string& name,
                                          const std::vector<ValueBody>& args) {
    Frame frame;
    frame.Body = NoticeBody(name, args);
    impl->ForSessions([frame, number](Impl::Session& session) {
        if (session.number == number) session.SendFrame(frame);
    });
}

void LocalGameServer::PushNoticeTo(int32_t userID, const std::string& name,
                                   const std::vector<ValueBody>& args) {
    // The sessions are those logged in as the notice is told: a login that comes before it is sent hands
    // its client the change in its own result, and the notice would tell it again (a rally's set-off
    // counted twice).
    std::set<std::size_t> told;
    {
        std::lock_guard lock(impl->mutex);
        for (const auto& [session, player] : impl->players)
            if (player && player->ID() == userID) told.insert(session);
    }
    if (told.empty()) return;
    Frame frame;
    frame.Body = NoticeBody(name, args);
    Impl* server = impl.get();
    impl->ForSessions([frame, server, userID, told = std::move(told)](Impl::Session& session) {
        if (!told.count(session.number)) return;
        {
            // Still the same player's (not logged in again as another since).
            std::lock_guard lock(server->mutex);
            const auto player = server->players.find(session.number);
            if (player == server->players.end() || player->second->ID() != userID) return;
        }
        session.SendFrame(frame);
    });
}

void LocalGameServer::PushNoticeToPlayers(const std::string& name, const std::vector<ValueBody>& args) {
    std::set<std::size_t> told;
    {
        std::lock_guard lock(impl->mutex);
        for (const auto& [session, player] : impl->players)
            if (player) told.insert(session);
    }
    if (told.empty()) return;
    Frame frame;
    frame.Body = NoticeBody(name, args);
    impl->ForSessions([frame, told = std::move(told)](Impl::Session& session) {
        if (told.count(session.number)) session.SendFrame(frame);
    });
}

void LocalGameServer::SendFrame(const Frame& frame) {
    impl->ForSessions([frame](Impl::Session& session) { session.SendFrame(frame); });
}

void LocalGameServer::SendFrames(const std::vector<Frame>& frames) {
    impl->ForSessions([frames](Impl::Session& session) {
        std::vector<uint8_t> joined;
        for (const auto& frame : frames) {
            const auto cipher = session.MakeFrame(frame);
            joined.insert(joined.end(), cipher.begin(), cipher.end());
        }
        session.Write(std::move(joined));
    });
}

void LocalGameServer::CloseSessions() {
    impl->ForSessions([](Impl::Session& session) { session.Close(); });
}

bool LocalGameServer::WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) {
    return impl->WaitFor(timeout, [&] { return impl->sessionCount >= count; });
}

bool LocalGameServer::WaitForRefused(std::size_t count, std::chrono::milliseconds timeout) {
    return impl->WaitFor(timeout, [&] { return impl->refusedSessions >= count; });
}

bool LocalGameServer::WaitForReady(std::size_t count, std::chrono::milliseconds timeout) {
    return impl->WaitFor(timeout, [&] { return impl->readyCount >= count; });
}

bool LocalGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    return impl->WaitFor(timeout, [&] { return impl->requestCount >= count; });
}

std::vector<ReceivedRequest> LocalGameServer::Requests() const {
    std::lock_guard lock(impl->mutex);
    return {impl->requests.begin(), impl->requests.end()};
}

std::vector<uint8_t> LocalGameServer::LastKeyBlob() const {
    std::lock_guard lock(impl->mutex);
    return impl->lastKeyBlob;
}

std::vector<uint8_t> LocalGameServer::LastLoginResult() const {
    std::lock_guard lock(impl->mutex);
    return impl->lastLoginResult;
}

} // namespace Tarnwick::Skarvo::Tools
