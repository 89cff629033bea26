#include "tools/localserver/LocalGameServer.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio.hpp>

#include "core/ExceptionCode.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "core/UniformRandom.h"
#include "model/records/LoginParameter.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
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

// A request meets its player's copy at the server's clock: the copy's model clock is brought forward to now
// (never back) before the route runs, so the timers the route starts, prices and ends are timed as the
// client's, which runs on the server's clock, time them.
void BringToNow(Model::User& player) {
    const DateTime now = TimeHelper::UtcNow();
    if (player.Now() < now) player.SetNow(now);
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
    // The competitions, missions, quests and rankings of the local world
    // (tools/localserver/LocalEventRoutes.h).
    std::shared_ptr<LocalEvents> events;
    std::shared_ptr<LocalThrone> throne;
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
    // Who each player blocked (by user id).
    std::map<int32_t, std::set<int32_t>> blocked;
    std::unique_ptr<LocalChatService> chat;
    // Each account's player, and the game file (Options::GameFile).
    std::unique_ptr<LocalGameKeeper> keeper;
    std::vector<std::function<void(Model::LoginResult&)>> loginFills;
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
        bool writing = false;
        bool closeAfterWrite = false;
        uint8_t buffer[4096];
        // Runs while the key block or a frame is unfinished; closes the session when it expires.
        asio::steady_timer stall;
        std::size_t framesTaken = 0;

        Session(Impl& server, asio::ip::tcp::socket socket)
            : server(server), socket(std::move(socket)), stall(server.io) {}

        void Start() {
            WatchStall();
            Read();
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
            const int32_t sequence = received.Sequence;
            request.Sequence = sequence;
            request.TimeStamp = received.TimeStamp;
            request.Session = number;
            Route route;
            {
                std::lock_guard lock(server.mutex);
                if (auto player = server.players.find(number); player != server.players.end()) {
                    request.UserID = player->second->ID();
                    BringToNow(*player->second);
                }
                server.requests.push_back(request);
                if (server.requests.size() > server.options.MaxKeptRequests) server.requests.pop_front();
                ++server.requestCount;
                if (auto found = server.routes.find(request.Route); found != server.routes.end())
                    route = found->second;
            }
            server.changed.notify_all();
            if (!route)
                Logger::Warning("Local game server: no handler for the route {0}",
                                {FormatArg(request.Route)});
            const ServerReply reply =
                route ? route(request) : ServerReply::Error(static_cast<int32_t>(UnknownRouteCode));
            server.SaveGame();
            if (reply.What == ServerReply::Kind::Silent) return;
            Frame frame;
            frame.ResponseSequence = sequence;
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
                if (self->OpenSessions() >= self->options.MaxSessions) {
                    socket.close(ignored);
                    {
                        std::lock_guard lock(self->mutex);
                        ++self->refusedSessions;
                    }
                    self->changed.notify_all();
                    self->Accept();
                    return;
                }
                socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                // A peer that vanished between frames (no close ever comes) is found by the keep-alive
                // probes within about a minute and a half.
                socket.set_option(asio::socket_base::keep_alive(true), ignored);
                const int idle = 60, interval = 10, probes = 3;
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
                ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
                auto session = std::make_shared<Session>(*self, std::move(socket));
                {
                    std::lock_guard lock(self->mutex);
                    session->number = ++self->sessionCount;
                }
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

    // The login's player: the account's own as it stood, else a new one.
    std::vector<uint8_t> FreshLogin(std::size_t session, const std::string& account) {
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
                player = MakeLocalPlayer(random, ++nextUserId, options.ReturningPlayers);
                if (keyed) keeper->Adopt(account, player);
            }
            KeepPlayer(session, account, player);
        }
        extras.Events = events.get();
        extras.SampleEvents = options.SampleEvents;
        extras.Throne = throne.get();
        extras.Returning = options.ReturningPlayers || returning;
        // The client's chat finds the channel server by its own settings; the key names the application
        // the channel server serves.
        extras.ChannelKey = options.Channel ? options.Channel->Key() : "local-channel";
        auto body = LoginResultBody(std::move(player), extras);
        std::lock_guard lock(mutex);
        lastLoginResult = body;
        return body;
    }

    // After a request or a timed action: what changed goes to the game file.
    void SaveGame() {
        int32_t next;
        {
            std::lock_guard lock(mutex);
            next = nextUserId;
        }
        keeper->Save(next);
    }

    bool WaitFor(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, done);
    }
};

