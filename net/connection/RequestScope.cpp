#include "net/connection/RequestScope.h"

namespace Tarnwick::Skarvo::Model::Net {

void RequestScope::Add(const std::shared_ptr<NetRequest>& request) {
    if (!request) return;
    if (ended) {
        request->LetGo();
        return;
    }
    // A request is held until its reply was handed over; those gone leave the list as new ones come.
    std::erase_if(requests, [](const std::weak_ptr<NetRequest>& weak) { return weak.expired(); });
    requests.push_back(request);
}

void RequestScope::LetGo() {
    ended = true;
    auto pending = std::move(requests);
    requests.clear();
    for (const auto& weak : pending)
        if (const auto request = weak.lock()) request->LetGo();
}

} // namespace Tarnwick::Skarvo::Model::Net
