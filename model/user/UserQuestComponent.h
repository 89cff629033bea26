#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserQuestComponent : public UserComponent<UserQuestComponent> {
public:
    UserQuestComponent() = default;
    explicit UserQuestComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void CheckDailyQuest(DateTime now);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
