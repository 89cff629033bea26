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

void NetRequest::AddComplete(CompleteHandler handler) {
    std::lock_guard lock(mutex);
    if (LetGone()) return;
    complete.push_back(std::move(handler));
}

void NetRequest::AddExceptionOccur(ExceptionHandler handler) {
    std::lock_guard lock(mutex);
    exceptionOccur.push_back(std::move(handler));
}

void NetRequest::AddApply(CompleteHandler handler) {
    std::lock_guard lock(mutex);
    apply.push_back(std::move(handler));
}

void NetRequest::LetGo() {
    std::vector<CompleteHandler> dropped;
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

void NetRequest::Invoke() {
    std::vector<CompleteHandler> onApply;
    std::vector<ExceptionHandler> onException;
    std::any value;
    {
        std::lock_guard lock(mutex);
        onApply = apply;
        onException = exceptionOccur;
        value = result;
    }
    if (const auto* error = std::any_cast<SkarvoException>(&value)) {
        for (auto& handler : onException)
            handler(*this, *error);
        return;
    }
    for (auto& handler : onApply)
        handler(*this, value);
    // An apply step or a completion may let the request go (its asker ended on what the reply changed):
    // the completions are read after the steps, and none runs once it was let go.
    std::vector<CompleteHandler> onComplete;
    {
        std::lock_guard lock(mutex);
        onComplete = complete;
    }
    for (auto& handler : onComplete) {
        if (LetGone()) return;
        handler(*this, value);
    }
}

} // namespace Tarnwick::Skarvo::Model::Net
