#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/AllianceResearchCategoryTrait.h"
#include "data/Prerequisite.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceResearchProgress.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The level the alliance reached in every research family and the points gathered towards the next one,
// with the research marked as the goal. A family without an entry is at level 0 without points. Reaching
// a level writes its effects into the alliance status under the family's id.
class AllianceResearchComponent : public AllianceComponent<AllianceResearchComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceResearchComponent";
    using ResearchMap = SortedDictionary<int32_t, AllianceResearchProgress>;

    AllianceResearchComponent() : researches(std::make_shared<ResearchMap>()) {}
    explicit AllianceResearchComponent(Model::Alliance& owner) : AllianceResearchComponent() {
        alliance = &owner;
    }

    ReadOnlySortedDictionary<int32_t, AllianceResearchProgress> Researches() const { return researches; }
    int32_t GoalResearchID() const { return goalResearchID; }
    // The family's pair, or the empty pair.
    AllianceResearchProgress operator[](int32_t familyID) const;

    // The family's research id; the family id itself (its level-0 research) without an entry or with 0.
    int32_t GetResearchID(int32_t familyID) const;
    // The family's points while it has an entry with a research id; else 0.
    int32_t GetPoint(int32_t familyID) const;
    // The levels reached in a category (entries whose research is not in the table count nothing).
    int32_t GetTotalCount(AllianceResearchCategoryTrait trait) const;
    // By category id; 0 without such a category.
    int32_t GetTotalCount(int32_t categoryID) const;
    // The category named by the prerequisite's TargetID has at least its Count levels.
    bool Satisfied(const Prerequisite& prerequisite) const;

    // Writes the research row's effects into the alliance status under the row's family; nothing for an
    // unknown row or one without effects.
    void UpdateModifier(int32_t researchID);
    // Stores a pair from the server under its research's family (family 0 for an unknown research).
    void ApplyProgress(const AllianceResearchProgress& progress);
    // Adds a contribution's points to the row's family. Reaching the next level's GoalPoint moves the family
    // to that level with 0 points (what lies beyond the goal is not kept), applies its effects, clears the
    // goal and refreshes the card; one call rises one level at most. A family already at its last level
    // takes nothing. An unknown research: AllianceResearchInvalidID (4201); negative points:
    // ArgumentOutOfRangeException; both change nothing.
    void AddProgress(int32_t researchID, int32_t point);
    // 0 clears the goal.
    void SetGoal(int32_t researchID) { goalResearchID = researchID; }
    // A new alliance: every stored level-0 row as its family's entry. A family the table lists twice, or
    // one already present: InvalidOperationException, nothing added.
    void SetStartingValues();
    // Re-applies the effects of every entry's research, in ascending family order.
    void Setup();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("researches", self.researches);
        v("goalResearchID", self.goalResearchID);
    }

    std::shared_ptr<ResearchMap> researches;
    int32_t goalResearchID = 0;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
