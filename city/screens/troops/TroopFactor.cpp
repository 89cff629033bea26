/*
 * Joins troop rows with counts and keeps the selection state of troop lists. TroopFactor answers
 * from its troop row and falls back to zero, empty or Invalid without one, while its subclasses
 * decide where the counts come from. CategorizedTroopFactor builds one list per category and finds
 * entries by list position or by troop ID. UITroopOrganizationFactor stores its own count and
 * reports slider and exclusion changes through callbacks. The figures at the end turn power and
 * counts into display values.
 */
#include "city/screens/troops/TroopFactor.h"

#include <algorithm>
#include <cmath>

#include "controllers/GameController.h"
#include "core/Logger.h"
#include "data/Cost.h"
#include "data/Troop.h"
#include "model/records/MarchAlert.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserWorldComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

const Model::User* Player() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

int32_t HomeCount(int32_t troopID) {
    const Model::User* user = Player();
    return user != nullptr ? user->Army().GetTroopCount(troopID) : 0;
}

int32_t MarchCount(int32_t troopID) {
    const Model::User* user = Player();
    return user != nullptr ? user->World().GetTotalTroopCount(troopID) : 0;
}

} // namespace

// ---- TroopFactor ----

float TroopFactor::AvailablePercentage() const {
    // The sum is taken in 64 bits so two large counts can't overflow; 30 at home and 10 marching
    // give 0.75.
    const int64_t home = Count();
    const int64_t total = home + MarchingCount();
    return total > 0 ? static_cast<float>(static_cast<double>(home) / static_cast<double>(total)) : 0.0f;
}

int32_t TroopFactor::ID() const {
    return troopData ? troopData->ID() : 0;
}
std::string TroopFactor::Name() const {
    return troopData ? troopData->Name() : std::string();
}
std::string TroopFactor::HellgateName() const {
    return troopData ? troopData->HellgateName() : std::string();
}
Model::TroopCategory TroopFactor::Category() const {
    return troopData ? troopData->Category() : Model::TroopCategory::Invalid;
}
Model::TroopTrait TroopFactor::Trait() const {
    return troopData ? troopData->Trait() : Model::TroopTrait::Invalid;
}
int32_t TroopFactor::Power() const {
    return troopData ? troopData->Power() : 0;
}
int32_t TroopFactor::Tier() const {
    return troopData ? troopData->Tier() : 0;
}
int32_t TroopFactor::Speed() const {
    return troopData ? troopData->MoveSpeed() : 0;
}
int32_t TroopFactor::Range() const {
    return troopData ? troopData->MaxAttackRange() : 0;
}
int32_t TroopFactor::RequiredBuildingLevel() const {
    // Hands out the required building's ID, not a bare level; HighestUnlocked in TrainingRules
    // takes it modulo 100 before comparing it with a building level.
    return troopData ? troopData->ReqBuildingID() : 0;
}

std::string TroopFactor::IconFileName() const {
    return troopData ? troopData->TierIconName() : std::string();
}

// ---- the subclasses ----

int32_t PlayerTroopFactor::Count() const {
    return HomeCount(ID());
}
int32_t PlayerTroopFactor::MarchingCount() const {
    return MarchCount(ID());
}
std::shared_ptr<const Model::Cost> PlayerTroopFactor::Cost() const {
    return troopData ? troopData->Cost() : nullptr;
}

int32_t CityInfoTroopFactor::Count() const {
    // MarchingCount stays at the base's 0, so TotalCount doesn't add the marches a second time.
    return HomeCount(ID()) + MarchCount(ID());
}

CustomTroopFactor::CustomTroopFactor(int32_t troopID, int32_t count)
    : TroopFactor(Model::Troop::Get(troopID)), count(count) {}

// ---- CategorizedTroopFactor ----

