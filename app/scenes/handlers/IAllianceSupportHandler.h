#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client {

// Handler of the scene event fan-out (SceneHelper): Alliance support changes.
class IAllianceSupportHandler {
public:
    virtual ~IAllianceSupportHandler() = default;
    virtual void UpdateAllianceSupportList() = 0;
    virtual void UpdateEmpassyCollect() = 0;
};

} // namespace Tarnwick::Skarvo::Client
