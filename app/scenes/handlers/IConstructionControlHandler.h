#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Construction and city queue steps.
class IConstructionControlHandler {
public:
    virtual ~IConstructionControlHandler() = default;
    virtual void Complete(std::int32_t buildingKey, bool isCastle) = 0;
    virtual void QueueStart(std::int32_t buildingKey) = 0;
    virtual void QueueCancel(std::int32_t buildingKey) = 0;
    virtual void QueueComplete(std::int32_t buildingKey) = 0;
    virtual void QueueFinish(std::int32_t buildingKey) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
