#pragma once

// The alliance research screens. The research screen shows the player's research points with the time to
// the next free point and the cash recharge, the three categories with their progress and lock, and the
// alliance's goal research, to which the player donates from its panel; an unlocked category asks the hub
// for its skill tree. The skill tree shows one category at a time (tabs) as rows of tiers holding the
// families' icons; an icon opens the donation popup, or the completion popup at the highest level.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "alliance/AllianceResearchFactors.h"
#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "engine/WhileAlive.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceResearchProgress;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelSlider;
class Slider;

// The recharge dialog's figures: whole minutes per point, the price of the missing points, and how many.
struct AllianceResearchRechargeOffer {
    int32_t Minutes = 0;
    int32_t Price = 0;
    int32_t Points = 0;
    static AllianceResearchRechargeOffer Current();
};

// The donations both research screens take through the donation popup. `checkBuilding` adds the
// alliance building condition of the skill tree; `redraw` runs after each answer.
class AllianceResearchDonations {
public:
    AllianceResearchDonations(bool checkBuilding, std::function<void()> redraw)
        : checkBuilding(checkBuilding), redraw(std::move(redraw)) {}
    void SetPopup(AllianceSkillContributionPopup* popup) { contributionPopup = popup; }
    AllianceSkillPopupFactor MakeFactor(const AllianceResearchFactorPtr& factor, std::function<void()> close);
    void OnContribute(const AllianceResearchFactorPtr& factor);
    void OnContributeCash(const AllianceResearchFactorPtr& factor);
    // Nothing with full points; else the instant popup with the offer, confirmed by OnRechargeConfirm.
    void OnClickRecharge();
    void OnRechargeConfirm();
    // Whether the building condition stopped the donation (its toast shown or its error logged).
    bool BuildingLacking(const AllianceResearchFactor& factor);

private:
    void AfterContribute(const Model::AllianceResearchProgress& progress,
                         const AllianceResearchFactorPtr& factor, int32_t donatedID, bool cash);
    bool checkBuilding;
    std::function<void()> redraw;
    UICache<AllianceSkillContributionPopup> contributionPopup;
    // Ends with the popup that holds these donations: a donation's reply after it closed calls nothing.
    Motor::Lifetime lifetime;
};

struct AllianceResearchCategoryListData {
    AllianceResearchCategoryFactorPtr CategoryFactor;
    std::function<void(const AllianceResearchCategoryFactorPtr&)> Click;
};
using AllianceResearchCategoryListDataPtr = std::shared_ptr<AllianceResearchCategoryListData>;

class UIAllianceResearchCategoryListElement : public ListItem<AllianceResearchCategoryListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_Item";
    UIAllianceResearchCategoryListElement() = default;
    UIAllianceResearchCategoryListElement(const UIAllianceResearchCategoryListElement& other)
        : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceResearchCategoryListDataPtr& data) override;
    Motor::Transform* Locked() const { return locked.Get(); }
    Label* SliderLabel() const { return sliderLabel.Get(); }
    Button* RowButton() const { return button.Get(); }

private:
    bool found = false;
    UICache<Image> icon;
    UICache<Label> skillName, skillDescription, sliderLabel;
    UICache<Slider> slider;
    UICache<Motor::Transform> effect, locked;
    UICache<Button> button;
};
using AllianceResearchCategoryList = LoopScrollRect<AllianceResearchCategoryListDataPtr>;

class AllianceResearchPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_List";
    static constexpr const char* HelpKeyName = "HelpAllianceResearch";

    AllianceResearchPopup();
    AllianceResearchPopup(const AllianceResearchPopup& other);

    SafeEvent<void*, EventArgs<AllianceResearchCategoryFactorPtr>&> DetailPopupOpen;

    void Awake() override;
    void LateUpdate() override;
    // In an alliance only.
    void OpenPopupMenu() override;
    // Closes the donation popup when it shows the family; redraws.
    void Refresh(int32_t researchFamilyID);
    void UpdateLayout();
    void OpenSkillTreePopup(const AllianceResearchCategoryFactorPtr& category);
    void OnClickGoal();

    AllianceResearchDonations& Donations() { return donations; }
    AllianceSkillContributionPopup* ContributionPopup() const { return contributionPopup.Get(); }
    const std::shared_ptr<std::vector<AllianceResearchCategoryListDataPtr>>& ListData() const {
        return listData;
    }
    Motor::Transform* TimeBox() const { return timeTransform.Get(); }
    Motor::Transform* GoalGroup() const { return researchInfoGroup.Get(); }
    Motor::Transform* NoGoalGroup() const { return buildingInfoGroup.Get(); }
    LabelSlider* PointSlider() const { return pointSlider.Get(); }

private:
    void UpdatePoint();
    void UpdateList();
    void UpdateMainDescription();

    CategorizedAllianceResearchFactor researchFactors;
    AllianceResearchDonations donations;
    UICache<Motor::Transform> buildingInfoGroup, researchInfoGroup, timeTransform;
    UICache<Label> buildingDescription, timeLabel, researchName, researchDescription;
    UICache<LabelSlider> pointSlider, researchSlider;
    UICache<AllianceSkillContributionPopup> contributionPopup;
    UICache<AllianceResearchCategoryList> listScroll;
    std::shared_ptr<std::vector<AllianceResearchCategoryListDataPtr>> listData =
        std::make_shared<std::vector<AllianceResearchCategoryListDataPtr>>();
};

// ---- The skill tree ----

