#pragma once

#include "core/DateTime.h"

namespace Tarnwick::Skarvo {

// The logged-in player as the scheduler sees it: the owner of the model clock (User.Now) that the scheduler
// stamps from the synchronised clock in every frame.
class IModelClock {
public:
    virtual ~IModelClock() = default;
    virtual DateTime GetNow() const = 0;
    virtual void SetNow(DateTime now) = 0;
};

} // namespace Tarnwick::Skarvo
