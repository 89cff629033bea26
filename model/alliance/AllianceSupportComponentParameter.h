#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "model/alliance/AllianceSupport.h"

namespace Tarnwick::Skarvo::Model {

// The server's table of open help requests, and in the answer to a help-all how many helps it gave.
struct AllianceSupportComponentParameter {
    static constexpr std::string_view TypeName = "AllianceSupportComponentParameter";
    using RequestMap = Dictionary<int32_t, std::shared_ptr<AllianceSupport>>;

    AllianceSupportComponentParameter() : Requests(std::make_shared<RequestMap>()) {}
    // Keeps a copy of the given map.
    AllianceSupportComponentParameter(const RequestMap& requests, int32_t totalSupportCount)
        : Requests(std::make_shared<RequestMap>(requests)), TotalSupportCount(totalSupportCount) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Requests", self.Requests);
        v("TotalSupportCount", self.TotalSupportCount);
    }

    std::shared_ptr<RequestMap> Requests;
    int32_t TotalSupportCount = 0;
};

} // namespace Tarnwick::Skarvo::Model
