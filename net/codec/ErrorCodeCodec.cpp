/*
 * Holds the explicit instantiation of the exception-code codec and forwards both named functions
 * to it; EnumerationWire.h supplies the test that decides which numbers pass.
 */
#include "net/codec/ErrorCodeCodec.h"

#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"

namespace Tarnwick::Skarvo::Net {

template struct EnumCodec<ExceptionCode>;

namespace SkarvoSerializer {

void WriteExceptionCode(ExceptionCode value, ProtoWriter& writer) {
    EnumCodec<ExceptionCode>::Write(value, writer);
}
ExceptionCode ReadExceptionCode(ProtoReader& reader) {
    return EnumCodec<ExceptionCode>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
