#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/Achievement.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The achievement families: how many steps of each are claimed (the current step's index) and the
// accumulated counter value from which the current step counts (0 unless the step resets).
class UserAchievementComponent : public UserComponent<UserAchievementComponent> {
public:
    static constexpr std::string_view TypeName = "UserAchievementComponent";
    using CompletedMap = Dictionary<int32_t, int32_t>;
    using StartingPointMap = Dictionary<int32_t, int64_t>;

    UserAchievementComponent()
        : completed(std::make_shared<CompletedMap>()), startingPoint(std::make_shared<StartingPointMap>()) {}
    explicit UserAchievementComponent(Model::User& owner) : UserAchievementComponent() { Attach(owner); }

    void Setup() {}

    ReadOnlyDictionary<int32_t, int32_t> Completed() const {
        return std::shared_ptr<const CompletedMap>(completed);
    }
    ReadOnlyDictionary<int32_t, int64_t> StartingPoint() const {
        return std::shared_ptr<const StartingPointMap>(startingPoint);
    }

    // Claims the family's current step: 2551 for an unknown id, 2506 for a step already claimed, 2505 for
    // a later step or while the progress is below the step's goal.
    // Counts the step, sets where the next step counts from and grants the reward.
    void Complete(int32_t achievementID);
    // The current step's progress, within 0 .. its goal; 2551 when the family has no current step.
    int64_t GetProgress(int32_t familyID) const;
    // The player's counter toward the row's goal.
    static int64_t GetAccumulatedProgress(const Model::User& user, const Model::Achievement& achievement);
    // Families whose current step exists and is reached.
    int32_t GetRewardableCount() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("completed", self.completed);
        v("startingPoint", self.startingPoint);
    }

    std::shared_ptr<CompletedMap> completed;
    std::shared_ptr<StartingPointMap> startingPoint;

private:
    int32_t CurrentStep(int32_t familyID) const;
    int64_t ProgressOf(int32_t familyID, const Model::Achievement& step) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
