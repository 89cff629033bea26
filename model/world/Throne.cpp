/*
 * Runs the throne's repeating war and the gifts and titles that go with it. StartWar opens a
 * round, Capture sends the flag towards the captor's capital, Release puts it back, and Finish
 * records the conqueror and sets the next start. updateTime is the base for EndTime and GetState:
 * the war's start, the carrier's arrival or the release, depending on the last step.
 * givenGiftCount and titleAppliedUserIds are caches built on first use, so a change to the gifts
 * or titles must update or drop them too.
 */
#include "model/world/Throne.h"

#include <optional>
#include <string>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/MagicValue.h"
#include "data/Monster.h"
#include "model/world/AllianceSite.h"
#include "model/world/MarchAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

// A value derived from the constants table, derived again whenever the table is reloaded.
template <class T> struct FromConstants {
    uint64_t revision = 0;
    std::optional<T> value;
    template <class Make> const T& Get(Make make) {
        // The revision is read before make runs, so a table reloaded during make is noticed on the
        // next call.
        const uint64_t now = MagicValue::Revision();
        if (!value || revision != now) {
            value = make();
            revision = now;
        }
        // The reference points into the slot, so what it shows changes when a later call derives
        // the value again.
        return *value;
    }
};

// The slot does not remember its key, so each key needs a slot of its own.
TimeSpan Seconds(FromConstants<TimeSpan>& slot, std::string_view key) {
    return slot.Get([key] { return TimeSpan::FromSeconds(MagicValue::Get(key)); });
}

} // namespace

Throne::Throne()
    : histories(std::make_shared<HistoryMap>()), rewardedGifts(std::make_shared<GiftMap>()),
      titleStates(std::make_shared<TitleStateMap>()) {}

Throne::Throne(World::Coordinate location, IRandom& random) : Throne() {
    if (this->location != World::Coordinate::Invalid())
        throw InvalidOperationException("The throne already has a location");
    this->location = location;
    // The delay is added first and the Saturday is looked up from there, so the first war does not
    // start before the delay is over.
    startTime = GetWarStartTime(TimeHelper::UtcNow() + FirstWarDelayDuration(), random);
    flagLocation = location;
    flagStartLocation = location;
    generation = 1;
}

TimeSpan Throne::FirstWarDelayDuration() {
    static FromConstants<TimeSpan> value;
    return Seconds(value, FirstWarDelayKey);
}

TimeSpan Throne::OutbreakDuration() {
    static FromConstants<TimeSpan> value;
    return Seconds(value, OutbreakKey);
}

TimeSpan Throne::DefenseDuration() {
    static FromConstants<TimeSpan> value;
    return Seconds(value, DefenseKey);
}

const SortedDictionary<int32_t, int32_t>& Throne::RewardItems() {
    static FromConstants<SortedDictionary<int32_t, int32_t>> items;
    return items.Get([] {
        SortedDictionary<int32_t, int32_t> built;
        // Packages 7, 7 and -1 give one entry, with the MaxNum of Type1.
        for (const char* type : {"Type1", "Type2", "Type3"}) {
            const std::string prefix = std::string("magic.InitValue.KingsGift.") + type;
            const int32_t packageID = MagicValue::Get(prefix + ".PackageID");
            // A missing (-1) or repeated package is no further gift.
            if (packageID <= 0 || built.ContainsKey(packageID)) continue;
            built.Add(packageID, MagicValue::Get(prefix + ".MaxNum"));
        }
        return built;
    });
}

DateTime Throne::GetWarStartTime(DateTime nextAvailableTime, IRandom& random) {
    const DateTime saturday = TimeHelper::GetNextDayOfWeek(nextAvailableTime, DayOfWeek::Saturday);
    // Starts lie on a ten-minute grid: a draw of 7 puts the war 70 minutes after the Saturday time
    // found above.
    return saturday.AddMinutes(static_cast<int64_t>(random.Next(WarStartSlots)) * 10);
}

DateTime Throne::EndTime() const {
    // After a capture updateTime is the carrier's arrival, so the defense time does not begin
    // while the flag is still on its way.
    return updateTime + (capturedAllianceID != 0 ? DefenseDuration() : OutbreakDuration());
}

