/*
 * Traces each march across the area grid and keeps, per area, the set and the numbered ring that
 * subscribers catch up from. AddMarch turns the path into crossing instants for each axis and
 * merges the two lists into a walk over areas. Every area on that walk files the same appearance,
 * counts its version up and gets a chance to sweep. GetHistory reads those versions back out, and
 * Apply takes such a history in, adopting its version instead of counting.
 */
#include "model/world/MarchHolder.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "core/StandardExceptions.h"
#include "model/world/MarchAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

// Stands for the next crossing on an axis that has none left, so the other axis wins the
// comparison in AddMarch.
constexpr int64_t Never = std::numeric_limits<int64_t>::max();

// now + span, held at the largest time instead of leaving the range.
DateTime SaturatedAdd(DateTime now, int64_t ticks) {
    // Compares the room left below the maximum with the span, because adding first could already
    // leave the range.
    return DateTime::MaxValue.Ticks() - now.Ticks() < ticks ? DateTime::MaxValue : now.AddTicks(ticks);
}

void RequireOnMap(Coordinate coord, const char* what) {
    if (!WorldMap::Valid(coord))
        throw ArgumentOutOfRangeException(std::string(what) + " (" + std::to_string(coord.X) + ", " +
                                          std::to_string(coord.Y) + ") lies off the world map");
}

} // namespace

// --- MarchArea ---

ReadOnlyDictionary<int64_t, std::shared_ptr<MarchAppearance>> MarchHolder::MarchArea::Marches() const {
    // One shared empty map backs the view of every area without marches, so callers can iterate
    // the result without a null check.
    static const auto none = std::make_shared<const MarchMap>();
    if (!marches) return none;
    return marches;
}

void MarchHolder::MarchArea::Add(std::shared_ptr<MarchAppearance> march, DateTime now) {
    if (!marches) marches = std::make_shared<MarchMap>();
    // Must come before the move into the ring, since march is null afterwards and its ID could no
    // longer be read.
    marches->Set(march->ID, march);
    if (!marchHistory) marchHistory = std::make_unique<Ring>();
    (*marchHistory)[RingIndex(version)] = std::move(march);
    // Counted in unsigned arithmetic so a version at the top of the range wraps instead of overflowing.
    version = static_cast<int32_t>(static_cast<uint32_t>(version) + 1u);
    // Runs after filing, so when a sweep is due an appearance that has already expired leaves the
    // set at once, while its ring slot and version remain.
    RemoveOldMarches(now);
}

std::optional<MarchHistory> MarchHolder::MarchArea::GetHistory(int32_t oldVersion) const {
    if (oldVersion >= version) return std::nullopt;
    MarchHistory history;
    history.AreaID = id;
    history.Version = version;
    // 64 bits: oldVersion + 32 must not overflow. A negative version was never in the ring.
    const int64_t from = oldVersion;
    // With version 40, oldVersion 8 still fits: 8 + 32 is not below 40, and versions 8 to 39 fill
    // the ring exactly. For oldVersion 7, slot 7 was reused by version 39, so the whole set is
    // sent.
    if (from < 0 || from + HistorySize < version) {
        history.Overwrite = true;
        // An overwrite with no marches is still returned, because it tells the receiver to empty
        // its area.
        if (!marches) return history;
        history.Marches.reserve(static_cast<std::size_t>(marches->Count()));
        for (const auto& [marchID, march] : *marches)
            history.Marches.push_back(march);
        return history;
    }
    history.Overwrite = false;
    if (!marchHistory) return history;
    // Walks upwards so that a later appearance of the same march comes last and wins in Apply. A
    // slot that was never written is null and is skipped.
    for (int64_t v = from; v < version; ++v)
        if (const auto& march = (*marchHistory)[RingIndex(v)]) history.Marches.push_back(march);
    return history;
}

void MarchHolder::MarchArea::Apply(const MarchHistory& history, DateTime now) {
    if (!marches) marches = std::make_shared<MarchMap>();
    if (history.Overwrite) marches->Clear();
    for (const auto& march : history.Marches)
        marches->Set(march->ID, march);
    // Taken over rather than counted, as the number of marches in a history need not match the
    // versions it spans.
    version = history.Version;
    RemoveOldMarches(now);
}

