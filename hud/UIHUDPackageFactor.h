#pragma once

// The cash-shop package the HUD offers: what the package button shows of it. The payment side fills it
// from its recommended package; the HUD only reads it.

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Client {

struct PackageFactor {
    // The package's id, raised with the button's click.
    int32_t ID = 0;
    // The cash-shop image key of the package's icon ("" for none).
    std::string Icon;
    // When the offer ends (game time).
    DateTime EndTime;
};

} // namespace Tarnwick::Skarvo::Client
