/*
 * Carries connection events to the main thread and decides there what each one means for the game:
 * a hook call, a handler, or a restart. Start builds a Communicator under a new generation number,
 * Hook ties its events to that number, and the posted actions compare it with the controller's
 * current one before they act. A refusal arrives as two events in a row, so lastRefusal and
 * refusedStep carry what the first one learned to the second. Restarts meet in TryToReconnect,
 * where those that name a step are also counted. Sends and requests go to the outbound front when
 * one is set, otherwise to the communicator.
 */
#include "net/connection/NetController.h"

#include <any>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "net/connection/AccountController.h"
#include "net/connection/AppliedAhead.h"
#include "net/connection/Routes.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Net::Communicator;
using Model::Net::NetNotice;
using Model::Net::NetRequest;

namespace {
// An unset hook is skipped, so a test or tool can fill in just the hooks it needs.
template <class F, class... A> void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}
} // namespace

NetController::NetController(MainThreadQueue& queue, GameHooks& hooks, KeyLoader loadPublicKey)
    : queue(queue), hooks(hooks), loadPublicKey(std::move(loadPublicKey)),
      alive(std::make_shared<NetController*>(this)) {}

// The shared cell is nulled before the communicator goes, so actions already queued, and those
// posted while the connection is torn down, find no controller and do nothing.
NetController::~NetController() {
    *alive = nullptr;
    communicator.reset();
}

std::vector<uint8_t> NetController::LoadKeyAsset(const std::string& assetsFolder) {
    const std::string path = assetsFolder + "/" + std::string(PublicKeyAsset);
    std::ifstream in(path, std::ios::binary);
    // A file that could not be opened also reads as zero bytes, so the one check below covers both
    // the missing and the empty asset.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        throw InvalidOperationException("The server key asset is missing: " + std::string(PublicKeyAsset));
    return bytes;
}

std::optional<std::string> NetController::LoginKey() const {
    if (!loginParameter) return std::nullopt;
    return loginParameter->Key();
}

// The key is loaded first: a loader that throws leaves the current connection and the generation
// untouched. Without an address the call ends in a restart, and the current connection is likewise
// left in place.
void NetController::Start() {
    const auto key = loadPublicKey ? loadPublicKey() : std::vector<uint8_t>();
    if (!endPoint) {
        TryToReconnect("no game server address");
        return;
    }
    // The old connection is closed before the new one starts; its late events find it replaced.
    communicator.reset();
    Call(hooks.SetConnected, false);
    communicator = std::make_unique<Communicator>(key);
    communicator->SetTimeouts(timeouts);
    // Raising the generation makes queued actions of the previous connection stale: after a second
    // Start the current value is 2, and an action that captured 1 is dropped. Events and notice
    // handlers are attached before Connect, so nothing that arrives early goes unheard.
    Hook(*communicator, ++generation);
    for (const auto& [name, handler] : callbacks)
        communicator->Register(name, handler);
    communicator->Connect(*endPoint);
    Call(hooks.AddSpinnerExclusion, std::string(Routes::World::GetEncounterLog.Name));
}

