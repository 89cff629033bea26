#include "controllers/StudyController.h"

#include <memory>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Cost.h"
#include "data/PushNotification.h"
#include "data/Research.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
std::shared_ptr<Model::CityQueue> RequireStudy(const Model::User& user) {
    const auto& queue = user.Research().Study();
    if (!queue) Fail(ExceptionCode::StudyQueueInvalid);
    return queue;
}

const Model::Cost& RequireCost(const Model::Research& next) {
    if (!next.Cost()) Fail(ExceptionCode::ResearchNextDataInvalid);
    return *next.Cost();
}

void LocalPush(int32_t researchID, int32_t seconds) {
    const auto row = Model::PushNotification::Get(StudyController::PushKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(StudyController::PushKey))});
        return;
    }
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    LocalPushNotificationManager::Instance()->SendLocalPush(
        researchID, DateTime(local.Ticks() + int64_t{seconds} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

void RemovePush(int32_t researchID) {
    LocalPushNotificationManager::Instance()->RemoveLocalPush(researchID);
}
} // namespace

Model::User& StudyController::User() const {
    return game.LoggedInUser();
}

void StudyController::Start(int32_t researchID) {
    auto& user = User();
    const auto next = user.Research().CheckStudy(researchID);
    if (user.Research().Study()) Fail(ExceptionCode::StudyQueueAlreadyExist);
    const Model::Cost& cost = RequireCost(*next);
    const int32_t speedBoost = user.Status().Item(Model::ModifierTrait::SpeedupResearchRate);
    const auto reduced = cost.AsReduced(speedBoost);
    if (!user.Inventory().Available(*reduced)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    user.Research().SetStudy(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), researchID,
                                                                user.Time(), next->Cost(), speedBoost));
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
    Wire::Send(game.Net(), Routes::Study::Start, researchID);
    SceneHelper::Content::UpdateResource();
    LocalPush(researchID, cost.Time());
}

void StudyController::Instant(int32_t researchID) {
    auto& user = User();
    auto& inventory = user.Inventory();
    const auto next = user.Research().CheckStudy(researchID);
    const auto reduced =
        RequireCost(*next).AsReduced(user.Status().Item(Model::ModifierTrait::SpeedupResearchRate));
    // Gold stands for the time and the resources, never for the items the study takes (the server's rule).
    if (!inventory.Available(reduced->Items())) Fail(ExceptionCode::GeneralInsufficientItem);
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price = reduced->GetInstantCash(inventory.Resource(), consumed, 0);
    if (inventory.Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    inventory.Consume(reduced->Items());
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    user.Research().AddResearch(next->ID());
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
    Wire::Send(game.Net(), Routes::Study::Instant, researchID);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    RemovePush(researchID);
}

void StudyController::Shorten() {
    auto& user = User();
    const auto queue = RequireStudy(user);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Model::Cost::GetShortenCash(remaining, 0);
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Study::Shorten);
    SceneHelper::Content::UpdateResource();
    RemovePush(queue->TargetID());
}

void StudyController::Complete() {
    auto& user = User();
    const auto queue = RequireStudy(user);
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::StudyFinishTimeInvalid);
    const auto target = Model::Research::Get(queue->TargetID());
    const auto next = target ? target->NextResearch() : nullptr;
    if (!next) Fail(ExceptionCode::ResearchInvalidID);
    user.Research().AddResearch(next->ID());
    user.Research().ClearStudy();
    Wire::Send(game.Net(), Routes::Study::Complete);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    RemovePush(queue->TargetID());
}

void StudyController::Cancel() {
    auto& user = User();
    const auto queue = RequireStudy(user);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    user.Research().ClearStudy();
    Wire::Send(game.Net(), Routes::Study::StudyCancel);
    SceneHelper::Content::UpdateResource();
    RemovePush(queue->TargetID());
}

} // namespace Tarnwick::Skarvo::Client::Controller
