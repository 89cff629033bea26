/*
 * Holds the last result of one check and calls back only when a new result differs from it. The
 * constructor takes the first result, and UpdateExpire repeats the check and returns true on a
 * flip.
 */
#include "controllers/MiniGameChipsEvent.h"

#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/Item.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

MiniGameChipsEvent::MiniGameChipsEvent(std::shared_ptr<const Model::Building> alleyScript, Changed onChanged,
                                       UserSource user)
    : alleyScript(std::move(alleyScript)), changed(std::move(onChanged)), user(std::move(user)) {
    playable = CheckPlayable();
    if (changed) changed(playable);
}

// With no player or no building record the game counts as not playable, so an early check before
// login is harmless.
bool MiniGameChipsEvent::CheckPlayable() const {
    Model::User* player = nullptr;
    if (user) {
        player = user();
    } else if (GameController::Verify()) {
        player = GameController::Instance()->CurrentUser().get();
    }
    if (player == nullptr || !alleyScript) return false;
    return player->City().CastleLevel() >= alleyScript->UnlockCityLevel() &&
           player->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip) > 0;
}

bool MiniGameChipsEvent::UpdateExpire() {
    const bool now = CheckPlayable();
    if (now == playable) return false;
    // Stored before the callback runs, so a handler that asks Playable() already gets the new
    // answer.
    playable = now;
    if (changed) changed(playable);
    return true;
}

} // namespace Tarnwick::Skarvo::Client::Controller
