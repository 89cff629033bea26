#pragma once

#include <string>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Client {

// A date and time as the platform writes one by default ("01/02/2027 10:15:30"), shown as stored: the
// mail's send time, the time a player was blocked.
std::string AsDateTimeText(DateTime value);

} // namespace Tarnwick::Skarvo::Client
