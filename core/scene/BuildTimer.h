#pragma once

#include "core/scene/BaseTimer.h"

// The stopwatch of a build in progress; a BaseTimer by another name.
class BuildTimer : public BaseTimer {
public:
    using BaseTimer::BaseTimer;
};