void NetController::Hook(Communicator& target, uint64_t connection) {
    auto& events = target.Handlers();
    const std::weak_ptr<NetController*> self = alive;
    // Each event runs on the connection's thread and only posts the action below, which does nothing once
    // a later Start has replaced this connection.
    auto post = [this, self, connection](std::function<void(NetController&)> action) {
        // Posting happens on the connection's thread, but the liveness and generation checks run
        // inside the action, on the thread that drains the queue, where Start and the destructor
        // also run. A check made before posting could be outdated by the time the action runs.
        queue.Post([self, connection, action = std::move(action)] {
            if (auto controller = self.lock();
                controller && *controller && (*controller)->generation == connection)
                action(**controller);
        });
    };
    events.ConnectionSucceed = [post] {
        post([](NetController& net) {
            Call(net.hooks.ClearRequestCount);
            Call(net.hooks.SetConnected, true);
        });
    };
    // Unlike a close, a failed connect keeps the login parameter, so AccountPrepared still holds
    // after it.
    events.ConnectionFail = [post] {
        post([](NetController& net) {
            if (net.account) net.account->Logout();
            Call(net.hooks.SetConnected, false);
            net.TryToReconnect("the connection to the game server failed");
        });
    };
    events.ConnectionClose = [post] {
        post([](NetController& net) {
            if (net.account) net.account->Logout();
            Call(net.hooks.SetConnected, false);
            net.ClearAccount();
            net.TryToReconnect("the connection to the game server closed");
        });
    };
    events.ResponseReceive = [post](std::shared_ptr<NetRequest> request) {
        post([request](NetController& net) {
            Call(net.hooks.DecreaseRequestCount, request->Name());
            // The answer is copied before Invoke because `refused` points into this copy, and a
            // handler run by Invoke may change or end what surrounds the request.
            const auto answer = request->Result();
            const auto* refused = std::any_cast<SkarvoException>(&answer);
            const auto unhandled = request->Invoke();
            // A request that changed the player before its answer: its refusal ends with the server's copy,
            // after the request's own handling showed it or, when it has none, after the code is shown.
            if (refused && AppliedAhead(request->Name(), false) && net.lastRefusal)
                net.RefusedStep(refused->Code(), unhandled.has_value());
            else if (unhandled)
                Call(net.hooks.ProcessClientException, *unhandled);
        });
    };
    events.NoticeReceive = [post](std::shared_ptr<NetNotice> notice) {
        post([notice](NetController&) { notice->Invoke(); });
    };
    // Runs ahead of the matching ResponseReceive or ExceptionOccur action, which rely on
    // lastRefusal being set. The flag is overwritten by each refusal, so a refused request also
    // clears a mark left by an earlier send.
    events.RequestRefused = [post](std::string route, ExceptionCode code, bool sent) {
        post([route = std::move(route), code, sent](NetController& net) {
            net.lastRefusal = Refusal{route, code, sent};
            net.refusedStep = sent;
            ++net.refusals;
            Logger::Warning("The game server refused {0}", {FormatArg(Describe(*net.lastRefusal))});
        });
    };
    events.ExceptionOccur = [post](std::exception_ptr error) {
        post([error](NetController& net) {
            // The error answer of a refused send follows its refusal at once.
            const bool step = std::exchange(net.refusedStep, false);
            // Rethrowing is the way to learn the type behind an exception_ptr. A SkarvoException
            // has a code that can be shown to the player; other standard exceptions are just
            // logged.
            try {
                std::rethrow_exception(error);
            } catch (const SkarvoException& exception) {
                if (step && net.lastRefusal && AppliedAhead(net.lastRefusal->Route, true))
                    net.RefusedStep(exception.Code(), true);
                else
                    Call(net.hooks.ProcessClientException, exception.Code());
            } catch (const std::exception& exception) {
                Logger::Exception(exception);
            }
        });
    };
}

// Disconnects but keeps the communicator object and the generation, so events this connection
// still raises pass the check in Hook and are acted on.
void NetController::Stop() {
    if (communicator) communicator->Disconnect();
}

// The text doubles as the step key in RestartBounded, so it must stay identical for the same code
// and route; adding a time or a counter would make every refusal look like a new step.
std::string NetController::Describe(const Refusal& refusal) {
    std::string text =
        ToString(refusal.Code) + " (" + std::to_string(static_cast<int32_t>(refusal.Code)) + ")";
    text += refusal.Route.empty() ? std::string(" answered to a request no longer known")
                                  : " answered to \"" + refusal.Route + "\"";
    return text;
}

// Needs lastRefusal to be set; both callers check it. The texts are built now rather than inside
// the restart, because the player may confirm later, when another refusal could have replaced
// lastRefusal.
void NetController::RefusedStep(ExceptionCode code, bool show) {
    // A refused step leaves the client's copy with a step the server did not keep: once the player has
    // seen the refusal, the restart's login brings the server's copy back.
    const std::string step = Describe(*lastRefusal);
    const std::string cause =
        step + ", a step the client had taken: the server's copy of the player is read again";
    const std::weak_ptr<NetController*> self = alive;
    auto restart = [self, cause, step] {
        if (auto controller = self.lock(); controller && *controller)
            (*controller)->TryToReconnect(cause, step);
    };
    // With nothing left to show, the restart runs at once. Otherwise the hook receives it and
    // decides when to call it; the callback holds the controller weakly, so calling it late is
    // harmless.
    if (!show)
        restart();
    else if (hooks.ProcessRefusedStep)
        hooks.ProcessRefusedStep(code, std::move(restart));
    else
        Call(hooks.ProcessClientException, code);
}

