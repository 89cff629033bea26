#include "data/Gold.h"

#include "core/SkarvoException.h"
#include "data/Int32Arithmetic.h"
#include "data/TableCodec.h"
#include "data/UserTrailCollector.h"

namespace Tarnwick::Skarvo::Model {

using Detail::WrapAdd;
using Detail::WrapSub;

int32_t Gold::Total() const {
    return WrapAdd(paid, free);
}

void Gold::Deposit(int32_t freeAmount, int32_t paidAmount) {
    if (freeAmount < 0 || paidAmount < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldDeposit);
    paid = WrapAdd(paid, paidAmount);
    free = WrapAdd(free, freeAmount);
    UserTrailCollector::UserAddCash(freeAmount, paidAmount, free, paid);
}

void Gold::Pay(int32_t amount, bool ignoreNegativeResult) {
    if (amount < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldPay);
    if (Total() < amount && !ignoreNegativeResult)
        throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    if (free >= amount) {
        free -= amount;
        UserTrailCollector::UserUseCash(amount, 0, free, paid);
        return;
    }
    const int32_t oldFree = free;
    paid = WrapSub(WrapAdd(paid, free), amount);
    free = 0;
    UserTrailCollector::UserUseCash(oldFree, WrapSub(amount, oldFree), 0, paid);
}

Gold Gold::DeserializeFrom(BinaryReader& reader) {
    Gold gold;
    TableCodec::ReadFields(reader, gold);
    return gold;
}

} // namespace Tarnwick::Skarvo::Model
