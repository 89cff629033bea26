#pragma once

// A city building (or slot) with a job queue, as the city queue manager and the shared widgets see it: it
// re-attaches the job running for it when the city is shown, tells whether its queue is busy and hands out
// the running job (its remaining time). The city's queue buildings and slots implement it.

#include <memory>

#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Client {

class ICityQueueHelper {
public:
    virtual ~ICityQueueHelper() = default;
    // Re-attaches the job that runs for this building, if any.
    virtual void InitializeQueue() = 0;
    virtual bool IsQueueing() const = 0;
    // The running job; none while the queue is idle.
    virtual std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const = 0;
};

} // namespace Tarnwick::Skarvo::Client
