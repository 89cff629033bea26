#pragma once

// The only door from the game to the game server: keeps the server's address, the account to log in with
// and every notice handler; starts and stops the connection; offers sends and typed requests; and turns
// every event of the connection's thread into an action on the main-thread queue. Any failure or loss of
// the connection ends in the soft restart; nothing reconnects in place. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Logger.h"
#include "model/records/LoginParameter.h"
#include "model/records/ServerInfo.h"
#include "net/codec/MessageText.h"
#include "net/connection/Communicator.h"
#include "net/connection/GameHooks.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetRequest.h"
#include "net/connection/NoticeHandler.h"
#include "net/connection/RequestScope.h"
#include "net/connection/Route.h"

namespace Tarnwick::Skarvo::Client::Controller {

class AccountController;

// Where sends and requests go in place of a connection: a recording front for tests and tools. The front
// hands replies back through the main-thread queue like the connection does.
class NetOutbound {
public:
    virtual ~NetOutbound() = default;
    virtual void Send(std::string_view methodName, const Model::Net::NetArguments& args) = 0;
    virtual void Request(const std::shared_ptr<Model::Net::NetRequest>& request,
                         const Model::Net::NetArguments& args) = 0;
};

class NetController {
public:
    // The asset that holds the server's public key (PUBLICKEYBLOB); only the shipped asset is read.
    static constexpr std::string_view PublicKeyAsset = "skarvo-public-key";
    using KeyLoader = std::function<std::vector<uint8_t>()>;

    NetController(MainThreadQueue& queue, GameHooks& hooks, KeyLoader loadPublicKey);
    ~NetController();

    // Reads "<assetsFolder>/skarvo-public-key"; a missing or empty asset fails.
    static std::vector<uint8_t> LoadKeyAsset(const std::string& assetsFolder);

    void SetAccountController(AccountController* account) { this->account = account; }

    bool AccountPrepared() const { return loginParameter != nullptr; }
    std::optional<std::string> LoginKey() const;
    void SetAccount(std::shared_ptr<Model::LoginParameter> parameter) {
        loginParameter = std::move(parameter);
    }
    void ClearAccount() { loginParameter.reset(); }
    const std::shared_ptr<Model::LoginParameter>& Account() const { return loginParameter; }

    void SetGameServerEndPoint(Model::ServerEndPoint endPoint) { this->endPoint = std::move(endPoint); }
    const std::optional<Model::ServerEndPoint>& GameServerEndPoint() const { return endPoint; }
    void SetConnectTimeout(std::chrono::milliseconds timeout) { timeouts.Connect = timeout; }
    // The bounds of every later connection's waits.
    void SetTimeouts(const Model::Net::Communicator::Timeouts& bounds) { timeouts = bounds; }

    // A new connection in place of the current one: not connected until it succeeds; the events of the
    // one it replaces are ignored from here on.
    void Start();
    void Stop();
    void Reconnect() { Start(); }
    // The soft restart, unless one runs already; `cause` (what ended the game: the route and the code of
    // a refusal, a lost connection) is logged with it. A restart for a `step` (what names the cause
    // whenever it comes again: a refused step's route and code, a server that turns the player away) is
    // bounded: after MaxRestartsInARow restarts for the same step, each within RestartStreakWindow of the
    // one before, the game stops restarting for it, tells the player so (GameHooks::RestartsStopped) and
    // leaves him where he is.
    void TryToReconnect(std::string_view cause = "the game asked for it", std::string_view step = {});
    static constexpr int MaxRestartsInARow = 3;
    static constexpr std::chrono::minutes RestartStreakWindow{5};
    // The newest error answer of the server: the route it answered (empty when not known), its code, and
    // whether it answered a send. A refused send, or a refused request of AppliedAheadRequests, is a step
    // the client had already applied to its copy of the player: once the player has seen the refusal
    // (GameHooks::ProcessRefusedStep), the game restarts and the login hands the client the server's copy
    // again.
    struct Refusal {
        std::string Route;
        ExceptionCode Code = ExceptionCode::Unknown;
        bool Sent = false;
    };
    const std::optional<Refusal>& LastRefusal() const { return lastRefusal; }
    // How many error answers the server gave on this controller's connections.
    std::size_t Refusals() const { return refusals; }
    // "<code name> (<number>) answered to "<route>"": how a restart names the refusal that caused it.
    static std::string Describe(const Refusal& refusal);
    // Validates and logs in; a development parameter (platform Invalid) uses the development login,
    // which only developer builds have.
    void Login();

    // Whether a send goes out now: a connection that has succeeded and not closed since (or the outbound
    // seam). A lost connection refuses every send until the restart's new one succeeds.
    bool Open() const;
    // Fire and forget. Refused (InvalidOperationException) before the connection has succeeded.
    template <class... A> void Send(std::string_view methodName, A&&... args) {
        SendWithParams(methodName, Model::Net::Args(std::forward<A>(args)...));
    }
    void SendWithParams(std::string_view methodName, const Model::Net::NetArguments& args);
    // A declared route, sent without waiting for a reply; the arguments take the route's parameter types.
    template <class R, class... P, class... A>
    void Send(const Model::Net::Route<R(P...)>& route, A&&... args) {
        static_assert(Model::Net::RouteTakes<Model::Net::Route<R(P...)>, A...>,
                      "The arguments do not fit the route's parameters");
        SendWithParams(route.Name, Model::Net::Args(Model::Net::AsParameter<P>(std::forward<A>(args))...));
    }

