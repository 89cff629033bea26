#pragma once

// An invitation the server has taken, the one rule the inviting client's copy and the server's copy of the
// alliance take: the expired invitations are cleaned up (once a day) and the invited user may not be
// invited again for the invitation's cool-down ("magic.InitValue.InviteCooltime") from `now`.

#include <cstdint>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

void RecordInvitation(Alliance& alliance, int32_t userID, DateTime now);

} // namespace Tarnwick::Skarvo::Model
