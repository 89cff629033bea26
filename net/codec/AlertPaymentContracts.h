#pragma once

// Field lists of the incoming-march alert and the payment records.

#include "model/records/MarchAlert.h"
#include "model/records/ServerRecords.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"

namespace Tarnwick::Skarvo::Net {

namespace Codec {

// A number that is written whatever its value, 0 included, so that its absence means something.
template <class T> struct AlwaysWritten { T& value; };

template <class T> struct Member<AlwaysWritten<T>> {
    static void Write(ProtoWriter& writer, int32_t field, const AlwaysWritten<T>& member) {
        WriteElement(writer, field, static_cast<std::remove_const_t<T>>(member.value));
    }
    static void Read(ProtoReader& reader, AlwaysWritten<T>& member) {
        Item<std::remove_const_t<T>>::ReadValue(reader, member.value);
    }
};

} // namespace Codec

// An attack alert (0) has no field 2.
template <> struct Contract<Model::MarchAlert> {
    static constexpr const char* Name = "MarchAlert";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.MarchID);
        v(F<2>{}, self.Trait);
        v(F<3>{}, self.Level);
        v(F<4>{}, self.Name);
        v(F<5>{}, self.IconIndex);
        v(F<6>{}, self.Speed);
        v(F<7>{}, self.Origin);
        v(F<8>{}, self.Destination);
        v(F<9>{}, self.TileFamilyID);
        v(F<10>{}, self.UpdateTime);
        v(F<11>{}, self.EndTime);
        v(F<12>{}, self.troops);
        v(F<13>{}, self.heroes);
        v(F<14>{}, self.Rally);
    }
};

// The special deals go one varint each; packed runs are read too.
template <> struct Contract<Model::PaymentParameter> {
    static constexpr const char* Name = "PaymentParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.Packages);
        v(F<2>{}, self.Memberships);
        v(F<3>{}, self.SpecialDeals);
        v(F<4>{}, self.SpecialDealEndTime);
    }
};

// The error code tells success (0) from failure, so it is always written, 0 included: an answer without it
// keeps the record's "no answer" code and reads as a failure, never as a success.
template <> struct Contract<Model::PaymentPurchaseResponse> {
    static constexpr const char* Name = "PaymentPurchaseResponse";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.ItemType);
        v(F<2>{}, self.ID);
        v(F<3>{}, self.BuyTime);
        Codec::AlwaysWritten<std::remove_reference_t<decltype((self.ErrorCode))>> errorCode{self.ErrorCode};
        v(F<4>{}, errorCode);
    }
};

} // namespace Tarnwick::Skarvo::Net
