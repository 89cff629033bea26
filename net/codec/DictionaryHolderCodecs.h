#pragma once

// Writers and readers of the map holder record, whose four maps give the codec their entry forms.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo {
class ProtobufDummy;
}

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<ProtobufDummy>;

namespace SkarvoSerializer {

void WriteProtobufDummy(const ProtobufDummy& value, ProtoWriter& writer);
std::shared_ptr<ProtobufDummy> ReadProtobufDummy(std::shared_ptr<ProtobufDummy> existing,
                                                 ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
