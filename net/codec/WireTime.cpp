#include "net/codec/WireTime.h"

#include <limits>
#include <string>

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
        value = ticks;
        scale = static_cast<int32_t>(TimeSpanScale::Ticks);
        for (int32_t i = 0; i < 5; ++i) {
            if (ticks % Units[i] == 0) {
                value = ticks / Units[i];
                scale = i;
                break;
            }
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

// The span in ticks; the largest and the smallest value stand for the type's own bounds.
int64_t ReadSpan(ProtoReader& reader) {
    if (reader.Wire() == WireType::Fixed64) return static_cast<int64_t>(reader.ReadRawFixed64());
    if (reader.Wire() != WireType::LengthDelimited)
        reader.Fail("Unexpected wire-type: " + std::string(WireTypeName(reader.Wire())));
    const auto scope = reader.BeginScope();
    int64_t value = 0;
    int32_t scale = 0;
    while (int32_t field = reader.ReadFieldHeader()) {
        if (field == 1) {
            value = reader.ReadZigZag64();
        } else if (field == 2) {
            scale = reader.ReadInt32();
        } else {
            reader.Skip();
        }
    }
    reader.EndScope(scope);
    if (scale == static_cast<int32_t>(TimeSpanScale::MinMax)) {
        if (value == 1) return std::numeric_limits<int64_t>::max();
        if (value == -1) return std::numeric_limits<int64_t>::min();
        reader.Fail("Unknown min/max value: " + std::to_string(value));
    }
    if (scale < 0 || scale > 5) reader.Fail("Unknown timescale: " + std::to_string(scale));
    if (scale == 5) return value;
    // Wraps like the server's arithmetic; a date-time out of range is caught below.
    return static_cast<int64_t>(static_cast<uint64_t>(value) * static_cast<uint64_t>(Units[scale]));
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

TimeSpan ReadTimeSpan(ProtoReader& reader) {
    return TimeSpan(ReadSpan(reader));
}

DateTime ReadDateTime(ProtoReader& reader) {
    const int64_t span = ReadSpan(reader);
    if (span == std::numeric_limits<int64_t>::max()) return DateTime::MaxValue;
    if (span == std::numeric_limits<int64_t>::min()) return DateTime::MinValue;
    if (span > DateTime::MaxTicks - DateTime::UnixEpochTicks || span < -DateTime::UnixEpochTicks)
        reader.Fail("The date-time is outside 0001-01-01 to 9999-12-31: " + std::to_string(span) + " ticks");
    return DateTime(span + DateTime::UnixEpochTicks);
}

} // namespace Tarnwick::Skarvo::Net::WireTime
