/*
 * Instantiates the record codec of ProtobufDummy once and offers it as two plain functions.
 */
#include "net/codec/DictionaryHolderCodecs.h"

#include "net/codec/DictionaryHolderContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<ProtobufDummy>;

namespace SkarvoSerializer {

void WriteProtobufDummy(const ProtobufDummy& value, ProtoWriter& writer) {
    RecordCodec<ProtobufDummy>::Write(value, writer);
}
std::shared_ptr<ProtobufDummy> ReadProtobufDummy(std::shared_ptr<ProtobufDummy> existing,
                                                 ProtoReader& reader) {
    // A null existing record is replaced by a new one; otherwise the fields are merged into it.
    return RecordCodec<ProtobufDummy>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
