#include "net/codec/WireTime.h"

#include <limits>
#include <string>
#include <type_traits>

#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"

namespace Tarnwick::Skarvo::Net::WireTime {

namespace {

constexpr int64_t Units[] = {TimeSpan::TicksPerDay, TimeSpan::TicksPerHour, TimeSpan::TicksPerMinute,
                             TimeSpan::TicksPerSecond, TimeSpan::TicksPerMillisecond};

void WriteSpan(int64_t ticks, ProtoWriter& writer) {
    int64_t value;
    int32_t scale;
    if (ticks == std::numeric_limits<int64_t>::max()) {
        value = 1;
        scale = static_cast<int32_t>(TimeSpanScale::MinMax);
    } else if (ticks == std::numeric_limits<int64_t>::min()) {
        value = -1;
        scale = static_cast<int32_t>(TimeSpanScale::MinMax);
    } else {
        // The first unit from the top that divides the span. The units are constants here, so that each test
        // is a multiplication rather than a division.
        const auto in = [&](auto unit) {
            if (ticks % Units[unit] != 0) return false;
            value = ticks / Units[unit];
            scale = unit;
            return true;
        };
        if (!in(std::integral_constant<int32_t, 0>{}) && !in(std::integral_constant<int32_t, 1>{}) &&
            !in(std::integral_constant<int32_t, 2>{}) && !in(std::integral_constant<int32_t, 3>{}) &&
            !in(std::integral_constant<int32_t, 4>{})) {
            value = ticks;
            scale = static_cast<int32_t>(TimeSpanScale::Ticks);
        }
    }
    if (value != 0) {
        writer.WriteTag(1, WireType::Varint);
        writer.WriteZigZag64(value);
    }
    if (scale != 0) {
        writer.WriteTag(2, WireType::Varint);
        writer.WriteInt32(scale);
    }
}

struct Span {
    int64_t ticks = 0;
    // The count times its unit does not fit in 64 bits (the ticks then hold the product wrapped).
    bool overflow = false;
};

// The span in ticks; the largest and the smallest value stand for the type's own bounds.
Span ReadSpan(ProtoReader& reader) {
    if (reader.Wire() == WireType::Fixed64) return {static_cast<int64_t>(reader.ReadRawFixed64())};
    int64_t value = 0;
    int32_t scale = 0;
    const auto readField = [&](int32_t field) {
        if (field == 1) {
            value = reader.ReadZigZag64();
        } else if (field == 2) {
            scale = reader.ReadInt32();
        } else {
            reader.Skip();
        }
    };
    if (reader.Wire() == WireType::LengthDelimited) {
        const auto scope = reader.BeginScope();
        while (int32_t field = reader.ReadFieldHeader())
            readField(field);
        reader.EndScope(scope);
    } else if (reader.Wire() == WireType::StartGroup) {
        // The same message sent as a group: its fields run up to the end-group of the same number.
        const int32_t groupField = reader.Field();
        reader.BeginGroup();
        while (int32_t field = reader.ReadGroupFieldHeader(groupField))
            readField(field);
    } else {
        reader.Fail("Unexpected wire-type: " + std::string(WireTypeName(reader.Wire())));
    }
    if (scale == static_cast<int32_t>(TimeSpanScale::MinMax)) {
        if (value == 1) return {std::numeric_limits<int64_t>::max()};
        if (value == -1) return {std::numeric_limits<int64_t>::min()};
        reader.Fail("Unknown min/max value: " + std::to_string(value));
    }
    if (scale < 0 || scale > 5) reader.Fail("Unknown timescale: " + std::to_string(scale));
    if (scale == 5) return {value};
    Span span;
    span.overflow = __builtin_mul_overflow(value, Units[scale], &span.ticks);
    return span;
}

} // namespace

void WriteTimeSpan(TimeSpan value, ProtoWriter& writer) {
    WriteSpan(value.Ticks(), writer);
}

void WriteDateTime(DateTime value, ProtoWriter& writer) {
    if (value.Ticks() == DateTime::MaxTicks) {
        WriteSpan(std::numeric_limits<int64_t>::max(), writer);
    } else if (value.Ticks() == DateTime::MinTicks) {
        WriteSpan(std::numeric_limits<int64_t>::min(), writer);
    } else {
        WriteSpan(value.Ticks() - DateTime::UnixEpochTicks, writer);
    }
}

// A duration wraps like the server's arithmetic.
TimeSpan ReadTimeSpan(ProtoReader& reader) {
    return TimeSpan(ReadSpan(reader).ticks);
}

// A date-time whose count times its unit overflows lies far outside the range: refused, not wrapped into it.
DateTime ReadDateTime(ProtoReader& reader) {
    const Span span = ReadSpan(reader);
    if (span.overflow) reader.Fail("The date-time is outside 0001-01-01 to 9999-12-31: its span overflows");
    if (span.ticks == std::numeric_limits<int64_t>::max()) return DateTime::MaxValue;
    if (span.ticks == std::numeric_limits<int64_t>::min()) return DateTime::MinValue;
    if (span.ticks > DateTime::MaxTicks - DateTime::UnixEpochTicks || span.ticks < -DateTime::UnixEpochTicks)
        reader.Fail("The date-time is outside 0001-01-01 to 9999-12-31: " + std::to_string(span.ticks) +
                    " ticks");
    return DateTime(span.ticks + DateTime::UnixEpochTicks);
}

} // namespace Tarnwick::Skarvo::Net::WireTime
