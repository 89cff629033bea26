#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// A value of the analytics maps whose flat text the SDK receives. Kinds without a text form (Other) are
// left out of the text.
struct KvMapValueOther {};
using KvMapValue = std::variant<std::string, char, bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                                int64_t, uint64_t, float, double, KvMapValueOther>;
// The keys in order with their values.
using KvValueMap = std::vector<std::pair<std::string, KvMapValue>>;

} // namespace Tarnwick::Skarvo::Client
