/*
 * Combines the design tables with the player's research into the figures the academy's screens
 * show. A ResearchFactor looks up the row of the player's current level on each call; tiers sum
 * their families and categories sum their tiers, so achieved points follow a finished research
 * without a refresh. AcademyTierListData then places a tier's families into slots by their order,
 * and the tree's rows draw from those slots.
 */
#include "city/screens/research/ResearchFactor.h"

#include "controllers/GameController.h"
#include "core/Logger.h"
#include "core/MathHelper.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Research.h"
#include "data/ResearchCategory.h"
#include "data/ResearchFamily.h"
#include "data/ResearchTier.h"
#include "hud/widgets/CityQueueHelper.h"
#include "model/user/User.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The pointer does not own the user. Callers here use it within one call and don't store it.
const Model::User* Player() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

} // namespace

// ---- ResearchFactor ----

ResearchFactor::ResearchFactor(int32_t familyID)
    : defaultData(Model::Research::Get(familyID)), familyID(familyID) {}

std::shared_ptr<const Model::Research> ResearchFactor::Data() const {
    const Model::User* user = Player();
    // The player's component maps the family to the row of the level held. Without a player the
    // family ID itself serves as the row ID, the same row the constructor loaded.
    const int32_t id = user != nullptr ? user->Research().GetResearch(familyID) : familyID;
    auto row = Model::Research::Get(id);
    // An ID with no row falls back to the family's default row, so the result is null only when
    // that is missing too.
    return row ? row : defaultData;
}
int32_t ResearchFactor::Level() const {
    const auto row = Data();
    return row ? row->Level() : 0;
}
// Changes with the player's level, unlike FamilyID; compare families, not these IDs, to tell
// whether two rows belong together.
int32_t ResearchFactor::ID() const {
    const auto row = Data();
    return row ? row->ID() : familyID;
}
std::shared_ptr<const Model::Research> ResearchFactor::NextResearchData() const {
    const auto row = Data();
    return row ? row->NextResearch() : nullptr;
}
std::shared_ptr<const Model::Cost> ResearchFactor::NextResearchCost() const {
    const auto next = NextResearchData();
    // Null covers both the last level and a next level without a cost row, and callers treat the
    // two alike.
    if (!next || !next->Cost()) return nullptr;
    const Model::User* user = Player();
    // Without a player the rate is 0.
    const int32_t rate = user != nullptr ? user->Status()[Model::ModifierTrait::SpeedupResearchRate] : 0;
    return next->Cost()->AsReduced(rate);
}
// Order, name, description, level count and picture come from the default row, so they don't
// change as the player advances.
int32_t ResearchFactor::Order() const {
    return defaultData ? defaultData->Order() : 0;
}
std::string ResearchFactor::Name() const {
    return defaultData ? defaultData->Name() : std::string();
}
std::string ResearchFactor::Desc() const {
    return defaultData ? defaultData->Desc() : std::string();
}
int32_t ResearchFactor::MaxLevel() const {
    return defaultData ? defaultData->MaxLevel() : 0;
}
AssetAssist::Sprite ResearchFactor::Image() const {
    return defaultData ? AssetAssist::LoadAllianceResearchSprite(defaultData->ImageKey()) : nullptr;
}

// ---- ResearchTierFactor ----

ResearchTierFactor::ResearchTierFactor(std::shared_ptr<const Model::ResearchTier> tier)
    : data(std::move(tier)) {
    // Null families are dropped here, which lets the sums and the slot placement use each entry
    // unchecked.
    if (data && data->ResearchFamily())
        for (const auto& family : *data->ResearchFamily())
            if (family) ResearchFactors.push_back(std::make_shared<ResearchFactor>(family->ID()));
}
int32_t ResearchTierFactor::Tier() const {
    return data ? data->Tier() : 0;
}
int32_t ResearchTierFactor::RequiredPoint() const {
    // A tier without a prerequisite asks for 0 points and is therefore open from the start.
    return data && data->Prerequisite() ? data->Prerequisite()->Count() : 0;
}
int32_t ResearchTierFactor::TotalPoint() {
    // Zero also stands for "not summed yet", so a tier without families is summed again on each
    // call and stays 0. Families with 5, 10 and 10 levels give 25, which is then kept.
    if (totalPoint == 0)
        for (const auto& factor : ResearchFactors)
            totalPoint += factor->MaxLevel();
    return totalPoint;
}
int32_t ResearchTierFactor::AchievedPoint() const {
    int32_t sum = 0;
    // Summed anew each time because levels rise during play: levels 3, 0 and 5 give 8.
    for (const auto& factor : ResearchFactors)
        sum += factor->Level();
    return sum;
}

// ---- ResearchCategoryFactor ----

