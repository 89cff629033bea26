#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model::World {

struct Coordinate;
class HeroAppearance;

// What the world map needs of the player who sends a march: the id and the object-id counters its march ids
// come from, the model clock, the city the marches start from and come home to, its heroes' pictures, and
// the status and item-buff figures that set a march's speed, load, stay and gathering. The player state
// implements it (Model::User), so the map reads its players without knowing their record.
class MarchOwner {
public:
    virtual ~MarchOwner() = default;

    // The player's id: the upper half of each march id.
    virtual int32_t ID() const = 0;
    // The model clock.
    virtual DateTime Now() const = 0;
    // The next client or server object id of the player (the lower half of a new march id).
    virtual int32_t ReserveClientObjectID() = 0;
    virtual int32_t ReserveServerObjectID() = 0;
    // Where the player's marches start and come home to.
    virtual Coordinate MarchHome() const = 0;
    // A new picture of the player's hero; null when the player has no hero of that id.
    virtual std::shared_ptr<HeroAppearance> MarchHero(int32_t heroID) const = 0;
    // The player's status figure for a modifier kind as the rules read it, its rate in thousandths, and a
    // raw value under that modifier's final-value rule.
    virtual int32_t MarchModifier(ModifierTrait trait) const = 0;
    virtual int32_t MarchModifierRate(ModifierTrait trait) const = 0;
    virtual int32_t MarchModifiedValue(ModifierTrait trait, int32_t raw) const = 0;
    // The rate of the player's item buff of a modifier kind at a time, and when that buff ends.
    virtual int32_t MarchBuffRate(ModifierTrait trait, DateTime time) const = 0;
    virtual DateTime MarchBuffEndTime(ModifierTrait trait) const = 0;

protected:
    MarchOwner() = default;
    MarchOwner(const MarchOwner&) = default;
    MarchOwner& operator=(const MarchOwner&) = default;
};

} // namespace Tarnwick::Skarvo::Model::World
