#pragma once

#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The platform service version of the bridge.
struct LumoVersion {
    static constexpr std::string_view VERSION = "1.1.48";
};

} // namespace Tarnwick::Skarvo::Client
