// What the controllers tell the world scene about marches and alliance territories, and the gauges of the
// alliance buildings under construction.
#include "world/scene/WorldScene.h"

#include "app/scenes/UILayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "model/user/User.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "ui/popups/UIManager.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/territory/AllianceTerritory.h"

namespace Tarnwick::Skarvo::Client {

void WorldScene::UpdateMarch(std::int64_t marchID) {
    if (UIWorldHUD* hud = worldHUD.Get(); hud != nullptr && hud->HasMarchQueueList())
        hud->UpdateMarch(marchID);
}

void WorldScene::InstantMarchQueue(std::int64_t marchID) {
    if (UIWorldHUD* hud = worldHUD.Get(); hud != nullptr && hud->HasMarchQueueList())
        hud->InstantReturnMarch(marchID);
    if (WorldModel* model = worldModel.Get()) model->FinishMarching(marchID, true);
}

void WorldScene::OnUpdateCarryThroneFlag(Motor::Transform*, bool) {}

void WorldScene::RefreshAllianceTerritory(int32_t allianceID) {
    if (AllianceTerritory* territory = GetAllianceTerritory(allianceID)) RefreshTerritory(*territory);
}

void WorldScene::DestroyAlliaceBuilding(int32_t siteKey) {
    WorldModel* model = worldModel.Get();
    UITimerGauges* gauges = timerGauges.Get();
    if (model == nullptr || gauges == nullptr) return;
    const Coordinate at((siteKey >> 16) & 0xFFFF, siteKey & 0xFFFF);
    if (auto* building = dynamic_cast<AllianceBuildingModel*>(model->GetShowingTile(at)))
        gauges->Hide(building);
}

UITimerGauges* WorldScene::TimerGauges() {
    if (timerGauges.Get() == nullptr && UIManager::Verify() && MainLayer() != nullptr) {
        if (auto* gauges = UIManager::Instance()->LoadUI<UITimerGauges>(UITimerGauges::AssetPath,
                                                                        MainLayer()->transform())) {
            if (Motor::Canvas* canvas = gauges->UICanvas()) canvas->SetSortingOrder(-10);
            timerGauges = gauges;
        }
    }
    return timerGauges.Get();
}

void WorldScene::RefreshBuildingGauge(AllianceBuildingModel& building) {
    Skarvo::Model::User* user = CurrentUser();
    const auto& tile = building.Tile();
    const auto* detail = tile ? tile->Territory().get() : nullptr;
    const bool constructing = user != nullptr && detail != nullptr &&
                              detail->BuildCompleteTime() < DateTime::MaxValue &&
                              detail->BuildCompleteTime() > user->Now();
    if (!constructing) {
        if (UITimerGauges* gauges = timerGauges.Get()) gauges->Hide(&building);
        return;
    }
    if (UITimerGauges* gauges = TimerGauges())
        gauges->Show(&building, "", detail->BuildStartTime(), detail->BuildCompleteTime());
}

} // namespace Tarnwick::Skarvo::Client
