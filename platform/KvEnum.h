#pragma once

#include <cstdint>

#include "platform/KvBillingTransactionState.h"
#include "platform/KvLoginType.h"
#include "platform/KvPlateActionType.h"
#include "platform/KvPushAgreementType.h"
#include "platform/KvRequestTypeTag.h"
#include "platform/KvSnsType.h"

namespace Tarnwick::Skarvo::Client {

// The integer of an SDK enumeration value (error codes are plain integers already).
struct KvEnum {
    static constexpr int32_t AsInt(int32_t errorCode) { return errorCode; }
    static constexpr int32_t AsInt(KvRequestTypeTag v) { return static_cast<int32_t>(v); }
    static constexpr int32_t AsInt(KvLoginType v) { return static_cast<int32_t>(v); }
    static constexpr int32_t AsInt(KvSnsType v) { return static_cast<int32_t>(v); }
    static constexpr int32_t AsInt(KvPushAgreementType v) { return static_cast<int32_t>(v); }
    static constexpr int32_t AsInt(KvPlateActionType v) { return static_cast<int32_t>(v); }
    static constexpr int32_t AsInt(KvBillingTransactionState v) { return static_cast<int32_t>(v); }
};

} // namespace Tarnwick::Skarvo::Client
