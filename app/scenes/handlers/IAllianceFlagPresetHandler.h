#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): The alliance flag preset.
class IAllianceFlagPresetHandler {
public:
    virtual ~IAllianceFlagPresetHandler() = default;
    virtual void ChangedFlagPreset() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
