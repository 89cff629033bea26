#pragma once

#include <cstdint>
#include <memory>

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Marches on the world map.
class IMarchHandler {
public:
    virtual ~IMarchHandler() = default;
    virtual void InstantMarchQueue(std::int64_t marchID) = 0;
    virtual void OnUpdateCarryThroneFlag(Motor::Transform* transform, bool needCrown) = 0;
    virtual void UpdateMarch(std::int64_t marchID) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
