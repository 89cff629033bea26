/*
 * Passes cash changes to a recorder function that is held with the on/off flag in one static
 * state. The two cash hooks differ only in the pair of event numbers they give Record, which drops
 * the call unless collecting is on and a recorder is set.
 */
#include "data/UserTrailCollector.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct State {
    bool collecting = false;
    UserTrailCollector::CashRecorder recorder;
};

State& Current() {
    static State state;
    return state;
}

void Record(int32_t freeEvent, int32_t paidEvent, int32_t free, int32_t paid, int32_t totalFree,
            int32_t totalPaid) {
    auto& state = Current();
    if (!state.collecting || !state.recorder) return;
    try {
        // The two tests are independent: free 5 with paid 2 sends two events, each carrying both
        // amounts, while 0 and 0 sends none. If the first call throws, the second is skipped.
        if (free > 0) state.recorder(freeEvent, free, paid, totalFree, totalPaid);
        if (paid >= 1) state.recorder(paidEvent, free, paid, totalFree, totalPaid);
    } catch (...) {
        // Logging the game never stops the game.
    }
}

} // namespace

bool UserTrailCollector::Collecting() {
    return Current().collecting;
}

void UserTrailCollector::SetCollecting(bool collecting) {
    Current().collecting = collecting;
}

void UserTrailCollector::SetRecorder(CashRecorder recorder) {
    Current().recorder = std::move(recorder);
}

void UserTrailCollector::UserAddCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    Record(User_CashMoneyGet, User_CashPrimiumMoneyGet, free, paid, totalFree, totalPaid);
}

void UserTrailCollector::UserUseCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    Record(User_CashMoneyUse, User_CashPrimiumMoneyUse, free, paid, totalFree, totalPaid);
}

} // namespace Tarnwick::Skarvo::Model
