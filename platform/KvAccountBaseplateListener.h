#pragma once

#include <memory>
#include <string>

#include "platform/IKvListenerType.h"

namespace Tarnwick::Skarvo::Client {

// Opens the publisher's web pages (notices, FAQ, terms, details) and the customer-service plate.
class KvAccountBaseplateListener : public IKvListener,
                                   public std::enable_shared_from_this<KvAccountBaseplateListener> {
public:
    void ShowNotice(const std::string& url);
    void ShowFAQ();
    void ShowWeb();
    void ShowBuildingDetails(const std::string& url);
    void ShowTerms();
    void ShowCustomerServiceCenter();
    void OnResult(const KvResult&) override {}
};

} // namespace Tarnwick::Skarvo::Client
