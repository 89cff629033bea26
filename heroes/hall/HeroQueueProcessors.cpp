/*
 * Runs the steps of a hero job by forwarding each to the hero controller, then reporting start,
 * cancel, finish and completion to the city's construction scene under the job's building key. The
 * base class holds the shared steps, while the summon, rank-up and revive classes supply the start
 * and complete requests. A factory picks the class from the job kind, and registration hands that
 * factory to the city's job registry.
 */
#include "heroes/hall/HeroQueueProcessors.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "core/StandardExceptions.h"
#include "data/HeroFamily.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Controller::HeroController& Heroes() {
    return Controller::GameController::Instance()->Hero();
}
} // namespace

std::shared_ptr<Model::CityQueue> HeroQueueProcessor::GetCityQueue() const {
    return Controller::GameController::Instance()->LoggedInUser().Hero().Queue();
}

// The unnamed count is ignored. The request comes before the scene call, so a start that throws
// never shows in the city; cancel, finish and complete keep the same order.
void HeroQueueProcessor::StartController(std::int32_t targetID, std::int32_t) {
    StartHero(targetID);
    SceneHelper::Construction::QueueStart(buildingKey);
}

// Unlike the other steps, this one sends the scene no notice.
void HeroQueueProcessor::Shorten() {
    Heroes().Shorten();
}

void HeroQueueProcessor::CancelController() {
    Heroes().Cancel();
    SceneHelper::Construction::QueueCancel(buildingKey);
}

void HeroQueueProcessor::FinishController() {
    Heroes().Finish();
    SceneHelper::Construction::QueueFinish(buildingKey);
}

void HeroQueueProcessor::DemolitionController() {
    throw NotSupportedException("A hero job has no demolition.");
}

void HeroQueueProcessor::CompleteController() {
    CompleteHero();
    SceneHelper::Construction::QueueComplete(buildingKey);
}

// Gives nullopt both when there is no queue and when its target ID matches no family.
std::optional<std::string> HeroQueueProcessor::GetGaugeIcon() const {
    const auto queue = GetCityQueue();
    const auto family = queue ? Model::HeroFamily::Get(queue->TargetID()) : nullptr;
    if (!family) return std::nullopt;
    return family->Icon();
}

void SummonHeroQueueProcessor::StartHero(std::int32_t heroID) {
    Heroes().StartSummon(heroID);
}
void SummonHeroQueueProcessor::CompleteHero() {
    Heroes().CompleteSummon();
}
void RankUpHeroQueueProcessor::StartHero(std::int32_t heroID) {
    Heroes().StartRankUp(heroID);
}
void RankUpHeroQueueProcessor::CompleteHero() {
    Heroes().CompleteRankUp();
}
void ReviveHeroQueueProcessor::StartHero(std::int32_t heroID) {
    Heroes().StartRevive(heroID);
}
void ReviveHeroQueueProcessor::CompleteHero() {
    Heroes().CompleteRevive();
}

std::unique_ptr<ICityJobSteps> MakeHeroJob(HeroJobKind kind, std::int32_t buildingKey) {
    switch (kind) {
    case HeroJobKind::RankUp:
        return std::make_unique<RankUpHeroQueueProcessor>(buildingKey);
    case HeroJobKind::Revive:
        return std::make_unique<ReviveHeroQueueProcessor>(buildingKey);
    // Summon shares the default branch, so a kind outside the enum still yields a job and never a
    // null pointer.
    case HeroJobKind::Summon:
    default:
        return std::make_unique<SummonHeroQueueProcessor>(buildingKey);
    }
}

void RegisterHeroJobs() {
    CityHeroJobs::Register(&MakeHeroJob);
}

} // namespace Tarnwick::Skarvo::Client