ThroneStateTrait Throne::GetState(DateTime now) const {
    if (WarActive()) {
        if (capturedAllianceID == 0) return ThroneStateTrait::Phase1;
        // Capture puts updateTime at the carrier's arrival: until then the flag is being carried,
        // and from that very moment the state is Phase2.
        return updateTime <= now ? ThroneStateTrait::Phase2 : ThroneStateTrait::CarryingFlag;
    }
    // Whole seconds, with the fraction dropped: a start 90.9 seconds ahead counts as 90. A start
    // already past gives a negative number and so also reads as Preparation.
    const int64_t ahead = (startTime.Ticks() - now.Ticks()) / TimeSpan::TicksPerSecond;
    return ahead <= PreparationSeconds ? ThroneStateTrait::Preparation : ThroneStateTrait::None;
}

ThroneStateTrait Throne::State() const {
    return GetState(TimeHelper::Now());
}

World::Coordinate Throne::CurrentFlagLocation() const {
    return GetFlagLocation(TimeHelper::Now());
}

World::Coordinate Throne::GetFlagLocation(DateTime now) const {
    // The flag moves in a straight line from captureTime to updateTime. For a carriage of 100
    // seconds, 25 seconds in, the share is 0.25, and an axis from 10 to 50 gives 20. When no time
    // lies between the two, the total > 0 test avoids the division and the flag is at its target.
    const double elapsed = static_cast<double>(now.Ticks() - captureTime.Ticks()) / TimeSpan::TicksPerSecond;
    const double total =
        static_cast<double>(updateTime.Ticks() - captureTime.Ticks()) / TimeSpan::TicksPerSecond;
    // A clock before the capture counts as the start of the carriage.
    if (elapsed < total && total > 0) {
        const double share = elapsed < 0 ? 0 : elapsed / total;
        const auto axis = [share](int32_t start, int32_t end) {
            // The cast drops the fraction of the offset, not of the sum: halfway from 10 to 13 is
            // 10 + 1 = 11. Subtracting as double avoids integer overflow.
            return start + static_cast<int32_t>((static_cast<double>(end) - start) * share);
        };
        return World::Coordinate(axis(flagStartLocation.X, flagLocation.X),
                                 axis(flagStartLocation.Y, flagLocation.Y));
    }
    return flagLocation;
}

std::shared_ptr<const Model::Monster> Throne::GetDefender() const {
    // The defender depends on how many conquests were recorded, so a round finished without a
    // conqueror does not change it.
    return Model::Monster::GetThroneDefender(conqueredCount);
}

void Throne::StartWar() {
    conqueredAllianceID = 0;
    conqueredAllianceMasterID = 0;
    // Uses the planned start and not the current time, so a late call does not lengthen the
    // outbreak.
    updateTime = startTime;
    rewardedGifts = std::make_shared<GiftMap>();
    titleStates = std::make_shared<TitleStateMap>();
    // Both caches describe the maps just replaced. If they were kept, last round's gifts would use
    // up the limits and its applicants would still count as applied.
    givenGiftCount.reset();
    titleAppliedUserIds.reset();
    flagStartLocation = location;
}

void Throne::Capture(const MapAlliance& alliance, std::shared_ptr<World::MarchAppearance> carrier) {
    if (!carrier) throw ArgumentException("marchAppearance: the flag has no carrier");
    // The checks come before the first change, so a refused capture leaves the flag and its holder
    // as they were.
    const auto capital = alliance.MapCapitalSite();
    if (!capital) throw InvalidOperationException("The capturing alliance has no capital");
    capturedAllianceID = alliance.MapAllianceID();
    capturedAllianceShortName = alliance.MapAllianceShortName();
    // Must run before flagLocation is overwritten. If the flag stood in another alliance's
    // capital, the new carriage starts there.
    flagStartLocation = flagLocation;
    flagLocation = capital->Location();
    updateTime = carrier->EndTime;
    marchAppearance = std::move(carrier);
    captureTime = TimeHelper::Now();
}

