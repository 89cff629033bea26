/*
 * Declares a listener that hands itself to the bridge as a shared pointer. An instance must
 * already be owned by a std::shared_ptr when Show is called, or shared_from_this throws.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/IKvListenerType.h"

namespace Tarnwick::Skarvo::Client {

// Shows promotional banner groups; the maintenance banner ("7") ends in a restart.
class KvAccountBannerListener : public IKvBannerListener,
                                public std::enable_shared_from_this<KvAccountBannerListener> {
public:
    static constexpr std::string_view MAINTENANCE =
        "Game is under maintenance!\nPlease try again later or visit our community to get latest news.";

    void Show(const std::string& groupCode);
    void OnBannerClick(const std::string& landInfo) override;
    void OnBannerFailed(const KvResult& result) override;
    void OnBannerDismiss() override;
    void Restart();

    const std::string& CurrentGroupCode() const { return currentGroupCode; }

private:
    // Set by Show before the request goes out. A second Show replaces it, so later answers are
    // judged by the newest group.
    std::string currentGroupCode;
};

} // namespace Tarnwick::Skarvo::Client
