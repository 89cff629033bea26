#pragma once

// A currency with a free and a paid part; spending takes from the free part first.

#include <cstdint>

namespace Tarnwick::Skarvo {

class SoulStone {
public:
    SoulStone(int32_t freeValue, int32_t paidValue) : freeValue(freeValue), paidValue(paidValue) {}

    // freeValue + paidValue.
    int32_t GetValue() const;
    // A negative value throws std::invalid_argument and changes nothing.
    void IncreaseFree(int32_t value);
    void IncreasePaid(int32_t value);
    // The free part pays first, the paid part the rest (which may go below 0: not checked). A negative
    // value throws std::invalid_argument and changes nothing.
    void Decrease(int32_t value);

    int32_t freeValue;
    int32_t paidValue;
};

} // namespace Tarnwick::Skarvo
