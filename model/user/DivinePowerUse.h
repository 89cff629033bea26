#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Tarnwick::Skarvo::Model {

class CityQueue;
class Reward;
class User;

// Shortens one running city job by seconds; the server's copy shortens the job itself, the client's moves
// its timed task with it.
using DivinePowerShortenQueue = std::function<void(const std::shared_ptr<CityQueue>&, int32_t)>;

// The charges and the cool-down (seconds) a use of the skill gets now, its learned sub-skills counted;
// false (both 0) for an unknown skill.
bool GetDivinePowerFactors(const User& user, int32_t skillID, int32_t& activeChance, int32_t& cooltime);

// What an accepted use of a learned divine power does to the player: the use record with its charges and
// cool-down, one charge spent at once by a power that acts when used (time control, wild growth, summoned
// troops, mass teleport, purge), what it does (the jobs shortened through `shorten`, the resources of a wild
// growth, the summoned troops) and one more active skill used in the statistics. The reward of a wild
// growth, else null; an unknown skill changes nothing and answers null.
std::shared_ptr<const Reward> UseDivinePower(User& user, int32_t skillID,
                                             const DivinePowerShortenQueue& shorten);

} // namespace Tarnwick::Skarvo::Model
