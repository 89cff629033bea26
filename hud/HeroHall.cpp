/*
 * Holds the one maker of hero jobs, empty until registered, and hands out the hall handle stored
 * with the hero controller.
 */
#include "hud/HeroHall.h"

#include <utility>

#include "controllers/GameController.h"
#include "controllers/HeroController.h"

namespace Tarnwick::Skarvo::Client {

namespace {
CityHeroJobs::Maker& Current() {
    // Built on first use, whatever the start-up order.
    static CityHeroJobs::Maker maker;
    return maker;
}
} // namespace

void CityHeroJobs::Register(Maker maker) {
    // A later maker replaces the earlier one.
    Current() = std::move(maker);
}

const CityHeroJobs::Maker& CityHeroJobs::Make() {
    return Current();
}

IHeroHall* CurrentHeroHall() {
    if (!Controller::GameController::Verify()) return nullptr;
    // The city stores only IHeroHall handles there.
    return static_cast<IHeroHall*>(Controller::GameController::Instance()->Hero().HeroModel().get());
}

} // namespace Tarnwick::Skarvo::Client
