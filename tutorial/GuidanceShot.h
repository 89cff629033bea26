#pragma once

// One step of a running guidance: the scenario's authored target resolved with the hint into the name of
// a tracker, and the focus routine that brings that element into view before the search.

#include <optional>

#include "data/Guidance.h"
#include "data/TroopCategory.h"
#include "engine/Routine.h"
#include "tutorial/GuidanceHint.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class GuidanceShot {
public:
    // Resolves the target; a ShowToast target that names a toast shows it now.
    GuidanceShot(const Model::GuidanceTarget& authored, const GuidanceHint& hint, const Model::User* user);

    // None for the kinds that resolve to nothing (they never match a tracker).
    const std::optional<Model::GuidanceTarget>& Target() const { return target; }
    // The tracker name of the resolved target; empty without one.
    std::string TargetName() const { return target ? target->Name() : std::string(); }

    // Brings the target into view: the city camera glides to a building or slot, then one frame; the open
    // training screen shows the troop a troop target names (up to three frames' attempts). Runs once per
    // shot; later calls end at once.
    Motor::Routine FocusOn();

private:
    // The tries at finding the open training screen, a frame apart.
    static constexpr int TrainingAttempts = 3;
    enum class Focus { Frame, Building, Slot, TrainingCategory, TrainingTroop };
    std::optional<Model::GuidanceTarget> target;
    Focus focus = Focus::Frame;
    std::int32_t focusKey = 0;
    Model::TroopCategory focusCategory = Model::TroopCategory::Invalid;
    bool focused = false;
};

} // namespace Tarnwick::Skarvo::Client
