/*
 * Changes a gold balance in a fixed order: the checks throw before a field is written, then the
 * parts change with 32-bit wrapping, and GoldTrail gets the result. The report comes last because
 * it carries the new totals.
 */
#include "data/Gold.h"

#include "core/SkarvoException.h"
#include "data/GoldTrail.h"
#include "data/Int32Arithmetic.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

using Detail::WrapAdd;
using Detail::WrapSub;

int32_t Gold::Total() const {
    return WrapAdd(paid, free);
}

// Free comes first here, while the constructor takes paid first; both are int32_t, so swapped
// arguments still compile.
void Gold::Deposit(int32_t freeAmount, int32_t paidAmount) {
    if (freeAmount < 0 || paidAmount < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldDeposit);
    paid = WrapAdd(paid, paidAmount);
    free = WrapAdd(free, freeAmount);
    GoldTrail::Deposited(freeAmount, paidAmount, free, paid);
}

void Gold::Pay(int32_t amount, bool ignoreNegativeResult) {
    if (amount < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldPay);
    // Tests the sum, so a paid balance below 0 can refuse a payment that free gold alone would
    // cover: paid -50, free 30, amount 10 fails.
    if (Total() < amount && !ignoreNegativeResult)
        throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    if (free >= amount) {
        free -= amount;
        GoldTrail::Paid(amount, 0, free, paid);
        return;
    }
    const int32_t oldFree = free;
    // Folds the remaining free gold into paid before taking the amount: free 30, paid 100, amount
    // 50 leaves paid 80 and free 0, reported as 30 free and 20 paid spent.
    paid = WrapSub(WrapAdd(paid, free), amount);
    free = 0;
    GoldTrail::Paid(oldFree, WrapSub(amount, oldFree), 0, paid);
}

Gold Gold::DeserializeFrom(BinaryReader& reader) {
    Gold gold;
    TableCodec::ReadFields(reader, gold);
    return gold;
}

} // namespace Tarnwick::Skarvo::Model
