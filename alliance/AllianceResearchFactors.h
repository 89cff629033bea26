#pragma once

// What the alliance research screens show of one research family, tier or category, computed on each read
// from the research table and the current alliance's research state (nothing is copied, so a view always
// shows the live model; only a tier's or category's total of levels is kept once known), and the two small
// popups both screens open for one research: the donation popup with its two unlock conditions, and the
// popup of a research at its highest level.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AllianceResearchCategoryTrait.h"
#include "data/ModifierValue.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceResearch;
class AllianceResearchCategory;
class AllianceResearchTier;
class Cost;
class Prerequisite;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelButton;
class Slider;

class AllianceResearchFactor {
public:
    // The family's level-0 row, found by the family id.
    explicit AllianceResearchFactor(int32_t familyID);
    // A family stored without its level-0 row stands on its lowest row.
    explicit AllianceResearchFactor(std::shared_ptr<const Model::AllianceResearch> lowestRow);

    int32_t FamilyID() const;
    int32_t Order() const;
    std::string Name() const;
    std::string Desc() const;
    std::string Image() const;
    int32_t MaxLevel() const;
    bool IsWonder() const;
    // The family's current row: the one the alliance holds, else the level-0 row.
    std::shared_ptr<const Model::AllianceResearch> Data() const;
    int32_t ID() const;
    int32_t Level() const;
    int32_t CurrentPoint() const;
    bool IsGoal() const;
    Model::ModifierValue RepresentativeModifier() const;
    std::shared_ptr<const Model::AllianceResearch> NextResearchData() const;
    int32_t NextRequirementBuildingID() const;
    int32_t NextPointContribution() const;
    int32_t NextPointMedal() const;
    int32_t NextGold() const;
    int32_t NextGoldContribution() const;
    int32_t NextGoldMedal() const;
    std::shared_ptr<const Model::Prerequisite> NextPrerequisite() const;
    std::shared_ptr<const Model::Cost> NextCost() const;
    int32_t NextGoalPoint() const;
    int32_t RemainingPoint() const { return NextGoalPoint() - CurrentPoint(); }
    float Percentage() const;
    bool IsLevelMaximum() const { return Level() == MaxLevel(); }

    std::shared_ptr<const Model::AllianceResearch> familyData;
};
using AllianceResearchFactorPtr = std::shared_ptr<AllianceResearchFactor>;

class AllianceResearchTierFactor {
public:
    explicit AllianceResearchTierFactor(std::shared_ptr<const Model::AllianceResearchTier> tier);

    std::shared_ptr<const Model::AllianceResearchTier> data;
    std::vector<AllianceResearchFactorPtr> ResearchFactors;
    int32_t Tier() const;
    int32_t RequiredPoint() const;
    int32_t TotalPoint();
    int32_t AchievedPoint() const;

private:
    int32_t totalPoint = 0;
};
using AllianceResearchTierFactorPtr = std::shared_ptr<AllianceResearchTierFactor>;

class AllianceResearchCategoryFactor {
public:
    explicit AllianceResearchCategoryFactor(std::shared_ptr<const Model::AllianceResearchCategory> category);

    std::shared_ptr<const Model::AllianceResearchCategory> data;
    std::vector<AllianceResearchTierFactorPtr> TierFactors;
    Model::AllianceResearchCategoryTrait Trait() const;
    int32_t ID() const;
    std::string Name() const;
    std::string Desc() const;
    std::string Image() const;
    int32_t TotalPoint();
    int32_t AchievedPoint() const;
    // 0 while the category has no levels at all.
    float ProgressValue();
    // Rounded to the nearest integer, halves to the even one.
    int32_t ProgressPercentage();
    // `achieved` of `total` in percent, rounded to the nearest integer with halves to the even one; 0 for no
    // total.
    static int32_t Percentage(int32_t achieved, int32_t total);
    int32_t PrerequisiteBuildingID() const;
    // The capital is finished and the alliance's building reached the level the prerequisite names.
    bool SatisfiedPrerequisite() const;

private:
    int32_t totalPoint = 0;
};
using AllianceResearchCategoryFactorPtr = std::shared_ptr<AllianceResearchCategoryFactor>;

// One category factor per trait (Development, Battle, Production).
class CategorizedAllianceResearchFactor {
public:
    CategorizedAllianceResearchFactor();
    std::vector<AllianceResearchCategoryFactorPtr> Factors;
    // Null for Invalid or a trait the table has no category for.
    AllianceResearchCategoryFactorPtr Item(Model::AllianceResearchCategoryTrait trait) const;
    int32_t Count() const { return static_cast<int32_t>(Factors.size()); }
};