std::unique_ptr<CategorizedTroopFactor> CategorizedTroopFactor::Create(Model::TroopTrait trait) {
    using Model::TroopTrait;
    // The order of the calls below fixes the list positions: for All, dragon lists come first,
    // then soldiers, then golems. A trait not handled here gives an object without lists, not
    // null.
    auto result = std::make_unique<CategorizedTroopFactor>();
    switch (trait) {
    case TroopTrait::Soldier:
    case TroopTrait::Dragon:
    case TroopTrait::Golem:
        result->AddCategoriesOf(trait);
        break;
    case TroopTrait::SoldierAndDragon:
        result->AddCategoriesOf(TroopTrait::Dragon);
        result->AddCategoriesOf(TroopTrait::Soldier);
        break;
    case TroopTrait::All:
        result->AddCategoriesOf(TroopTrait::Dragon);
        result->AddCategoriesOf(TroopTrait::Soldier);
        result->AddCategoriesOf(TroopTrait::Golem);
        break;
    default:
        break;
    }
    return result;
}

void CategorizedTroopFactor::AddCategoriesOf(Model::TroopTrait trait) {
    // Categories are visited by ascending value. One without troops still adds an empty list,
    // which is why the lookups check for empty before calling front().
    for (int32_t c = 1; c <= 7; ++c) {
        const auto category = static_cast<Model::TroopCategory>(c);
        if (Model::Troop::GetTrait(category) != trait) continue;
        FactorList list;
        for (const auto& troop : Model::Troop::GetAll(category))
            if (troop) list.push_back(std::make_shared<PlayerTroopFactor>(troop));
        Factors.push_back(std::move(list));
    }
}

std::shared_ptr<TroopFactor> CategorizedTroopFactor::GetFactor(int32_t categoryOrder, int32_t tier) const {
    // categoryOrder is the 1-based position in Factors, not a category value, so its meaning
    // depends on the trait given to Create.
    if (categoryOrder < 1 || categoryOrder > 7 || categoryOrder > static_cast<int32_t>(Factors.size())) {
        Logger::Error("Invalid Troop Category : {0}", {categoryOrder});
        return nullptr;
    }
    const FactorList& list = Factors[categoryOrder - 1];
    if (tier < 1 || tier > static_cast<int32_t>(list.size())) {
        Logger::Error("Invalid Troop Tier : {0}", {tier});
        return nullptr;
    }
    return list[tier - 1];
}

const CategorizedTroopFactor::FactorList*
CategorizedTroopFactor::GetFactors(Model::TroopCategory category) const {
    // The first troop speaks for its list, since AddCategoriesOf never mixes categories. The
    // result points into Factors and is valid only until that vector changes.
    for (const FactorList& list : Factors)
        if (!list.empty() && list.front()->Category() == category) return &list;
    return nullptr;
}

CategorizedTroopFactor::FactorList
CategorizedTroopFactor::GetReverseFactors(Model::TroopCategory category) const {
    const FactorList* list = GetFactors(category);
    return list != nullptr ? FactorList(list->rbegin(), list->rend()) : FactorList();
}

std::shared_ptr<TroopFactor> CategorizedTroopFactor::GetFactor(int32_t troopID) const {
    const auto troop = Model::Troop::Get(troopID);
    if (!troop) return nullptr;
    const FactorList* list = GetFactors(troop->Category());
    const int32_t tier = troop->Tier();
    if (list == nullptr || tier < 1 || tier > static_cast<int32_t>(list->size())) return nullptr;
    // Indexing by tier relies on the list holding tiers 1, 2, 3 and so on without gaps.
    return (*list)[tier - 1];
}

int32_t CategorizedTroopFactor::GetTierMax(int32_t categoryOrder) const {
    if (categoryOrder < 1 || categoryOrder > static_cast<int32_t>(Factors.size())) return 0;
    return static_cast<int32_t>(Factors[categoryOrder - 1].size());
}

int32_t CategorizedTroopFactor::GetFirstCategoryIndex(Model::TroopTrait trait) const {
    // The index is 0-based, unlike the categoryOrder that GetFactor and GetTierMax take; add 1
    // before passing it there.
    for (std::size_t i = 0; i < Factors.size(); ++i)
        if (!Factors[i].empty() && Factors[i].front()->Trait() == trait) return static_cast<int32_t>(i);
    return -1;
}

