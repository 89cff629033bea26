#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Alliance membership and notices.
class IAllianceHandler {
public:
    virtual ~IAllianceHandler() = default;
    virtual void AllianceJoinedOrCreated(std::int32_t allianceID) = 0;
    virtual void OpenAllianceChat() = 0;
    virtual void RefreshNotify() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
