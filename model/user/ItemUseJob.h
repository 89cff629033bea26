#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model {

class CityQueue;
class User;

// The job an item's use works on, numbered as a use's modifier travels.
enum class ItemUseJob : int32_t {
    None = 0,
    Construction = 1,
    Research = 2,
    Train = 3,
    Hero = 4,
    Heal = 5,
    Forge = 6,
    Convert = 7
};

// The job an item's use shortens: none when the item shortens no job; the trait's own job for a
// speed-up of one kind; for a shorten-all item the job the use names (`Convert` shortens nothing and is
// taken as done), `None` when the use names no job.
std::optional<ItemUseJob> ShortenedJob(ModifierTrait trait, int32_t modifier);

// The player's queue a speed-up of `job` shortens (`targetID` picks a construction or a training), or
// null when there is none.
std::shared_ptr<CityQueue> ShortenedQueue(User& user, ItemUseJob job, int64_t targetID);

} // namespace Tarnwick::Skarvo::Model
