#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): The city's collection bubbles.
class ICollectorHandler {
public:
    virtual ~ICollectorHandler() = default;
    virtual void UpdateCollector(std::int32_t key) = 0;
    virtual void AttachHeroCollector() = 0;
    virtual void RefreshEmptyNominationBubble() = 0;
    virtual void AttachEventHeroBubble() = 0;
    virtual void AttachTreatmentCollector() = 0;
    virtual void AttachTrainingCollector(std::int32_t key) = 0;
    virtual void AttachAuctionCollector() = 0;
    virtual void AttachWakeupBubble() = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