struct AllianceSkillTreeCategoryTabData {
    AllianceResearchCategoryFactorPtr CategoryFactor;
    bool IsChecked = false;
    std::function<void(const AllianceResearchCategoryFactorPtr&)> TabSelected;
};
using AllianceSkillTreeCategoryTabDataPtr = std::shared_ptr<AllianceSkillTreeCategoryTabData>;

struct AllianceSkillTreeTierListData {
    AllianceResearchTierFactorPtr TierFactor;
    AllianceResearchCategoryFactorPtr categoryFactor;
    std::function<void(const AllianceResearchFactorPtr&)> OpenPopup;
    // Each family at the index of its order; index 0 stays empty.
    std::vector<AllianceResearchFactorPtr> Researches;
};
using AllianceSkillTreeTierListDataPtr = std::shared_ptr<AllianceSkillTreeTierListData>;

class UIAllianceSkillTreeCategoryTabItem : public ListItem<AllianceSkillTreeCategoryTabDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_Tree_Tab_Item";
    UIAllianceSkillTreeCategoryTabItem() = default;
    UIAllianceSkillTreeCategoryTabItem(const UIAllianceSkillTreeCategoryTabItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceSkillTreeCategoryTabDataPtr& data) override;
    Button* TabButton() const { return button.Get(); }
    Motor::Transform* Checked() const { return effect.Get(); }
    Motor::Transform* Locked() const { return locked.Get(); }

private:
    bool found = false;
    UICache<Label> categoryName, progress;
    UICache<Image> icon;
    UICache<Button> button;
    UICache<Motor::Transform> effect, dimmed, locked;
};

// One research icon of a tier row.
class AllianceResearchItem : public UIMonoObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_Tree_Icon";
    AllianceResearchItem() = default;
    AllianceResearchItem(const AllianceResearchItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void UpdateIcon(const AllianceResearchFactorPtr& factor, int32_t goalResearchID,
                    std::function<void(const AllianceResearchFactorPtr&)> open, bool grey);

    AllianceResearchFactorPtr Factor;
    Label* LevelLabel() const { return level.Get(); }
    Button* IconButton() const { return button.Get(); }
    Motor::Transform* GoalMarker() const { return goalEffect.Get(); }

private:
    void Find();
    bool found = false;
    std::function<void(const AllianceResearchFactorPtr&)> openPopup;
    UICache<Image> icon;
    UICache<Button> button;
    UICache<Label> level;
    UICache<Motor::Transform> goalEffect, effect, wonderFrame;
    UICache<Slider> slider;
};

class UIAllianceSkillTreeTierListItem : public ListItem<AllianceSkillTreeTierListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_Tree_Item";
    UIAllianceSkillTreeTierListItem() = default;
    UIAllianceSkillTreeTierListItem(const UIAllianceSkillTreeTierListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceSkillTreeTierListDataPtr& data) override;
    void UpdateUI();
    const std::vector<AllianceResearchItem*>& Icons() const { return itemList; }

private:
    bool found = false;
    UICache<Motor::Transform> listGroup;
    UICache<Image> frame, numberIcon;
    UICache<Label> number;
    std::vector<AllianceResearchItem*> itemList;
};

class AllianceResearchSkillTreePopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceAcademy_Tree";

    AllianceResearchSkillTreePopup();
    AllianceResearchSkillTreePopup(const AllianceResearchSkillTreePopup& other);

    SafeEvent<void*, EventArgs<>&> MainPopupOpen;

    void Awake() override;
    void OpenPopupMenu() override;
    // Closes, then asks the hub for the research screen.
    void ClosePopupMenu() override;
    // Selects an unlocked category; a locked one shows its toast and keeps the selection.
    void SelectTab(const AllianceResearchCategoryFactorPtr& category);
    void Refresh(int32_t researchFamilyID);
    void UpdateLayout();
    void OpenSkillPopup(const AllianceResearchFactorPtr& factor);

    AllianceResearchDonations& Donations() { return donations; }
    const AllianceResearchCategoryFactorPtr& SelectedCategory() const { return selectedCategory; }
    const std::vector<AllianceSkillTreeTierListDataPtr>* TierList() const;
    AllianceSkillContributionPopup* ContributionPopup() const { return contributionPopup.Get(); }
    AllianceSkillCompletionPopup* CompletionPopup() const { return completionPopup.Get(); }
    const CategorizedAllianceResearchFactor* Factors() const { return researchFactors.get(); }

private:
    void SetResearchDatas();
    void InitializeLayout();
    void UpdateCategoryTab();
    void CheckAndCreateTierData();
    void UpdateTierList();
    void FillTierList();

    std::unique_ptr<CategorizedAllianceResearchFactor> researchFactors;
    AllianceResearchDonations donations;
    UICache<LoopScrollRect<AllianceSkillTreeCategoryTabDataPtr>> categoryScroll;
    std::shared_ptr<std::vector<AllianceSkillTreeCategoryTabDataPtr>> categoryTabData =
        std::make_shared<std::vector<AllianceSkillTreeCategoryTabDataPtr>>();
    UICache<LoopScrollRect<AllianceSkillTreeTierListDataPtr>> tierScroll;
    std::array<std::shared_ptr<std::vector<AllianceSkillTreeTierListDataPtr>>, 4> tierListData;
    AllianceResearchCategoryFactorPtr selectedCategory;
    UICache<AllianceSkillContributionPopup> contributionPopup;
    UICache<AllianceSkillCompletionPopup> completionPopup;
};

} // namespace Tarnwick::Skarvo::Client
