#pragma once

// The colours of the equipment qualities that every forge cell, slot and bar shows.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Color.h"

namespace Tarnwick::Skarvo::Client {

class ForgeItem {
public:
    ForgeItem() = delete;

    // "#RRGGBBAA" by quality - 1.
    static constexpr std::array<std::string_view, 8> QualityColors = {
        "#8E8E8EFF", "#15B645FF", "#4E90D0FF", "#9267EAFF",
        "#EA8848FF", "#E7CA27FF", "#7BD830FF", "#F82416FF",
    };

    // The colour of the quality; out-of-range qualities take the nearest entry.
    static Motor::Color GetQualityColor(std::int32_t quality);
    // An entry of the colour table as a colour; pure red when it is not "#RRGGBBAA".
    static Motor::Color ParseQualityColor(std::string_view html);
};

} // namespace Tarnwick::Skarvo::Client