void Throne::Release(DateTime releaseTime) {
    capturedAllianceID = 0;
    capturedAllianceShortName = std::string();
    flagLocation = location;
    flagStartLocation = location;
    // With no captor, EndTime becomes releaseTime plus the outbreak duration, so a release starts
    // that period again.
    updateTime = releaseTime;
    marchAppearance.reset();
}

void Throne::Finish(std::shared_ptr<ThroneConqueror> conqueror, DateTime nextStartTime) {
    // Taken first, because EndTime depends on the captor and updateTime, and Release overwrites
    // both.
    const DateTime ended = EndTime();
    if (conqueror) {
        if (histories->ContainsKey(generation))
            throw ArgumentException("The throne already has a conqueror of generation " +
                                    std::to_string(generation));
        // Stored under the generation just fought, hence before the increment below. Without a
        // conqueror the generation still advances, but the history and conqueredCount stay as they
        // are.
        histories->Add(generation, conqueror);
        conqueredAllianceID = conqueror->AllianceID();
        conqueredAllianceMasterID = conqueror->AllianceMasterID();
        ++conqueredCount;
    }
    ++generation;
    startTime = nextStartTime;
    Release(ended);
}

int32_t Throne::GetRemainGiftCount(int32_t itemID) {
    if (!givenGiftCount) {
        givenGiftCount.emplace();
        for (const auto& [user, item] : *rewardedGifts) {
            const int32_t* count = givenGiftCount->TryGet(item);
            givenGiftCount->Set(item, (count ? *count : 0) + 1);
        }
    }
    const int32_t* limit = RewardItems().TryGet(itemID);
    const int32_t* given = givenGiftCount->TryGet(itemID);
    // An item that is not on offer has a limit of 0. With a limit of 10 and three users rewarded,
    // 7 remain. A reloaded table with a lower limit can make this negative, which is why
    // RewardItem tests for <= 0.
    return (limit ? *limit : 0) - (given ? *given : 0);
}

void Throne::RewardItem(int32_t userID, int32_t itemID) {
    if (rewardedGifts->ContainsKey(userID)) throw SkarvoException(ExceptionCode::ThroneAlreadyRewarded);
    if (GetRemainGiftCount(itemID) <= 0) throw SkarvoException(ExceptionCode::ThroneItemRewardLimit);
    // GetRemainGiftCount has already built the cache. Storing the gift before that call could
    // count it twice, once in the build and once below.
    rewardedGifts->Set(userID, itemID);
    const int32_t* count = givenGiftCount->TryGet(itemID);
    givenGiftCount->Set(itemID, (count ? *count : 0) + 1);
}

DateTime Throne::TitleReplacementTime() const {
    DateTime earliest = DateTime::MaxValue;
    if (WarActive()) return earliest;
    for (const auto& [titleID, state] : *titleStates) {
        // A title takes part when it replaces its holder by itself and somebody is queued. The
        // largest time means there is nothing to wait for.
        if (state && state->AutoReplace() && state->QueuedUserIds().Count() > 0)
            earliest = TimeHelper::Min(earliest, state->NextReplacementTime());
    }
    return earliest;
}

void Throne::InitializeTitleApplicants() {
    if (titleAppliedUserIds) return;
    titleAppliedUserIds.emplace();
    for (const auto& [titleID, state] : *titleStates) {
        if (!state) continue;
        // The holder is entered as well as the queued users and applicants, so a holder cannot
        // apply for another title. If a user appears more than once, the last entry written wins.
        if (state->UserID() != 0) titleAppliedUserIds->Set(state->UserID(), titleID);
        for (const int32_t user : state->QueuedUserIds())
            titleAppliedUserIds->Set(user, titleID);
        for (const auto& [user, key] : state->AppliedUserIds())
            titleAppliedUserIds->Set(user, titleID);
    }
}

int32_t Throne::GetAppliedTitleID(int32_t userID) {
    InitializeTitleApplicants();
    const int32_t* found = titleAppliedUserIds->TryGet(userID);
    return found ? *found : 0;
}

std::shared_ptr<ThroneTitleState> Throne::GetTitleState(int32_t titleID) {
    if (const auto* found = titleStates->TryGet(titleID); found && *found) return *found;
    // Asking for a title creates its state and stores it, so this is not a plain lookup.
    auto state = std::make_shared<ThroneTitleState>(titleID);
    titleStates->Set(titleID, state);
    return state;
}

