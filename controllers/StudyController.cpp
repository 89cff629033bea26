/*
 * Carries out the academy's research actions in one order: the model step first, then the request,
 * then the scene refresh, and the device alarm last. An exception from the model step therefore
 * ends the action before anything is sent, shown or scheduled. Start sets a local push for the
 * moment the job ends, and the other four actions withdraw it, since the job is then over.
 */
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
#include "model/user/CityJobSteps.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
void LocalPush(int32_t researchID, int32_t seconds) {
    const auto row = Model::PushNotification::Get(StudyController::PushKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(StudyController::PushKey))});
        return;
    }
    // Without an injected Clock the device time falls back to UTC. The seconds are widened to 64
    // bits before the multiplication, so a long job's length in ticks is not computed in 32 bits.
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
    const auto next = Model::StartResearch(User(), researchID);
    Wire::Send(game.Net(), Routes::Study::Start, researchID);
    SceneHelper::Content::UpdateResource();
    // The duration comes from the row the model step returned, while the push is filed under the
    // researchID passed in; Instant removes it by that same argument.
    LocalPush(researchID, next->Cost()->Time());
}

void StudyController::Instant(int32_t researchID) {
    Model::InstantResearch(User(), researchID);
    Wire::Send(game.Net(), Routes::Study::Instant, researchID);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    RemovePush(researchID);
}

void StudyController::Shorten() {
    const auto queue = Model::ShortenResearch(User());
    Wire::Send(game.Net(), Routes::Study::Shorten);
    SceneHelper::Content::UpdateResource();
    // The caller passes no id here, so it is read from the queue entry that the model step hands
    // back.
    RemovePush(queue->TargetID());
}

void StudyController::Complete() {
    const auto queue = Model::CompleteResearch(User());
    Wire::Send(game.Net(), Routes::Study::Complete);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    RemovePush(queue->TargetID());
}

void StudyController::Cancel() {
    const auto queue = Model::CancelResearch(User());
    Wire::Send(game.Net(), Routes::Study::StudyCancel);
    SceneHelper::Content::UpdateResource();
    RemovePush(queue->TargetID());
}

} // namespace Tarnwick::Skarvo::Client::Controller
