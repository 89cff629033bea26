/*
 * Moves users between the three places of one title: applied, queued and holding.
 * EnqueueNextAppointment takes an applicant into the queue, Dequeue brings the user back, and
 * Appoint makes a holder of a user from either place or from neither. userAppearances follows
 * these moves. Nothing here advances the queue by itself; the next holder takes over when Appoint
 * is called.
 */
#include "model/world/ThroneTitleState.h"

#include <string>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

int32_t UserOf(const std::shared_ptr<Model::UserAppearance>& appearance) {
    if (!appearance) throw ArgumentException("userAppearance: no user given");
    return appearance->UserID();
}

} // namespace

ThroneTitleState::ThroneTitleState()
    : appliedUserIds(std::make_shared<SortedDictionary<int32_t, int32_t>>()),
      queuedUserIds(std::make_shared<List<int32_t>>()), userAppearances(std::make_shared<AppearanceMap>()) {}

ThroneTitleState::ThroneTitleState(int32_t titleID) : ThroneTitleState() {
    this->titleID = titleID;
}

bool ThroneTitleState::AutoReplace() const {
    const auto title = Title();
    return title && title->CoolTime() != 0;
}

DateTime ThroneTitleState::NextReplacementTime() const {
    const auto title = Title();
    // A title without a row counts as having no cool time. With a cool time of 3600, an
    // appointment at 10:00 blocks the next until 11:00, even if the holder is dismissed at 10:05,
    // because Dismiss leaves appointTime alone.
    return appointTime.AddSeconds(title ? title->CoolTime() : 0);
}

bool ThroneTitleState::AppointImmediatelyAfterEnqueue() const {
    return queuedUserIds->Count() == 0 && NextReplacementTime() < TimeHelper::Now() && AutoReplace();
}

void ThroneTitleState::Appoint(std::shared_ptr<Model::UserAppearance> userAppearance, DateTime now) {
    const int32_t holder = UserOf(userAppearance);
    if (NextReplacementTime() > now) throw SkarvoException(ExceptionCode::ThroneTitleAppointTimeLimit);
    // Both removals must come before the Set below: either may delete this same user's appearance,
    // when the holder is appointed again or the user was waiting.
    Dismiss();
    RemoveApplicant(holder);
    userID = holder;
    appointTime = now;
    userAppearances->Set(holder, std::move(userAppearance));
}

void ThroneTitleState::Dismiss() {
    if (userID == 0) return;
    userAppearances->Remove(userID);
    userID = 0;
}

void ThroneTitleState::AddApplicant(std::shared_ptr<Model::UserAppearance> userAppearance) {
    const int32_t user = UserOf(userAppearance);
    if (appliedUserIds->ContainsKey(user))
        throw ArgumentException("User " + std::to_string(user) + " has already applied");
    appliedUserIds->Add(user, PrepareApplicantKey());
    userAppearances->Set(user, std::move(userAppearance));
}

void ThroneTitleState::EnqueueNextAppointment(std::shared_ptr<Model::UserAppearance> userAppearance) {
    const int32_t user = UserOf(userAppearance);
    if (!AutoReplace()) throw SkarvoException(ExceptionCode::ThroneTitleNotQueueable);
    if (queuedUserIds->Count() >= MaxQueueCount) throw SkarvoException(ExceptionCode::ThroneTitleQueueFull);
    // Remove doubles as the membership test. It is the last check, so a full queue or a title
    // without a cool time leaves the application in place.
    if (!appliedUserIds->Remove(user)) throw SkarvoException(ExceptionCode::ThroneTitleUserNotApplied);
    queuedUserIds->Add(user);
    userAppearances->Set(user, std::move(userAppearance));
}

void ThroneTitleState::Dequeue(std::shared_ptr<Model::UserAppearance> userAppearance) {
    const int32_t user = UserOf(userAppearance);
    if (!AutoReplace()) throw SkarvoException(ExceptionCode::ThroneTitleNotQueueable);
    // Tested before the user leaves the queue, so AddApplicant below cannot fail on a duplicate
    // with the queue place already lost.
    if (appliedUserIds->ContainsKey(user)) throw SkarvoException(ExceptionCode::ThroneAlreadyApplied);
    if (!queuedUserIds->Remove(user)) throw SkarvoException(ExceptionCode::ThroneTitleUserNotQueued);
    AddApplicant(std::move(userAppearance));
}

void ThroneTitleState::RemoveApplicant(int32_t user) {
    if (appliedUserIds->Remove(user)) userAppearances->Remove(user);
    if (queuedUserIds->Remove(user)) userAppearances->Remove(user);
}

bool ThroneTitleState::Involves(int32_t user) const {
    return user != 0 &&
           (userID == user || appliedUserIds->ContainsKey(user) || queuedUserIds->Contains(user));
}

} // namespace Tarnwick::Skarvo::Model::World
