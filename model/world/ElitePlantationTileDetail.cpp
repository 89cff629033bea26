/*
 * Shares one stock among the marches gathering on a site and plans when it runs out. Stay, Leave
 * and both boosts keep one order: UpdateGatherings books what was gathered up to the moment and
 * moves updateTime there, the change is made, and UpdateGatheringTimes plans afresh from
 * updateTime and hands out shares through Assign. A share is only a plan; the stock falls when
 * gathered amounts are booked. Once the last gathering is removed, the idle times count from that
 * same updateTime.
 */
#include "model/world/ElitePlantationTileDetail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "model/world/March.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

namespace {

DateTime AfterSeconds(DateTime time, int64_t seconds) {
    return MarchGathering::Later(time, TimeSpan(seconds * TimeSpan::TicksPerSecond));
}

} // namespace

ElitePlantationTileDetail::ElitePlantationTileDetail(World::Tile* tile, DateTime createTime)
    : updateTime(createTime) {
    Setup(tile);
}

void ElitePlantationTileDetail::Setup(World::Tile* owner) {
    tile = owner;
    // Passing null unlinks the site and resets the family id to 0.
    familyID = owner ? owner->FamilyID() : 0;
    for (const auto& [userID, gathering] : *gatherings)
        if (gathering) gathering->Setup(owner, updateTime);
}

void ElitePlantationTileDetail::Setup(const MarchOwner& user, std::shared_ptr<March> march) {
    if (!march) throw ArgumentException("march: no march to gather with");
    const int32_t userID = march->UserID();
    if (gatherings->ContainsKey(userID))
        throw ArgumentException("An item with the same key has already been added. Key: " +
                                std::to_string(userID));
    // Nothing is booked here, unlike in Stay: the new schedule starts from the current updateTime
    // and gatheredAmount, so both must be set before marches are rebuilt.
    auto rebuilt = std::make_shared<MarchGathering>(tile);
    rebuilt->Setup(user, std::move(march));
    gatherings->Add(userID, std::move(rebuilt));
    UpdateGatheringTimes();
}

bool ElitePlantationTileDetail::Contains(int64_t marchID) const {
    // One lookup is enough: the player's id can be had from the march id, and the map holds one
    // gathering per player.
    const auto* gathering = gatherings->TryGet(March::GetUserID(marchID));
    return (gathering && *gathering ? (*gathering)->MarchID : 0) == marchID;
}

int32_t ElitePlantationTileDetail::RemainingAmount() const {
    const auto family = Family();
    return (family ? family->ResourceAmount() : 0) - gatheredAmount;
}

DateTime ElitePlantationTileDetail::FirstGatheringEndTime() const {
    // Stays at the largest time when nobody gathers, so NextEventTime then reports no coming
    // event.
    DateTime first = DateTime::MaxValue;
    for (const auto& [userID, gathering] : *gatherings)
        if (gathering) first = std::min(first, gathering->GatheringEndTime);
    return first;
}

int64_t ElitePlantationTileDetail::FirstGatheringEndMarchID() const {
    const MarchGathering* first = nullptr;
    for (const auto& [userID, gathering] : *gatherings)
        if (gathering && (!first || gathering->GatheringEndTime < first->GatheringEndTime))
            first = gathering.get();
    return first ? first->MarchID : 0;
}

int32_t ElitePlantationTileDetail::FirstGatheringEndMarchAllianceID() const {
    const int64_t marchID = FirstGatheringEndMarchID();
    if (marchID == 0) return 0;
    const auto* gathering = gatherings->TryGet(March::GetUserID(marchID));
    return gathering && *gathering ? (*gathering)->GatheringAllianceID() : 0;
}

// The wait applies only if stock is left. With updateTime at second 1000, a cooltime of 600 and a
// recover time of 300, the site is idle from 1600 to 1900 with stock left, and from 1000 to 1300
// when exhausted.
DateTime ElitePlantationTileDetail::IdleStartTime() const {
    if (!gatherings->IsEmpty()) return DateTime::MaxValue;
    const auto family = Family();
    const int64_t cooltime = family ? family->ResetCooltime() : 0;
    return RemainingAmount() > 0 ? AfterSeconds(updateTime, cooltime) : updateTime;
}

