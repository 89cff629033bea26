#pragma once

// The view data of the academy's screens: one research family at the player's level (ResearchFactor), a
// tier and a category of families with their points, the categories in trait order, the rows of the
// category list and of the research tree, and the finish-now price of a running research. Every figure is
// read from the design tables and the player's research component when asked; only the maximum totals are
// kept. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "data/ResearchCategoryTrait.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class Research;
class ResearchCategory;
class ResearchTier;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class ICityQueueHelper;

class ResearchFactor {
public:
    explicit ResearchFactor(int32_t familyID);

    // The row of the level the player holds (the level-0 row when never researched).
    std::shared_ptr<const Model::Research> Data() const;
    int32_t Level() const;
    int32_t ID() const;
    int32_t FamilyID() const { return familyID; }
    std::shared_ptr<const Model::Research> NextResearchData() const;
    // The next level's cost with its time reduced by the player's research speed; none at the last level.
    std::shared_ptr<const Model::Cost> NextResearchCost() const;
    int32_t Order() const;
    std::string Name() const;
    std::string Desc() const;
    int32_t MaxLevel() const;
    AssetAssist::Sprite Image() const;
    bool IsLevelMaximum() const { return Level() == MaxLevel(); }

private:
    std::shared_ptr<const Model::Research> defaultData;
    int32_t familyID = 0;
};

class ResearchTierFactor {
public:
    explicit ResearchTierFactor(std::shared_ptr<const Model::ResearchTier> tier);
    int32_t Tier() const;
    // Research levels the player must hold in the category before the tier opens.
    int32_t RequiredPoint() const;
    int32_t TotalPoint();
    int32_t AchievedPoint() const;

    std::vector<std::shared_ptr<ResearchFactor>> ResearchFactors;

private:
    std::shared_ptr<const Model::ResearchTier> data;
    int32_t totalPoint = 0;
};

class ResearchCategoryFactor {
public:
    explicit ResearchCategoryFactor(std::shared_ptr<const Model::ResearchCategory> category);
    Model::ResearchCategoryTrait Trait() const;
    int32_t ID() const;
    std::string Name() const;
    std::string Desc() const;
    AssetAssist::Sprite Image() const;
    int32_t TotalPoint();
    int32_t AchievedPoint() const;
    // Achieved over total; 1 when the total is 0.
    float ProgressValue();

    std::vector<std::shared_ptr<ResearchTierFactor>> TierFactors;

private:
    std::shared_ptr<const Model::ResearchCategory> data;
    int32_t totalPoint = 0;
};

class CategorizedResearchFactor {
public:
    CategorizedResearchFactor();
    // The category of a trait (1 to 3); none outside.
    std::shared_ptr<ResearchCategoryFactor> operator[](Model::ResearchCategoryTrait trait) const;
    int32_t Count() const { return static_cast<int32_t>(Factors.size()); }

    std::vector<std::shared_ptr<ResearchCategoryFactor>> Factors;
};

// One row of the academy's category list.
struct AcademyCategoryListData {
    std::shared_ptr<ResearchCategoryFactor> CategoryFactor;
    std::function<bool(int32_t categoryID)> CheckQueueing;
    std::function<void(const std::shared_ptr<ResearchCategoryFactor>&)> Click;
};

// One tab of the research tree.
struct AcademyCategoryTabData {
    std::shared_ptr<ResearchCategoryFactor> CategoryFactor;
    bool IsChecked = false;
    std::function<void(const std::shared_ptr<ResearchCategoryFactor>&)> TabSelected;
};

// One tier row of the research tree: the tier's families at the index of their order (index 0 empty).
class AcademyTierListData {
public:
    static constexpr int32_t SlotCount = 4;
    using OpenPopupHandler = std::function<void(const std::shared_ptr<ResearchFactor>&)>;

    AcademyTierListData(std::shared_ptr<ResearchTierFactor> tier, ICityQueueHelper* queueHelper,
                        std::shared_ptr<ResearchCategoryFactor> category, OpenPopupHandler openPopup);

    const std::shared_ptr<ResearchTierFactor>& TierFactor() const { return tierFactor; }
    const std::vector<std::shared_ptr<ResearchFactor>>& Researches() const { return researches; }
    ICityQueueHelper* QueueHelper() const { return queueHelper; }
    int32_t AchievedPoint() const;
    // The tier is open once the category's points reach the tier's required points.
    bool IsUnlocked() const;
    // The families the row's four icons show, slot 1 first: a tier with more families than icons shows
    // the first four (and logs it); a gap in the orders leaves its slot empty.
    std::vector<std::shared_ptr<ResearchFactor>> ShownResearches() const;
    OpenPopupHandler OpenPopup;

private:
    std::shared_ptr<ResearchTierFactor> tierFactor;
    ICityQueueHelper* queueHelper = nullptr;
    std::shared_ptr<ResearchCategoryFactor> categoryFactor;
    std::vector<std::shared_ptr<ResearchFactor>> researches;
};

namespace ResearchRules {
// The gold that finishes a running research now (research has no free seconds).
int32_t FinishNowPrice(int32_t remainSeconds);
// The mark of a research icon: the family being studied (a target of 0 marks nothing).
bool IsStudied(const ResearchFactor& factor, int32_t runningTargetID);
} // namespace ResearchRules

} // namespace Tarnwick::Skarvo::Client
