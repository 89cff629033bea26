#pragma once

// The lord's talent tree: three category tabs, the selected category's tiers as rows of up to four talent
// icons, the usable points and the reset button; and the two small popups a talent icon opens, the learn
// popup (the effect now and after the next level, the category's points against the tier's requirement,
// the usable points, a button that learns as many levels as possible and one that learns a single level)
// and the completed popup of a talent at its last level. The popups show and report; the tree decides
// what their buttons do and sends every change through the lord controller. The screen is made once and
// keeps its view data, which reads the player's levels live. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "heroes/lord/TalentFactors.h"
#include "hud/widgets/SkillPopupBase.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelButton;

using TalentButtonArgs = SkillButtonArgs;
using TalentButtonHandler = SkillButtonHandler;
using TalentCloseHandler = SkillCloseHandler;

// ---- view data of the rows ----

struct TalentCategoryTabData {
    const TalentCategoryFactor* CategoryFactor = nullptr;
    bool IsChecked = false;
    std::function<void(const TalentCategoryFactor&)> TabSelected;
};

class TalentTierListData {
public:
    static constexpr int32_t SlotCount = 4;

    TalentTierListData(const TalentTierFactor& factor, const TalentCategoryFactor& category,
                       std::function<void(const TalentFactor&)> openPopup);

    const TalentTierFactor& Factor() const { return *factor; }
    const TalentCategoryFactor& Category() const { return *categoryFactor; }
    // The points learned in the whole category (a tier opens on the category's points, not its own).
    int32_t AchievedPoint() const;
    // Entry k holds the talent of order k (entry 0 and gaps stay empty).
    const std::vector<const TalentFactor*>& Talents() const { return talents; }
    std::function<void(const TalentFactor&)> OpenPopup;

private:
    const TalentTierFactor* factor;
    const TalentCategoryFactor* categoryFactor;
    std::vector<const TalentFactor*> talents;
};

// ---- rows ----

class UITalentCategoryTabItem : public ListItem<std::shared_ptr<TalentCategoryTabData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Tab_Item";

    UITalentCategoryTabItem() = default;
    UITalentCategoryTabItem(const UITalentCategoryTabItem& other) : ListItem(other) {}
    void Awake() override;
    void OnEnter(const std::shared_ptr<TalentCategoryTabData>& data) override;

    Label* NameLabel() const { return nameLabel.Get(); }
    Label* ProgressLabel() const { return progressLabel.Get(); }
    bool EffectShown() const;

private:
    UICache<Label> nameLabel, progressLabel;
    UICache<Image> icon;
    Motor::Ref<Motor::GameObject> effect;
    bool found = false;
};

// One talent: its icon (also its button), "level/max" and the mark of an active talent.
class TalentListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Icon";

    TalentListItem() = default;
    TalentListItem(const TalentListItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void UpdateItem(const TalentFactor& factor, std::function<void(const TalentFactor&)> openPopup);

    const TalentFactor* Factor() const { return factor; }
    Label* LevelLabel() const { return levelLabel.Get(); }
    Image* Icon() const { return icon.Get(); }
    bool EffectShown() const;
    // Raised on a tap with the talent.
    std::function<void(const TalentFactor&)> OpenPopup;

private:
    const TalentFactor* factor = nullptr;
    UICache<Image> icon;
    UICache<Label> levelLabel;
    Motor::Ref<Motor::GameObject> effect;
    bool found = false;
};

class UITalentTierListItem : public ListItem<std::shared_ptr<TalentTierListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Item";
    static constexpr const char* FrameLocked = "UI_Img/00_BasicFrame/box_frame_Lord_01";
    static constexpr const char* FrameOpen = "UI_Img/00_BasicFrame/box_frame_Lord_02";
    static constexpr const char* NumberLocked = "UI_Img/00_BasicFrame/button_number_01";
    static constexpr const char* NumberOpen = "UI_Img/00_BasicFrame/button_number_02";

    UITalentTierListItem() = default;
    UITalentTierListItem(const UITalentTierListItem& other) : ListItem(other) {}
    // Finds its nodes, loads the four sprites and makes the four icons under "Horizontal_Group".
    void Awake() override;
    void OnEnter(const std::shared_ptr<TalentTierListData>& data) override;

    const std::vector<TalentListItem*>& Icons() const { return icons; }
    Label* Number() const { return number.Get(); }
    bool Locked() const { return locked; }

private:
    UICache<Label> number;
    UICache<Image> badge, frame;
    std::vector<TalentListItem*> icons;
    std::map<std::string, AssetAssist::Sprite> cachedSprites;
    bool locked = false;
    bool found = false;
};

// A row of two labels, a name and a value.
class UITalentUpgradeItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Qualification_Item";

    UITalentUpgradeItem() = default;
    UITalentUpgradeItem(const UITalentUpgradeItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Setup(const std::string& name, const std::string& value);
    std::string Name() const;
    std::string Value() const;

private:
    UICache<Label> nameLabel, valueLabel;
    bool found = false;
};

// ---- the two popups ----

