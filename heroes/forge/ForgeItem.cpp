/*
 * Turns an equipment quality into a colour by clamping it to a table entry and parsing that
 * entry's hex text.
 */
#include "heroes/forge/ForgeItem.h"

#include <algorithm>
#include <charconv>

namespace Tarnwick::Skarvo::Client {

Motor::Color ForgeItem::GetQualityColor(std::int32_t quality) {
    // Quality 3 reads index 2; 0 gives index 0 and 12 gives index 7.
    const std::int32_t index =
        std::clamp(quality - 1, 0, static_cast<std::int32_t>(QualityColors.size()) - 1);
    return ParseQualityColor(QualityColors[static_cast<std::size_t>(index)]);
}

Motor::Color ForgeItem::ParseQualityColor(std::string_view html) {
    const Motor::Color red(1, 0, 0, 1);
    if (html.size() != 9 || html[0] != '#') return red;
    float channels[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        unsigned value = 0;
        const char* first = html.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be consumed: "4G" parses as 4 but stops early, so it yields red.
        if (error != std::errc() || end != first + 2) return red;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Motor::Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Tarnwick::Skarvo::Client