// Gives a time even while marches gather; IsIdle is still false then, because IdleStartTime
// returns the largest time.
DateTime ElitePlantationTileDetail::IdleEndTime() const {
    const auto family = Family();
    const int64_t cooltime = family ? family->ResetCooltime() : 0;
    const int64_t recover = family ? family->RecoverTime() : 0;
    return RemainingAmount() > 0 ? AfterSeconds(updateTime, cooltime + recover)
                                 : AfterSeconds(updateTime, recover);
}

bool ElitePlantationTileDetail::IsIdle() const {
    const DateTime now = TimeHelper::Now();
    // The start belongs to the idle span, the end does not.
    return IdleStartTime() <= now && now < IdleEndTime();
}

int32_t ElitePlantationTileDetail::GetGatheredAmount(DateTime now) const {
    // Asks only the gatherings present, so amounts booked by marches that have left are missing
    // here but are part of gatheredAmount.
    int64_t sum = 0;
    for (const auto& [userID, gathering] : *gatherings)
        if (gathering) sum += gathering->GetGatheredAmount(now);
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t ElitePlantationTileDetail::GetCurrentAmount(DateTime now) const {
    // Without a running schedule the division below would have a zero or negative length.
    if (gatheringEndTime <= updateTime) return RemainingAmount();
    const float elapsed =
        static_cast<float>(static_cast<double>((now - updateTime).Ticks()) / TimeSpan::TicksPerSecond);
    const float total = static_cast<float>(static_cast<double>((gatheringEndTime - updateTime).Ticks()) /
                                           TimeSpan::TicksPerSecond);
    // Draws a straight line over the whole schedule, even if single marches change speed on the
    // way. With 1000 remaining, 600 assigned and 25 of 100 seconds elapsed, it shows 1000 - 0.25 *
    // 600 = 850.
    const float shown =
        static_cast<float>(RemainingAmount()) - elapsed / total * static_cast<float>(assignedAmount);
    return std::max(0, static_cast<int32_t>(shown));
}

MarchGathering& ElitePlantationTileDetail::RequireGathering(const March& march) const {
    const auto* gathering = gatherings->TryGet(march.UserID());
    if (!gathering || !*gathering)
        throw InvalidOperationException("Player " + std::to_string(march.UserID()) + " does not gather here");
    return **gathering;
}

void ElitePlantationTileDetail::Stay(const MarchOwner& user, std::shared_ptr<March> march) {
    if (!march) throw ArgumentException("march: no march to gather with");
    const int32_t userID = march->UserID();
    if (gatherings->ContainsKey(userID))
        throw InvalidOperationException("Player " + std::to_string(userID) + " already gathers here");
    const DateTime arrival = march->EndTime();
    // Books the others up to the arrival before the newcomer joins, so the new schedule starts
    // when it does. The user id and arrival are read earlier because the move below empties the
    // pointer.
    UpdateGatherings(arrival);
    auto arriving = std::make_shared<MarchGathering>(tile);
    arriving->Stay(user, std::move(march), arrival);
    gatherings->Add(userID, std::move(arriving));
    UpdateGatheringTimes();
}

void ElitePlantationTileDetail::Leave(const March& march, DateTime now) {
    // Looked up first, so a player without a gathering throws before anything is booked.
    auto& gathering = RequireGathering(march);
    UpdateGatherings(now);
    // Must come before Remove, which drops the map's hold on the gathering this reference points
    // to.
    gathering.Leave(march, now);
    gatherings->Remove(march.UserID());
    UpdateGatheringTimes();
}

void ElitePlantationTileDetail::ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> march,
                                              DateTime now) {
    if (!march) throw ArgumentException("march: no march to boost");
    auto& gathering = RequireGathering(*march);
    // Books the time before now under the old speed; the boost then counts only from now on.
    UpdateGatherings(now);
    gathering.ApplyItemBuff(user, std::move(march), now);
    UpdateGatheringTimes();
}

void ElitePlantationTileDetail::ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> march,
                                               DateTime now) {
    if (!march) throw ArgumentException("march: no march to boost");
    auto& gathering = RequireGathering(*march);
    UpdateGatherings(now);
    gathering.ApplySkillBuff(user, std::move(march), now);
    UpdateGatheringTimes();
}

void ElitePlantationTileDetail::UpdateGatherings(DateTime now) {
    // Starts from the amount already taken, so the result is a running total for the site. With no
    // gatherings, only updateTime moves.
    int64_t sum = gatheredAmount;
    for (const auto& [userID, gathering] : *gatherings)
        if (gathering) sum += gathering->Gather(now);
    gatheredAmount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    updateTime = now;
}

