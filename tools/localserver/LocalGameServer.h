#pragma once

// The game-server side of the local server: the key handshake with the private key, frames and sequence
// numbers both ways, a route table (the login routes answer an account's first login with a fresh player
// made by the model's own start-up rules and its later logins with that same player, kept by
// LocalGameKeeper; other routes come from a table a test or a fixture file fills), notices pushed on
// request and "ex" replies. It binds loopback only, on the port given or a free one (0). It also offers
// the faults the client must survive: bad handshake answers, broken frames, early closes. Given a channel
// server, it also runs the chat (LocalChatService) and its login points the client's chat at that server.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "net/connection/Route.h"
#include "tools/localserver/LocalGameKeeper.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
struct LoginResult;
class User;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::Net {
class Cipherer;
}

namespace Tarnwick::Skarvo::Tools {

class LocalChannelServer;
class LocalChatService;

// One value body as it travels after its presence byte (absent: no value).
using ValueBody = std::optional<std::vector<uint8_t>>;

struct ReceivedRequest {
    std::string Route;
    int32_t Sequence = 0;
    int32_t TimeStamp = 0;
    std::vector<ValueBody> Args;
    // The session it came on (numbered from 1) and the player logged in there (0 before the login).
    std::size_t Session = 0;
    int32_t UserID = 0;
};

struct ServerReply {
    enum class Kind { Result, Error, Silent };
    Kind What = Kind::Result;
    ValueBody Result;
    int32_t Code = 0;

    static ServerReply Value(std::vector<uint8_t> body) { return {Kind::Result, std::move(body), 0}; }
    static ServerReply Empty() { return {Kind::Result, std::nullopt, 0}; }
    static ServerReply Error(int32_t code) { return {Kind::Error, std::nullopt, code}; }
    static ServerReply None() { return {Kind::Silent, std::nullopt, 0}; }
};

class LocalGameServer {
public:
    enum class HandshakeFault { None, Garbled, Short, Silent };
    struct Options {
        uint16_t Port = 0;
        int16_t ClientSequenceBase = 0;
        int16_t ServerSequenceBase = 0;
        // PEM private key of the handshake.
        std::string PrivateKeyPem;
        // The channel server of the chat (outlives this server); none: no chat routes.
        LocalChannelServer* Channel = nullptr;
        // Open sessions at most: one more is closed as soon as it is accepted (each may hold a frame of
        // the largest body while it arrives).
        std::size_t MaxSessions = 32;
        // A session that leaves its key block or a frame unfinished for this long is closed. A session
        // between frames may stay quiet for as long as it likes (the client has no heartbeat); one whose
        // peer has vanished is closed by the TCP keep-alive probes.
        std::chrono::milliseconds StallTimeout{15000};
        // A session that has not logged in this long after it was accepted is closed, and at the cap a new
        // connection takes the place of the oldest session not logged in yet: idle connections cannot
        // hold the server from the players it can serve. Past the cap with every session logged in, a new
        // connection is told the server is busy (ExceptionCode::GeneralServerBusy once its handshake is
        // answered) and closed; at most MaxRefusing such at once, more are closed at once.
        std::chrono::milliseconds LoginTimeout{5000};
        std::size_t MaxRefusing = 8;
        // Fresh logins get the sample competitions and missions (tools/localserver/LocalEventRoutes.h).
        bool SampleEvents = false;
        // Fresh logins reign over the throne, which stands beside their castle with its posts
        // (tools/localserver/LocalThroneRoutes.h).
        bool SampleThrone = false;
        // The neighbour beside a logged-in player's castle is a member of the player's alliance (once the
        // player has one), with a castle that takes reinforcements (tools/localserver/LocalWorldAreas.h).
        bool AlliedNeighbour = false;
        // Logins get a returning player (an account that is not new and has finished the tutorial, so the
        // client goes straight into the city) instead of a new one. The mail boxes the server makes are then
        // the sample's, with the mail of the returning player's past; else a box holds only the welcome.
        bool ReturningPlayers = false;
        // With ReturningPlayers: the returning player is a veteran, whose next castle upgrade ends his
        // beginner's shield (SetUpVeteranCastlePlayer, tools/localserver/LocalCityRoutes.h).
        bool VeteranPlayers = false;
        // A returning player's login finds the neighbour's attack coming at his castle: the login hands the
        // watchtower's alert of it (tools/localserver/LocalWorldAreas.h); off, his castle is quiet.
        bool SampleAttack = true;
        // A returning player's lord comes home from a lost defence bleeding (SetUpBleedingLord, an hour from
        // his first login); off, he is wounded only.
        bool SampleBleedingLord = false;
        // A returning player belongs to the sample alliance (tools/localserver/LocalAllianceRoutes.h); off,
        // he starts without an alliance, as a new player does.
        bool SampleAlliance = true;
        // A new account's returning player comes back from a long absence: while he was dormant the server
        // moved his city off its place to the one it stands at now, and his logins carry the time of that
        // move (BanishedTime) until his client tells that it showed him the notice
        // ("City/ShownBanishedPopup").
        bool DormantReturn = false;
        // The requests kept for Requests(): the newest ones, this many at most, holding this many bytes
        // of route names and arguments at most (a request larger than that is counted, not kept).
        std::size_t MaxKeptRequests = 8192;
        std::size_t MaxKeptRequestBytes = 64u << 20;
        // A session whose answers and notices wait unsent past this many bytes (a peer that sends and
        // never reads) is closed.
        std::size_t MaxOutboxBytes = 32u << 20;
        // A file the dispatch appends one line to for each request of the sessions (the time, the session,
        // the player, the route, the arguments in hex and the answer: "result", "none" or "refused <code>
        // <code name>"), so that what a run's client was told can be looked up; empty: none. The arguments of
        // the routes that carry credentials (the logins, the validation, the account binding, the purchases'
        // stamp tokens) are written as their sizes only.
        std::string RequestLog{};
        // The request log's bound: past it the log is moved to "<log>.1" (the one there before goes) and
        // starts again. The log is the user's alone (0600).
        std::size_t MaxRequestLogBytes = 8u << 20;
        // The players kept: one per account (a new login of an account gets its player back on its new
        // session; a login that names no account is an account of its own). Past this many a new account's
        // login is refused (ExceptionCode::GeneralServerBusy, which the client says once); no kept player
        // is dropped for it.
        std::size_t MaxPlayers = 256;
        // One peer (a remote address) makes at most this many new accounts in a period: a flood of fresh
        // accounts from one peer cannot fill the game for everyone else (the next is refused
        // GeneralServerBusy until the oldest of them is a period old).
        std::size_t MaxNewAccountsPerPeer = 32;
        std::chrono::seconds NewAccountPeriod{600};
        // The file the game is kept in between runs (tools/localserver/LocalGameKeeper.h); empty: the game
        // lasts as long as the server. With `NewGame` a file already there is set aside first.
        std::string GameFile{};
        bool NewGame = false;
        // The game file's bound in bytes (0: the disk's room only). A step whose save fails, past it or on a
        // full disk, is refused (ExceptionCode::General) and the game goes back to what the file holds.
        std::size_t MaxGameFileBytes = 256u << 20;
        // The key the stand-in store signs the purchases it completes with (StoreReceipt, 64 hex digits):
        // a purchase is paid only on a receipt signed for the paying account and the product. Empty: a
        // new key is made when the server starts and, with `StoreKeyFile`, written there for the store
        // (readable by the user alone). The key is never logged.
        std::string StoreKey{};
        std::string StoreKeyFile{};
    };
    using Route = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    uint16_t Port() const;