// ---- UITroopOrganizationFactor ----

UITroopOrganizationFactor::UITroopOrganizationFactor(std::shared_ptr<const Model::Troop> troop)
    : TroopFactor(std::move(troop)) {
    // The parameter has been moved into the base by now, so the load is read from troopData.
    Load = troopData ? troopData->Load() : 0;
}

UITroopOrganizationFactor::UITroopOrganizationFactor(int32_t troopID, int32_t maximum)
    : UITroopOrganizationFactor(Model::Troop::Get(troopID)) {
    count = maximum;
}

UITroopOrganizationFactor::UITroopOrganizationFactor(int32_t troopID, Changed onChange, HolderCount holder)
    : UITroopOrganizationFactor(Model::Troop::Get(troopID)) {
    OnChangeSliderValue = std::move(onChange);
    GetHolderCount = std::move(holder);
    // Read once: unlike PlayerTroopFactor, this count does not follow later changes at home.
    count = HomeCount(troopID);
}

UITroopOrganizationFactor::UITroopOrganizationFactor(int32_t troopID, int32_t count, Changed onChange,
                                                     HolderCount holder)
    : UITroopOrganizationFactor(Model::Troop::Get(troopID)) {
    OnChangeSliderValue = std::move(onChange);
    GetHolderCount = std::move(holder);
    this->count = count;
}

double UITroopOrganizationFactor::GetLoadPerWeight(int32_t weight) const {
    return weight == 0 ? static_cast<double>(Load) : static_cast<double>(Load) / static_cast<double>(weight);
}

int32_t UITroopOrganizationFactor::RequestAmount(int32_t requested) {
    // The slider runs from 0 to the entry's count.
    int32_t shown = std::clamp(requested, 0, std::max(0, count));
    // The holder sees the raw request, not the clamped one, and its answer caps the selection.
    // With a count of 500, a request of 800 and an answer of 300, 500 is cut to 300, the owner
    // hears 800 and 300 is returned. Without a holder the last held count applies, which starts at
    // 0.
    if (GetHolderCount) SetHoldCount(GetHolderCount(*this, requested));
    if (holdCount < shown) shown = holdCount;
    // Stored before the callback, so the owner already reads the new selection through TotalLoad
    // and Marchable.
    OrganizationalCount = shown;
    if (OnChangeSliderValue) OnChangeSliderValue(*this, requested);
    return shown;
}

void UITroopOrganizationFactor::SetExcluded(bool exclude) {
    Exclude = exclude;
    // Including the row again does not bring back the earlier selection; only the toggle callback
    // runs then.
    if (exclude) {
        OrganizationalCount = 0;
        if (OnChangeSliderValue) OnChangeSliderValue(*this, 0);
    }
    if (OnChangeToggle) OnChangeToggle(*this, exclude);
}

// ---- the city information figures ----

namespace CityInfoNumbers {

int64_t ArmyPower(int64_t troopPower) {
    // Under the default rounding mode 25 becomes 2.5 and gives 2, while 35 becomes 3.5 and gives
    // 4.
    const float tenth = static_cast<float>(troopPower) / 10.0f;
    return static_cast<int64_t>(std::nearbyint(tenth));
}

std::string RoughCount(int32_t count) {
    const auto& steps = Model::MarchAlert::TroopMax;
    // Handled first so that the loop below is sure to find a larger step. The test there is
    // strict, so a count equal to a step moves on to a later one.
    if (count >= steps.back()) return ">" + UITextExtension::AsOmittedString(steps.back());
    for (const int32_t step : steps)
        if (step > count) return "<" + UITextExtension::AsOmittedString(step);
    return ">" + UITextExtension::AsOmittedString(steps.back());
}

} // namespace CityInfoNumbers

} // namespace Tarnwick::Skarvo::Client
