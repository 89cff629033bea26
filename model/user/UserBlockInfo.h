#pragma once

#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model {

// One player on the local player's block list: how he is shown and when he was blocked.
class UserBlockInfo : public TrackedObject<UserBlockInfo> {
public:
    static constexpr std::string_view TypeName = "UserBlockInfo";

    UserBlockInfo() = default;
    // Blocked now, by the game clock.
    explicit UserBlockInfo(std::shared_ptr<Model::UserAppearance> appearance);
    UserBlockInfo(std::shared_ptr<Model::UserAppearance> appearance, DateTime blockTime);

    const std::shared_ptr<Model::UserAppearance>& UserAppearance() const { return userAppearance; }
    void SetUserAppearance(std::shared_ptr<Model::UserAppearance> value) {
        userAppearance = std::move(value);
    }
    DateTime BlockTime() const { return blockTime; }
    void SetBlockTime(DateTime value) { blockTime = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("UserAppearance", self.userAppearance);
        v("BlockTime", self.blockTime);
    }

    std::shared_ptr<Model::UserAppearance> userAppearance;
    DateTime blockTime;
};

} // namespace Tarnwick::Skarvo::Model
