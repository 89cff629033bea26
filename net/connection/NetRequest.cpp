#include "net/connection/NetRequest.h"

namespace Tarnwick::Skarvo::Model::Net {

NetRequest::NetRequest(std::string name, ResultReader resultReader)
    : name(std::move(name)), resultReader(std::move(resultReader)) {}

DateTime NetRequest::RequestTime() const {
    std::lock_guard lock(mutex);
    return requestTime;
}

void NetRequest::SetRequestTime(DateTime time) {
    std::lock_guard lock(mutex);
    requestTime = time;
}

void NetRequest::AddComplete(NetRequestCallback handler) {
    std::lock_guard lock(mutex);
    if (LetGone()) return;
    complete.push_back(std::move(handler));
}

void NetRequest::AddExceptionOccur(NetRequestException handler) {
    std::lock_guard lock(mutex);
    exceptionOccur.push_back(std::move(handler));
}

void NetRequest::AddApply(NetRequestCallback handler) {
    std::lock_guard lock(mutex);
    apply.push_back(std::move(handler));
}

void NetRequest::LetGo() {
    std::vector<NetRequestCallback> dropped;
    {
        std::lock_guard lock(mutex);
        letGone.store(true, std::memory_order_release);
        // Destroyed outside the lock: a handler's captures may hold anything.
        dropped.swap(complete);
    }
}

bool NetRequest::HasExceptionHandler() const {
    std::lock_guard lock(mutex);
    return !exceptionOccur.empty();
}

void NetRequest::ApplyResult(std::any value) {
    {
        std::lock_guard lock(mutex);
        result = std::move(value);
    }
    completed.store(true, std::memory_order_release);
}

std::any NetRequest::Result() const {
    if (!Completed()) return {};
    std::lock_guard lock(mutex);
    return result;
}

std::optional<ExceptionCode> NetRequest::Invoke() {
    // Every handler and the let-go mark are read before the first handler runs: a handler may end what
    // holds this request (a restart drops the connection and its table), so nothing of it is touched after.
    std::vector<NetRequestCallback> onApply;
    std::vector<NetRequestCallback> onComplete;
    std::vector<NetRequestException> onException;
    std::any value;
    {
        std::lock_guard lock(mutex);
        onApply = apply;
        if (!LetGone()) onComplete = complete;
        onException = exceptionOccur;
        value = result;
    }
    if (const auto* error = std::any_cast<SkarvoException>(&value)) {
        if (onException.empty()) return error->Code();
        for (auto& handler : onException)
            handler(*this, *error);
        return std::nullopt;
    }
    for (auto& handler : onApply)
        handler(*this, value);
    for (auto& handler : onComplete)
        handler(*this, value);
    return std::nullopt;
}

} // namespace Tarnwick::Skarvo::Model::Net
