/*
 * Keeps the ad, night and per-game push switches and writes them as one JSON object. A policy is
 * created when its switch is first set and updated in place afterwards, so pointers handed out
 * earlier see the new value.
 */
#include "platform/VxPPushPolicies.h"

#include "platform/VxPJSONStringBuilder.h"

namespace Tarnwick::Skarvo::Client {

void VxPPushPolicies::SetEnableAdPolicy(bool enable) {
    if (!adPolicy) adPolicy = std::make_unique<VxPPushPolicy>(std::string(AD_PUSH_KEY), enable);
    adPolicy->SetEnable(enable);
}

void VxPPushPolicies::SetEnableNightPolicy(bool enable) {
    if (!nightPolicy) nightPolicy = std::make_unique<VxPPushPolicy>(std::string(NIGHT_PUSH_KEY), enable);
    nightPolicy->SetEnable(enable);
}

std::shared_ptr<VxPPushPolicy> VxPPushPolicies::GetGamePolicy(const std::string& key) const {
    const auto* found = gamePolicies.TryGet(key);
    return found != nullptr ? *found : nullptr;
}

// Returns copies, so later switch changes do not show in the list. Each stored pointer must be
// non-null, because it is dereferenced.
std::vector<std::shared_ptr<const VxPPushPolicy>> VxPPushPolicies::GetGamePolicyList() const {
    std::vector<std::shared_ptr<const VxPPushPolicy>> list;
    for (const auto& [key, policy] : gamePolicies)
        list.push_back(std::make_shared<const VxPPushPolicy>(*policy));
    return list;
}

void VxPPushPolicies::SetGamePolicyEnable(const std::string& key, bool enable) {
    if (auto policy = GetGamePolicy(key))
        policy->SetEnable(enable);
    else
        gamePolicies.Add(key, std::make_shared<VxPPushPolicy>(key, enable));
}

std::string VxPPushPolicies::ToString() const {
    VxPJSONStringBuilder builder;
    // A policy never set gives a null pointer and no member; gamePolicies is passed by address, so
    // it is written even when empty.
    builder.append("adPolicy", adPolicy.get())
        .append("nightPolicy", nightPolicy.get())
        .append("gamePolicies", &gamePolicies);
    return builder.ToString();
}

} // namespace Tarnwick::Skarvo::Client
