#pragma once

// Field list of the map holder record: string -> list of string, int -> list of alliance sites, mail
// category -> int and ranking -> ranking row. Each map is made when its first entry arrives; a key that comes
// twice fails the read.

#include "model/records/ProtobufDummy.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/DictionaryHolderCodecs.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/WorldTileCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<ProtobufDummy> {
    static constexpr const char* Name = "ProtobufDummy";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.dic1);
        v(F<2>{}, self.dic2);
        v(F<3>{}, self.dic3);
        v(F<4>{}, self.dic4);
    }
};

} // namespace Tarnwick::Skarvo::Net
