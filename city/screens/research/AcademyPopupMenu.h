#pragma once

// The academy's main screen: one row per research category with the player's progress in it and a mark
// while a research of that category runs, and above the list either the academy's description or the
// research in progress with its remaining time, its progress bar and a gold button that finishes it now.
// A category's tap raises DetailPopupOpen (the research tree answers it). Research completing while the
// screen is open refreshes it and plays the completion effect with the research's name and the level
// reached. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/animation/EffectAnimation.h"
#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/research/ResearchFactor.h"
#include "core/Subscription.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

class AcademyModel;
class Button;
class Image;
class Label;
class LabelButton;
class Slider;

// The completion effect: the research's name and level reached; a tap on "Group" hides it.
class ResearchCompleteAnimation : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Popup_Academy_Skill_CompleteAni";

    ResearchCompleteAnimation() = default;
    ResearchCompleteAnimation(const ResearchCompleteAnimation& other) : UIMonoObject(other) {}

    void Awake() override;
    // The first time it shows: the end of the effect's clip hides it.
    void OnEnable() override;
    // Shows the banner with the text and plays its effect; Stop hides both.
    void Play(const std::string& text);
    void Stop();
    Label* Description() const { return description.Get(); }
    EffectAnimation* Effect() const { return effect.Get(); }

private:
    void RegisterEnd();

    UICache<Label> description;
    Motor::Ref<EffectAnimation> effect;
    bool endRegistered = false;
};

// One category row of the academy's main screen.
class UIAcademyCategoryListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_Skill_Item";

    UIAcademyCategoryListItem() = default;
    UIAcademyCategoryListItem(const UIAcademyCategoryListItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<AcademyCategoryListData>& data);
    void OnClick();

    const std::shared_ptr<AcademyCategoryListData>& Data() const { return data; }
    Label* SkillName() const { return skillName.Get(); }
    Label* SliderLabel() const { return sliderLabel.Get(); }
    Slider* ProgressSlider() const { return slider.Get(); }
    bool EffectShown() const;

private:
    std::shared_ptr<AcademyCategoryListData> data;
    UICache<Image> icon;
    UICache<Label> skillName, skillDescription, sliderLabel;
    UICache<Slider> slider;
    Motor::Ref<Motor::GameObject> effect;
};

class AcademyPopupMenu : public BuildingMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "AcademyPopupMenu",
                                              .path = "UI_Prefabs/Academy/Academy_Skill_List",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();

    AcademyPopupMenu() = default;
    AcademyPopupMenu(const AcademyPopupMenu& other) : BuildingMenuBase(other) {}

    void Awake() override;
    void InstallPopupMenu(BuildingModel* buildingModel) override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void LateUpdate() override;

    // Rebinds the category rows and the description area.
    void UpdateLayout();
    // Whether the academy's running research belongs to the category.
    bool IsQueueing(int32_t categoryID) const;
    // The finish-now button: the toast when the gold is short, else the "GetNow" confirmation.
    void OnClickCash();

    // A category was tapped.
    std::function<void(const std::shared_ptr<ResearchCategoryFactor>&)> DetailPopupOpen;

    AcademyModel* Academy() const { return academyModel.Get(); }
    const std::vector<UIAcademyCategoryListItem*>& Rows() const { return rows; }
    Motor::GameObject* BuildingInfoGroup() const { return buildingInfoGroup.Get(); }
    Motor::GameObject* ResearchInfoGroup() const { return researchInfoGroup.Get(); }
    Label* ResearchName() const { return researchName.Get(); }
    Label* ResearchTime() const { return researchTimeLabel.Get(); }
    Label* CashLabel() const { return cashLabel.Get(); }
    Label* BuildingDescription() const { return buildingDescription.Get(); }
    ResearchCompleteAnimation* Effect() const { return effect.Get(); }

private:
    void OnResearchComplete();

    Motor::Ref<AcademyModel> academyModel;
    std::unique_ptr<CategorizedResearchFactor> researchFactors;
    std::vector<std::shared_ptr<AcademyCategoryListData>> listData;
    std::vector<UIAcademyCategoryListItem*> rows;
    Motor::Ref<Motor::Transform> listContent;
    Motor::Ref<Motor::GameObject> buildingInfoGroup, researchInfoGroup;
    UICache<Label> buildingDescription, researchName, researchDescription, researchTimeLabel, cashLabel;
    UICache<Slider> researchSlider;
    Motor::Ref<ResearchCompleteAnimation> effect;
    Subscription completed;
    int32_t runningTarget = 0; // the target of the job last seen running
};

} // namespace Tarnwick::Skarvo::Client
