#pragma once

// The payment controller: everything bought with real money through the publisher's store (shop packages
// and memberships) and the special deals bought with gold. It holds the server's current offer, the package
// the HUD recommends, drives a purchase from the store dialog to the game server's confirmation, grants
// what was bought to the local player at once, confirms store payments that were never confirmed (a
// restore, each time the cash shop opens) and claims the daily membership rewards.
//
// Every check that can refuse a purchase runs before the store dialog opens; once the store has been paid
// the purchase is always sent to the game server, which decides. A purchase counts as confirmed only with
// an explicit error code 0. One purchase is in flight at a time (from the store dialog to the server's
// answer), and a stamp token is never confirmed twice at once nor written to the log. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/scene/ISimpleExpireEvent.h"
#include "platform/KvAccountBillingListener.h"
#include "platform/PriceInfo.h"

namespace Tarnwick::Skarvo::Model {
class Membership;
class Package;
class PaymentParameter;
struct PaymentPurchaseResponse;
class Reward;
class SpecialDeal;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// One membership row joined with the player's membership state.
class MembershipFactor {
public:
    explicit MembershipFactor(int32_t id);

    const std::shared_ptr<const Model::Membership>& Data() const { return data; }
    bool Valid() const { return data != nullptr; }
    int32_t ID() const { return id; }
    std::string ProductID() const;
    std::string Name() const;
    std::string Desc() const;
    std::string Comment() const;
    int32_t AdvantageRate() const;
    int32_t FirstPaidGold() const;
    int32_t Order() const;
    bool EnableButtonEffect() const;
    bool IsShow() const;
    // The player's end of this membership (the zero date-time when never bought).
    DateTime EndTime() const;
    // Running at the model clock.
    bool Purchased() const;

private:
    int32_t id = 0;
    std::shared_ptr<const Model::Membership> data;
};

// The per-frame check behind the city's membership bubble: raises ChangedRewardable with false while some
// membership of the player runs (and reports), with true otherwise. It stays for the scene's life.
class MembershipRecommendationEvent : public ISimpleExpireEvent {
public:
    using Handler = std::function<void(bool rewardable)>;
    explicit MembershipRecommendationEvent(Handler changedRewardable)
        : changedRewardable(std::move(changedRewardable)) {}
    bool IsLoop() override { return true; }
    bool UpdateExpire() override;

private:
    Handler changedRewardable;
};

// The gold price of a special deal: ItemCount x (Cash - Cash x DiscountRate / 1000), in integer
// arithmetic. The screens show it and the purchase checks and pays it, so the two never differ.
int32_t SpecialDealPrice(const Model::SpecialDeal& deal);

class PaymentController {
public:
    using Callback = std::function<void()>;
    using DateMap = SortedDictionary<int32_t, DateTime>;

    // The store as the controller reaches it: the publisher's billing (LumoManager) and the ads bridge
    // unless a test replaces them.
    struct Store {
        std::function<PriceInfo(const std::string& productID)> GetProductPrice;
        std::function<bool(const std::string& productID, const std::string& type, int32_t id,
                           ActionBillingPaymentResult paid)>
            Payment;
        std::function<void(ActionBillingRestoreResult restored)> Restore;
        std::function<void(const std::string& productID, double price, const std::string& currency)>
            TrackPurchase;
        // True while the store dialog has not answered.
        std::function<bool()> PaymentOpen;
    };

    explicit PaymentController(GameController& game);
    PaymentController(const PaymentController&) = delete;
    PaymentController& operator=(const PaymentController&) = delete;

    GameController& Game() const { return game; }
    Store& BillingStore() { return store; }

    ReadOnlySortedDictionary<int32_t, DateTime> Packages() const {
        return std::shared_ptr<const DateMap>(packages);
    }
    ReadOnlySortedDictionary<int32_t, DateTime> Memberships() const {
        return std::shared_ptr<const DateMap>(memberships);
    }
    const std::vector<int32_t>& SpecialDeals() const { return specialDeals; }
    DateTime SpecialDealEndTime;
    std::optional<PackageFactor> RecommendedFactor;

    // At login: the server's offer (an absent parameter is an empty offer).
    void Initialize(const std::shared_ptr<Model::PaymentParameter>& parameter);
    // The cash shop opens: the package offer again, then `init`, then one restore reported to `update`.
    void GetPackages(Callback init, Callback update);

    // Start a store purchase. Refusals come first and throw (7001 no such package, 7005 a membership not
    // offered, 7007 one that runs, 7000 while another purchase is in flight); the store dialog opens only
    // after them. False when the store itself refused to open.
    bool BillingPaymentPackage(int32_t packageID, Callback callback);
    bool BillingPaymentMembership(int32_t membershipID, Callback callback);
    // Confirm a store-paid purchase with the game server (from the store's answer and from a restore).
    void PurchasePackage(int32_t packageID, const std::string& stampToken, Callback callback);
    void PurchaseMembership(int32_t membershipID, const std::string& stampToken, Callback callback);
    void BillingRestore(Callback callback);
    void RestorePackage(const std::string& productID, const std::string& stampToken, const std::string& type,
                        int32_t id, Callback callback);

    void PurchaseSpecialDeal(int32_t dealID, Callback callback);
    void RewardMembership();
    void UpdateRecommend();
    void UpdatePackages() {}

    // True from the store dialog's opening to the server's answer of its confirmation.
    bool PurchaseInFlight() const;

private:
    Model::User& User() const;
    void CheckPurchasable() const;
    void CheckMembership(int32_t membershipID) const;
    bool BeginConfirmation(const std::string& stampToken);
    void EndConfirmation(const std::string& stampToken);
    void ShowPaymentError(int32_t code);
    // The server's answer to a store purchase: an error code shows the payment error; a confirmation is
    // tracked with the store's price and granted by `grant` with the server's purchase time.
    void OnPurchaseAnswered(const std::shared_ptr<Model::PaymentPurchaseResponse>& response,
                            const std::string& productID, const PriceInfo& price,
                            const std::function<void(DateTime buyTime)>& grant);
    void GrantPackage(const Model::Package& package, DateTime buyTime, const Callback& callback);
    void GrantMembership(const Model::Membership& membership, DateTime buyTime, const Callback& callback);
    void ShowReward(const std::shared_ptr<Model::Reward>& reward);

    GameController& game;
    Store store;
    std::shared_ptr<DateMap> packages = std::make_shared<DateMap>();
    std::shared_ptr<DateMap> memberships = std::make_shared<DateMap>();
    std::vector<int32_t> specialDeals;
    // The stamp tokens whose confirmation is outstanding (never logged), with the real time it was sent:
    // a confirmation left unanswered (the connection drops requests after a minute) stops counting after
    // ConfirmationTimeout seconds.
    std::map<std::string, double> confirming;
    static constexpr double ConfirmationTimeout = 90.0;
    // When the special deal purchase whose answer is outstanding was sent (real time); while it is, and
    // for at most ConfirmationTimeout seconds, another one is not sent.
    std::optional<double> dealSent;
};

} // namespace Tarnwick::Skarvo::Client::Controller
