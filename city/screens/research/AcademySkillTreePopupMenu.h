#pragma once

// The research tree of the academy: a strip of category tabs and, for the selected category, its tiers as
// rows of up to four research nodes. A tier whose category holds fewer research levels than the tier asks
// is drawn locked. A node's tap opens the timer popup while the academy studies that family, the upgrade
// popup while the family has a next level, and the completed popup at its last level; the tree carries out
// what they ask (start the level, finish it at once, finish the running job now). The screen is made once
// per city scene; the categories, tabs and tier rows are made on first use and re-read the player's state
// at every binding. Closing raises MainPopupOpen with the academy (the city refreshes the academy's main
// screen). Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/ResearchFactor.h"
#include "core/Subscription.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "app/scenes/ScreenDeclaration.h"

namespace Tarnwick::Skarvo::Client {

class AcademyModel;
class ResearchCompleteAnimation;
class UIAcademyCategoryTabItem;
class UIAcademyTierListItem;

class AcademySkillTreePopupMenu : public BuildingMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "AcademySkillTreePopupMenu",
                                              .path = "UI_Prefabs/Academy/Academy_SkillTree",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();

    AcademySkillTreePopupMenu() = default;
    AcademySkillTreePopupMenu(const AcademySkillTreePopupMenu& other) : BuildingMenuBase(other) {}

    // Finds the two lists and makes the timer and completed popups and the completion effect beside it.
    void Awake() override;
    // Keeps the model when it is an academy (else none: the screen opens empty), then opens.
    void InstallPopupMenu(BuildingModel* buildingModel) override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // Remembers the research running (its completion effect names the level it reached).
    void LateUpdate() override;

    // Shows the category (the city calls it after InstallPopupMenu with the category tapped on the main
    // screen; the tabs call it too).
    void SelectTab(const std::shared_ptr<ResearchCategoryFactor>& category);
    // Rebinds the tabs and the selected category's tier rows.
    void UpdateLayout();
    // The popup that fits the node.
    void OpenSkillPopup(const std::shared_ptr<ResearchFactor>& factor);

    // The timer popup's finish-now: the toast when the gold is short, else the "GetNow" confirmation.
    void OnCashShorten();
    // The upgrade popup's instant button: the "GetNow" instant popup when allowed and paid for, else the
    // gold toast.
    void OnInstant(bool instantable, const std::shared_ptr<ResearchFactor>& factor);
    // The upgrade popup's start button: the research started through the city queues when allowed.
    void OnStart(bool satisfied, int32_t targetID);

    // Raised on close with the academy (null when none).
    std::function<void(AcademyModel*)> MainPopupOpen;

    AcademyModel* Academy() const { return academyModel.Get(); }
    const std::shared_ptr<ResearchCategoryFactor>& SelectedCategory() const { return selectedCategory; }
    const std::vector<UIAcademyCategoryTabItem*>& Tabs() const { return tabs; }
    const std::vector<UIAcademyTierListItem*>& Tiers() const { return tiers; }
    UIPopupAcademyTimer* TimerPopup() const { return timerPopup.Get(); }
    UIPopupAcademyComplete* CompletePopup() const { return completePopup.Get(); }
    ResearchCompleteAnimation* Effect() const { return effect.Get(); }

private:
    void SetupResearchData();
    void MarkTabs();
    void BindTabs();
    void BindTiers();
    const std::vector<std::shared_ptr<AcademyTierListData>>&
    TierRowsOf(const std::shared_ptr<ResearchCategoryFactor>& category);
    void OnResearchComplete();
    void ShowCompletion(int32_t studiedID);
    AcademySkillPopupBase* PlaceAbove(AcademySkillPopupBase* popup);

    Motor::Ref<AcademyModel> academyModel;
    std::unique_ptr<CategorizedResearchFactor> researchFactors;
    Motor::Ref<Motor::Transform> categoryContent, tierContent;
    Motor::Ref<Motor::ScrollRect> categoryScroll;
    std::vector<std::shared_ptr<AcademyCategoryTabData>> categoryTabData;
    std::vector<std::vector<std::shared_ptr<AcademyTierListData>>> tierListData;
    std::vector<bool> tierListMade;
    std::vector<UIAcademyCategoryTabItem*> tabs;
    std::vector<UIAcademyTierListItem*> tiers;
    std::shared_ptr<ResearchCategoryFactor> selectedCategory;
    Motor::Ref<UIPopupAcademyTimer> timerPopup;
    Motor::Ref<UIPopupAcademyComplete> completePopup;
    Motor::Ref<ResearchCompleteAnimation> effect;
    Subscription completed;
    int32_t runningTarget = 0; // the job last seen running
};

} // namespace Tarnwick::Skarvo::Client
