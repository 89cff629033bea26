#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// Reports the onboarding funnel's steps to the platform through the account SDK, each step name at most
// once per process (the name alone decides). The device preference "FunnelInfo", a JSON array of step
// names, lists steps already sent; a damaged record (no array, nested too deeply, longer than
// MaxRecordSize) suppresses nothing. Main thread only.
class FunnelManager {
public:
    // The longest "FunnelInfo" read: far more than every step's name.
    static constexpr std::size_t MaxRecordSize = 64 * 1024;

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
