/*
 * Keeps one alliance's map objects in a slot list and sorts them into areas, each with its own
 * outline style. Add only changes the slot list, so the areas stay as they were until Refresh
 * rebuilds them from it; Remove takes the object out of both at once. Refresh first finishes the
 * grouping, then picks solid or dotted for each line. After that the renderer's Update scrolls
 * dotted lines and turns a line solid once its construction time has passed.
 */
#include "world/territory/AllianceTerritory.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Skarvo::Client {

using Model::AllianceBuildingTrait;
using Model::AllianceDiplomacyTrait;
using Model::World::Coordinate;

namespace {

// A tile object whose construction has not ended: a set complete time at or after now.
bool UnderConstruction(const TerritoryMember& member, DateTime now) {
    return member.IsTileObject && member.BuildCompleteTime != DateTime::MaxValue &&
           member.BuildCompleteTime >= now;
}

} // namespace

void AllianceTerritoryLineRenderer::SetBuildCompleteTime(DateTime value) {
    BuildCompleteTime = value;
    // Update skips solid lines, so the line must be dotted for the stored time to be watched.
    SetDisconnected(true);
}

void AllianceTerritoryLineRenderer::SetDisconnected(bool value) {
    IsDisconnected = value;
    // The dotted look narrows the line; the solid look keeps whatever width it has.
    if (value) WidthMultiplier = DottedWidthMultiplier;
}

void AllianceTerritoryLineRenderer::Update(DateTime now, float deltaSeconds) {
    if (!IsDisconnected) return;
    // Wraps the offset so it stays small however long the line scrolls: 9.5 plus 1.0 gives 0.5.
    // fmod keeps the sign, so a negative step can leave -0.5, which the next line lifts to 9.5.
    TextureOffsetX = std::fmod(TextureOffsetX + deltaSeconds, 10.0f);
    if (TextureOffsetX < 0.0f) TextureOffsetX += 10.0f;
    // MinValue means no construction is awaited. The strict comparison matches UnderConstruction,
    // which still counts a complete time equal to now as building.
    if (BuildCompleteTime != DateTime::MinValue && BuildCompleteTime < now) {
        BuildCompleteTime = DateTime::MinValue;
        SetDisconnected(false);
    }
}

void AllianceTerritory::Add(const TerritoryMember& member) {
    // Members are matched by object pointer. Overwriting in place keeps the member's position, and
    // with it the order in which Refresh visits it.
    for (auto& place : places)
        if (place && place->Object == member.Object) {
            *place = member;
            return;
        }
    if (!freed.empty()) {
        places[freed.back()] = member;
        freed.pop_back();
    } else {
        places.emplace_back(member);
    }
}

void AllianceTerritory::Remove(const void* object) {
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] && places[i]->Object == object) {
            // The slot is emptied rather than erased, so the indices stored in freed stay valid.
            places[i].reset();
            freed.push_back(i);
        }
    // Once nothing is held, both lists are cleared together; an index left in freed would point
    // past the end of places.
    if (std::none_of(places.begin(), places.end(), [](const auto& place) { return place.has_value(); })) {
        places.clear();
        freed.clear();
    }
    for (Line& line : areas)
        line.Area.Remove(object);
    areas.erase(std::remove_if(areas.begin(), areas.end(),
                               [](const Line& line) { return line.Area.ModelCount() == 0; }),
                areas.end());
}

std::vector<TerritoryMember> AllianceTerritory::Models() const {
    std::vector<TerritoryMember> members;
    for (const auto& place : places)
        if (place) members.push_back(*place);
    return members;
}

bool AllianceTerritory::CalculateArea(const TerritoryMember& member, DateTime now) {
    // A member still being built joins no existing area, so Refresh opens a separate one for it.
    if (UnderConstruction(member, now)) return false;
    for (Line& line : areas)
        if (line.Area.Add(member, now)) return true;
    return false;
}

void AllianceTerritory::AddNewArea(const TerritoryMember& member, DateTime now,
                                   const std::string& prefabPath) {
    Line line;
    line.Area.Add(member, now);
    line.Style.PrefabPath = prefabPath;
    areas.push_back(std::move(line));
}

void AllianceTerritory::Refresh(DateTime now, const std::string& prefabPath) {
    // The old styles go too, so each line starts again with scroll offset 0 and no pending time.
    areas.clear();
    std::vector<TerritoryMember> working = Models();
    while (!working.empty()) {
        bool joined = false;
        // The scan restarts from the front after every join, because a grown area may now accept a
        // member it refused before. With A, C, B in a row where only B touches both, A opens the
        // area, C is refused, B joins, and the next pass takes C.
        for (size_t i = 0; i < working.size(); ++i) {
            if (CalculateArea(working[i], now)) {
                working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
        if (joined) continue;
        // Reached only when no remaining member fits an existing area. Each pass removes one
        // member, so the loop ends.
        AddNewArea(working.front(), now, prefabPath);
        working.erase(working.begin());
    }
    // The last member of an area decides its look.
    for (Line& line : areas) {
        for (const TerritoryMember& member : line.Area.Models()) {
            if (UnderConstruction(member, now)) {
                line.Style.SetBuildCompleteTime(member.BuildCompleteTime);
            } else if (!member.IsTileObject || member.Trait == AllianceBuildingTrait::Capital) {
                line.Style.SetDisconnected(false);
            } else {
                // This asks all areas, not just the member's own, which is why the looks are
                // chosen after the grouping is complete.
                line.Style.SetDisconnected(!IsOverlapped(member, true, now));
            }
        }
        line.Area.Vectors();
    }
}

bool AllianceTerritory::IsOverlapped(const TerritoryMember& member, bool isIncludeBorder,
                                     DateTime now) const {
    return std::any_of(areas.begin(), areas.end(), [&](const Line& line) {
        return line.Area.IsOverlapped(member, isIncludeBorder, now);
    });
}

bool AllianceTerritory::IsInclude(Coordinate location, int32_t size) const {
    // Without this check an empty square would skip both loops and count as included.
    if (size <= 0) return false;
    // Each tile may be covered by a different area. Location (5, 7) with size 2 checks (5, 7), (5,
    // 8), (6, 7) and (6, 8).
    for (int32_t x = location.X; x < location.X + size; ++x)
        for (int32_t y = location.Y; y < location.Y + size; ++y)
            if (std::none_of(areas.begin(), areas.end(), [&](const Line& line) {
                    return line.Area.Include({x, y});
                }))
                return false;
    return true;
}

const char* AllianceTerritory::GetAllianceTerritoryPrefabSuffix(int32_t allianceID, int32_t ownAllianceID,
                                                                AllianceDiplomacyTrait relation) {
    // Tested before the relation, so the relation passed for the own alliance has no effect.
    if (allianceID == ownAllianceID) return "";
    switch (relation) {
    case AllianceDiplomacyTrait::Neutral:
        return "Neutral";
    case AllianceDiplomacyTrait::Enemy:
        return "Hostility";
    case AllianceDiplomacyTrait::Friendly:
        return "Friendly";
    case AllianceDiplomacyTrait::Union:
        return "Alliance";
    default:
        return "";
    }
}

std::string AllianceTerritory::GetPrefabPath(int32_t allianceID, int32_t ownAllianceID,
                                             AllianceDiplomacyTrait relation) {
    // An Enemy relation gives "World_prefab/AllianceTerritoryHostility".
    return std::string(PrefabBasePath) +
           GetAllianceTerritoryPrefabSuffix(allianceID, ownAllianceID, relation);
}

} // namespace Tarnwick::Skarvo::Client