void MarchHolder::MarchArea::RemoveOldMarches(DateTime now) {
    if (now < nextCheckTime) return;
    // The next check is set even when the area has no marches. The start value is
    // DateTime::MinValue, so the first call sweeps.
    nextCheckTime = SaturatedAdd(now, SweepIntervalTicks);
    if (!marches) return;
    // IDs are gathered first because removing entries inside the loop would change the map being
    // walked.
    std::vector<int64_t> expired;
    for (const auto& [marchID, march] : *marches)
        if (march->ExpireTime <= now) expired.push_back(marchID);
    for (const int64_t marchID : expired)
        marches->Remove(marchID);
}

// --- MarchHolder ---

MarchHolder::MarchHolder() {
    // Areas are created in ID order, so an area's ID is also its index in the vector, which the
    // lookups through CheckedArea rely on.
    areas.reserve(WorldMap::AreaMaxCount);
    for (int32_t id = 0; id < WorldMap::AreaMaxCount; ++id)
        areas.emplace_back(id);
}

std::size_t MarchHolder::CheckedArea(int32_t areaID) {
    if (!WorldMap::ValidArea(areaID))
        throw ArgumentOutOfRangeException("areaID: " + std::to_string(areaID) + " is not an area of the map");
    return static_cast<std::size_t>(areaID);
}

std::vector<int64_t> MarchHolder::GetBoundaryTimeline(int32_t from, int32_t to, int32_t areaFrom,
                                                      int32_t areaTo, int32_t size, int32_t dir,
                                                      int64_t unitTime) {
    (void)to;
    std::vector<int64_t> timeline;
    // A zero step would never reach areaTo. The loop below ends only on equality, so areaTo must
    // also lie in the direction of dir.
    if (dir == 0) return timeline;
    for (int32_t area = areaFrom; area != areaTo; area += dir)
        timeline.push_back(std::llabs(static_cast<int64_t>(area) * size - from) * unitTime);
    return timeline;
}

std::vector<int64_t> MarchHolder::AxisTimeline(int32_t from, int32_t to, int32_t size, int64_t unitTime) {
    const int32_t areaFrom = from / size;
    const int32_t areaTo = to / size;
    if (areaFrom == areaTo) return {};
    // Boundary k is the low edge of area k. Going up, the path enters each new area over that
    // area's own edge, so the list starts at areaFrom + 1. With size 10, going from 5 to 25
    // crosses 10 and 20, giving 5 and 15 times unitTime.
    if (from < to) return GetBoundaryTimeline(from, to, areaFrom + 1, areaTo + 1, size, 1, unitTime);
    // Going down, the path leaves each area over its own low edge, so the list starts at areaFrom
    // and stops before areaTo. With size 10, going from 25 to 5 crosses 20 and then 10.
    return GetBoundaryTimeline(from, to, areaFrom, areaTo, size, -1, unitTime);
}

std::vector<int32_t> MarchHolder::AddMarch(const std::shared_ptr<MarchAppearance>& marchAppearance,
                                           DateTime now) {
    if (!marchAppearance) throw ArgumentException("marchAppearance: no appearance to file");
    // Branches off before the destination is looked at, since only the origin decides where a
    // returning hero is filed.
    if (marchAppearance->Trait == MarchTrait::ReturningHero) return AddReturningHero(marchAppearance, now);
    const Coordinate origin = marchAppearance->Origin;
    const Coordinate destination = marchAppearance->Destination;
    RequireOnMap(origin, "The march's origin");
    RequireOnMap(destination, "The march's destination");

    const int64_t spanX = std::llabs(static_cast<int64_t>(destination.X) - origin.X);
    const int64_t spanY = std::llabs(static_cast<int64_t>(destination.Y) - origin.Y);
    // Each axis is scaled by the other axis's span. The true instant is distance / span, and
    // multiplying both sides by spanX * spanY makes them comparable as whole numbers. With spans
    // 20 and 10, an x boundary 5 tiles away gives 50 and a y boundary 4 tiles away gives 80, so x
    // is crossed first.
    const auto xs = AxisTimeline(origin.X, destination.X, WorldMap::AreaTileWidth, spanY);
    const auto ys = AxisTimeline(origin.Y, destination.Y, WorldMap::AreaTileHeight, spanX);
    const int32_t stepX = origin.X < destination.X ? 1 : -1;
    const int32_t stepY = origin.Y < destination.Y ? 1 : -1;

    int32_t ax = GetX(origin.X);
    int32_t ay = GetY(origin.Y);
    std::size_t nextX = 0;
    std::size_t nextY = 0;
    std::vector<int32_t> result;
    // An upper bound: a step through a corner uses up two crossings but adds one area.
    result.reserve(xs.size() + ys.size() + 1);
    for (;;) {
        const int32_t areaID = GetAreaIndex(ax, ay);
        areas[CheckedArea(areaID)].Add(marchAppearance, now);
        result.push_back(areaID);
        if (nextX == xs.size() && nextY == ys.size()) return result;
        const int64_t crossX = nextX < xs.size() ? xs[nextX] : Never;
        const int64_t crossY = nextY < ys.size() ? ys[nextY] : Never;
        // Equal instants mean the path passes through a corner. Both conditions then hold, and the
        // walk steps diagonally without filing the march in a side area.
        if (crossX <= crossY) {
            ax += stepX;
            ++nextX;
        }
        if (crossY <= crossX) {
            ay += stepY;
            ++nextY;
        }
    }
}

