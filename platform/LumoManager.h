#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/SingletonMono.h"
#include "platform/KvAccountBillingListener.h"
#include "platform/PriceInfo.h"
#include "platform/RetryTimer.h"

namespace Tarnwick::Skarvo::Client {

class KvAccountEndingBannerListener;
class KvAccountEnterListener;
class KvAccountSnsListener;
class KvAccountBaseplateListener;
class KvAccountBannerListener;

// The one front through which the game reaches the publisher's platform service. Each call goes to the
// listener of its area, made on first use and kept for the process (the front survives restarts). Main
// thread only; results arrive later through the listeners. Its Update runs the listeners' timed retries.
class LumoManager : public SingletonMono<LumoManager> {
public:
    void Enter();
    void Logout();
    void Unregister();
    // The signed-in player's platform account code; none until the first user information.
    std::optional<std::string> GetKvACode();
    void ShowBanner(const std::string& groupCode);
    // Banner group "1", once per process and only after the tutorial.
    void ShowStartBanner();
    void ShowEndingBanner();
    void ShowAccountConnection();
    void GetUserInfo(std::function<void()> callback);
    void ShowFAQ();
    void ShowNotice(const std::string& url);
    void ShowTerms();
    void ShowWeb();
    void ShowBuildingDetails(const std::string& url);
    void ShowPlate();

    PriceInfo BillingGetProductPrice(const std::string& productID);
    void BillingRequestProducts();
    // False when refused because an earlier purchase is still open.
    bool BillingPayment(const std::string& productID, const std::string& type, int32_t id,
                        ActionBillingPaymentResult callback);
    void BillingRestore(ActionBillingRestoreResult callback);

    void Update() override;

    // The listeners made so far (null until first needed).
    std::shared_ptr<KvAccountEnterListener> EnterListener() const { return enter; }
    std::shared_ptr<KvAccountBillingListener> BillingListener() const { return billing; }
    std::shared_ptr<KvAccountBannerListener> BannerListener() const { return banner; }
    std::shared_ptr<KvAccountSnsListener> SnsListener() const { return sns; }
    std::shared_ptr<KvAccountBaseplateListener> BaseplateListener() const { return baseplate; }
    std::shared_ptr<KvAccountEndingBannerListener> EndingListener() const { return ending; }
    RetryTimer& Retries() { return *retries_; }
    bool IsStartBannerAlreadyShown() const { return isStartBannerAlreadyShown; }

private:
    KvAccountEndingBannerListener& Ending();
    KvAccountEnterListener& EnterL();
    KvAccountSnsListener& Sns();
    KvAccountBaseplateListener& Baseplate();
    KvAccountBillingListener& Billing();
    KvAccountBannerListener& Banner();

    std::shared_ptr<KvAccountEndingBannerListener> ending;
    std::shared_ptr<KvAccountEnterListener> enter;
    std::shared_ptr<KvAccountSnsListener> sns;
    std::shared_ptr<KvAccountBaseplateListener> baseplate;
    std::shared_ptr<KvAccountBillingListener> billing;
    std::shared_ptr<KvAccountBannerListener> banner;
    bool isStartBannerAlreadyShown = false;
    std::shared_ptr<RetryTimer> retries_ = std::make_shared<RetryTimer>();
};

} // namespace Tarnwick::Skarvo::Client
