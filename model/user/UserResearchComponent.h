#pragma once

#include <cstdint>
#include <memory>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Research.h"
#include "data/ResearchCategoryTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The researches learned (family id -> id of the level held) and the one study in progress. A family
// without an entry holds level 0, whose row has the family's own id.
class UserResearchComponent : public UserComponent<UserResearchComponent> {
public:
    static constexpr std::string_view TypeName = "UserResearchComponent";
    using ResearchMap = SortedDictionary<int32_t, int32_t>;

    UserResearchComponent() : researches(std::make_shared<ResearchMap>()) {}
    explicit UserResearchComponent(Model::User& owner)
        : UserComponent(owner), researches(std::make_shared<ResearchMap>()) {}

    // Re-enters the modifier of every level held, in family order.
    void Setup();

    ReadOnlySortedDictionary<int32_t, int32_t> Researches() const { return researches; }
    const std::shared_ptr<CityQueue>& Study() const { return study; }
    void SetStudy(std::shared_ptr<CityQueue> queue) { study = std::move(queue); }
    void ClearStudy() { study = nullptr; }

    // The id of the level held of family `defaultID`, or `defaultID` itself when nothing is learned.
    int32_t GetResearch(int32_t defaultID) const;
    // The row of the next level after `researchID`, which must be the level held of its family.
    // Throws ResearchInvalidID, ResearchNextDataInvalid or ResearchPrerequisiteCountInvalid.
    std::shared_ptr<const Research> CheckStudy(int32_t researchID) const;
    // Records a learned level: the power gained over the level below and the level's modifier.
    void AddResearch(int32_t researchID);
    // Replaces the family's share of the level's modifier and raises the research power record.
    void UpdateModifier(int32_t researchID);

    // Levels learned in a category.
    int32_t GetTotalCount(ResearchCategoryTrait trait) const;
    int32_t GetTotalCount(int32_t categoryID) const;
    int32_t TotalLevel() const;
    // The sum of the amounts of the learned levels whose modifier has that trait.
    int32_t CalculateModifierValue(const Modifier& modifier) const {
        return CalculateModifierValue(modifier.Trait());
    }
    int32_t CalculateModifierValue(ModifierTrait trait) const;
    int64_t Power() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("researches", self.researches);
        v("study", self.study);
    }

public:
    // Read and set by the codec.
    std::shared_ptr<ResearchMap> researches;
    std::shared_ptr<CityQueue> study;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
