#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Dictionary.h"
#include "platform/IKvListenerType.h"
#include "platform/PriceInfo.h"

namespace Tarnwick::Skarvo::Client {

using ActionBillingPaymentResult = std::function<void(const std::string& stampToken)>;
using ActionBillingRestoreResult = std::function<void(
    const std::string& productId, const std::string& stampToken, const std::string& itemType, int32_t id)>;

// Store billing through the account SDK: the price table (seeded from the IAP design table), the product
// lookup, purchases with the game's payload, restores and the first-purchase report. Stamp tokens are
// handed to the callbacks and never logged.
//
// One purchase is open at a time: BillingPayment while an earlier one waits for its answer is refused
// (logged, false returned) so the first answer cannot reach the second purchase's callback.
class KvAccountBillingListener : public IKvListener,
                                 public std::enable_shared_from_this<KvAccountBillingListener> {
public:
    KvAccountBillingListener();

    void BillingRequestProducts();
    // False when refused because a purchase is still open.
    bool BillingPayment(const std::string& productID, const std::string& type, int32_t id,
                        ActionBillingPaymentResult callback);
    void BillingRestore(ActionBillingRestoreResult callback);
    PriceInfo BillingGetProductPrice(const std::string& productID) const;
    void OnResult(const KvResult& kvResult) override;
    void TrackingPurchase(const std::string& productId, const std::string& servicePayload);

    bool PaymentOpen() const { return paymentOpen_; }
    const Dictionary<std::string, PriceInfo>& Prices() const { return prices; }

private:
    void OnPayment(const KvResult& result);
    void OnRestore(const KvResult& result);
    void OnProducts(const KvResult& result);
    void ShowErrorPayment(const std::string& argument);

    ActionBillingPaymentResult actionPaymentResult;
    ActionBillingRestoreResult actionRestoreResult;
    Dictionary<std::string, PriceInfo> prices;
    bool paymentOpen_ = false;
};

} // namespace Tarnwick::Skarvo::Client
