/*
 * Keeps one pair per research family and turns the level reached into shares in the alliance
 * status. Contributions enter through AddProgress, which either stores the new points or moves the
 * family up and calls UpdateModifier; Setup replays the same writes from the stored pairs. The id
 * and point lookups treat a pair with research id 0 like a missing family.
 */
#include "model/alliance/AllianceResearchComponent.h"

#include <string>
#include <unordered_set>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/AllianceResearch.h"
#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

AllianceResearchProgress AllianceResearchComponent::operator[](int32_t familyID) const {
    const auto* found = researches->TryGet(familyID);
    return found ? *found : AllianceResearchProgress();
}

int32_t AllianceResearchComponent::GetResearchID(int32_t familyID) const {
    const auto* found = researches->TryGet(familyID);
    return found && found->researchID != 0 ? found->researchID : familyID;
}

int32_t AllianceResearchComponent::GetPoint(int32_t familyID) const {
    const auto* found = researches->TryGet(familyID);
    return found && found->researchID != 0 ? found->point : 0;
}

int32_t AllianceResearchComponent::GetTotalCount(AllianceResearchCategoryTrait trait) const {
    int64_t total = 0;
    for (const auto& [familyID, progress] : *researches) {
        const auto row = AllianceResearch::Get(progress.researchID);
        // Adds the level, not 1 per family: two families of this trait at levels 3 and 2 give 5.
        if (row && row->CategoryTrait() == trait) total += row->Level();
    }
    return MathHelper::ClampToInt32(total);
}

int32_t AllianceResearchComponent::GetTotalCount(int32_t categoryID) const {
    const auto category = AllianceResearch::GetCategory(categoryID);
    return category ? GetTotalCount(category->Trait()) : 0;
}

bool AllianceResearchComponent::Satisfied(const Prerequisite& prerequisite) const {
    // An unknown category counts as 0 levels, so it satisfies only a Count of 0 or less.
    return GetTotalCount(prerequisite.TargetID()) >= prerequisite.Count();
}

void AllianceResearchComponent::UpdateModifier(int32_t researchID) {
    const auto row = AllianceResearch::Get(researchID);
    if (!row || !row->AllianceResearchModifier()) return;
    auto& status = GetAlliance().Status();
    for (const auto& effect : *row->AllianceResearchModifier()) {
        // The family is the source, so a new level replaces the share of the one before: 50
        // followed by 80 leaves 80, not 130.
        if (effect) status.UpdateValue(effect->ModifierTrait(), row->FamilyID(), effect->Value());
    }
}

void AllianceResearchComponent::ApplyProgress(const AllianceResearchProgress& progress) {
    // Only the pair is stored here; the status shares are written by UpdateModifier.
    researches->Set(AllianceResearch::GetFamilyID(progress.researchID), progress);
}

void AllianceResearchComponent::AddProgress(int32_t researchID, int32_t point) {
    const auto row = AllianceResearch::Get(researchID);
    if (!row) throw SkarvoException(ExceptionCode::AllianceResearchInvalidID);
    if (point < 0) {
        throw ArgumentOutOfRangeException("A research contribution of " + std::to_string(point) + " points.");
    }
    const auto next = row->NextResearch();
    // The last level needs nothing more, so a contribution there takes nothing.
    if (!next) return;

    const int32_t familyID = row->FamilyID();
    const AllianceResearchProgress current = (*this)[familyID];
    // A family without an entry starts from the row passed in.
    const int32_t held = current.researchID != 0 ? current.researchID : row->ID();
    // Summed in 64 bits so that two large values cannot overflow. With a goal of 100 and 70 points
    // held, 20 more stores 90, while 50 more reaches 120 and levels up.
    const int64_t gathered = int64_t{current.point} + point;
    if (gathered < next->GoalPoint()) {
        researches->Set(familyID, AllianceResearchProgress(held, static_cast<int32_t>(gathered)));
        return;
    }
    // The level-up reaches the alliance (status, card): without one it fails before anything changes.
    auto& owner = GetAlliance();
    UpdateModifier(next->ID());
    researches->Set(familyID, AllianceResearchProgress(next->ID(), 0));
    goalResearchID = 0;
    owner.UpdateLeaflet();
}

void AllianceResearchComponent::SetStartingValues() {
    const auto& defaults = AllianceResearch::Defaults();
    // The whole table is checked before the first Add, so a duplicate found late leaves no
    // half-filled map behind.
    std::unordered_set<int32_t> families;
    for (const auto& row : defaults) {
        if (!row) continue;
        const int32_t familyID = row->FamilyID();
        if (researches->ContainsKey(familyID) || !families.insert(familyID).second) {
            throw InvalidOperationException("Alliance research family " + std::to_string(familyID) +
                                            " has two starting levels.");
        }
    }
    for (const auto& row : defaults) {
        if (row) researches->Add(row->FamilyID(), AllianceResearchProgress(row->ID(), 0));
    }
}

void AllianceResearchComponent::Setup() {
    // The status itself is not sent, so its research shares are rebuilt here from the pairs; a
    // second run writes the same shares again.
    for (const auto& [familyID, progress] : *researches)
        UpdateModifier(progress.researchID);
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