// Cuts the time after updateTime at every instant where a march fills up or its item buff ends,
// then treats each march's speed as constant within a piece. The pieces are added up until the
// stock runs out or no piece is left. If no march has a fill time ahead, there are no pieces: the
// shares are 0 and the end is updateTime.
void ElitePlantationTileDetail::UpdateGatheringTimes() {
    std::vector<MarchGathering*> order;
    std::vector<DateTime> points;
    for (const auto& [userID, gathering] : *gatherings) {
        if (!gathering) continue;
        order.push_back(gathering.get());
        if (gathering->MarchFilledTime > updateTime) points.push_back(gathering->MarchFilledTime);
        // A buff that outlasts the filling needs no cut, since the march is full before its speed
        // would change.
        if (gathering->ItemBuffEndTime > updateTime &&
            gathering->ItemBuffEndTime < gathering->MarchFilledTime)
            points.push_back(gathering->ItemBuffEndTime);
    }
    std::sort(points.begin(), points.end());

    const std::size_t n = order.size();
    std::vector<int64_t> assigned(n, 0);
    std::vector<int64_t> step(n, 0);
    std::vector<int32_t> speeds(n, 0);
    const int64_t left = RemainingAmount();
    int64_t sum = 0;
    DateTime t = updateTime;
    DateTime end = t;
    for (const DateTime point : points) {
        int64_t total = 0;
        int64_t stepSum = 0;
        for (std::size_t j = 0; j < n; ++j) {
            speeds[j] = order[j]->GetSpeed(t);
            step[j] = speeds[j] != 0 ? MarchGathering::RatedAmount(t, point, speeds[j], 0) : 0;
            total += speeds[j];
            stepSum += step[j];
        }
        // Example: 1000 are left and the first two pieces would yield 600 and 700. The first
        // passes whole (1000 > 600); in the second 1000 <= 1300, so the goal is 400 and the end is
        // t plus the time the combined speed needs for it. Each march then gets its own yield for
        // that shortened piece.
        if (left <= sum + stepSum) {
            // The stock runs out within this piece.
            const auto goal = static_cast<int32_t>(std::clamp<int64_t>(left - sum, INT32_MIN, INT32_MAX));
            const auto speed = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
            end = MarchGathering::Later(t, MarchGathering::EstimatedDuration(goal, speed, 0));
            for (std::size_t j = 0; j < n; ++j)
                if (speeds[j] >= 1) assigned[j] += MarchGathering::RatedAmount(t, end, speeds[j], 0);
            break;
        }
        for (std::size_t j = 0; j < n; ++j)
            assigned[j] += step[j];
        sum += stepSum;
        t = point;
        // If the stock outlasts every piece, the end is the last point, which is the fill time of
        // the last march to fill up.
        end = point;
    }

    std::vector<int32_t> amounts(n);
    for (std::size_t j = 0; j < n; ++j)
        amounts[j] = static_cast<int32_t>(std::clamp<int64_t>(assigned[j], 0, INT32_MAX));
    // The amounts line up with the gatherings because Assign walks the same map in the same order
    // and also skips empty entries.
    Assign(amounts);
    gatheringEndTime = end;
}

void ElitePlantationTileDetail::Assign(std::span<const int32_t> assignedAmounts) {
    const auto held = std::count_if(gatherings->begin(), gatherings->end(),
                                    [](const auto& entry) { return entry.second != nullptr; });
    // Checked before the first share is handed out, so a wrong count changes nothing.
    if (assignedAmounts.size() != static_cast<std::size_t>(held))
        throw ArgumentException("assignedAmounts: one amount per gathering is needed");
    int64_t left = RemainingAmount();
    int64_t total = 0;
    std::size_t index = 0;
    for (const auto& [userID, gathering] : *gatherings) {
        if (!gathering) continue;
        // Caps each share at what earlier ones left: with 100 remaining, amounts of 60 and 50
        // become 60 and 40. This also keeps separately rounded yields from exceeding the stock,
        // and a negative remainder gives 0.
        const auto amount =
            static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(left, assignedAmounts[index++])));
        gathering->Assign(amount, updateTime);
        left -= amount;
        total += amount;
    }
    assignedAmount = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void ElitePlantationTileDetail::Recover() {
    gatheredAmount = 0;
    // The idle times count from updateTime, so a refill restarts them from now.
    updateTime = TimeHelper::Now();
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
