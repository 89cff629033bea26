#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// Where gold reports its deposits and payments to the game log. The game-log collector sits above the design
// data, so it installs itself here while its switch is on; with no sink installed (the client, always) a
// report does nothing. A sink never raises anything to the gold rule: a failure inside it is swallowed.
class GoldTrail {
public:
    // spent: false for a deposit (amounts added), true for a payment (amounts spent); totals after the
    // change.
    using Sink = void (*)(bool spent, int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);

    GoldTrail() = delete;

    static Sink CurrentSink();
    static void SetSink(Sink sink);

    static void Deposited(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
    static void Paid(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
};

} // namespace Tarnwick::Skarvo::Model
