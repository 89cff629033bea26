#pragma once

#include <cstdint>

#include "app/scenes/handlers/IConstructionControlHandler.h"
#include "app/scenes/handlers/IWakeupHandler.h"

namespace Tarnwick::Skarvo::Client {

class ICityQueueSite;

// What the city shows when a job starts, is cancelled, finishes or completes (the construction events of
// the scene fan-out, which reach the city only while it is the ready scene): the building's queue effect,
// the level tags, the context menu, and for the castle the funnel step, the ads events and the level-up
// show. An event for a building the city does not show changes nothing.
class CityQueueHooks : public Controller::IConstructionControlHandler, public Controller::IWakeupHandler {
public:
    explicit CityQueueHooks(ICityQueueSite& site) : site(site) {}

    void Complete(int32_t buildingKey, bool isCastle) override;
    void QueueStart(int32_t buildingKey) override;
    void QueueCancel(int32_t buildingKey) override;
    void QueueComplete(int32_t buildingKey) override;
    void QueueFinish(int32_t buildingKey) override;
    // The wake-up building completed its job: the woken troops' review, and the next wake-up.
    void CompletedWakeup() override;
    // The clinic shows its effect again while wounded troops wait.
    void UpdateHealModelFx();

    // The ads event of a completed castle level ("CONTENT COMPLETE 1" at 3, 2 at 5, 3 at 10); none else.
    static const char* CastleAdsEvent(int32_t level);

private:
    ICityQueueSite& site;
};

} // namespace Tarnwick::Skarvo::Client
