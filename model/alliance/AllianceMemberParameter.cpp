/*
 * Takes a one-time copy of a member's values, so later changes to the member never reach an entry
 * already built; showLoginInfo gates both login fields together.
 */
#include "model/alliance/AllianceMemberParameter.h"

#include "model/alliance/AllianceMember.h"

namespace Tarnwick::Skarvo::Model {

AllianceMemberParameter::AllianceMemberParameter(const AllianceMember& member, bool showLoginInfo)
    : userID(member.UserID()), userName(member.UserName()), battlePower(member.BattlePower()),
      iconIndex(member.IconIndex()),
      lastLogoutTime(showLoginInfo ? member.LastLogoutTime() : DateTime::MinValue), grade(member.Grade()),
      castleLevel(member.CastleLevel()), online(showLoginInfo && member.LoggedIn()) {}

} // namespace Tarnwick::Skarvo::Model
