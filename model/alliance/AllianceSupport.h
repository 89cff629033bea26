#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceSupportTrait.h"

namespace Tarnwick::Skarvo::Model {

class User;

// One open help request: a member's city queue and the members who helped with it (key and value are the
// helper's user id), up to MaxCount of them.
class AllianceSupport : public TrackedObject<AllianceSupport> {
public:
    static constexpr std::string_view TypeName = "AllianceSupport";
    using HelperMap = SortedDictionary<int32_t, int32_t>;

    AllianceSupport() : helpers(std::make_shared<HelperMap>()) {}
    // A new request of the user: MaxCount is the user's final value of MaxHelpValue.
    AllianceSupport(int32_t supportID, const User& user, const AllianceSupportParameter& input);

    // Records the helper; false when that user already helped or the request is full. The requester itself
    // is not refused here (the component skips a member's own requests).
    bool Support(int32_t supporterID);

    int32_t SupportID() const { return supportID; }
    int32_t UserID() const { return userID; }
    int32_t QueueID() const { return queueID; }
    int32_t TargetID() const { return targetID; }
    AllianceSupportTrait TargetTrait() const { return targetTrait; }
    int32_t MaxCount() const { return maxCount; }
    int32_t ReceiveCount() const { return helpers->Count(); }
    ReadOnlySortedDictionary<int32_t, int32_t> Helpers() const { return helpers; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("supportID", self.supportID);
        v("userID", self.userID);
        v("queueID", self.queueID);
        v("targetID", self.targetID);
        v("targetTrait", self.targetTrait);
        v("maxCount", self.maxCount);
        v("helpers", self.helpers);
    }

    int32_t supportID = 0;
    int32_t userID = 0;
    int32_t queueID = 0;
    int32_t targetID = 0;
    AllianceSupportTrait targetTrait = AllianceSupportTrait::Invalid;
    int32_t maxCount = 0;
    std::shared_ptr<HelperMap> helpers;
};

} // namespace Tarnwick::Skarvo::Model
