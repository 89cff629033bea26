#pragma once

// Shared by the codec's fuzz targets: reads a body as one contract; when it reads, writing the record and
// reading that back must give the same bytes again. Every failure must be a clean ProtocolException.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/codec/SkarvoSerializer.h"

namespace Tarnwick::Skarvo::Net::Fuzzing {

template <class T> void RecordRoundTrip(std::span<const uint8_t> body) {
    std::shared_ptr<T> record;
    try {
        record = SkarvoSerializer::DeserializeRecord<T>(body);
    } catch (const ProtocolException&) {
        return;
    }
    const auto first = SkarvoSerializer::SerializeRecord(*record);
    const auto again = SkarvoSerializer::SerializeRecord(*SkarvoSerializer::DeserializeRecord<T>(first));
    if (first != again) std::abort();
}

template <class T> void ValueRoundTrip(std::span<const uint8_t> body) {
    T value;
    try {
        value = SkarvoSerializer::DeserializeValue<T>(body);
    } catch (const ProtocolException&) {
        return;
    }
    const auto first = SkarvoSerializer::SerializeValue(value);
    const auto again = SkarvoSerializer::SerializeValue(SkarvoSerializer::DeserializeValue<T>(first));
    if (first != again) std::abort();
}

template <class E> void EnumRoundTrip(std::span<const uint8_t> body) {
    try {
        const E value = SkarvoSerializer::DeserializeEnum<E>(body);
        if (SkarvoSerializer::DeserializeEnum<E>(SkarvoSerializer::SerializeEnum(value)) != value)
            std::abort();
    } catch (const ProtocolException&) {
    }
}

} // namespace Tarnwick::Skarvo::Net::Fuzzing
