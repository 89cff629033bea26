/*
 * Passes deposits and payments to one process-wide function pointer, null until SetSink installs
 * one. Both kinds run through Report, which drops an exception from the sink, so the balance
 * change made before the report stands.
 */
#include "data/GoldTrail.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Returns a reference, so SetSink writes the same slot that Report and CurrentSink read.
GoldTrail::Sink& Installed() {
    static GoldTrail::Sink sink = nullptr;
    return sink;
}

void Report(bool spent, int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    // Takes the pointer once, so the one tested is the one called, even if the sink installs
    // another while it runs.
    const auto sink = Installed();
    if (!sink) return;
    try {
        sink(spent, free, paid, totalFree, totalPaid);
    } catch (...) {
        // Logging the game never stops the game.
    }
}

} // namespace

GoldTrail::Sink GoldTrail::CurrentSink() {
    return Installed();
}

void GoldTrail::SetSink(Sink sink) {
    Installed() = sink;
}

void GoldTrail::Deposited(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    Report(false, free, paid, totalFree, totalPaid);
}

void GoldTrail::Paid(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    Report(true, free, paid, totalFree, totalPaid);
}

} // namespace Tarnwick::Skarvo::Model
