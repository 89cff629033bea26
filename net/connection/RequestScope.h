#pragma once

// The requests one owner (a scene) made and has not had answered: when the owner ends it lets them go,
// so that a reply that comes later calls none of the owner's completions while the controllers still
// apply it to the player's state (NetRequest::LetGo). The connection front enters each request it sends
// into the scope current at that moment. Main thread only.

#include <memory>
#include <vector>

#include "net/connection/NetRequest.h"

namespace Tarnwick::Skarvo::Model::Net {

class RequestScope {
public:
    RequestScope() = default;
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
    // An owner that goes without ending its scope lets its requests go all the same.
    ~RequestScope() { LetGo(); }

    // Enters a request sent for the owner; a request sent after the scope ended is let go at once.
    void Add(const std::shared_ptr<NetRequest>& request);
    // Lets every pending request go and ends the scope.
    void LetGo();
    bool Ended() const { return ended; }

private:
    std::vector<std::weak_ptr<NetRequest>> requests;
    bool ended = false;
};

} // namespace Tarnwick::Skarvo::Model::Net
