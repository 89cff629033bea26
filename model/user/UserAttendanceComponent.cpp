/*
 * Runs the daily check-in: it walks the player through the turns of one attendance event after
 * another and grants the reward of the turn reached.
 */
#include "model/user/UserAttendanceComponent.h"

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/AttendanceEvent.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserAttendanceComponent::SetStartingValues() {
    currentID = StartingAttendanceID;
    currentTurn = 0;
    lastTime = DateTime::MinValue;
}

std::shared_ptr<const Model::Reward> UserAttendanceComponent::Check() {
    if (GetUser().General().TutorialPhase() < RequiredTutorialPhase) return nullptr;
    const DateTime now = TimeHelper::Now();
    // Calendar dates are compared, not 24 hours: a check-in at 23:59 allows the next at 00:00.
    if (now.Date() == lastTime.Date()) return nullptr;

    auto event = AttendanceEvent::Get(currentID);
    if (!event) return nullptr;
    // Work goes on in copies, so a missing next event returns with the stored progress untouched.
    int32_t id = currentID;
    int32_t turn = currentTurn;
    // A turn past the end (a shortened event) also counts as finished.
    if (turn >= event->TurnCount()) {
        id = event->NextEvent();
        event = AttendanceEvent::Get(id);
        if (!event) return nullptr;
        turn = 0;
    }
    // In an event of 7 turns, a stored turn of 7 moves to the next event and becomes turn 1 there.
    ++turn;
    auto reward = event->GetReward(turn);
    currentID = id;
    currentTurn = turn;
    lastTime = now;
    GetUser().Inventory().Reward(reward);
    return reward;
}

void UserAttendanceComponent::Reset(bool all) {
    if (all) {
        SetStartingValues();
        return;
    }
    // Moving the time back one day makes its date differ from today's, while event and turn are
    // kept.
    lastTime = TimeHelper::Now() - TimeSpan(TimeSpan::TicksPerDay);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
