// A player's panel record as the alliance shows him: made here, where the alliance record is known.
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Model {

PlayerInfo::PlayerInfo(const User& user, const Alliance* alliance) : PlayerInfo(user) {
    if (!alliance) return;
    allianceShortName = alliance->General().ShortName();
    const auto members = alliance->Member().Members();
    const auto* member = members.TryGet(user.ID());
    if (!member || !*member) return;
    const int32_t index = static_cast<int32_t>((*member)->Grade()) - 1;
    const auto& names = alliance->Member().GradeNames();
    if (names && index >= 0 && index < names->Count()) position = (*names)[index];
}

} // namespace Tarnwick::Skarvo::Model
