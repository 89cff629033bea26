#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class DivinePowerPurgeResult;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Divine powers.
class IDivinePowerHandler {
public:
    virtual ~IDivinePowerHandler() = default;
    virtual void FinishSkill(std::int32_t skillID) = 0;
    virtual void OnPurgeResult(const std::shared_ptr<const Model::DivinePowerPurgeResult>& result) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
