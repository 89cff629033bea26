#pragma once

#include <memory>
#include <string>

#include "platform/IKvListenerType.h"

namespace Tarnwick::Skarvo::Client {

// The banner the platform offers when the player leaves from the HUD; quits when the player confirms.
class KvAccountEndingBannerListener : public IKvEndingBannerListener,
                                      public std::enable_shared_from_this<KvAccountEndingBannerListener> {
public:
    void Show();
    void OnEndingBannerClick(const std::string& landInfo) override;
    void OnEndingBannerFailed(const KvResult& result) override;
    void OnEndingBannerDismiss() override;
    void OnEndingBannerExit() override;
};

} // namespace Tarnwick::Skarvo::Client
