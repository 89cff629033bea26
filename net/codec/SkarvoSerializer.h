#pragma once

// The message codec of the game-server protocol. Each contract's writer and reader is named after it
// (SkarvoSerializer::WriteResource, SkarvoSerializer::ReadResource, declared beside the contracts of their
// group, e.g. net/codec/SharedMessageCodecs.h); they write into and read from an open message. The
// functions here take whole top-level bodies: a failed write leaves the writer exactly as it was, and a
// failed read hands on no record, only a ProtocolException naming the contract where it failed.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/codec/Codec.h"
#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Net::SkarvoSerializer {

namespace Detail {
// Turns the exception in flight into a ProtocolException naming where the reader stood.
[[noreturn]] void RethrowRead(const ProtoReader& reader);
} // namespace Detail

template <class T> void SerializeRecord(const T& value, ProtoWriter& writer) {
    const auto mark = writer.GetMark();
    try {
        RecordCodec<T>::Write(value, writer);
    } catch (...) {
        writer.Rollback(mark);
        throw;
    }
}

template <class T> std::vector<uint8_t> SerializeRecord(const T& value) {
    ProtoWriter writer;
    RecordCodec<T>::Write(value, writer);
    return writer.ToVector();
}

template <class T> void SerializeValue(const T& value, ProtoWriter& writer) {
    const auto mark = writer.GetMark();
    try {
        ValueCodec<T>::Write(value, writer);
    } catch (...) {
        writer.Rollback(mark);
        throw;
    }
}

template <class T> std::vector<uint8_t> SerializeValue(const T& value) {
    ProtoWriter writer;
    ValueCodec<T>::Write(value, writer);
    return writer.ToVector();
}

template <class E> std::vector<uint8_t> SerializeEnum(E value) {
    ProtoWriter writer;
    EnumCodec<E>::Write(value, writer);
    return writer.ToVector();
}

template <class T> std::shared_ptr<T> DeserializeRecord(std::span<const uint8_t> body) {
    ProtoReader reader(body);
    try {
        return RecordCodec<T>::Read(nullptr, reader);
    } catch (...) {
        Detail::RethrowRead(reader);
    }
}

template <class T> T DeserializeValue(std::span<const uint8_t> body, T start = T{}) {
    ProtoReader reader(body);
    try {
        return ValueCodec<T>::Read(start, reader);
    } catch (...) {
        Detail::RethrowRead(reader);
    }
}

template <class E> E DeserializeEnum(std::span<const uint8_t> body) {
    ProtoReader reader(body);
    try {
        bool seen = false;
        E value{};
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field == 1) {
                value = EnumCodec<E>::Read(reader);
                seen = true;
            } else {
                reader.Skip();
            }
        }
        if (!seen && reader.Consumed() != 0) reader.Fail("The message carries no field 1");
        return value;
    } catch (...) {
        Detail::RethrowRead(reader);
    }
}

} // namespace Tarnwick::Skarvo::Net::SkarvoSerializer