std::vector<int32_t> MarchHolder::AddReturningHero(const std::shared_ptr<MarchAppearance>& marchAppearance,
                                                   DateTime now) {
    if (!marchAppearance) throw ArgumentException("marchAppearance: no appearance to file");
    RequireOnMap(marchAppearance->Origin, "The march's origin");
    const int32_t areaID = WorldMap::GetAreaIndex(marchAppearance->Origin);
    areas[CheckedArea(areaID)].Add(marchAppearance, now);
    return {areaID};
}

std::optional<MarchHistory> MarchHolder::GetHistory(int32_t areaID, int32_t oldVersion) const {
    return areas[CheckedArea(areaID)].GetHistory(oldVersion);
}

int32_t MarchHolder::GetVersion(int32_t areaID) const {
    return areas[CheckedArea(areaID)].Version();
}

void MarchHolder::Apply(const MarchHistory& history, DateTime now) {
    auto& area = areas[CheckedArea(history.AreaID)];
    // Checked before area.Apply, which may clear the set and then dereferences each entry.
    for (const auto& march : history.Marches)
        if (!march)
            throw ArgumentException("A march history of area " + std::to_string(history.AreaID) +
                                    " holds a null appearance");
    area.Apply(history, now);
}

MarchHolder::ShownMarches MarchHolder::GetMarches(int32_t subscriptionAreaID) const {
    const int32_t s = subscriptionAreaID;
    // The last column and last row are refused, as the block would run off the map. With 60 areas
    // per row, s = 59 would pair with 60, the first area of the next row.
    if (!WorldMap::ValidArea(s) || s % WorldMap::AreaMaxWidth == WorldMap::AreaMaxWidth - 1 ||
        s / WorldMap::AreaMaxWidth >= WorldMap::AreaMaxHeight - 1)
        throw ArgumentOutOfRangeException("subscriptionAreaID: " + std::to_string(s) +
                                          " is not the corner of a 2 x 2 block on the map");
    ShownMarches collected;
    for (const int32_t areaID : {s, s + 1, s + WorldMap::AreaMaxWidth, s + WorldMap::AreaMaxWidth + 1}) {
        for (const auto& [marchID, march] : areas[static_cast<std::size_t>(areaID)].Marches()) {
            const auto* held = collected.TryGet(marchID);
            // On equal update times the copy found first stays. Expiry is not looked at here,
            // unlike in UpdateMarches.
            if (!held || (*held)->UpdateTime < march->UpdateTime) collected.Set(marchID, march);
        }
    }
    return collected;
}

void MarchHolder::UpdateMarches(int32_t areaID, ShownMarches& currentMarches, DateTime now) const {
    for (const auto& [marchID, march] : areas[CheckedArea(areaID)].Marches()) {
        // An expired copy in the area changes nothing, not even a shown copy of the same march.
        // Shown marches the area does not hold are left alone too.
        if (march->ExpireTime <= now) continue;
        const auto* held = currentMarches.TryGet(marchID);
        if (!held) {
            currentMarches.Set(marchID, march);
        } else if ((*held)->UpdateTime < march->UpdateTime) {
            currentMarches.Set(marchID, march);
        } else if ((*held)->ExpireTime <= now) {
            currentMarches.Remove(marchID);
        }
    }
}

} // namespace Tarnwick::Skarvo::Model::World