    // Replaces a route's handler; "account/Validate", "account/Login" and "account/LoginDevelop" are there
    // from the start. A request on a route without a handler is logged with its name and answered with
    // UnknownRouteCode, a refusal the client shows as a toast (it does not restart).
    void SetRoute(const std::string& route, Route handler);
    // Whether the route has a handler; the handler itself (empty without one), for a handler that adds to
    // the one installed before it.
    bool HasRoute(const std::string& route) const;
    Route Handler(const std::string& route) const;
    static constexpr ExceptionCode UnknownRouteCode = ExceptionCode::AllianceAccessDenied;
    // Routes from a JSON fixture: [{"route": "...", "int32" | "bool" | "string" | "ex" | "silent": ...}].
    void LoadRoutes(const std::string& json);
    // The same by the route's declaration.
    template <class Signature> void SetRoute(const Model::Net::Route<Signature>& route, Route handler) {
        SetRoute(std::string(route.Name), std::move(handler));
    }

    // The routes of the table, by name: the route fuzz target sends each one bodies of its making, so a
    // route added later is fuzzed with no change there.
    std::vector<std::string> RouteNames() const;
    // Answers the request by the dispatch a session's frames go through (the player of the request's
    // session filled in; a route the table does not hold refused with UnknownRouteCode), on the caller's
    // thread. It is not kept for Requests() and nothing is sent.
    ServerReply Handle(ReceivedRequest request);
    // How many times a route's handler threw instead of answering (each answered as a refusal, logged): a
    // fault of the handler, which the route fuzz target reports.
    std::size_t RouteFaults() const;

    // A part of the world the game file keeps beside the players (the route files add theirs as they are
    // installed), and an action for once the file's game is back (both before the first request).
    void KeepPart(const std::string& name, KeptPart part);
    void AfterRestore(std::function<void()> action);
    // What the newest save of the game file encoded and wrote.
    LocalGameKeeper::SaveCounts LastSave() const;
    // Adds a route file's part to every login result (the player's alliance), on the server's thread.
    void AddToLogins(std::function<void(Model::LoginResult&)> fill);
    // Adds a route file's action on the asker of every request a session sends, once it is answered and
    // before the save keeps it (server thread): what follows from the request's change of his player.
    void AfterEachAnswer(std::function<void(int32_t userID)> action);

