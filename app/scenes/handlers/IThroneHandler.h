#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): The throne war's phases.
class IThroneHandler {
public:
    virtual ~IThroneHandler() = default;
    virtual void Preparation() = 0;
    virtual void StartWar() = 0;
    virtual void Finish(bool released) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
