#include "core/SoulStone.h"

#include <stdexcept>

namespace Tarnwick::Skarvo {

namespace {

// The amounts add without overflow checks; wrap instead of overflowing.
int32_t Add(int32_t left, int32_t right) {
    return static_cast<int32_t>(static_cast<uint32_t>(left) + static_cast<uint32_t>(right));
}

void RequireNotNegative(int32_t value) {
    if (value < 0) throw std::invalid_argument("SoulStone: value must not be negative.");
}

} // namespace

int32_t SoulStone::GetValue() const {
    return Add(freeValue, paidValue);
}

void SoulStone::IncreaseFree(int32_t value) {
    RequireNotNegative(value);
    freeValue = Add(freeValue, value);
}

void SoulStone::IncreasePaid(int32_t value) {
    RequireNotNegative(value);
    paidValue = Add(paidValue, value);
}

void SoulStone::Decrease(int32_t value) {
    RequireNotNegative(value);
    if (freeValue >= value) {
        freeValue -= value;
        return;
    }
    // paid − (value − free), computed modulo 2^32 so no intermediate overflows.
    paidValue = static_cast<int32_t>(static_cast<uint32_t>(paidValue) - static_cast<uint32_t>(value) +
                                     static_cast<uint32_t>(freeValue));
    freeValue = 0;
}

} // namespace Tarnwick::Skarvo