struct TalentSkillPopupFactor {
    TalentSkillPopupFactor(const TalentFactor* talent, TalentButtonHandler left, TalentButtonHandler right,
                           TalentCloseHandler close)
        : Talent(talent), LeftButtonClick(std::move(left)), RightButtonClick(std::move(right)),
          CloseAction(std::move(close)) {}
    const TalentFactor* Talent;
    TalentButtonHandler LeftButtonClick;
    TalentButtonHandler RightButtonClick;
    TalentCloseHandler CloseAction;
};

// The talent popups draw a talent on the shared skill popup.
class TalentSkillPopupBase : public SkillPopup<TalentSkillPopupFactor> {
public:
    TalentSkillPopupBase(const TalentSkillPopupBase& other) : SkillPopup(other) {}
    using SkillPopupBase::SetupLayout;

protected:
    TalentSkillPopupBase() = default;
    void SetupLayout(void* sender, EventArgs<>& args) override;
};

class UIPopupTalentUpgrade : public TalentSkillPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Popup_Lord_Skill";

    UIPopupTalentUpgrade() = default;
    UIPopupTalentUpgrade(const UIPopupTalentUpgrade& other) : TalentSkillPopupBase(other) {}

    bool IsSatisfied() const { return isSatisfied; }
    UITalentUpgradeItem* RequiredRow() const { return requiredPoint.Get(); }
    UITalentUpgradeItem* UsableRow() const { return usablePoint.Get(); }

protected:
    void LoadContentsComponents() override;
    using TalentSkillPopupBase::SetupLayout;
    void SetupLayout(void* sender, EventArgs<>& args) override;

private:
    UICache<UITalentUpgradeItem> requiredPoint, usablePoint;
    bool isSatisfied = true;
};

class UIPopupTalentComplete : public TalentSkillPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Popup_Academy_Skill_Complete";

    UIPopupTalentComplete() = default;
    UIPopupTalentComplete(const UIPopupTalentComplete& other) : TalentSkillPopupBase(other) {}
    // Raises the left event, then closes.
    void InvokeLeftButtonAction(bool flag) override;

protected:
    void LoadContentsComponents() override {}
};

// ---- the tree ----

class TalentPopupMenu : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_Talent";

    TalentPopupMenu() = default;
    TalentPopupMenu(const TalentPopupMenu& other) : FullPopupBase(other) {}

    // Finds the points label, the reset button and the two lists, and loads the two popups beside it.
    void Awake() override;
    // Opens on the first category; the view data is built at the first opening only.
    void OpenPopupMenu() override;
    // Titled "$$Talent", then opened.
    void OpenPopup();
    // Closes, then raises LordInfoPopupOpen.
    void ClosePopupMenu() override;

    void UpdateLayout();
    void SelectTab(const TalentCategoryFactor& category);
    void OpenTalentPopup(const TalentFactor& factor);
    // What a learned active talent's icon opens (the active talent popup, whose use sends the talent); set
    // by the lord screens' hub. Unset: the talent's level popup, as for any other.
    std::function<void(const TalentFactor&)> OpenActiveTalent;
    // The learn popup's buttons: nothing unless `satisfied`.
    void UpgradeMaxPoint(bool satisfied, const TalentFactor& factor);
    void UpgradeOnePoint(bool satisfied, const TalentFactor& factor);
    // Every talent reset at once, without confirmation.
    void Reset();

    EventHandler<> LordInfoPopupOpen;

    const TalentCategoryFactor* SelectedCategory() const { return selectedCategory; }
    const std::vector<UITalentCategoryTabItem*>& Tabs() const { return tabs; }
    // The rows shown now (rows beyond the selected category's tiers are hidden).
    std::vector<UITalentTierListItem*> ShownTiers() const;
    UIPopupTalentUpgrade* UpgradePopup() const { return upgradePopup.Get(); }
    UIPopupTalentComplete* CompletePopup() const { return completePopup.Get(); }
    std::string PointText() const;
    std::string ResetText() const;
    bool ResetShowsGold() const { return resetShowsGold; }

private:
    void UpdateSkillPoint();
    void MarkTabs();
    void BindTabs();
    void BindTiers();
    const std::vector<std::shared_ptr<TalentTierListData>>& CheckAndCreateTierData();

    std::unique_ptr<CategorizedTalentFactor> talentFactors;
    std::vector<std::shared_ptr<TalentCategoryTabData>> categoryTabData;
    std::vector<std::vector<std::shared_ptr<TalentTierListData>>> tierListData;
    std::vector<bool> tierListMade;
    const TalentCategoryFactor* selectedCategory = nullptr;
    UICache<Label> pointLabel;
    UICache<LabelButton> resetButton;
    UICache<Image> resetIcon;
    Motor::Ref<Motor::Transform> tabContent, tierContent;
    std::vector<UITalentCategoryTabItem*> tabs;
    std::vector<UITalentTierListItem*> tiers;
    Motor::Ref<UIPopupTalentUpgrade> upgradePopup;
    Motor::Ref<UIPopupTalentComplete> completePopup;
    std::map<std::string, AssetAssist::Sprite> cachedSprites;
    bool resetShowsGold = false;
};

} // namespace Tarnwick::Skarvo::Client
