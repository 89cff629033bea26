#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Skarvo::Model {

class Reward;
class User;

// How a use of a learned active talent ended.
enum class TalentExhibitOutcome : int32_t {
    Used,
    // Nothing changed: the lord's stamina is already at its hard cap, or the city holds all the golems it
    // can.
    StaminaFull,
    GolemFull,
};

struct TalentExhibitResult {
    TalentExhibitOutcome outcome = TalentExhibitOutcome::Used;
    // The resources a resource talent gave, else null.
    std::shared_ptr<Reward> reward;
    // Which timers the use started: an effect timer and a cool-down, or only a cool-down.
    bool buffStarted = false;
    bool cooltimeStarted = false;
};

// The use of a learned active talent on the player: a talent unknown, not learned, passive, cooling down or
// with its effect still running throws its SkarvoException before anything changes; otherwise its effect
// (stamina, golems, resources, the slaughter), its timers and one more active skill used in the statistics.
TalentExhibitResult ExhibitTalent(User& user, int32_t talentID);

} // namespace Tarnwick::Skarvo::Model
