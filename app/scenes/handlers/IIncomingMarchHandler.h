#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class MarchAlert;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

// Handler of the scene event fan-out (SceneHelper): Incoming march alerts (no scene implements it).
class IIncomingMarchHandler {
public:
    virtual ~IIncomingMarchHandler() = default;
    virtual void StartAlert(const std::shared_ptr<const Model::MarchAlert>& alert) = 0;
    virtual void FinishAlert(std::int64_t marchID) = 0;
};

} // namespace Tarnwick::Skarvo::Client
