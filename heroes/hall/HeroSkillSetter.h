#pragma once

// A hero's skill cell (HeroSkillSetter: icon, category name, level with the gem bonus, lock, tap event and
// the shared skill tooltip), the shared skill tooltip itself (UIHeroSkillTooltip), the popup that names
// the rank opening a locked skill (UIHeroLockedSkillPopup) and the small tooltip of the battle replay
// (HeroSkillTooltip). A skill's level is its hero's level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "ui/popups/ITooltipContent.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/SemiPopupBase.h"
#include "ui/popups/Tooltip.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
class SkillData;
namespace World {
class HeroAppearance;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class TooltipPresenter;

using SkillArgs = EventArgs<std::shared_ptr<const Model::SkillData>>;

class HeroSkillSetter : public UIMonoObject, public ITooltipContent {
public:
    EventHandler<SkillArgs> OnClicked;

    void Awake() override;

    void Init(std::shared_ptr<Model::Hero> hero, std::shared_ptr<const Model::SkillData> skill);
    void Init(std::shared_ptr<const Model::World::HeroAppearance> appearance,
              std::shared_ptr<const Model::SkillData> skill);
    void ShowSkill(std::shared_ptr<const Model::SkillData> skill);
    void ShowSkillIcon(std::shared_ptr<const Model::SkillData> skill);
    void UpdateUI(bool useCategoryNameLabel, bool useLevelLabel);
    void SetLock(bool locked, bool tooltipEnable);
    void ResetUI();

    Motor::Transform* NamePanel() const { return namePanel.Get(); }
    Motor::Transform* LevelPanel() const { return levelPanel.Get(); }
    const std::shared_ptr<const Model::SkillData>& Skill() const { return skillData; }
    bool Locked() const;
    bool TooltipEnabled() const;
    std::string LevelText() const;
    // The bonus label's text while shown, else none.
    std::optional<std::string> BonusText() const;
    std::string CategoryText() const;
    // The cell's tap (what the press button does).
    void Press();

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override;
    Motor::Transform* GetAnchorTransform() override { return transform(); }
    std::int32_t GetID() override;

private:
    std::shared_ptr<Model::Hero> hero;
    std::shared_ptr<const Model::World::HeroAppearance> heroAppearance;
    std::shared_ptr<const Model::SkillData> skillData;
    UICache<Button> pressBtn;
    UICache<Image> skillImage;
    UICache<Motor::Transform> levelPanel, namePanel, lockGroup;
    UICache<Label> levelLabel, plusLevelLabel, skillCategoryNameLabel;
    UICache<TooltipPresenter> tooltipPresenter;
};

class UIHeroSkillTooltip : public Tooltip {
public:
    void Awake() override;
    void SetLocation() override;
    bool BindContent() override;
    std::string Title() const;
    std::string Description() const;

private:
    UICache<Motor::Transform> downTail, upTail;
    UICache<Label> titleLabel, descLabel;
};

class UIHeroLockedSkillPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_HeroSkill_Unlock";

    void Awake() override;
    void Open(std::int32_t heroFamilyID, std::shared_ptr<const Model::SkillData> skill, std::int32_t rank);
    std::string UnlockText() const;
    std::string TitleText() const;
    HeroSkillSetter* SkillCell() const { return skillSetter.Get(); }

private:
    UICache<Label> titleLabel, descLabel, unlockLabel;
    UICache<HeroSkillSetter> skillSetter;
};

// The battle replay's tooltip of a hero's skill, placed above the tapped item.
class HeroSkillTooltip : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Tooltip_01_Skill";

    void Awake() override;
    void InitWithAttach(std::int32_t heroFamilyID, std::shared_ptr<const Model::SkillData> skill,
                        Motor::Transform* anchor);
    void Attach(Motor::Transform* anchor);
    std::string Title() const;

private:
    UICache<Motor::Transform> downTail, upTail, panel;
    UICache<Label> titleLabel, descLabel;
};

} // namespace Tarnwick::Skarvo::Client
