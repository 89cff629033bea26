#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// State of a store transaction in billing answers.
enum class KvBillingTransactionState : int32_t {
    Initialized = 0,
    PromotionInitialized = 2,
    VendorChecked = 5,
    Issued = 10,
    VendorPurchased = 15,
    PromotionPurchased = 17,
    Purchased = 20,
    Consumed = 30,
    PaymentCompleted = 35,
    Verified = 40,
    Finished = 50,
    Canceled = 93,
    Failed = 99,
};

} // namespace Tarnwick::Skarvo::Client
