#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Alliance gifts.
class IAllianceGiftHandler {
public:
    virtual ~IAllianceGiftHandler() = default;
    virtual void OpenGift(std::int32_t key) = 0;
    virtual void ReceiveGift(std::int32_t key) = 0;
    virtual void UpdateGift() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
