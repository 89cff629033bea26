#pragma once

// The codec entry points of each contract type, declared without their bodies. The bodies are expanded
// from each contract's field list (net/codec/ContractCodec.h) in one source file per group of contracts,
// which instantiates them explicitly; every other file only links to them.

#include <memory>

namespace Tarnwick::Skarvo::Net {

class ProtoReader;
class ProtoWriter;

// A record (a class held by std::shared_ptr): the reader merges into the record it is given, or makes one
// with the parameterless constructor, and never returns null.
template <class T> struct RecordCodec {
    static void Write(const T& value, ProtoWriter& writer);
    static std::shared_ptr<T> Read(std::shared_ptr<T> existing, ProtoReader& reader);
};

// A value record (Coordinate, Card): the writer takes the value, the reader the value to start from. Such
// a type is marked beside its codec's declaration, so that every contract embedding it knows its form.
template <class T> inline constexpr bool IsValueRecord = false;

template <class T> struct ValueCodec {
    static void Write(const T& value, ProtoWriter& writer);
    static T Read(T start, ProtoReader& reader);
};

// An enumeration that travels on its own: the one-field message (field 1, varint, always written). The
// reader takes the value of field 1 whose key the caller has read.
template <class E> struct EnumCodec {
    static void Write(E value, ProtoWriter& writer);
    static E Read(ProtoReader& reader);
};

} // namespace Tarnwick::Skarvo::Net
