#pragma once

// The city building whose queue an action needs, as the shared widgets see it: whether its queue is busy
// and the running job (its remaining time). The city scene's queue buildings implement it.

#include <memory>

#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Client {

class ICityQueueHelper {
public:
    virtual ~ICityQueueHelper() = default;
    virtual bool IsQueueing() const = 0;
    // The running job; none while the queue is idle.
    virtual std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const = 0;
};

} // namespace Tarnwick::Skarvo::Client
