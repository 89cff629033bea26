/*
 * Maps a speed-up item to the job it works on, then that job to the player's queue. ShortenedJob
 * depends on the trait and modifier alone, while ShortenedQueue reads the player's components and
 * changes nothing.
 */
#include "model/user/ItemUseJob.h"

#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"

namespace Tarnwick::Skarvo::Model {

std::optional<ItemUseJob> ShortenedJob(ModifierTrait trait, int32_t modifier) {
    switch (trait) {
    case ModifierTrait::ShortenConstructionValue:
        return ItemUseJob::Construction;
    case ModifierTrait::ShortenResearchValue:
        return ItemUseJob::Research;
    case ModifierTrait::ShortenTrainValue:
        return ItemUseJob::Train;
    case ModifierTrait::ShortenHeroValue:
        return ItemUseJob::Hero;
    case ModifierTrait::ShortenHealValue:
        return ItemUseJob::Heal;
    case ModifierTrait::ShortenForgeValue:
        return ItemUseJob::Forge;
    case ModifierTrait::ShortenAllValue:
        // The modifier comes from the use, so it is range-checked before the cast: 3 becomes
        // `Train`, while 0 or 8 gives `None`.
        if (modifier < static_cast<int32_t>(ItemUseJob::Construction) ||
            modifier > static_cast<int32_t>(ItemUseJob::Convert))
            return ItemUseJob::None;
        return static_cast<ItemUseJob>(modifier);
    default:
        return std::nullopt;
    }
}

std::shared_ptr<CityQueue> ShortenedQueue(User& user, ItemUseJob job, int64_t targetID) {
    // Construction and training are kept in maps keyed by 32-bit numbers; the other jobs have a
    // single queue each and ignore the target.
    const int32_t key = static_cast<int32_t>(targetID);
    switch (job) {
    case ItemUseJob::Construction:
        // The entry found may itself be a null pointer, so a null result covers both a missing key
        // and an empty entry.
        if (const auto* found = user.City().Constructions().TryGet(key)) return *found;
        return nullptr;
    case ItemUseJob::Research:
        return user.Research().Study();
    case ItemUseJob::Train:
        if (const auto* found = user.Army().Trainings().TryGet(key)) return *found;
        return nullptr;
    case ItemUseJob::Hero:
        return user.Hero().Queue();
    case ItemUseJob::Heal:
        return user.Treatment().Queue();
    case ItemUseJob::Forge:
        return user.Equipment().CraftQueue();
    default:
        return nullptr;
    }
}

} // namespace Tarnwick::Skarvo::Model
