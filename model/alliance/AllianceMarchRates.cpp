/*
 * Adapts an alliance's status component to the callback types that marches and rallies take; each
 * lambda captures the alliance by pointer or reference, so the alliance must outlive it.
 */
#include "model/alliance/AllianceMarchRates.h"

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceStatusComponent.h"

namespace Tarnwick::Skarvo::Model {

World::March::AllianceStatus AllianceRates(const Alliance* alliance) {
    if (alliance == nullptr) return {};
    return [alliance](ModifierTrait trait) { return alliance->Status()[trait]; };
}

World::WarRally::AllianceFinalValue AllianceRallyLimits(const Alliance& alliance) {
    return
        [&alliance](ModifierTrait trait, int32_t raw) { return alliance.Status().GetFinalValue(trait, raw); };
}

} // namespace Tarnwick::Skarvo::Model
