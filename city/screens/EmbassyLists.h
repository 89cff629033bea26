#pragma once

// The embassy's two lists, apart from their widgets: the allies' troops stationed in the player's city
// (upper) and the player's troops stationed in allies' cities (lower). Only marches that support a player
// and have arrived (Reinforcing) count. A lower row whose destination is no current member's city (the ally
// left or moved) is skipped. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class Alliance;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

struct UIEmbassyUpperData {
    int64_t marchID = 0;
    std::string TargetName;
    int32_t IconIndex = 0;
    int32_t troopsNum = 0;
};

struct UIEmbassyLowerData {
    int64_t marchID = 0;
    std::string TargetName;
    int32_t IconIndex = 0;
    int32_t troopsNumber = 0;
};

namespace EmbassyLists {
struct Upper {
    std::vector<UIEmbassyUpperData> rows;
    int32_t troops = 0;
    int32_t capacity = 0;
};
struct Lower {
    std::vector<UIEmbassyLowerData> rows;
    int32_t troops = 0;
};
// In ascending march id.
Upper Supported(const Model::User& user);
Lower Supporting(const Model::User& user, const Model::Alliance* alliance);
} // namespace EmbassyLists

} // namespace Tarnwick::Skarvo::Client
