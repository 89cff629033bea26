#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Throne titles changed.
class IThroneTitleHandler {
public:
    virtual ~IThroneTitleHandler() = default;
    virtual void UpdateThroneTitle() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
