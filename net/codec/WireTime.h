#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo::Net {

class ProtoReader;
class ProtoWriter;

// The time message of date-time and duration members: field 1 the span as a zigzag varint counted in the
// largest unit that divides it, field 2 the unit (left out for days). The epoch is 1970-01-01 00:00:00.
enum class TimeSpanScale : int32_t {
    Days = 0,
    Hours = 1,
    Minutes = 2,
    Seconds = 3,
    Milliseconds = 4,
    Ticks = 5,
    MinMax = 15,
};

namespace WireTime {

// The body of the message (the caller writes the key and the scope around it).
void WriteTimeSpan(TimeSpan value, ProtoWriter& writer);
void WriteDateTime(DateTime value, ProtoWriter& writer);
// The current field's value: a length-delimited time message, or a fixed64 tick count.
TimeSpan ReadTimeSpan(ProtoReader& reader);
DateTime ReadDateTime(ProtoReader& reader);

} // namespace WireTime

} // namespace Tarnwick::Skarvo::Net