struct AllianceSkillPopupArgs {
    bool Value = false;
};

struct AllianceSkillPopupFactor {
    AllianceResearchFactorPtr ResearchFactor;
    std::function<void(void*sender, const AllianceSkillPopupArgs&)> LeftButtonClick, RightButtonClick;
    std::function<void()> CloseAction;
};

class AllianceSkillPopupBase : public SemiPopupBase {
public:
    AllianceSkillPopupBase() = default;
    AllianceSkillPopupBase(const AllianceSkillPopupBase& other) : SemiPopupBase(other) {}

    void Awake() override;
    // Keeps the factor, opens, takes its handlers and draws.
    void Setup(AllianceSkillPopupFactor factor);
    void UpdateLayout();
    void Close() { ClosePopupMenu(); }

    virtual void InvokeLeftButtonAction(bool value);
    virtual void InvokeRightButtonAction(bool value);
    virtual void LoadContentsComponents() = 0;
    virtual void SetupLayout() = 0;

    const AllianceSkillPopupFactor& PopupFactor() const { return popupFactor; }
    LabelButton* LeftButton() const { return leftButton.Get(); }
    LabelButton* RightButton() const { return rightButton.Get(); }
    Label* TitleLabel() const { return titleLabel.Get(); }
    Label* LevelLabel() const { return level.Get(); }
    Label* CurrentEffect() const { return currentEffect.Get(); }
    Label* NextEffect() const { return nextEffect.Get(); }
    Motor::Transform* GoalFrame() const { return goalFrame.Get(); }

protected:
    void SetupTitle();
    void SetupDescription();

    AllianceSkillPopupFactor popupFactor;
    UICache<Motor::Transform> normalTitle, wonderFrame, goalFrame, contents;
    UICache<Label> titleLabel, level, skillDesc, currentEffect, nextEffect;
    UICache<Image> icon;
    UICache<LabelButton> leftButton, rightButton;
};

class AllianceSkillConditionItem : public UIMonoObject {
public:
    AllianceSkillConditionItem() = default;
    AllianceSkillConditionItem(const AllianceSkillConditionItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Setup(const std::string& iconKey, const std::string& name, int32_t current, int32_t required,
               int32_t moveTargetID);
    bool Satisfied = false;
    Label* Progress() const { return desc.Get(); }
    Motor::Transform* Check() const { return check.Get(); }

private:
    void Find();
    bool found = false;
    UICache<Image> icon;
    UICache<Label> conditionName, desc;
    UICache<Motor::Transform> check;
    UICache<Button> move;
    int32_t moveTargetID = 0;
};

class AllianceSkillContributionPopup : public AllianceSkillPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_AllianceAcademy";
    AllianceSkillContributionPopup() = default;
    AllianceSkillContributionPopup(const AllianceSkillContributionPopup& other)
        : AllianceSkillPopupBase(other) {}

    void LoadContentsComponents() override;
    void SetupLayout() override;
    void OnClickGoal();

    AllianceResearchFactorPtr Factor;
    Button* Goal() const { return goal.Get(); }
    AllianceSkillConditionItem* CategoryCondition() const { return category.Get(); }
    AllianceSkillConditionItem* BuildingCondition() const { return building.Get(); }
    Label* SliderCurrent() const { return sliderLabelCurrent.Get(); }
    Label* SliderTotal() const { return sliderLabelTotal.Get(); }
    Label* ResourceAmount() const;
    bool GoalGrey() const { return goalGrey; }

private:
    UICache<Slider> slider;
    UICache<Label> sliderLabelCurrent, sliderLabelTotal, contributionByPoint, medalByPoint,
        contributionByGold, medalByGold;
    UICache<Image> resourceIcon;
    UICache<Button> goal;
    UICache<AllianceSkillConditionItem> category, building;
    bool goalGrey = false;
};

class AllianceSkillCompletionPopup : public AllianceSkillPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_AllianceAcademy_Complete";
    AllianceSkillCompletionPopup() = default;
    AllianceSkillCompletionPopup(const AllianceSkillCompletionPopup& other) : AllianceSkillPopupBase(other) {}

    void LoadContentsComponents() override;
    void SetupLayout() override;
    Motor::Transform* Maximum() const { return maximum.Get(); }
    Motor::Transform* Unsatisfied() const { return unsatisfied.Get(); }

private:
    UICache<Label> skillName, skillProgress;
    UICache<Motor::Transform> maximum, unsatisfied;
};

} // namespace Tarnwick::Skarvo::Client