// Four calls for one step, each under five minutes after the last, count 1, 2, 3 and 4: the first
// three return false and the fourth returns true. A different step or a longer gap starts again at
// 1.
bool NetController::RestartBounded(std::string_view step, std::string_view cause) {
    const auto now = std::chrono::steady_clock::now();
    if (step == streak.Step && now - streak.Last < RestartStreakWindow)
        ++streak.Count;
    else
        streak = {std::string(step), 1, now};
    // Updated for stopped restarts too, so the window runs from the latest attempt, and a step
    // that keeps failing stays stopped until a full window passes without it.
    streak.Last = now;
    if (streak.Count <= MaxRestartsInARow) return false;
    Logger::Warning("The game does not restart again ({0} restarts in a row for the same step): {1}",
                    {FormatArg(std::to_string(MaxRestartsInARow)), FormatArg(std::string(cause))});
    Call(hooks.RestartsStopped, std::string(cause));
    return true;
}

void NetController::TryToReconnect(std::string_view cause, std::string_view step) {
    // Checked before the counting, so causes that arrive while a restart is under way do not use
    // up the bound. A cause without a step skips the counting and leaves the streak as it was.
    if (hooks.Restarting && hooks.Restarting()) return;
    if (!step.empty() && RestartBounded(step, cause)) return;
    Logger::Warning("The game restarts: {0}", {FormatArg(std::string(cause))});
    Call(hooks.Restart);
    Call(hooks.OpenSpinner);
}

void NetController::Login() {
    if (!loginParameter || !account) throw InvalidOperationException("No account to log in with");
    if (loginParameter->Platform() == Model::LoginPlatform::Invalid) {
#if SKARVO_DEVELOPER_BUILD
        account->LoginDevelop(loginParameter);
#else
        Logger::Error("The development login is not available in this build");
#endif
        return;
    }
    // The callback shares ownership of the parameter, so a ClearAccount during validation does not
    // take it away. The account controller is held as a plain pointer and must still exist when
    // validation finishes.
    auto parameter = loginParameter;
    AccountController* accounts = account;
    account->Validate(parameter->Key().value_or(""), parameter->Token().value_or(""),
                      [accounts, parameter] { accounts->Login(parameter); });
}

bool NetController::Open() const {
    return outbound || (communicator && communicator->Ready());
}

// The check here covers just the case where no communicator exists; one that exists but is not
// ready is handed the send and has to deal with it itself.
void NetController::SendWithParams(std::string_view methodName, const Model::Net::NetArguments& args) {
    if (outbound) {
        outbound->Send(methodName, args);
        return;
    }
    if (!communicator) throw InvalidOperationException("Not connected: the connection has not succeeded yet");
    communicator->Send(methodName, args);
}

std::shared_ptr<NetRequest> NetController::SendRequest(std::shared_ptr<NetRequest> request,
                                                       const Model::Net::NetArguments& args) {
    if (!communicator && !outbound)
        throw InvalidOperationException("Not connected: the connection has not succeeded yet");
    // Raised before the send and taken back in the catch if the send throws; for an answered
    // request, the ResponseReceive action takes it back. Each increase needs its matching
    // decrease, or the spinner count drifts.
    Call(hooks.IncreaseRequestCount, request->Name());
    try {
        if (outbound)
            outbound->Request(request, args);
        else
            communicator->Send(request->Name(), request, args);
    } catch (...) {
        Call(hooks.DecreaseRequestCount, request->Name());
        throw;
    }
    // Entered after the send has succeeded, so a request that threw is not left in the scope.
    if (const auto scope = requestScope.lock()) scope->Add(request);
    return request;
}

void NetController::LeaveRequestScope(const Model::Net::RequestScope* scope) {
    // The comparison keeps a scene that leaves late from clearing the scope a newer scene has
    // already set.
    if (requestScope.lock().get() == scope) requestScope.reset();
}

// Returns the first match in registration order, as a pointer into `callbacks`. Registering a new
// name may move that storage, so the pointer must not be kept across a Register.
const Model::Net::NoticeHandler* NetController::FindNotice(std::string_view callName) const {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(callName);
    for (const auto& [name, handler] : callbacks)
        if (lower(name) == wanted) return &handler;
    return nullptr;
}

// Names are compared exactly here, unlike in FindNotice, so two spellings that differ in case are
// kept as two entries. The list is what Start replays onto each new connection, while the last
// line also updates the current one; the handler is therefore copied into the list and moved just
// at the end.
void NetController::Register(std::string_view callName, Model::Net::NoticeHandler callFunc) {
    const std::string name(callName);
    bool replaced = false;
    for (auto& [existing, handler] : callbacks) {
        if (existing == name) {
            handler = callFunc;
            replaced = true;
        }
    }
    if (!replaced) callbacks.emplace_back(name, callFunc);
    if (communicator) communicator->Register(name, std::move(callFunc));
}

} // namespace Tarnwick::Skarvo::Client::Controller
