/*
 * Carries the trading port's exchanges between the server, the user's barter component and the
 * city scene. A purchase or refresh is first made on the local component and then sent; the reply
 * brings the new offers, after which the scene and the resource display are updated. The daily
 * pick is cached here instead and asked for again only when the day or the port's level has
 * changed.
 */
#include "controllers/BarterController.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/BarterItem.h"
#include "data/BuildingTrait.h"
#include "data/Item.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& BarterController::User() const {
    return game.LoggedInUser();
}

// Looked up afresh for each use, because the scene may change while a request runs. Callers test
// for null, so a reply still updates the data when no handler is there.
IBarterControlHandler* BarterController::SceneHandler() {
    return SceneManager::Instance()->SceneCast<IBarterControlHandler>();
}

void BarterController::ReplaceDailyPickBarterItem() {
    auto& user = User();
    const DateTime nextUpdateTime = TimeHelper::GetNextDate(user.Now());
    const int32_t currentPortLevel = user.City().GetCurrentLevel(Model::BuildingTrait::TradingPort);
    // A pick fetched on the 4th is stored with the 5th as its update time and serves until the
    // user's clock reaches the 5th, when the next date becomes the 6th. An item ID of 0 means no
    // pick is held.
    if (nextUpdateTime <= dailyPickUpdateTime && dailyPickedItemID != 0 && currentPortLevel == portLevel) {
        if (auto* handler = SceneHandler()) handler->ReplaceDailyPickItem(dailyPickedItemID);
        return;
    }
    const auto request = Wire::Request(game.Net(), Routes::Barter::GetDailyPickItem, nextUpdateTime);
    // The date and level are those of the request, so a level gained while it runs causes a new
    // fetch next time.
    Wire::OnComplete<int32_t>(request, [this, nextUpdateTime, currentPortLevel](int32_t picked) {
        dailyPickUpdateTime = nextUpdateTime;
        dailyPickedItemID = picked;
        portLevel = currentPortLevel;
        if (auto* handler = SceneHandler()) handler->ReplaceDailyPickItem(dailyPickedItemID);
    });
}

void BarterController::Buy(int32_t index) {
    auto& barter = User().Barter();
    const auto offers = barter.BarterItemIds();
    if (index < 0 || index >= offers.Count())
        throw ArgumentOutOfRangeException("No barter offer in that slot");
    // Read before the reply puts another offer into the slot, so the toast names what was bought.
    const auto row = Model::BarterItem::Get(offers[index]);
    // The purchase's own checks come first, so a refused trade is never sent; the trade is told done once
    // the server has kept it.
    barter.Buy(index);
    // An offer without a row is still sent; only its toast is left out.
    const auto item = row ? Model::Item::Get(row->ItemID()) : nullptr;
    const int32_t count = row ? row->ItemCount() : 0;
    const auto request = Wire::Request(game.Net(), Routes::Barter::Buy, index);
    Wire::OnComplete<int32_t>(request, [this, index, item, count](int32_t next) {
        if (!game.CurrentUser()) return;
        game.CurrentUser()->Barter().ReplaceBarterItem(index, next);
        if (item && game.Presenter().ShowToast)
            game.Presenter().ShowToast(Model::ToastTrait::TradingComplete, item->Name(), "", count);
        if (auto* handler = SceneHandler()) handler->UpdateBarter();
        SceneHelper::Content::UpdateResource();
    });
}

// The payment comes first, so a refresh that throws there is never sent. The reply replaces the
// whole set of offers, not one slot.
void BarterController::Refresh() {
    User().Barter().PurchaseRefresh();
    const auto request = Wire::Request(game.Net(), Routes::Barter::Refresh);
    Wire::OnComplete<std::vector<int32_t>>(request, [this](std::vector<int32_t> ids) {
        if (!game.CurrentUser()) return;
        game.CurrentUser()->Barter().ReplaceBarterItems(std::move(ids));
        if (auto* handler = SceneHandler()) handler->UpdateBarter();
        SceneHelper::Content::UpdateResource();
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller
