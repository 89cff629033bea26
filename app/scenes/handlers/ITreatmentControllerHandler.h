#pragma once

#include <cstdint>
#include <memory>

#include "core/ReadOnlySortedDictionary.h"

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Healing completed.
class ITreatmentControllerHandler {
public:
    virtual ~ITreatmentControllerHandler() = default;
    virtual void
    InsertClinicTroopReviewDirection(const ReadOnlySortedDictionary<std::int32_t, std::int32_t>& troops) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
