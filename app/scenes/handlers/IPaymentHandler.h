#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Purchases.
class IPaymentHandler {
public:
    virtual ~IPaymentHandler() = default;
    virtual void UpdatePopup() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
