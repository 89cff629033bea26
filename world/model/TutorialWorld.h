#pragma once

// The staged world map of the first-time tutorial: the player's castle and one food tile as
// TutorialWorldModel, and the scripted gathering march, which takes 10 s whatever its troops or the
// distance and then gathers without end (TutorialGatheringMarch). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Model {
class TileFamily;
namespace World {
class MarchParameter;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

// A castle or tile of the staged map: the tile family's values, or the player's (name, castle level)
// without one.
class TutorialWorldModel : public TileModel {
public:
    std::shared_ptr<const Skarvo::Model::TileFamily> tileData;

    std::int32_t ID() const override;
    const std::string& Name() const override;
    std::int32_t Level() const override;
    std::int32_t ResourceAmount() const;
    std::int32_t ResourceLoad() const;
    // Takes the family and stands on the tile under its current position.
    void UpdateTileData(std::shared_ptr<const Skarvo::Model::TileFamily> family);
    void SetTileIndex(std::int32_t x, std::int32_t y) override;

private:
    mutable std::string name;
};

// The look of the scripted march: the troops counted by category and tier parity as on the world map,
// and the slowest troop's speed.
struct TutorialMarchAppearance {
    std::int32_t Speed = 0;
    std::int32_t EvenInfantryCount = 0, EvenCavalryCount = 0, EvenGunnerCount = 0, EvenMagesCount = 0;
    std::int32_t OddInfantryCount = 0, OddCavalryCount = 0, OddGunnerCount = 0, OddMagesCount = 0;
    std::int32_t DragonCount = 0;

    TutorialMarchAppearance() = default;
    // Troops without a troop row are left out.
    explicit TutorialMarchAppearance(const Skarvo::Model::World::MarchParameter& parameter);
};

// The scripted march's time line: none, marching for 10 s, then gathering without end.
class TutorialGatheringMarch {
public:
    enum class State { None, Marching, Gathering };
    static constexpr std::int64_t MarchSeconds = 10;
    static constexpr std::int64_t GatheringSeconds = 2147483647;

    void Start(DateTime now);
    // 0 at the start, 1 at or after the arrival.
    float Ratio(DateTime now) const;
    // Moves to gathering at the arrival (its end far ahead); the state now.
    State Update(DateTime now);
    State Current() const { return state; }
    DateTime StartTime() const { return startTime; }
    DateTime EndTime() const { return endTime; }

private:
    State state = State::None;
    DateTime startTime;
    DateTime endTime;
};

} // namespace Tarnwick::Skarvo::Client