    // A request whose result is read as T. Refused (InvalidOperationException) before the connection
    // has succeeded; the spinner count is then taken back.
    template <class T, class... A>
    std::shared_ptr<Model::Net::NetRequest> Request(std::string_view methodName, A&&... args) {
        return RequestWithParams<T>(methodName, Model::Net::Args(std::forward<A>(args)...));
    }
    // A declared route, its reply read as the route's reply type.
    template <class R, class... P, class... A>
    Model::Net::TypedRequest<R> Request(const Model::Net::Route<R(P...)>& route, A&&... args) {
        static_assert(!std::is_void_v<R>, "A route without a reply is sent, not requested");
        static_assert(Model::Net::RouteTakes<Model::Net::Route<R(P...)>, A...>,
                      "The arguments do not fit the route's parameters");
        return Model::Net::TypedRequest<R>(RequestWithParams<R>(
            route.Name, Model::Net::Args(Model::Net::AsParameter<P>(std::forward<A>(args))...)));
    }
    template <class T>
    std::shared_ptr<Model::Net::NetRequest> RequestWithParams(std::string_view methodName,
                                                              const Model::Net::NetArguments& args) {
        return SendRequest(Model::Net::NetRequest::Make<T>(std::string(methodName)), args);
    }

    void Register(std::string_view callName, Model::Net::NoticeHandler callFunc);
    // Whether a player is logged in on this connection's game (GameHooks::CurrentUser): a player's notice
    // that comes before his login has no one to tell.
    bool PlayerLoggedIn() const { return hooks.CurrentUser && hooks.CurrentUser() != nullptr; }
    template <class... A> void Register(std::string_view callName, std::function<void(A...)> handler) {
        Register(callName, Model::Net::NoticeHandler::Make<A...>(std::move(handler)));
    }
    // A declared notice, its parameters read as the notice's types.
    template <class... P>
    void Register(const Model::Net::Notice<P...>& notice,
                  std::type_identity_t<std::function<void(P...)>> handler) {
        Register(notice.Name, Model::Net::NoticeHandler::Make<P...>(std::move(handler)));
    }

    // Logs "<message><obj>" at information level, `obj` in its text form (net/codec/MessageText.h): a
    // record as its named members, a map, a list or a value. A debugging aid; the caller includes the
    // contract header of the record it logs.
    template <class T> static void WriteMessage(std::string_view message, const T& obj) {
        Logger::Info("{0}{1}",
                     {FormatArg(message), FormatArg(::Tarnwick::Skarvo::Net::MessageText::Aggregate(obj))});
    }

    Model::Net::Communicator* CurrentCommunicator() const { return communicator.get(); }

    // Sends an already made request (counted by the spinner like every request).
    std::shared_ptr<Model::Net::NetRequest> SendRequest(std::shared_ptr<Model::Net::NetRequest> request,
                                                        const Model::Net::NetArguments& args);

    // The scope every request sent from here on is entered into (the current scene's); none when empty
    // or gone.
    void SetRequestScope(std::weak_ptr<Model::Net::RequestScope> scope) { requestScope = std::move(scope); }
    // Clears the current scope when it is `scope`.
    void LeaveRequestScope(const Model::Net::RequestScope* scope);

    // Routes sends and requests to `front` in place of a connection (null: back to the connection).
    void SetOutbound(NetOutbound* front) { outbound = front; }
    // The registered handler of a notice, matched without regard to case; null when none.
    const Model::Net::NoticeHandler* FindNotice(std::string_view callName) const;

private:
    void Hook(Model::Net::Communicator& target, uint64_t generation);
    // The refusal of a step applied ahead: shown (unless its request's own handling showed it), then the
    // restart for the server's copy.
    void RefusedStep(ExceptionCode code, bool show);
    // Counts a restart for `step`; true when the bound stops it.
    bool RestartBounded(std::string_view step, std::string_view cause);

    MainThreadQueue& queue;
    GameHooks& hooks;
    KeyLoader loadPublicKey;
    AccountController* account = nullptr;
    NetOutbound* outbound = nullptr;
    std::weak_ptr<Model::Net::RequestScope> requestScope;
    std::unique_ptr<Model::Net::Communicator> communicator;
    std::optional<Model::ServerEndPoint> endPoint;
    std::vector<std::pair<std::string, Model::Net::NoticeHandler>> callbacks;
    std::shared_ptr<Model::LoginParameter> loginParameter;
    std::optional<Refusal> lastRefusal;
    std::size_t refusals = 0;
    // A refused send whose error answer is still to be shown.
    bool refusedStep = false;
    // The restarts in a row for one step.
    struct RestartStreak {
        std::string Step;
        int Count = 0;
        std::chrono::steady_clock::time_point Last;
    } streak;
    Model::Net::Communicator::Timeouts timeouts;
    // Counts the connections started, so that an event of a replaced one is told apart.
    uint64_t generation = 0;
    // Shared with the actions posted by the connection's thread, so that an action that outlives this
    // controller does nothing.
    std::shared_ptr<NetController*> alive;
};

} // namespace Tarnwick::Skarvo::Client::Controller
