#pragma once

#include <optional>

#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Client {

// What a bubble asks of the scene object it floats over, when the object offers it (a city building's slot
// model does; other objects need not).
class IBubbleTarget {
public:
    virtual ~IBubbleTarget() = default;
    // The fill of a harvest bubble without a queue: the building's amount over its maximum (1 when the
    // maximum is 0); none for an object that produces nothing.
    virtual std::optional<float> BubbleGaugeValue() const { return std::nullopt; }
    // True for the buildings whose collected jobs sound "Scene_QueueComplete" (those that train troops,
    // dragons and golems, the forge and the hero hall).
    virtual bool PlaysQueueCompleteSound() const { return false; }
    // The resource of a production building (its bubbles are what a harvest guidance points at); none for
    // any other object.
    virtual std::optional<Skarvo::Model::ResourceType> BubbleProductionResource() const {
        return std::nullopt;
    }
};

} // namespace Tarnwick::Skarvo::Client
