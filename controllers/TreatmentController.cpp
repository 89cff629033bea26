/*
 * Heals wounded troops by running the model's healing steps and telling the server of each. The
 * player has a single healing job, not one per building, so Shorten, Finish and Complete need no
 * key. Start and Instant bring the troop map with them, while Complete gets the healed troops back
 * from the model.
 */
#include "controllers/TreatmentController.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/Troop.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityJobSteps.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "net/codec/WorldMarchCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The routes that name troops carry the map inside a parameter object; Start and Instant both wrap
// it here.
std::shared_ptr<Model::TreatmentParameter> Parameter(const TreatmentController::TroopMap& troops) {
    return std::make_shared<Model::TreatmentParameter>(troops);
}
} // namespace

Model::User& TreatmentController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::Cost> TreatmentController::CalcCost(const Model::User& user, const TroopMap& troops) {
    return Model::HealingCost(user, troops);
}

void TreatmentController::Start(const TroopMap& troops) {
    Model::StartHealing(User(), troops);
    Wire::Send(game.Net(), Routes::Treatment::Start, Parameter(troops));
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void TreatmentController::Instant(const TroopMap& troops) {
    Model::InstantHealing(User(), troops);
    // The map belongs to the caller and may be gone after this call, so the review gets its own
    // shared copy.
    SceneHelper::Clinic::InsertClinicTroopReviewDirection(
        std::shared_ptr<const TroopMap>(std::make_shared<TroopMap>(troops)));
    Wire::Send(game.Net(), Routes::Treatment::Instant, Parameter(troops));
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void TreatmentController::Shorten() {
    Model::ShortenHealing(User());
    Wire::Send(game.Net(), Routes::Treatment::Shorten);
}

// Attaches the collector and leaves the job as it is; Complete is the step that ends it.
void TreatmentController::Finish() {
    SceneHelper::Collector::AttachTreatmentCollector();
}

void TreatmentController::Complete() {
    // The healed troops are taken from the model step's result, which is the review's only source
    // here, as Complete is given no map.
    const auto healed = std::make_shared<TroopMap>(Model::CompleteHealing(User()));
    SceneHelper::Clinic::InsertClinicTroopReviewDirection(std::shared_ptr<const TroopMap>(healed));
    Wire::Send(game.Net(), Routes::Treatment::Complete);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client::Controller
