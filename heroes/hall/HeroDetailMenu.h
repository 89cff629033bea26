#pragma once

// One hero family at a time: its figure, name, stars, level and experience, leadership, power, five
// skills and five gem slots, and the one action area that offers what the hero can do now (summon, rank
// up, revive, feed experience items) or, while the hall is busy, follows the hall's job or upgrade with
// its timer, gold, cancel and jump buttons. A side strip of every hero switches heroes. Opened from a row
// of the hall list, which it closes and reopens on its close. Template "UI_Prefabs/Hero/Hero_Info", side
// rows "UI_Prefabs/Hero/Hero_Item".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroUI.h"
#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class SkillData;
}

namespace Tarnwick::Skarvo::Client {

class HeroSkillSetter;
class HeroGemSlot;

struct HeroDetailListData : HeroListData {
    using HeroListData::HeroListData;
    bool IsSelected = false;
};

class HeroDetailListItem : public HeroListAbstractItem {
public:
    void OnEnter(std::shared_ptr<HeroListData> data) override;
    bool Selected() const;

protected:
    void LoadComponents() override;
    void AfterUpdateUI() override;
    void Lock() override;
    void CanSummon() override;
    void Summoning() override;
    void CommonInfomationUI() override;
    void Reinforce() override;
    void Captured() override;
    void Released() override;
    void Reviving() override;

private:
    void TimerToDetail();
    std::shared_ptr<HeroDetailListData> listData;
    UICache<Button> selectButton;
    UICache<Motor::Transform> selectedImage;
};

class HeroDetailMenu : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::HeroDetailMenu;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* RowPath = "UI_Prefabs/Hero/Hero_Item";
    static constexpr const char* PopupPath = "UI_Prefabs/Hero/Popup_Hero_Skill";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    void OpenPopup(std::int32_t heroFamilyID);
    void SelectItem(const std::shared_ptr<HeroDetailListData>& data);
    void SelectItem(std::int32_t heroFamilyID);
    void UpdateUI();
    void CloseAllHeroPopup();
    void NotifyHeroExpUp(std::int32_t itemID, std::int32_t count);
    void OnRefreshUIByCaptured(const std::vector<std::any>& parameters);
    void OnRefreshUIByHeroStatusChanged(const std::vector<std::any>& parameters);
    void HeroDetailMenu_OnClicked(const std::shared_ptr<const Model::SkillData>& skill);

    void OnClickAction();
    void OnClickLevelUp();
    void OnClickShorten();
    void OnClickCancel();
    void OnClickShortcut();

    const std::shared_ptr<HeroDetailListData>& CurrentData() const { return currentData; }
    std::shared_ptr<Model::Hero> CurrentHero() const;
    const std::vector<std::shared_ptr<HeroDetailListData>>& DataList() const { return dataList; }
    PopupMenuBase* CurrentPopup() const { return currentPopup.Get(); }
    HeroPopupMenu* HeroPopup() const { return heroPopup.Get(); }
    HeroSkillSetter* Skill(int index) const { return heroSkillUI[index].Get(); }
    HeroGemSlot* GemSlotAt(int index) const { return heroGemSlot[index].Get(); }
    bool GemBlankShown(int index) const;
    // What the action area shows.
    bool Shows(const char* node) const;
    std::string ActionText() const;
    std::string LockText() const;
    std::string ProgressName() const;

private:
    void InitializeScroll();
    void InitializeButton();
    void UpdateSkillUI();
    void UpdateGemSlots();
    void UpdateActionArea();
    void RefreshRows();
    void OpenCommonPopup(class HeroAbstractCommonPopup* popup);
    Motor::Routine ProgressTimer();

    std::shared_ptr<HeroDetailListData> currentData;
    std::vector<std::shared_ptr<HeroDetailListData>> dataList;
    std::vector<Motor::Ref<HeroDetailListItem>> rows;
    Motor::Ref<PopupMenuBase> currentPopup;
    Motor::Ref<HeroPopupMenu> heroPopup;
    std::array<UICache<HeroSkillSetter>, 5> heroSkillUI;
    std::array<UICache<HeroGemSlot>, 5> heroGemSlot;
    std::array<UICache<Motor::Transform>, 5> gemDefaultTextObject;
    std::array<UICache<Label>, 5> gemAbilityTypeLabel, gemAbilityValueLabel;
    std::array<UICache<Motor::Transform>, 5> rankStars;
    UICache<Motor::Transform> content, skeletonGroup, starGroup, lockGroup, progressingGroup;
    UICache<Label> nameLabel, heroCountLabel, lockLabel, actionButtonLabel, summoningTimerLabel,
        progressingNameLabel, leadershipLabel, powerLabel, levelLabel, expLabel;
    UICache<Button> changeNameButton, actionButton, progressShortenButton, progressShortcutButton,
        progressCancelButton, expUpButton;
    UICache<Slider> expSlider;
    HeroUI::TriggerListener triggers;
};

} // namespace Tarnwick::Skarvo::Client
