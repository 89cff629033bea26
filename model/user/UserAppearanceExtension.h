#pragma once

#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model {

class User;

// Takes a player's appearance from its User. The appearance record itself sits below the user and world
// models (model/common), so that both can hold one.
class UserAppearanceExtension {
public:
    // The user's id, then Apply; without a user everything stays zero.
    static UserAppearance From(const User* user);
    static UserAppearance From(const User& user) { return From(&user); }

    // Copies what others see of the user, field by field, replacing only what differs; true when anything
    // changed. The id and the throne title are left alone.
    static bool Apply(UserAppearance& appearance, const User& user);
};

} // namespace Tarnwick::Skarvo::Model
