/*
 * Keeps one level per research family and passes its effects on, the modifier to the status
 * component and the power to the statistics component. CheckStudy validates the step to the next
 * level, and AddResearch records a level reached and applies it. The totals are computed from the
 * map on each call and pass over ids that have no row.
 */
#include "model/user/UserResearchComponent.h"

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "data/LevelledId.h"
#include "model/user/User.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserResearchComponent::Setup() {
    // Uses UpdateModifier rather than AddResearch, so restoring the modifiers does not add the
    // power gains again.
    for (const auto& [family, researchID] : *researches)
        UpdateModifier(researchID);
}

int32_t UserResearchComponent::GetResearch(int32_t defaultID) const {
    const int32_t* held = researches->TryGet(defaultID);
    return held ? *held : defaultID;
}

// For an unlearned family the id to pass is the family's own, and the result is level 1. The
// prerequisite counts levels across the next row's whole category: families at levels 3 and 2 make
// 5, enough for a count of 5 but not 6.
std::shared_ptr<const Research> UserResearchComponent::CheckStudy(int32_t researchID) const {
    const auto row = Research::Get(researchID);
    if (!row || researchID != GetResearch(Research::GetFamilyID(researchID)))
        throw SkarvoException(ExceptionCode::ResearchInvalidID);
    auto next = row->NextResearch();
    if (!next) throw SkarvoException(ExceptionCode::ResearchNextDataInvalid);
    const auto& prerequisite = next->Prerequisite();
    const int32_t required = prerequisite ? prerequisite->Count() : 0;
    if (GetTotalCount(next->CategoryTrait()) < required)
        throw SkarvoException(ExceptionCode::ResearchPrerequisiteCountInvalid);
    return next;
}

void UserResearchComponent::AddResearch(int32_t researchID) {
    const auto row = Research::Get(researchID);
    // Without its row the level has no power or modifier to enter; a research id from the server that the
    // tables do not know is still recorded.
    researches->Set(Research::GetFamilyID(researchID), researchID);
    if (!row) return;
    // Levels of a family have consecutive ids, so the level below is researchID - 1. If it has
    // power 320 and the new level 500, only 180 is added.
    int64_t previousPower = 0;
    if (row->Level() >= 1) {
        if (const auto previous = Research::Get(researchID - 1)) previousPower = previous->Power();
    }
    GetUser().Statistics().IncreasePower(researchID, int64_t{row->Power()} - previousPower);
    UpdateModifier(researchID);
}

void UserResearchComponent::UpdateModifier(int32_t researchID) {
    const auto row = Research::Get(researchID);
    if (!row) return;
    // Keyed by family, so a higher level replaces the share of the level below instead of adding to it.
    GetUser().Status().UpdateValue(row->ModifierTrait(), row->FamilyID(), row->modifierValue);
    // Power() sums the map, so AddResearch has to store the new id before this call, or the level
    // below would still be counted.
    GetUser().Statistics().SetMaxPower(researchID, Power());
}

// A trait without a category counts as 0, which fails any positive prerequisite in CheckStudy.
int32_t UserResearchComponent::GetTotalCount(ResearchCategoryTrait trait) const {
    const auto category = Research::GetCategory(trait);
    return category ? GetTotalCount(category->ID()) : 0;
}

int32_t UserResearchComponent::GetTotalCount(int32_t categoryID) const {
    int64_t total = 0;
    for (const auto& [family, researchID] : *researches) {
        if (Research::Get(researchID) && Research::GetCategoryID(researchID) == categoryID)
            total += LevelledId::LevelOf(researchID);
    }
    return MathHelper::ClampToInt32(total);
}

int32_t UserResearchComponent::TotalLevel() const {
    int64_t total = 0;
    for (const auto& [family, researchID] : *researches) {
        if (const auto row = Research::Get(researchID)) total += row->Level();
    }
    return MathHelper::ClampToInt32(total);
}

int32_t UserResearchComponent::CalculateModifierValue(ModifierTrait trait) const {
    int64_t total = 0;
    for (const auto& [family, researchID] : *researches) {
        const auto row = Research::Get(researchID);
        // The held level's amount stands for the whole family, in line with the replacement in
        // UpdateModifier.
        if (row && row->ModifierTrait() == trait) total += row->modifierValue;
    }
    return MathHelper::ClampToInt32(total);
}

// A row's power already includes the levels below it, so one row per family is enough.
int64_t UserResearchComponent::Power() const {
    int64_t total = 0;
    for (const auto& [family, researchID] : *researches) {
        if (const auto row = Research::Get(researchID)) total += row->Power();
    }
    return total;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
