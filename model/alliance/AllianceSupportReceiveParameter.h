#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/List.h"

namespace Tarnwick::Skarvo::Model {

// The help one requester received: which of its queues, from whom, and by how many seconds each.
struct AllianceSupportReceiveParameter {
    static constexpr std::string_view TypeName = "AllianceSupportReceiveParameter";

    AllianceSupportReceiveParameter() : QueueIDs(std::make_shared<List<int32_t>>()) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("QueueIDs", self.QueueIDs);
        v("SupporterName", self.SupporterName);
        v("ShortenTime", self.ShortenTime);
    }

    std::shared_ptr<List<int32_t>> QueueIDs;
    std::optional<std::string> SupporterName;
    int32_t ShortenTime = 0;
};

} // namespace Tarnwick::Skarvo::Model
