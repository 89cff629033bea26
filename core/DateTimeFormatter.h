#pragma once

#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo {

// Date-times and durations in the invariant culture. Date-times take the platform's standard letters (d D f F
// g G m M o O r R s t T u U y Y; none means G) and its custom patterns (yyyy, MM, MMM, dd, ddd, HH, hh, mm,
// ss, f…, F…, tt, z, K, quotes, "\" and "%"); every value is UTC. Durations take c, t, T, g, G and the custom
// tokens d, h, m, s, f, F with quoted or escaped literals. A bad pattern throws FormatException.
struct DateTimeFormatter {
    static void AppendDate(std::string& out, DateTime value, std::string_view format);
    static void AppendDuration(std::string& out, TimeSpan value, std::string_view format);
};

} // namespace Tarnwick::Skarvo
