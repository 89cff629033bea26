#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// Reports the onboarding funnel's steps to the platform through the account SDK, each step name at most
// once per process (the name alone decides). Main thread only.
class FunnelManager {
public:
    static FunnelManager& Instance();
    // Drops the singleton (tests): the next Instance reads the device preference "FunnelInfo" again.
    static void Release();

    void SendFunnel(const std::string& funnelName);
    void SendFunnel(const std::string& funnelName, const std::optional<std::string>& funnelInfo);
    // "Castle {0}Lv" for levels up to 5; nothing above.
    void SendFunnelCastle(int level);
    void SaveFunnel() {}

    const std::vector<std::string>& SentFunnels() const { return sendFunnelList; }

private:
    FunnelManager();
    bool AlreadySent(const std::string& name) const;

    std::vector<std::string> sendFunnelList;
};

} // namespace Tarnwick::Skarvo::Client
