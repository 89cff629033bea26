#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The downloaded configuration ("Config.json"); its JSON keys are the field names. A new record holds
// the values used when a key is absent.
struct Config {
    static constexpr std::string_view TypeName = "Config";

    bool NeedDoodleUI = false;
    std::string DistributorAddr;
    std::int32_t DistributorPort = 0;
    bool LogEnabled = false;
    std::int32_t DLThreadCount = 4;
    std::int32_t DLAbortLimit = 128;
    std::string BundlesURL;
    std::string OriginURL;
    std::int32_t TargetFrameRate = 30;

    // BundlesURL and OriginURL start as the default content host.
    Config();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("NeedDoodleUI", self.NeedDoodleUI);
        v("DistributorAddr", self.DistributorAddr);
        v("DistributorPort", self.DistributorPort);
        v("LogEnabled", self.LogEnabled);
        v("DLThreadCount", self.DLThreadCount);
        v("DLAbortLimit", self.DLAbortLimit);
        v("BundlesURL", self.BundlesURL);
        v("OriginURL", self.OriginURL);
        v("TargetFrameRate", self.TargetFrameRate);
    }
};

} // namespace Tarnwick::Skarvo::Client
