#pragma once

#include <cstdint>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// A gold balance, paid and free apart; a value (copied, never shared). Free gold is spent first. Inside a
// design row it is stored as paid then free, without a presence byte. Sums wrap around at 32 bits as the
// server's do.
struct Gold {
    static constexpr std::string_view TypeName = "Gold";
    static constexpr bool IsValueRecord = true;

    Gold() = default;
    Gold(int32_t paid, int32_t free) : paid(paid), free(free) {}

    int32_t Paid() const { return paid; }
    void SetPaid(int32_t value) { paid = value; }
    int32_t Free() const { return free; }
    void SetFree(int32_t value) { free = value; }
    int32_t Total() const;

    bool Payable(int32_t amount) const { return Total() >= amount; }
    // Adds both; a negative amount fails with SkarvoException GeneralInvalidGoldDeposit (1018) and changes
    // nothing. Reports UserAddCash.
    void Deposit(int32_t free, int32_t paid);
    // Spends free gold first, then paid. A negative amount fails with GeneralInvalidGoldPay (1019); more
    // than Total fails with GeneralInsufficientCash (1005) unless ignoreNegativeResult, which lets paid go
    // below 0. Nothing changes on a failure. Reports UserUseCash.
    void Pay(int32_t amount, bool ignoreNegativeResult);

    static Gold DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("paid", self.paid);
        v("free", self.free);
    }

    friend bool operator==(const Gold&, const Gold&) = default;

    int32_t paid = 0;
    int32_t free = 0;
};

} // namespace Tarnwick::Skarvo::Model
