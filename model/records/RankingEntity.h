#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "data/RankingTrait.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model {

// One row of a ranking list: who is ranked (a user, or an alliance for the alliance rankings), in which
// ranking, with what value, and how the ranked player is shown.
class RankingEntity : public TrackedObject<RankingEntity> {
public:
    static constexpr std::string_view TypeName = "RankingEntity";

    // For the decoder: nothing set.
    RankingEntity() = default;
    // A value reached now (stamped with the game clock).
    RankingEntity(int32_t userID, RankingTrait trait, int32_t value);

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    int32_t TargetID() const { return targetID; }
    RankingTrait Trait() const { return trait; }
    void SetTrait(RankingTrait value) { trait = value; }
    int32_t Value() const { return value; }
    void SetValue(int32_t newValue) { value = newValue; }
    DateTime RegisteredTime() const { return registeredTime; }
    const std::shared_ptr<Model::UserAppearance>& UserAppearance() const { return userAppearance; }
    void SetUserAppearance(std::shared_ptr<Model::UserAppearance> appearance) {
        userAppearance = std::move(appearance);
    }

    // The list order, ascending: negative when this row ranks before `other`. A higher value ranks first,
    // then the earlier registration. An absent row compares as smaller (the result is positive).
    int32_t CompareTo(const RankingEntity* other) const;

    // The fields the server sends, in message order; id and registeredTime stay on this side.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("targetID", self.targetID);
        v("trait", self.trait);
        v("value", self.value);
        v("userAppearance", self.userAppearance);
    }

    int32_t id = 0;
    int32_t targetID = 0;
    RankingTrait trait = RankingTrait::TotalPower;
    int32_t value = 0;
    DateTime registeredTime;
    std::shared_ptr<Model::UserAppearance> userAppearance;
};

// Functions of a ranking kind.
struct RankingTraitTethods {
    // Whether the ranking ranks alliances (its name begins with "Alliance"), so TargetID is an alliance id.
    static bool IsAlliance(RankingTrait trait);
};

} // namespace Tarnwick::Skarvo::Model
