#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Client::Controller {

// Handler of the scene event fan-out (SceneHelper): Troops finished or dismissed.
class ITrainingControllerHandler {
public:
    virtual ~ITrainingControllerHandler() = default;
    virtual void UpdateTroopReviewDirection() = 0;
    virtual void InsertTroopReviewDirection(std::int32_t buildingKey, std::int32_t troopID,
                                            std::int32_t troopCount) = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
