#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// Actions the customer-service plate reports.
enum class KvPlateActionType : int32_t {
    KvPlateActionTypeDataBackup = 7500,
    KvPlateActionTypeDataRestore = 7501,
    KvPlateActionTypeMeta = 7600,
};

} // namespace Tarnwick::Skarvo::Client