    // The key purchases are verified with (Options::StoreKey, or the one made at the start).
    const std::string& StoreKey() const;
    // The account key the login of a session named (the platform's key, no platform number), or nothing
    // for a session without a player or a login that named no account.
    std::optional<std::string> AccountKey(std::size_t session) const;

    // The chat service when a channel server was given, else null.
    LocalChatService* Chat() const;
    // The player made by the newest login of `userID` (server thread: the routes), or null.
    std::shared_ptr<Model::User> Player(int32_t userID) const;
    // Runs `use` with the alliance of the player `userID` (null outside one) under the alliances' lock
    // (server thread: the routes).
    void WithAllianceOf(int32_t userID, const std::function<void(Model::Alliance*)>& use) const;
    // The players of the newest login of each user id, in order of user id. Each may be changed: the next
    // save encodes them all. A route that only reads them takes ReadPlayers, which the save does not count.
    std::vector<std::shared_ptr<Model::User>> Players() const;
    std::vector<std::shared_ptr<const Model::User>> ReadPlayers() const;

    void SetHandshakeFault(HandshakeFault fault);
    void SetServerSequenceBase(int16_t base);

    // On every open session: a notice, a frame of the caller's making, raw bytes, a close.
    void PushNotice(const std::string& name, const std::vector<ValueBody>& args);
    // The same on the sessions where `userID` is logged in as it is called (a later login's result already
    // holds what the notice tells).
    void PushNoticeTo(int32_t userID, const std::string& name, const std::vector<ValueBody>& args);
    // The same on every session where a player is logged in as it is called: what the map shows its
    // players. A session still logging in is left out; its client has no player yet to show it to.
    void PushNoticeToPlayers(const std::string& name, const std::vector<ValueBody>& args);
    // The same on one session (ReceivedRequest::Session): the answer-like notices of a request.
    void PushNoticeToSession(std::size_t session, const std::string& name,
                             const std::vector<ValueBody>& args);
    // The same by the notice's declaration.
    template <class... P>
    void PushNotice(const Model::Net::Notice<P...>& notice, const std::vector<ValueBody>& args) {
        PushNotice(std::string(notice.Name), args);
    }
    template <class... P>
    void PushNoticeTo(int32_t userID, const Model::Net::Notice<P...>& notice,
                      const std::vector<ValueBody>& args) {
        PushNoticeTo(userID, std::string(notice.Name), args);
    }
    struct Frame {
        int32_t ResponseSequence = 0;
        std::vector<uint8_t> Body;
        std::optional<int32_t> Sequence{}; // the next server number when absent (not advancing it otherwise)
        std::optional<int32_t> Length{};   // the body's length when absent
        bool CorruptCipher = false;        // flips the last cipher byte, so the padding fails
        std::optional<std::size_t> CutAfter{}; // sends only this many cipher bytes, then closes
        bool ByteByByte = false;               // one write per cipher byte
    };
    void SendFrame(const Frame& frame);
    // Runs `action` on the server's thread (where the routes run) once `delay` has passed; an action still
    // waiting when the server stops never runs.
    void After(std::chrono::milliseconds delay, std::function<void()> action);
    // Several frames in one write.
    void SendFrames(const std::vector<Frame>& frames);
    void CloseSessions();

    // Bounded waits of the test side.
    bool WaitForSessions(std::size_t count, std::chrono::milliseconds timeout);
    // Connections closed at once for the session cap.
    bool WaitForRefused(std::size_t count, std::chrono::milliseconds timeout);
    // Sessions whose key blob has arrived.
    bool WaitForReady(std::size_t count, std::chrono::milliseconds timeout);
    // At least this many requests came in since the start (the kept ones and those dropped from the ring).
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout);
    // The newest requests, at most Options::MaxKeptRequests, oldest first.
    std::vector<ReceivedRequest> Requests() const;
    // The decrypted key blob of the newest handshake and the body of the newest login reply.
    std::vector<uint8_t> LastKeyBlob() const;
    std::vector<uint8_t> LastLoginResult() const;

    // A reply body for a plain name (the empty name for a result).
    static std::vector<uint8_t> ReplyBody(const std::string& name, const ServerReply& reply);

    // The reading of what a client sends, on its own (each session reads with these).
    // The key blob in an RSA key block (decrypted with the private key); nothing when it is not one.
    static std::optional<std::vector<uint8_t>> ReadKeyBlob(std::span<const uint8_t> block);
    struct ClientFrame {
        int32_t Sequence = 0;
        int32_t TimeStamp = 0;
        std::vector<uint8_t> Body;
    };
    // The whole frame at the front of `inbox`, taken out of it, or nothing while it is incomplete; a
    // broken frame (marker, length over the body cap, padding, sequence number) throws.
    static std::optional<ClientFrame> TakeClientFrame(Model::Net::Cipherer& cipherer,
                                                      std::vector<uint8_t>& inbox, int32_t& clientSequence);
    // A frame body's route and arguments (Session, Sequence and UserID left 0); throws when unreadable.
    static ReceivedRequest ReadRequest(std::span<const uint8_t> body);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Tools
