/*
 * Stores one accepted invitation as a cool-down expiry on the alliance's member component, which
 * first gets the chance to run its daily clean-up of old entries.
 */
#include "model/alliance/AllianceInvitation.h"

#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMemberComponent.h"

namespace Tarnwick::Skarvo::Model {

void RecordInvitation(Alliance& alliance, int32_t userID, DateTime now) {
    auto& members = alliance.Member();
    members.CleanUpInvitedList();
    const int64_t seconds = MagicValue::Get("magic.InitValue.InviteCooltime");
    members.UpdateInvitedUser(userID, DateTime(now.Ticks() + seconds * TimeSpan::TicksPerSecond));
}

} // namespace Tarnwick::Skarvo::Model
