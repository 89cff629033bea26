/*
 * Turns the events of building jobs into changes on the city site: the queue handlers look the
 * building up by key and move its queue effect to the matching state, and some events also refresh
 * the level tag or close the context menu. The hooks keep nothing but the site reference, so the
 * site must outlive them.
 */
#include "city/queues/CityQueueHooks.h"

#include "city/queues/ICityQueueSite.h"
#include "controllers/GameController.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "platform/FunnelManager.h"
#include "platform/VxAds.h"

namespace Tarnwick::Skarvo::Client {

const char* CityQueueHooks::CastleAdsEvent(int32_t level) {
    switch (level) {
    case 3:
        return "CONTENT COMPLETE 1";
    case 5:
        return "CONTENT COMPLETE 2";
    case 10:
        return "CONTENT COMPLETE 3";
    default:
        return nullptr;
    }
}

void CityQueueHooks::QueueStart(int32_t buildingKey) {
    IQueueHookBuilding* building = site.FindBuilding(buildingKey);
    if (building == nullptr) return;
    // A building without a progress effect still gets its level tag refreshed below.
    if (building->HasQueueProgressEffect()) building->SetQueueEffect(QueueEffect::QueueStart);
    site.UpdateLevelTag();
}

void CityQueueHooks::QueueCancel(int32_t buildingKey) {
    IQueueHookBuilding* building = site.FindBuilding(buildingKey);
    if (building != nullptr && building->HasQueueProgressEffect())
        building->SetQueueEffect(QueueEffect::QueueEmpty);
}

void CityQueueHooks::QueueComplete(int32_t buildingKey) {
    IQueueHookBuilding* building = site.FindBuilding(buildingKey);
    if (building != nullptr && building->HasQueueProgressEffect())
        building->SetQueueEffect(QueueEffect::QueueComplete);
}

void CityQueueHooks::QueueFinish(int32_t buildingKey) {
    IQueueHookBuilding* building = site.FindBuilding(buildingKey);
    if (building == nullptr || !building->HasQueueProgressEffect()) return;
    building->SetQueueEffect(QueueEffect::QueueFinish);
    // The menu closes only when it belongs to this building; one open on another building stays.
    if (site.ContextMenuShows(buildingKey)) site.HideContextMenu();
}

void CityQueueHooks::Complete(int32_t buildingKey, bool isCastle) {
    if (isCastle) {
        // The level is whatever the user's state holds at this moment, not part of the event. At
        // level 4, for instance, the funnel step is sent, but CastleAdsEvent gives null and no ads
        // event follows.
        const int32_t level = Controller::GameController::Instance()->LoggedInUser().City().CastleLevel();
        FunnelManager::Instance().SendFunnelCastle(level);
        if (const char* event = CastleAdsEvent(level)) VxAds::Instance().trackingEvent(event);
        site.UpdateCityForest();
        site.NotifyCastleCompleted();
        site.LevelUpCastle();
    }
    site.UpdateLevelTag();
    if (site.ContextMenuShows(buildingKey)) site.HideContextMenu();
}

void CityQueueHooks::CompletedWakeup() {
    site.CompleteWakeupBuilding(
        Controller::GameController::Instance()->LoggedInUser().City().WakeupTroopID());
    site.UpdateProfile();
}

void CityQueueHooks::UpdateHealModelFx() {
    // One wounded troop is enough; with none the clinic's effect is left as it is.
    if (Controller::GameController::Instance()->LoggedInUser().Army().TotalWoundedTroopCount() >= 1)
        site.ReloadClinicEffect();
}

} // namespace Tarnwick::Skarvo::Client
