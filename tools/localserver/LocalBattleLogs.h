#pragma once

// The local server's recorded battles for "world/GetBattleLog": one sample battle under SampleBattleID (two
// players' infantry, cavalry and mages meet and fight for a minute, a second attacker joins, a hero casts a
// skill); any other id has no log.

#include <cstdint>
#include <memory>

#include "model/world/BattleLog.h"

namespace Tarnwick::Skarvo::Tools {

inline constexpr int64_t SampleBattleID = 1;

std::shared_ptr<Model::World::BattleLog> SampleBattleLog();

} // namespace Tarnwick::Skarvo::Tools
