#pragma once

// One outstanding request: its route, the type its result is read as, and the handlers that run on the
// main thread when its reply has been handed over. The receive thread stores the result (or the
// SkarvoException of an error reply) before it marks the request completed.
//
// A result reply has two kinds of handler. Its apply steps (AddApply) are the controller's handling of the
// reply, what the reply changes in the player's state; its completions (AddComplete) are what the caller
// asked to be told. A request that is let go (LetGo: its scene ended, its asker is gone) drops its
// completions unrun; its reply is still read and its apply steps still run, so the state the server
// changed is never lost. The ExceptionOccur handlers are the controllers' own (they end what the request
// began) and run either way.

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SkarvoException.h"
#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Model::Net {

class NetRequest;
// A request's handler of its result (an apply step or a completion).
using NetRequestCallback = std::function<void(NetRequest& sender, const std::any& result)>;
// A request's handler of an error reply.
using NetRequestException = std::function<void(NetRequest& sender, const SkarvoException& error)>;

class NetRequest {
public:
    // Reads the result's body; the value is held as the request's result type.
    using ResultReader = std::function<std::any(std::span<const uint8_t>)>;

    NetRequest(std::string name, ResultReader resultReader);
    // A request whose result is read as T (a record pointer, a value record, a number, a flag or a text).
    template <class T> static std::shared_ptr<NetRequest> Make(std::string name) {
        return std::make_shared<NetRequest>(std::move(name), [](std::span<const uint8_t> body) -> std::any {
            return std::any(TopLevel<T>::Read(body));
        });
    }

    const std::string& Name() const { return name; }
    DateTime RequestTime() const;
    void SetRequestTime(DateTime time);

    // A completion; ignored once the request was let go.
    void AddComplete(NetRequestCallback handler);
    void AddExceptionOccur(NetRequestException handler);
    bool HasExceptionHandler() const;
    // An apply step: runs on a result reply before the completions, let go or not.
    void AddApply(NetRequestCallback handler);

    // Drops the completions (none of them is called, now or later); the apply steps and the ExceptionOccur
    // handlers stay. Any thread.
    void LetGo();
    bool LetGone() const { return letGone.load(std::memory_order_acquire); }

    // Receive thread: reads the result from a value body.
    std::any ReadResult(std::span<const uint8_t> body) const { return resultReader(body); }
    // Receive thread: stores the result (empty when the reply carried none), then marks the request done.
    void ApplyResult(std::any result);
    bool Completed() const { return completed.load(std::memory_order_acquire); }
    // The result once completed (a SkarvoException for an error reply).
    std::any Result() const;

    // Main thread: an error result goes to the ExceptionOccur handlers (Complete is not raised); any
    // other result to the apply steps, then to the Complete handlers. Returns the error's code when the
    // request has no handler of its own for it, for the caller's general error road; whether it has one
    // is decided here, on the thread its handlers are added on, not when the answer arrived.
    std::optional<ExceptionCode> Invoke();

private:
    std::string name;
    ResultReader resultReader;
    mutable std::mutex mutex;
    std::vector<NetRequestCallback> apply;
    std::vector<NetRequestCallback> complete;
    std::vector<NetRequestException> exceptionOccur;
    std::any result;
    DateTime requestTime;
    std::atomic<bool> completed{false};
    std::atomic<bool> letGone{false};
};

} // namespace Tarnwick::Skarvo::Model::Net