LocalGameServer::LocalGameServer(Options options) : impl(std::make_shared<Impl>()) {
    impl->options = options;
    impl->keeper = std::make_unique<LocalGameKeeper>(options.MaxPlayers);
    if (!options.GameFile.empty()) impl->keeper->UseFile(options.GameFile, options.NewGame);
    if (!options.PrivateKeyPem.empty()) Cipherer::SetRsaPrivateKeyPem(options.PrivateKeyPem);
    const asio::ip::tcp::endpoint loopback(asio::ip::address_v4::loopback(), options.Port);
    impl->acceptor.open(loopback.protocol());
    impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    impl->acceptor.bind(loopback);
    impl->acceptor.listen();
    std::weak_ptr<Impl> weak = impl;
    const auto login = [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        return self ? ServerReply::Value(self->FreshLogin(request.Session, Impl::AccountOf(request)))
                    : ServerReply::None();
    };
    SetRoute(Routes::Account::Validate,
             [](const ReceivedRequest&) { return ServerReply::Value(Body(true)); });
    SetRoute(Routes::Account::Login, login);
    SetRoute(Routes::Account::LoginDevelop, login);
    // The player card of the city on a tile: the newest login whose castle stands there (none: no record).
    SetRoute(Routes::World::GetUserPlayerInfo, [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto at = Arg<Model::World::Coordinate>(request, 0);
        if (!self || !at) return ServerReply::Empty();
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
            auto card = std::make_shared<Model::PlayerInfo>();
            card->SetName(neighbour->name);
            card->SetCastleLevel(neighbour->castleLevel);
            card->SetAllianceID(neighbour->allianceID);
            card->SetIconIndex(neighbour->lordIconIndex);
            return ServerReply::Value(Body(card));
        }
        return ServerReply::Empty();
    });
    // Blocking another logged-in player (not oneself, not twice) answers the block entry; unblocking is
    // sent without an answer.
    SetRoute(Routes::Account::AddBlockUser, [this, weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto id = Arg<int32_t>(request, 0);
        const auto target = id ? Player(*id) : nullptr;
        const auto refused = ServerReply::Error(static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID));
        if (!self || !request.UserID || !target || *id == request.UserID) return refused;
        {
            std::lock_guard lock(self->mutex);
            if (!self->blocked[request.UserID].insert(*id).second) return refused;
        }
        auto appearance =
            std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*target));
        return ServerReply::Value(
            Body(std::make_shared<Model::UserBlockInfo>(appearance, TimeHelper::UtcNow())));
    });
    SetRoute(Routes::Account::RemoveBlockUser, [weak](const ReceivedRequest& request) {
        auto self = weak.lock();
        const auto id = Arg<int32_t>(request, 0);
        if (self && id) {
            std::lock_guard lock(self->mutex);
            self->blocked[request.UserID].erase(*id);
        }
        return ServerReply::None();
    });
    InstallWorldRoutes(*this, options.SampleThrone, options.AlliedNeighbour);
    InstallCityRoutes(*this);
    InstallKeptCityRoutes(*this);
    InstallMiniGameRoutes(*this);
    impl->events = InstallEventRoutes(*this);
    impl->throne = InstallThroneRoutes(*this, options.SampleThrone);
    InstallEquipmentRoutes(*this);
    InstallLordRoutes(*this);
    InstallHeroRoutes(*this);
    InstallTutorialRoutes(*this);
    // The city's troop, clinic, academy, wake-up and formation requests: the client changes its own state
    // at once and sends them without waiting for an answer; so does the embassy's send-back.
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
    const MailPost mail = InstallMailRoutes(*this);
    InstallAllianceRoutes(*this);
    InstallMarchRoutes(*this, mail);
    InstallKeptItemRoutes(*this);
    InstallMarketRoutes(*this);
    InstallWorldFeatureRoutes(*this);
    InstallServerListRoutes(*this);
    InstallPlayerRoutes(*this);
#if SKARVO_DEVELOPER_BUILD
    InstallQaRoutes(*this);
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
    Route route;
    {
        std::lock_guard lock(impl->mutex);
        if (auto player = impl->players.find(request.Session); player != impl->players.end()) {
            request.UserID = player->second->ID();
            BringToNow(*player->second);
        }
        if (auto found = impl->routes.find(request.Route); found != impl->routes.end()) route = found->second;
    }
    return route ? route(request) : ServerReply::Error(1);
}

void LocalGameServer::KeepPart(const std::string& name, KeptPart part) {
    impl->keeper->AddPart(name, std::move(part));
}

void LocalGameServer::AfterRestore(std::function<void()> action) {
    impl->keeper->AfterRestore(std::move(action));
}

void LocalGameServer::AddToLogins(std::function<void(Model::LoginResult&)> fill) {
    std::lock_guard lock(impl->mutex);
    impl->loginFills.push_back(std::move(fill));
}

LocalChatService* LocalGameServer::Chat() const {
    return impl->chat.get();
}

std::shared_ptr<Model::User> LocalGameServer::Player(int32_t userID) const {
    std::lock_guard lock(impl->mutex);
    for (auto it = impl->players.rbegin(); it != impl->players.rend(); ++it)
        if (it->second->ID() == userID) return it->second;
    // A kept player who has not logged in since the game came back from its file.
    return impl->keeper->Player(userID);
}

std::vector<std::shared_ptr<Model::User>> LocalGameServer::Players() const {
    std::lock_guard lock(impl->mutex);
    std::map<int32_t, std::shared_ptr<Model::User>> newest;
    for (const auto& [session, player] : impl->players)
        if (player) newest[player->ID()] = player;
    for (const auto& player : impl->keeper->Players())
        newest.emplace(player->ID(), player);
    std::vector<std::shared_ptr<Model::User>> found;
    found.reserve(newest.size());
    for (const auto& [id, player] : newest)
        found.push_back(player);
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

namespace {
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
    Frame frame;
    frame.Body = NoticeBody(name, args);
    Impl* server = impl.get();
    impl->ForSessions([frame, server, userID](Impl::Session& session) {
        {
            std::lock_guard lock(server->mutex);
            const auto player = server->players.find(session.number);
            if (player == server->players.end() || player->second->ID() != userID) return;
        }
        session.SendFrame(frame);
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
