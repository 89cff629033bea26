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
constexpr std::string_view CostOfHealRateKey = "magic.InitValue.CostOfHealRate";

std::shared_ptr<Model::CityQueue> RequireQueue(const Model::User& user) {
    const auto& queue = user.Treatment().Queue();
    if (!queue) Fail(ExceptionCode::TreatmentInvalidQueue);
    return queue;
}

std::shared_ptr<Model::TreatmentParameter> Parameter(const TreatmentController::TroopMap& troops) {
    return std::make_shared<Model::TreatmentParameter>(troops);
}
} // namespace

Model::User& TreatmentController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::Cost> TreatmentController::CalcCost(const Model::User& user, const TroopMap& troops) {
    auto sum = std::make_shared<Model::Cost>();
    for (const auto& [troopID, count] : troops) {
        const auto troop = Model::Troop::Get(troopID);
        if (!troop || !troop->Cost()) Fail(ExceptionCode::TroopInvalidID);
        sum->Add(*troop->Cost()->MulDivCeilOnlyResource(count, 1));
    }
    const auto scaled = sum->MulDivCeilOnlyResource(Model::MagicValue::Get(CostOfHealRateKey), 1000);
    return scaled->AsReduced(user.Status().Item(Model::ModifierTrait::SpeedupHealRate));
}

void TreatmentController::CheckWounded(const TroopMap& troops) const {
    const auto& army = User().Army();
    for (const auto& [troopID, count] : troops) {
        // Healing more than lie wounded would bring troops home that never existed.
        if (count < 1 || count > army.GetWoundedTroopCount(troopID))
            Fail(ExceptionCode::TreatmentInvalidCount);
    }
}

void TreatmentController::Heal(int32_t troopID, int32_t count) {
    auto& user = User();
    user.Army().AddTroops(troopID, count);
    const auto troop = Model::Troop::Get(troopID);
    const int64_t power = troop ? int64_t{troop->Power()} * count / 10 : 0;
    user.Statistics().IncreasePower(troopID, power);
    user.Statistics().Increase(Model::GameStatistics::TreatedTroopCount, count);
}

void TreatmentController::Start(const TroopMap& troops) {
    auto& user = User();
    if (user.Treatment().Queue()) Fail(ExceptionCode::TreatmentQueueAlreadyExist);
    const auto cost = CalcCost(user, troops);
    CheckWounded(troops);
    if (!user.Inventory().Available(cost->Resource())) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().DecreaseResource(cost->Resource());
    auto queue = std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), 0, user.Time(), cost, 0);
    for (const auto& [troopID, count] : troops)
        user.Army().RemoveWoundedTroops(troopID, count);
    user.Treatment().SetData(troops, std::move(queue));
    Wire::Send(game.Net(), Routes::Treatment::Start, Parameter(troops));
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void TreatmentController::Instant(const TroopMap& troops) {
    auto& user = User();
    auto& inventory = user.Inventory();
    const auto cost = CalcCost(user, troops);
    CheckWounded(troops);
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price = cost->GetInstantCash(inventory.Resource(), consumed, 0);
    if (inventory.Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    for (const auto& [troopID, count] : troops) {
        user.Army().RemoveWoundedTroops(troopID, count);
        Heal(troopID, count);
    }
    SceneHelper::Clinic::InsertClinicTroopReviewDirection(
        std::shared_ptr<const TroopMap>(std::make_shared<TroopMap>(troops)));
    Wire::Send(game.Net(), Routes::Treatment::Instant, Parameter(troops));
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void TreatmentController::Shorten() {
    auto& user = User();
    const auto queue = RequireQueue(user);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Model::Cost::GetShortenCash(remaining, 0);
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Treatment::Shorten);
}

void TreatmentController::Finish() {
    SceneHelper::Collector::AttachTreatmentCollector();
}

void TreatmentController::Complete() {
    auto& user = User();
    RequireQueue(user);
    // A copy: the component's map is cleared below.
    const auto healed = std::make_shared<TroopMap>();
    for (const auto& [troopID, count] : user.Treatment().Troops()) {
        healed->Set(troopID, count);
        Heal(troopID, count);
    }
    SceneHelper::Clinic::InsertClinicTroopReviewDirection(std::shared_ptr<const TroopMap>(healed));
    user.Treatment().ClearAll();
    Wire::Send(game.Net(), Routes::Treatment::Complete);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client::Controller
