#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Guidance focus on a building or slot.
class IGuidanceHandler {
public:
    virtual ~IGuidanceHandler() = default;
    virtual void FocusOnBuilding(std::int32_t buildingKey) = 0;
    virtual void FocusOnSlot(std::int32_t slotID) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