ResearchCategoryFactor::ResearchCategoryFactor(std::shared_ptr<const Model::ResearchCategory> category)
    : data(std::move(category)) {
    if (data && data->Tiers())
        for (const auto& tier : *data->Tiers())
            if (tier) TierFactors.push_back(std::make_shared<ResearchTierFactor>(tier));
}
Model::ResearchCategoryTrait ResearchCategoryFactor::Trait() const {
    return data ? data->Trait() : Model::ResearchCategoryTrait::Invalid;
}
int32_t ResearchCategoryFactor::ID() const {
    return data ? data->ID() : 0;
}
std::string ResearchCategoryFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string ResearchCategoryFactor::Desc() const {
    return data ? data->Desc() : std::string();
}
AssetAssist::Sprite ResearchCategoryFactor::Image() const {
    return data ? AssetAssist::LoadAllianceResearchSprite(data->ImageKey()) : nullptr;
}
int32_t ResearchCategoryFactor::TotalPoint() {
    // Asking the tiers fills their own kept totals as well, which is why this and ProgressValue
    // are not const.
    if (totalPoint == 0)
        for (const auto& tier : TierFactors)
            totalPoint += tier->TotalPoint();
    return totalPoint;
}
int32_t ResearchCategoryFactor::AchievedPoint() const {
    int32_t sum = 0;
    for (const auto& tier : TierFactors)
        sum += tier->AchievedPoint();
    return sum;
}
float ResearchCategoryFactor::ProgressValue() {
    // 30 achieved levels of 120 give 0.25; the tab turns that into a percentage.
    return MathHelper::Ratio(AchievedPoint(), TotalPoint());
}

// ---- CategorizedResearchFactor ----

CategorizedResearchFactor::CategorizedResearchFactor() {
    // Traits without a category in the design tables have no row.
    for (int32_t trait = 1; trait <= static_cast<int32_t>(Model::ResearchCategoryTrait::Hero); ++trait)
        if (auto category = Model::Research::GetCategory(static_cast<Model::ResearchCategoryTrait>(trait)))
            Factors.push_back(std::make_shared<ResearchCategoryFactor>(category));
}

std::shared_ptr<ResearchCategoryFactor>
CategorizedResearchFactor::operator[](Model::ResearchCategoryTrait trait) const {
    // Searched by trait, not indexed, because a trait without a category shifts the later ones: if
    // trait 2 is absent, trait 3 sits at index 1.
    for (const auto& factor : Factors)
        if (factor->Trait() == trait) return factor;
    return nullptr;
}

// ---- AcademyTierListData ----

AcademyTierListData::AcademyTierListData(std::shared_ptr<ResearchTierFactor> tier,
                                         ICityQueueHelper* queueHelper,
                                         std::shared_ptr<ResearchCategoryFactor> category,
                                         OpenPopupHandler openPopup)
    : OpenPopup(std::move(openPopup)), tierFactor(std::move(tier)), queueHelper(queueHelper),
      categoryFactor(std::move(category)) {
    if (!tierFactor) return;
    const auto& families = tierFactor->ResearchFactors;
    // One extra element lets an order be used directly as an index: three families make size 4,
    // with valid orders 1 to 3.
    researches.resize(families.size() + 1);
    for (const auto& family : families) {
        const int32_t order = family->Order();
        // An order outside 1 .. count names no slot of this tier.
        if (order < 1 || order >= static_cast<int32_t>(researches.size())) {
            Logger::Warning("Research family {0} has order {1} outside its tier",
                            {family->FamilyID(), order});
            continue;
        }
        // When two families share an order, the later one in the tier's list takes the slot.
        researches[order] = family;
    }
}

int32_t AcademyTierListData::AchievedPoint() const {
    // Counts the whole category, so levels gained in other tiers help to open this one.
    return categoryFactor ? categoryFactor->AchievedPoint() : 0;
}

bool AcademyTierListData::IsUnlocked() const {
    // A row without a tier counts as open.
    return !tierFactor || AchievedPoint() >= tierFactor->RequiredPoint();
}

std::vector<std::shared_ptr<ResearchFactor>> AcademyTierListData::ShownResearches() const {
    std::vector<std::shared_ptr<ResearchFactor>> shown;
    // The empty case is split off because subtracting 1 from an unsigned size of 0 would wrap to a
    // huge count.
    const std::size_t slots = researches.empty() ? 0 : researches.size() - 1;
    if (slots > static_cast<std::size_t>(SlotCount))
        Logger::Warning("Research tier {0} has {1} families; its row shows the first {2}",
                        {tierFactor ? tierFactor->Tier() : 0, static_cast<int32_t>(slots), SlotCount});
    // Starts past the unused index 0. Gaps are pushed as nulls and use up a slot, so result
    // position 0 is order 1: with orders 1 and 3 filled out of three, the result is family, null,
    // family.
    for (std::size_t i = 1; i < researches.size() && shown.size() < static_cast<std::size_t>(SlotCount); ++i)
        shown.push_back(researches[i]);
    return shown;
}

// ---- rules ----

namespace ResearchRules {

int32_t FinishNowPrice(int32_t remainSeconds) {
    return Model::Cost::GetShortenCash(remainSeconds, 0);
}

bool IsStudied(const ResearchFactor& factor, int32_t runningTargetID) {
    // The held row and the job's target can be different levels of one family, so their own IDs
    // may differ; mapping both to the family makes them match.
    return runningTargetID != 0 &&
           Model::Research::GetFamilyID(factor.ID()) == Model::Research::GetFamilyID(runningTargetID);
}

} // namespace ResearchRules

} // namespace Tarnwick::Skarvo::Client
