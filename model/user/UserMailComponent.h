#pragma once

#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// A component that holds nothing but its owner; the user creates none (mail lives on the server).
class UserMailComponent : public UserComponent<UserMailComponent> {
public:
    UserMailComponent() = default;
    explicit UserMailComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}

    template <class Self, class V> static void Fields(Self&, V&) {}
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
