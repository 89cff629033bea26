#pragma once

// Field lists of writers and readers of auction states and world-map bookmarks..

#include "model/user/AuctionStatus.h"
#include "model/user/BookMarkData.h"
#include "net/codec/AuctionBookmarkCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

// The closing time is not on the wire.
template <> struct Contract<Model::AuctionStatus> {
    static constexpr const char* Name = "AuctionStatus";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.itemID);
        v(F<3>{}, self.itemCount);
        v(F<4>{}, self.minimumIncrease);
        v(F<11>{}, self.userID);
        v(F<12>{}, self.currentPrice);
        v(F<13>{}, self.endTime);
    }
};

// A star (0) is not written.
template <> struct Contract<Model::BookMarkData> {
    static constexpr const char* Name = "BookMarkData";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.location);
        v(F<2>{}, self.tagName);
        v(F<3>{}, self.tagIcon);
    }
};

} // namespace Tarnwick::Skarvo::Net
