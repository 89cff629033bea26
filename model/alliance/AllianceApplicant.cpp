/*
 * Takes the applicant's details from a user's general and city components at the moment of
 * applying.
 */
#include "model/alliance/AllianceApplicant.h"

#include "core/MathHelper.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Model {

// Power beyond 32 bits is clamped, not wrapped: 3,000,000,000 becomes 2,147,483,647.
AllianceApplicant::AllianceApplicant(const User& user)
    : userID(user.ID()), userName(user.General().Name()), castleLevel(user.City().CastleLevel()),
      power(MathHelper::ClampToInt32(user.TotalPower())), iconIndex(user.General().IconIndex()) {}

} // namespace Tarnwick::Skarvo::Model