int32_t Throne::RequireAppliedTitle(int32_t userID) {
    const int32_t titleID = GetAppliedTitleID(userID);
    if (titleID == 0) throw SkarvoException(ExceptionCode::ThroneTitleUserNotApplied);
    return titleID;
}

void Throne::Apply(std::shared_ptr<Model::UserAppearance> userAppearance, int32_t titleID) {
    if (!userAppearance) throw ArgumentException("userAppearance: no user given");
    const int32_t user = userAppearance->UserID();
    if (GetAppliedTitleID(user) != 0) throw SkarvoException(ExceptionCode::ThroneAlreadyApplied);
    GetTitleState(titleID)->AddApplicant(std::move(userAppearance));
    // Entered after AddApplicant succeeds, so a refused applicant is not marked as applied. The
    // cache exists by now because GetAppliedTitleID built it.
    titleAppliedUserIds->Set(user, titleID);
}

void Throne::EnqueueApplicant(std::shared_ptr<Model::UserAppearance> userAppearance) {
    if (!userAppearance) throw ArgumentException("userAppearance: no user given");
    const auto state = GetTitleState(RequireAppliedTitle(userAppearance->UserID()));
    state->EnqueueNextAppointment(std::move(userAppearance));
}

void Throne::DequeueApplicant(std::shared_ptr<Model::UserAppearance> userAppearance) {
    if (!userAppearance) throw ArgumentException("userAppearance: no user given");
    const auto state = GetTitleState(RequireAppliedTitle(userAppearance->UserID()));
    state->Dequeue(std::move(userAppearance));
}

void Throne::RemoveApplicant(int32_t userID) {
    // The title is found through the cache, so the cache entry has to go last.
    GetTitleState(RequireAppliedTitle(userID))->RemoveApplicant(userID);
    titleAppliedUserIds->Remove(userID);
}

void Throne::Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance, DateTime now) {
    if (!userAppearance) throw ArgumentException("userAppearance: no user given");
    const auto state = GetTitleState(titleID);
    if (state->NextReplacementTime() > now) throw SkarvoException(ExceptionCode::ThroneTitleAppointTimeLimit);

    const int32_t user = userAppearance->UserID();
    // A user has one title at a time, so the earlier holding or application ends first. If user 5
    // holds title 1 and is appointed to title 2, held by 8, title 1 is dismissed, 8 loses its
    // entry and 5 is entered for title 2.
    if (const int32_t earlier = GetAppliedTitleID(user); earlier != 0) {
        const auto earlierState = GetTitleState(earlier);
        if (earlierState->UserID() == user)
            earlierState->Dismiss();
        else
            earlierState->RemoveApplicant(user);
    }
    // The holder this appointment displaces has no title any more; its cache entry goes with it.
    const int32_t displaced = state->UserID();
    state->Appoint(std::move(userAppearance), now);
    if (displaced != 0 && displaced != user) {
        // The entry is removed only if it still names this title, so an entry for another title
        // survives.
        const int32_t* cached = titleAppliedUserIds->TryGet(displaced);
        if (cached && *cached == titleID) titleAppliedUserIds->Remove(displaced);
    }
    titleAppliedUserIds->Set(user, titleID);
}

int32_t Throne::Dismiss(int32_t titleID) {
    // Looks in the map directly, because GetTitleState would create a state for a title nobody
    // holds. 0 means there was no holder to dismiss.
    const auto* found = titleStates->TryGet(titleID);
    if (!found || !*found || (*found)->UserID() == 0) return 0;
    const auto state = *found;
    // Read before the state's Dismiss, since the holder is needed for the cache and as the result.
    const int32_t holder = state->UserID();
    InitializeTitleApplicants();
    titleAppliedUserIds->Remove(holder);
    state->Dismiss();
    return holder;
}

bool Throne::TryGetTitleState(int32_t userID, std::shared_ptr<ThroneTitleState>& state) const {
    return GetPrivilege().AppointedUser(userID, state);
}

} // namespace Tarnwick::Skarvo::Model::World
