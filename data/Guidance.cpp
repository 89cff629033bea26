/*
 * Loads the guidance rows, keyed by scenario number, and derives two things from them by comparing
 * enum names: a process-wide map from goal to scenario, and the target sequence of a row. A lookup
 * by goal goes through the map and then to the table. The map is built from the installed rows, so
 * a load rebuilds it after the table is in place.
 */
#include "data/Guidance.h"

#include <map>

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

std::map<GoalTrait, GuidanceScenarioTrait>& GoalMap() {
    static std::map<GoalTrait, GuidanceScenarioTrait> map;
    return map;
}

} // namespace

std::string GuidanceTarget::GetName(GuidanceTargetTrait trait, std::string_view value) {
    std::string name = ToString(trait);
    name += value;
    return name;
}

void Guidance::LoadData(std::string_view fileName) {
    GameData<Guidance>::LoadData(fileName,
                                 [](const Guidance& row) { return static_cast<int32_t>(row.scenarioTrait); });
    BuildGoalMap();
}

void Guidance::LoadData(std::vector<std::shared_ptr<Guidance>> rows) {
    // Fills the private targetSequence from the public fields before the rows are installed, as
    // lookups hand them out as const. Null pointers are skipped.
    for (const auto& row : rows)
        if (row) row->AfterRead();
    GameData<Guidance>::LoadData(std::move(rows),
                                 [](const Guidance& row) { return static_cast<int32_t>(row.scenarioTrait); });
    BuildGoalMap();
}

void Guidance::BuildGoalMap() {
    // Built aside and moved in at the end, so goals of an earlier load do not linger and an
    // exception halfway leaves the old map whole.
    std::map<GoalTrait, GuidanceScenarioTrait> map;
    for (const auto& row : All()) {
        const GoalTrait goal = MatchGoalTrait(row->scenarioTrait);
        if (goal != GoalTrait::Invalid) map[goal] = row->scenarioTrait;
    }
    GoalMap() = std::move(map);
}

std::shared_ptr<const Guidance> Guidance::Get(GoalTrait goal) {
    const auto& map = GoalMap();
    const auto found = map.find(goal);
    // A goal without an entry is looked up as scenario Invalid, number 0, so the answer is what
    // the table holds under 0.
    return Get(found != map.end() ? found->second : GuidanceScenarioTrait::Invalid);
}

GoalTrait Guidance::MatchGoalTrait(GuidanceScenarioTrait scenario) {
    // Only the spelling links the two enums; their numbers play no part. Renaming a member on one
    // side drops the link without an error. A scenario number without a name becomes digits, which
    // match no member.
    const std::string name = ToString(scenario);
    for (const auto& member : EnumMembers(GoalTrait{}))
        if (member.name == name) return member.value;
    return GoalTrait::Invalid;
}

void Guidance::AfterRead() {
    // Cleared first, so a second run gives the same result and a row that no longer matches a goal
    // loses its old sequence.
    targetSequence.reset();
    if (MatchGoalTrait(scenarioTrait) == GoalTrait::Invalid) return;
    std::vector<GuidanceTarget> sequence;
    sequence.emplace_back(GuidanceTargetTrait::Button, std::string("World"));
    // With only targets 1 and 3 set, the sequence is Button "World", target 1, target 3. The
    // targets are copied, so a later change to a pointed-to object does not reach the sequence.
    for (const auto* target : {&guidanceTarget1, &guidanceTarget2, &guidanceTarget3, &guidanceTarget4})
        if (*target) sequence.push_back(**target);
    targetSequence = std::move(sequence);
}

std::shared_ptr<Guidance> Guidance::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Guidance>(reader);
}

} // namespace Tarnwick::Skarvo::Model
