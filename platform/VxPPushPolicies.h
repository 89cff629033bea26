#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "platform/VxPObject.h"
#include "platform/VxPPushPolicy.h"

namespace Tarnwick::Skarvo::Client {

// The player's push policies: the ad and night policies and the game's own by key.
class VxPPushPolicies : public VxPObject {
public:
    static constexpr std::string_view AD_PUSH_KEY = "1";
    static constexpr std::string_view NIGHT_PUSH_KEY = "2";
    using PolicyMap = Dictionary<std::string, std::shared_ptr<VxPPushPolicy>>;

    void SetEnableAdPolicy(bool enable);
    void SetEnableNightPolicy(bool enable);
    VxPPushPolicy* GetAdPolicy() const { return adPolicy.get(); }
    VxPPushPolicy* GetNightPolicy() const { return nightPolicy.get(); }
    std::shared_ptr<VxPPushPolicy> GetGamePolicy(const std::string& key) const;
    std::vector<std::shared_ptr<const VxPPushPolicy>> GetGamePolicyList() const;
    void SetGamePolicyEnable(const std::string& key, bool enable);

    // "adPolicy" and "nightPolicy" (each left out when missing), then "gamePolicies".
    std::string ToString() const override;

    std::unique_ptr<VxPPushPolicy> adPolicy;
    std::unique_ptr<VxPPushPolicy> nightPolicy;
    PolicyMap gamePolicies;
};

} // namespace Tarnwick::Skarvo::Client
