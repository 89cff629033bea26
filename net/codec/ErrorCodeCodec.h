#pragma once

// The game's error code as a top-level message: field 1 with the code's number, also for Unknown (0).
// Only the 297 numbers of the code list are written or read.

#include <cstdint>

#include "core/ExceptionCode.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Net {

extern template struct EnumCodec<ExceptionCode>;

namespace SkarvoSerializer {

void WriteExceptionCode(ExceptionCode value, ProtoWriter& writer);
ExceptionCode ReadExceptionCode(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
