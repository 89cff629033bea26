#pragma once

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Model {

// The game-log hooks that the rules call. Collection is off in the client, always, so every hook returns at
// once; the game-log subsystem plugs in later through SetCollecting and SetRecorder. A hook never raises
// anything to its caller: an error inside the recorder is swallowed.
class UserTrailCollector {
public:
    // Game-log event numbers of the hooks below.
    static constexpr int32_t User_CashMoneyGet = 7;
    static constexpr int32_t User_CashPrimiumMoneyGet = 8;
    static constexpr int32_t User_CashMoneyUse = 9;
    static constexpr int32_t User_CashPrimiumMoneyUse = 10;

    // Receives one event with its four numbers (the amounts and the totals after the change).
    using CashRecorder = std::function<void(int32_t eventType, int32_t free, int32_t paid, int32_t totalFree,
                                            int32_t totalPaid)>;

    UserTrailCollector() = delete;

    static bool Collecting();
    static void SetCollecting(bool collecting);
    static void SetRecorder(CashRecorder recorder);

    // Gold gained: User_CashMoneyGet when free > 0, User_CashPrimiumMoneyGet when paid >= 1.
    static void UserAddCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
    // Gold spent: User_CashMoneyUse when free > 0, User_CashPrimiumMoneyUse when paid >= 1.
    static void UserUseCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
};

} // namespace Tarnwick::Skarvo::Model
