#pragma once

// The hall of heroes as the hero screens see it, and the hero job kinds the city's queue manager runs.
// The hall's building model belongs to the city, which stores a handle to it with the hero controller
// (HeroController::SetHeroModel) when the player uses the hall; the screens above the HUD read it through
// CurrentHeroHall. The job kinds (summon, rank-up, revive) belong to the hero screens, which register one
// maker at start-up; the manager wraps what it gives in a processor of its own. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hud/CityCraftJobs.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Model {
class Building;
}

namespace Tarnwick::Skarvo::Client {

// The three jobs of the hall, each on the player's one hero queue.
enum class HeroJobKind : std::int32_t { Summon = 0, RankUp = 1, Revive = 2 };

class CityHeroJobs {
public:
    using Maker = std::function<std::unique_ptr<ICityJobSteps>(HeroJobKind kind, std::int32_t buildingKey)>;
    CityHeroJobs() = delete;
    static void Register(Maker maker);
    // Empty while none is registered.
    static const Maker& Make();
};

// The hall of heroes building. A handle outlives the building it names: once the city is gone every
// answer is "nothing runs" and every action does nothing.
class IHeroHall : public ICityQueueDescriptor {
public:
    virtual bool Exists() const = 0;
    virtual std::int32_t BuildingKey() const = 0;
    // The hall's design row at its current level; none when gone.
    virtual std::shared_ptr<const Model::Building> Building() const = 0;
    // A hero job or the hall's own upgrade runs.
    virtual bool IsQueueing() const = 0;
    virtual bool IsUpgrading() const = 0;
    // A hero job has ended but its hero waits to be collected (the manager still holds the entry).
    virtual bool HasUncollectedJob() const = 0;
    // 0 to 1 of the running job.
    virtual float Progress() const = 0;
    virtual std::string GetShortenName(std::int32_t targetID, std::int32_t count) const = 0;
    virtual std::string GetShortenDesc(std::int32_t targetID, std::int32_t count) const = 0;
    // The queue manager's steps for the hall's key; a refused step throws the game's exception.
    virtual void StartJob(HeroJobKind kind, std::int32_t heroID) = 0;
    virtual void ShortenQueue() = 0;
    virtual void CancelQueue() = 0;
};

// The hall stored with the hero controller; null without a logged-in hub or a stored hall.
IHeroHall* CurrentHeroHall();

} // namespace Tarnwick::Skarvo::Client
