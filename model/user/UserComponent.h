#pragma once

#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The base of the tracked player components: the back reference to the owning user, set by the constructor
// that takes the user (the decoder's parameterless constructor leaves it unset until Attach).
template <class T> class UserComponent : public TrackedObject<T> {
public:
    Model::User& GetUser() const { return *user; }
    bool HasUser() const { return user != nullptr; }
    void Attach(Model::User& owner) { user = &owner; }

protected:
    UserComponent() = default;
    explicit UserComponent(Model::User& owner) : user(&owner) {}
    ~UserComponent() = default;

    Model::User* user = nullptr;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
