/*
 * Works out the castle level on each read, so a finished upgrade counts without touching stored
 * fields.
 */
#include "model/common/UserAppearance.h"

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model {

int32_t UserAppearance::GetCastleLevel(DateTime now) const {
    return TimeHelper::ToDateTime(castleUpgradeFinishTime) <= now ? castleLevel + 1 : castleLevel;
}

} // namespace Tarnwick::Skarvo::Model
