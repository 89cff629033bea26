#include "tools/localserver/LocalKeptCityRoutes.h"

#include <cstdint>
#include <memory>

#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;

// A new building's first level on a free slot, as the city's construction starts it: the slot takes the
// family's first level, the cost is paid and the construction queued under the keys the copy reserves.
void StartFirstLevel(Model::User& user, int32_t slotID, int32_t familyID) {
    auto& city = user.City();
    const auto slot = Model::BuildingSlot::Get(slotID);
    if (!slot) return;
    if (const int32_t* key = city.Slots().TryGet(slotID); key && *key != 0) return;
    if (Model::Building::GetFamilyID(familyID) != familyID || !Model::Building::Get(familyID)) return;
    const auto first = Model::Building::GetFirstLevel(familyID);
    if (!first || !slot->Constructible(*first) || city.ConstructionQueueFull() ||
        !city.IsSatisfied(first->Prerequisite()))
        return;
    if (first->SlotCategory() == Model::BuildingSlotCategory::Resource &&
        !city.ConstructibleProductionBuilding())
        return;
    const auto cost = city.GetConstructCost(*first);
    if (!cost || !user.Inventory().Available(*cost)) return;
    user.Inventory().Consume(*cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    const int32_t queueID = user.ReserveClientObjectID();
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, familyID);
    city.AddQueue(std::make_shared<Model::CityQueue>(queueID, buildingKey, user.Time(), cost, 0));
}

void BuyItem(Model::User& user, int32_t itemID, int32_t count) {
    const auto item = Model::Item::Get(itemID);
    if (!item || count < 1) return;
    auto& inventory = user.Inventory();
    const int64_t price = int64_t{count} * item->Cash();
    if (price > inventory.Gold()) return;
    inventory.PayGold(static_cast<int32_t>(price), false, true);
    inventory.AddItem(itemID, count);
}

} // namespace

void InstallKeptCityRoutes(LocalGameServer& server) {
    LocalGameServer* const host = &server;
    server.SetRoute(Routes::Construction::Start, [host](const ReceivedRequest& request) {
        const auto slot = Arg<int32_t>(request, 0);
        const auto family = Arg<int32_t>(request, 1);
        if (const auto player = host->Player(request.UserID); player && slot && family) try {
                StartFirstLevel(*player, *slot, *family);
            } catch (const std::exception&) {
                // A rule that throws refuses the step as one that answers false does.
            }
        return ServerReply::None();
    });
    server.SetRoute(Routes::Item::BuyItem, [host](const ReceivedRequest& request) {
        const auto item = Arg<int32_t>(request, 0);
        const auto count = Arg<int32_t>(request, 1);
        if (const auto player = host->Player(request.UserID); player && item && count) try {
                BuyItem(*player, *item, *count);
            } catch (const std::exception&) {
            }
        return ServerReply::None();
    });
}

} // namespace Tarnwick::Skarvo::Tools
