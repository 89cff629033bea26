#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Hero wake-up.
class IWakeupHandler {
public:
    virtual ~IWakeupHandler() = default;
    virtual void CompletedWakeup() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
