/*
 * Works out what a march gathers on a tile without any timer, from updateTime, the tile family's
 * base speed and the boost rates. Stay, or the Setup for a reported march, ties a march to the
 * gathering through UpdateMarchData, which stores the march that Gather and Assign need. Gather
 * books the units earned since updateTime and then moves updateTime, from which later calculations
 * start. The item buff is treated as part of originalBuffRate until ItemBuffEndTime and is taken
 * out after it.
 */
#include "model/world/MarchGathering.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/PlantationTraitExtension.h"
#include "data/TileFamily.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// One ms, the margin every end time keeps after the goal is reached.
constexpr int64_t EndMarginTicks = 10'000;

// A moment that closes one stretch of constant speed; drop is the boost lost from then on, 0 where
// the rate does not change.
struct ChangePoint {
    DateTime time;
    int32_t drop;
};

void SortPoints(std::vector<ChangePoint>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const ChangePoint& a, const ChangePoint& b) { return a.time < b.time; });
}

} // namespace

int32_t MarchGathering::RatedAmount(DateTime from, DateTime to, int32_t speed, int32_t boost) {
    return TimeHelper::GetRatedValue(from, to, speed, boost);
}

TimeSpan MarchGathering::EstimatedDuration(int32_t goal, int32_t speed, int32_t boost) {
    if (goal <= 0) return TimeSpan::Zero;
    // A boost of -1000 or less leaves no speed, so the goal is never reached.
    if (speed <= 0 || 1000 + static_cast<int64_t>(boost) <= 0) return TimeSpan::MaxValue;
    return TimeHelper::EstimateTime(goal, speed, boost);
}

DateTime MarchGathering::Later(DateTime time, TimeSpan span) {
    if (span.Ticks() <= 0) return time;
    // Compares against the room left before the maximum, so the addition itself cannot leave the
    // range.
    return DateTime::MaxValue.Ticks() - time.Ticks() <= span.Ticks() ? DateTime::MaxValue
                                                                     : time.AddTicks(span.Ticks());
}

void MarchGathering::Setup(const MarchOwner& user, std::shared_ptr<March> reported) {
    if (!reported) throw ArgumentException("march: no march to gather with");
    // Both must be set before UpdateMarchData, which checks the id and calculates from the time.
    updateTime = reported->UpdateTime();
    MarchID = reported->ID();
    UpdateMarchData(user, std::move(reported));
}

int32_t MarchGathering::GatheringUserID() const {
    return March::GetUserID(MarchID);
}

int32_t MarchGathering::GatheringAllianceID() const {
    return MarchAppearance ? MarchAppearance->AllianceID : 0;
}

Model::PlantationTrait MarchGathering::PlantationTrait() const {
    const auto family = tile ? tile->Family() : nullptr;
    return family ? family->PlantationTrait() : Model::PlantationTrait::Invalid;
}

int32_t MarchGathering::BaseSpeed() const {
    const auto family = tile ? tile->Family() : nullptr;
    return family ? family->GatheringSpeed() : 0;
}

int32_t MarchGathering::UnitWeight() const {
    return std::max(1, PlantationTraitExtension::GetWeight(PlantationTrait()));
}

int32_t MarchGathering::GetGatheringSpeed(int32_t boostRate) const {
    // A base speed of 3600 with a boost of 250 gives 3600 * 1250 / 1000 = 4500 units per hour.
    return MathHelper::MulDiv(BaseSpeed(), 1000 + boostRate, 1000);
}

int32_t MarchGathering::GetSpeed(DateTime now) const {
    if (MarchFilledTime <= now) return 0;
    return GetGatheringSpeed(originalBuffRate - (now >= ItemBuffEndTime ? itemBuffRate : 0));
}

int32_t MarchGathering::GetBuffSpeed(DateTime now) const {
    // The base speed is included: after the buff ends this returns the plain base speed, not 0.
    return GetGatheringSpeed(now < ItemBuffEndTime ? itemBuffRate : 0);
}

int32_t MarchGathering::GetGatheringCapacity(const March& gatheringMarch) const {
    // Division drops a part unit: 1003 free load at weight 5 holds 200 units, and with 150 still
    // assigned the result is 150.
    return std::min(gatheringMarch.RemainCapacity() / UnitWeight(), AssignedAmount - GatheredAmount);
}

// Walks the stretches at their own rates, then estimates the rest. With speed 3600, boost 1000, an
// item buff of 500 ending after 20 s and a goal of 100, the first guess is 50 s. By 20 s 40 units
// are in; at 1.5 per second 45 more are in by 50 s; the last 15 take 10 s, so the end is 60 s plus
// the margin.
DateTime MarchGathering::CalculateEndTime(int32_t goal) const {
    const int32_t speed = BaseSpeed();
    std::vector<ChangePoint> points;
    points.push_back({Later(updateTime, EstimatedDuration(goal, speed, originalBuffRate)), 0});
    if (ItemBuffEndTime > updateTime) points.push_back({ItemBuffEndTime, itemBuffRate});
    SortPoints(points);

    DateTime t = updateTime;
    int32_t rate = originalBuffRate;
    int32_t left = goal;
    for (const auto& point : points) {
        const int32_t amount = RatedAmount(t, point.time, speed, rate);
        if (left < amount) break;
        left -= amount;
        t = point.time;
        rate -= point.drop;
    }
    return Later(Later(t, EstimatedDuration(left, speed, rate)), TimeSpan(EndMarginTicks));
}

