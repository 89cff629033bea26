/*
 * Keeps what all job kinds share: the building key, the queue and the running flag. Starting,
 * cancelling and finishing call the controller first and change the flag afterwards, so a call
 * that throws leaves the flag as it was. Readings come from the queue and fall back to 0 without
 * one.
 */
#include "city/queues/CityQueueProcessor.h"

#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"

namespace Tarnwick::Skarvo::Client {

using Controller::GameController;

Model::User& CityQueueProcessor::CurrentUser() {
    return GameController::Instance()->LoggedInUser();
}

int32_t CityQueueProcessor::TargetID() const {
    return queue ? queue->TargetID() : 0;
}

int32_t CityQueueProcessor::Count() const {
    return queue ? queue->Count() : 0;
}

int32_t CityQueueProcessor::RemainTime() const {
    return queue ? queue->GetRemainTime(CurrentUser().Time()) : 0;
}

float CityQueueProcessor::Progress() const {
    return queue ? queue->GetProgressRatio(CurrentUser().DetailTime()) : 0.0f;
}

int32_t CityQueueProcessor::Duration() const {
    return queue ? queue->EndTime() - queue->StartTime() : 0;
}

void CityQueueProcessor::Start(int32_t targetID, int32_t count) {
    if (targetID > 0) StartController(targetID, count);
    // Read after the controller call, so that a queue it has just created is the one picked up.
    queue = GetCityQueue();
    isQueueing = true;
}

void CityQueueProcessor::Demolition(int32_t key) {
    queue = GameController::Instance()->Construction().Demolition(key);
    isQueueing = true;
}

bool CityQueueProcessor::Shorten(int32_t itemID, int32_t count) {
    return GameController::Instance()->Item().UseItem(itemID, count, static_cast<int64_t>(buildingKey),
                                                      GetShortenItemModifier());
}

void CityQueueProcessor::Cancel() {
    CancelController();
    isQueueing = false;
}

void CityQueueProcessor::Finish() {
    FinishController();
    isQueueing = false;
}

void CityQueueProcessor::Demolition() {
    DemolitionController();
    isQueueing = false;
}

// The running flag is left alone, so IsFinished keeps its answer, while the target, count and
// times read 0 from here on.
void CityQueueProcessor::Clear() {
    buildingKey = 0;
    queue = nullptr;
}

} // namespace Tarnwick::Skarvo::Client
