#pragma once

// The rules of the troop screens, apart from their widgets: which troop the training screen opens on and
// whether an order stays within the golem capacity; the clinic's capacity, its row order and its
// pre-selection; the podium's formation confirmation. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "city/screens/troops/TroopFactor.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class TrainingBuildingModel;

namespace TrainingRules {
// The category the screen opens on for a building of that troop trait: Dragon 5, Golem 6, else Infantry 1.
Model::TroopCategory OpeningCategory(Model::TroopTrait trait);
// The highest troop of the category whose unlock level (the level part of its required building id) the
// building's level reaches; the first troop of the list when none does; none without a list.
std::shared_ptr<TroopFactor> HighestUnlocked(const CategorizedTroopFactor& factors,
                                             Model::TroopCategory category, int32_t buildingLevel);
// Where the screen stands after opening for a building of `trait` and `buildingLevel`: the list position
// of the building's first category, the shown category's position and the shown tier minus 1. A soldier
// building shows the highest Infantry troop its level unlocks; dragon and golem buildings their first tier.
struct Selection {
    int32_t categoryIndexOffset = -1;
    int32_t categoryIndex = -1;
    int32_t tierIndex = 0;
};
Selection Open(const CategorizedTroopFactor& factors, Model::TroopTrait trait, int32_t buildingLevel);
// The golem capacity holds the player's golems plus the order (reaching it exactly is allowed).
bool WithinGolemCap(const Model::User& user, int32_t amount);
// The warning shown when it does not.
inline constexpr const char* GolemCapWarning = "$$골렘 생산량을 초과 할 수 없습니다!";

// Training `amount` of the troop in the building through the city's queues after the screen's checks: an
// amount below 1 sends nothing; a cost not held shows the not-enough-cost popup; a golem order over the cap
// shows the warning. True when the training was started.
bool StartTraining(TrainingBuildingModel& building, const Model::Troop& troop, int32_t amount);
} // namespace TrainingRules

namespace ClinicRules {
using Entries = std::vector<std::shared_ptr<UITroopOrganizationFactor>>;
// The player's wounded capacity: the own final value plus the alliance's when its capital stands on its
// territory.
int32_t Capacity(const Model::User& user);
// Rows not excluded first; then higher tier first; then ascending category; stable.
void Order(Entries& entries);
// Walks the sorted rows (excluded ones skipped) selecting whole counts while they fit the capacity, the
// rest of the capacity for the first that does not, and 0 after it.
void Preselect(Entries& entries, int32_t capacity);
} // namespace ClinicRules

namespace PodiumRules {
// The podium's army overview: one row per troop type of the home troop map that has troops at home or on
// marches (golems never), highest tier first, then ascending category.
struct Overview {
    std::vector<std::shared_ptr<PlayerTroopFactor>> rows;
    int64_t all = 0;
    int64_t marching = 0;
    int64_t wounded = 0;
    int64_t home() const { return all - marching; }
};
Overview Read(const Model::User& user);
// A saved formation's confirmation shows its icon on its slot (counted from 1); a slot outside the icons,
// or an icon id of 0, changes nothing. True when a slot changed.
bool ConfirmFormation(std::vector<int32_t>& slotIcons, int32_t slot, int32_t iconID);
} // namespace PodiumRules

} // namespace Tarnwick::Skarvo::Client
