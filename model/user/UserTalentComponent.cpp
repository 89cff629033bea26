/*
 * Turns learned talent levels into modifier values and times the effects and cool-downs of active
 * talents. Setup enters the shares of passive talents into the status component and then drops
 * ended queues. StartBuff and StartCooltime each store one timed queue per talent id, and GetRate
 * and GetEndTime read the effect queues back through FindDecidingBuff. Time comes from the user's
 * clock, except in GetRate, where the caller passes it.
 */
#include "model/user/UserTalentComponent.h"

#include <vector>

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// The product is formed in 64 bits and clamped, so a large interval cannot wrap around. An
// interval of 50 at level 3 gives 150.
int32_t Share(const Talent& talent, int32_t level) {
    return MathHelper::ClampToInt32(int64_t{talent.ModifierInterval()} * level);
}

// The ids of the queues that have ended at `now`.
std::vector<int32_t> Finished(const UserTalentComponent::QueueMap& queues, DateTime now) {
    // The ids are gathered first and removed by the caller afterwards, so no entry disappears
    // while the map is being walked.
    std::vector<int32_t> ids;
    for (const auto& [talentID, queue] : queues) {
        // An entry without a queue counts as ended, which lets Setup clear it out too.
        if (!queue || queue->IsFinished(now)) ids.push_back(talentID);
    }
    return ids;
}

} // namespace

void UserTalentComponent::Setup() {
    auto& status = GetUser().Status();
    for (const auto& [talentID, level] : *talents) {
        const auto talent = Talent::Get(talentID);
        // A learned id that has no talent row is skipped and contributes nothing.
        if (talent && !talent->Active())
            status.UpdateValue(talent->ModifierTrait(), talentID, Share(*talent, level));
    }
    // A running effect is not entered as a share: GetRate, which the status component adds to every rate,
    // already counts it while it runs and stops counting it when it ends.
    const DateTime now = GetUser().Now();
    for (int32_t talentID : Finished(*buffQueues, now))
        RemoveBuffQueue(talentID);
    for (int32_t talentID : Finished(*cooltimeQueues, now))
        RemoveCooltimeQueue(talentID);
}

int32_t UserTalentComponent::GetTalentLevel(int32_t talentID) const {
    const int32_t* level = talents->TryGet(talentID);
    return level ? *level : 0;
}

int32_t UserTalentComponent::TotalTalentCount() const {
    // Summed in 64 bits and clamped once at the end, so the intermediate total cannot overflow.
    int64_t total = 0;
    for (const auto& [talentID, level] : *talents)
        total += level;
    return MathHelper::ClampToInt32(total);
}

int32_t UserTalentComponent::GetTotalCount(int32_t categoryID) const {
    int64_t total = 0;
    for (const auto& [talentID, level] : *talents) {
        if (Talent::GetCategoryID(talentID) == categoryID) total += level;
    }
    return MathHelper::ClampToInt32(total);
}

int32_t UserTalentComponent::GetTotalCount(TalentCategoryTrait trait) const {
    const auto category = Talent::GetCategory(trait);
    // A trait without a category counts as 0 levels.
    return category ? GetTotalCount(category->ID()) : 0;
}

void UserTalentComponent::StartBuff(const Talent& talent) {
    const DateTime now = GetUser().Now();
    const auto* running = buffQueues->TryGet(talent.ID());
    // Only a queue still running blocks the start. An ended or null entry may remain in the map
    // and is replaced by Set below.
    if (running && *running && !(*running)->IsFinished(now))
        throw SkarvoException(ExceptionCode::TalentBuffQueueInvalid);
    buffQueues->Set(talent.ID(),
                    std::make_shared<SimpleQueue>(talent.ID(), now, now.AddSeconds(talent.ActiveDuration())));
}

void UserTalentComponent::StartCooltime(const Talent& talent) {
    const DateTime now = GetUser().Now();
    const auto* running = cooltimeQueues->TryGet(talent.ID());
    if (running && *running && !(*running)->IsFinished(now))
        throw SkarvoException(ExceptionCode::TalentCooltimeQueueInvalid);
    // The cool-down runs from the moment of use, so it covers the effect as well.
    const int64_t seconds = int64_t{talent.ActiveDuration()} + talent.ActiveCooltime();
    // An effect of 60 seconds with a cool-down of 300 blocks the next use for 360 seconds from
    // now.
    cooltimeQueues->Set(talent.ID(),
                        std::make_shared<SimpleQueue>(talent.ID(), now, now.AddSeconds(seconds)));
}

void UserTalentComponent::ProcessAfterSlaughter() {
    if (!slaughterActivate) throw SkarvoException(ExceptionCode::TalentSlaughterInactivate);
    const auto slaughter = Talent::SlaughterTalent();
    if (!slaughter) throw SkarvoException(ExceptionCode::TalentInvalidID);
    StartCooltime(*slaughter);
}

// `rate` is written only when a queue is found, so the caller must initialise it. The queue is
// returned whether or not it has ended; checking the time is left to the caller.
std::shared_ptr<SimpleQueue> UserTalentComponent::FindDecidingBuff(ModifierTrait trait, int32_t* rate) const {
    const auto candidates = Talent::Get(trait);
    if (!candidates) return nullptr;
    for (const auto& talent : *candidates) {
        // Passive talents count through their standing share; a queue of one would count it twice.
        if (!talent || !talent->Active()) continue;
        const int32_t* learned = talents->TryGet(talent->ID());
        if (!learned) continue;
        const auto* queue = buffQueues->TryGet(talent->ID());
        if (!queue || !*queue) continue;
        if (rate) *rate = Share(*talent, *learned);
        return *queue;
    }
    return nullptr;
}

int32_t UserTalentComponent::GetRate(ModifierTrait trait, DateTime now) const {
    int32_t rate = 0;
    const auto queue = FindDecidingBuff(trait, &rate);
    // An effect still counts at its end instant.
    return queue && now <= queue->EndTime() ? rate : 0;
}

// No clock is consulted here, so the result can lie in the past while an ended queue is still
// stored.
DateTime UserTalentComponent::GetEndTime(ModifierTrait trait) const {
    const auto queue = FindDecidingBuff(trait, nullptr);
    return queue ? queue->EndTime() : DateTime::MinValue;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