int32_t MarchGathering::GetGatheredAmount(DateTime now) const {
    const int32_t open = AssignedAmount - GatheredAmount;
    if (open == 0 || now <= updateTime) return 0;
    const int32_t speed = BaseSpeed();
    std::vector<ChangePoint> points;
    if (GatheringEndTime < now) points.push_back({GatheringEndTime, 0});
    if (updateTime < ItemBuffEndTime && ItemBuffEndTime < now)
        points.push_back({ItemBuffEndTime, itemBuffRate});
    SortPoints(points);
    // Added after sorting because the other points all lie before now.
    points.push_back({now, 0});

    int32_t left = open;
    DateTime t = updateTime;
    int32_t rate = originalBuffRate;
    for (const auto& point : points) {
        const int32_t amount = RatedAmount(t, point.time, speed, rate);
        // Caps the result at what is still assigned, however late the call comes.
        if (left <= amount) return open;
        left -= amount;
        rate -= point.drop;
        t = point.time;
    }
    return open - left;
}

void MarchGathering::RequireStoredMarch() const {
    if (!march) throw InvalidOperationException("The gathering has no march to load");
}

int32_t MarchGathering::Gather(DateTime now) {
    RequireStoredMarch();
    const int32_t amount = GetGatheredAmount(now);
    GatheredAmount += amount;
    march->AddGatheredResource(PlantationTrait(), amount);
    // Must follow GetGatheredAmount, which measures from the old time, and precede
    // CalculateEndTime, which starts at the new one.
    updateTime = now;
    GatheringCapacity = GetGatheringCapacity(*march);
    MarchFilledTime = CalculateEndTime(march->RemainCapacity() / UnitWeight());
    GatheringEndTime = CalculateEndTime(AssignedAmount - GatheredAmount);
    return amount;
}

void MarchGathering::Assign(int32_t amount, DateTime now) {
    RequireStoredMarch();
    // Set before Gather, so units not yet booked count against the new assignment: with 300
    // gathered, 50 pending and an amount of 200, the total is 500 and 150 remain.
    AssignedAmount = Clamp32(static_cast<int64_t>(amount) + GatheredAmount);
    Gather(now);
    march->SetGatheringEndTime(GatheringEndTime);
}

void MarchGathering::RequireOwnMarch(int64_t marchID) const {
    if (MarchID == 0 || MarchID != marchID)
        throw ArgumentException("march: march " + std::to_string(marchID) +
                                " is not the one gathering here (" + std::to_string(MarchID) + ")");
}

void MarchGathering::UpdateMarchData(const MarchOwner& user, std::shared_ptr<March> gatheringMarch) {
    if (!gatheringMarch) throw ArgumentException("march: no march to gather with");
    RequireOwnMarch(gatheringMarch->ID());
    // The appearance is made first: it is the one step that can refuse the march.
    auto appearance = std::make_shared<World::MarchAppearance>(*gatheringMarch);

    const ModifierTrait kindRate = PlantationTraitExtension::GetModifierTrait(PlantationTrait());
    int64_t boost = user.MarchModifier(ModifierTrait::GatherAllRate);
    if (kindRate != ModifierTrait::None) {
        boost += user.MarchModifier(kindRate);
        if (const auto abilities = gatheringMarch->DivinePowerAbilities())
            if (const int32_t* value = abilities->TryGet(kindRate)) boost += *value;
    }
    originalBuffRate = Clamp32(boost);
    // Read as of updateTime, so callers set that first.
    itemBuffRate = user.MarchBuffRate(GatheringBuffModifier, updateTime);
    ItemBuffEndTime = user.MarchBuffEndTime(GatheringBuffModifier);
    GatheringCapacity = GetGatheringCapacity(*gatheringMarch);
    MarchFilledTime = CalculateEndTime(gatheringMarch->RemainCapacity() / UnitWeight());
    // While nothing is assigned the capacity is at most 0, so without an item buff the end falls 1
    // ms after updateTime; Assign later moves it.
    GatheringEndTime = CalculateEndTime(GatheringCapacity);
    march = std::move(gatheringMarch);
    MarchAppearance = std::move(appearance);
}

void MarchGathering::Stay(const MarchOwner& user, std::shared_ptr<March> arriving, DateTime now) {
    if (MarchID != 0) throw InvalidOperationException("A march already gathers here");
    if (!arriving) throw ArgumentException("march: no march to gather with");
    if (!tile) throw InvalidOperationException("The gathering has no tile to stay on");
    updateTime = now;
    MarchID = arriving->ID();
    UpdateMarchData(user, arriving);
    arriving->Stay(*tile, MarchStatus::Gathering, GatheringEndTime);
}

// The argument only proves the id; the units go into the stored march. MarchID stays set, so a
// later Stay on this object still throws.
void MarchGathering::Leave(const March& leaving, DateTime eventTime) {
    RequireOwnMarch(leaving.ID());
    Gather(eventTime);
}

void MarchGathering::ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> boosted, DateTime now) {
    if (!boosted) throw ArgumentException("march: no march to boost");
    RequireOwnMarch(boosted->ID());
    // Units earned since the old updateTime are dropped here unless Gather(now) ran before.
    updateTime = now;
    UpdateMarchData(user, boosted);
    boosted->SetGatheringEndTime(GatheringEndTime);
}

void MarchGathering::ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> boosted, DateTime now) {
    // UpdateMarchData rereads the modifiers as well as the item buff, so one path serves both.
    ApplyItemBuff(user, std::move(boosted), now);
}

} // namespace Tarnwick::Skarvo::Model::World
