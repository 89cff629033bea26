#pragma once

// The three small popups of a research family that the research tree opens: the upgrade popup (the next
// level's effect, its requirement rows, a gold button that finishes the level at once and a start button
// labelled with the research time), the timer popup (the running research's time, progress and finish-now
// price, and a cancel behind a confirmation) and the completed popup (a family at its last level). They
// show and ask; what their buttons do comes from the tree in an AcademySkillPopupFactor, except the timer
// popup's cancel, which it carries out itself. Each popup object is made once and reused; the factor is
// replaced at every opening. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "city/screens/research/ResearchFactor.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/Subscription.h"
#include "engine/Ref.h"
#include "app/scenes/ScreenDeclaration.h"
#include "hud/widgets/Requirement.h"
#include "hud/widgets/SkillPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class AcademyModel;
class BuildingModel;
class Image;
class Label;
class LabelButton;
class Slider;
class UIRequirementListItem;

using AcademyButtonArgs = SkillButtonArgs;
using AcademyButtonHandler = SkillButtonHandler;
using AcademyCloseHandler = SkillCloseHandler;

class AcademySkillPopupFactor {
public:
    AcademySkillPopupFactor(std::shared_ptr<Client::ResearchFactor> researchFactor,
                            AcademyModel* academyModel, AcademyButtonHandler leftButtonClick,
                            AcademyButtonHandler rightButtonClick, AcademyCloseHandler closeAction,
                            std::function<void()> updateAction);

    std::shared_ptr<Client::ResearchFactor> ResearchFactor;
    AcademyModel* Academy() const;
    AcademyButtonHandler LeftButtonClick;
    AcademyButtonHandler RightButtonClick;
    AcademyCloseHandler CloseAction;
    std::function<void()> UpdateAction;
    // The speed-up of the academy's running job (the requirement queue row's tap): the cash speed-up
    // "ResearchInstant" for the job (the academy's construction while it is upgraded); its OK finishes the
    // job now.
    RequirementClick ShortenAction() const;

private:
    Motor::Ref<AcademyModel> academyModel;
};

// The academy's skill popups draw a research family on the shared skill popup.
class AcademySkillPopupBase : public SkillPopup<AcademySkillPopupFactor> {
public:
    AcademySkillPopupBase(const AcademySkillPopupBase& other) : SkillPopup(other) {}
    using SkillPopupBase::SetupLayout;

protected:
    AcademySkillPopupBase() = default;
    void SetupLayout(void* sender, EventArgs<>& args) override;
};

class UIPopupAcademyUpgrade : public AcademySkillPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIPopupAcademyUpgrade",
                                              .path = "UI_Prefabs/Academy/Popup_Academy_Skill",
                                              .scenes = ScreenScene::City,
                                              .inTable = true};
    static constexpr const char* AssetPath = Screen.path.data();

    UIPopupAcademyUpgrade() = default;
    UIPopupAcademyUpgrade(const UIPopupAcademyUpgrade& other) : AcademySkillPopupBase(other) {}

    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    // Moves the city's view to a building (set by the city scene).
    std::function<void(BuildingModel*, std::shared_ptr<const Model::Building>)> NavigateModel;

    bool IsInstantable() const { return isInstantable; }
    bool IsSatisfied() const { return isSatisfied; }
    Label* TimeLabel() const { return timeLabel.Get(); }
    const std::vector<UIRequirementListItem*>& Rows() const { return rows; }

protected:
    void LoadContentsComponents() override;
    void SetupLayout(void* sender, EventArgs<>& args) override;

private:
    void RefreshList();
    void RefreshButtons();
    void Navigate(const std::shared_ptr<const Model::Building>& building);

    Motor::Ref<Motor::Transform> scrollContent;
    std::vector<UIRequirementListItem*> rows;
    UICache<Label> timeLabel;
    bool isInstantable = false;
    bool isSatisfied = false;
    std::unique_ptr<Requirement> requirement;
    Subscription completed;
};

class UIPopupAcademyTimer : public AcademySkillPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Popup_Academy_Skill_Timer";

    UIPopupAcademyTimer() = default;
    UIPopupAcademyTimer(const UIPopupAcademyTimer& other) : AcademySkillPopupBase(other) {}

    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // Opens the "CancelResearchQueue" confirmation and closes at once.
    void InvokeLeftButtonAction(bool flag) override;
    void LateUpdate() override;

    Label* TimeGauge() const { return timeGaugeLabel.Get(); }
    Slider* Gauge() const { return slider.Get(); }

protected:
    void LoadContentsComponents() override;

private:
    // The confirmation's OK: the academy's job cancelled (half its resources back), the tree told.
    void CancelResearch(const std::shared_ptr<AcademySkillPopupFactor>& factor);

    UICache<Label> timeGaugeLabel;
    UICache<Slider> slider;
    Subscription completed;
};

class UIPopupAcademyComplete : public AcademySkillPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Popup_Academy_Skill_Complete";

    UIPopupAcademyComplete() = default;
    UIPopupAcademyComplete(const UIPopupAcademyComplete& other) : AcademySkillPopupBase(other) {}

    void InvokeLeftButtonAction(bool flag) override;

protected:
    void LoadContentsComponents() override {}
};

} // namespace Tarnwick::Skarvo::Client
