#pragma once

// The hall of heroes: every hero family of the design table, owned or not, one row each in the hall order,
// with the hall's running hero job at the bottom (its time, progress and a gold button that finishes it)
// and the available/total counter; its gem button opens the gem inventory. The rows (HeroListItem) are
// the hero rows the detail screen and the dungeon picker reuse. Template "UI_Prefabs/Hero/Hero_List",
// rows "UI_Prefabs/Hero/Hero_ListItem".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroes/hall/HeroUI.h"
#include "hud/SceneScreens.h"
#include "model/user/Hero.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class HeroFamily;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Slider;
class HeroThumbnail;
class UIGemInventoryPopup;

struct HeroListData {
    explicit HeroListData(std::int32_t heroID) : HeroID(heroID) {}
    virtual ~HeroListData() = default;
    std::int32_t HeroID = 0;
};

// A hero row: its family's state drawn through the hooks below, on its thumbnail.
class HeroListAbstractItem : public UIMonoObject {
public:
    void Awake() override;
    // Fills the row for the data's family.
    virtual void OnEnter(std::shared_ptr<HeroListData> data);

    std::shared_ptr<Model::Hero> Hero() const;
    bool IsQueueing() const;
    std::int32_t GetRemainTime() const;
    Model::HeroStatus GetHeroStatus() const;
    HeroThumbnail* Thumbnail() const { return thumbnail.Get(); }
    const std::shared_ptr<const Model::HeroFamily>& Family() const { return heroFamily; }
    const std::shared_ptr<HeroListData>& Data() const { return data; }
    // The last state hook the fill ran ("Lock", "CanSummon", "Dead", ...), for the row's readers.
    const std::string& State() const { return state; }

protected:
    virtual void LoadComponents();
    virtual void BeforeUpdateUI() {}
    virtual void AfterUpdateUI() {}
    virtual void Lock();
    virtual void NotEnoughForSummoning();
    virtual void CanSummon() {}
    virtual void Summoning() {}
    virtual void CommonInfomationUI();
    virtual void Reinforce();
    virtual void Marching() {}
    virtual void Dead();
    virtual void Captured();
    virtual void Released();
    virtual void Reviving();

    std::shared_ptr<const Model::HeroFamily> heroFamily;
    std::shared_ptr<HeroListData> data;
    UICache<HeroThumbnail> thumbnail;
    std::string state;
};

// The hall's row look: name, stars, level and experience, power, shards, lock and timer groups.
class HeroListItem : public HeroListAbstractItem {
public:
    void OnEnter(std::shared_ptr<HeroListData> data) override;
    std::string NameText() const;
    std::string LockText() const;
    std::string TimeConditionText() const;
    std::string ShardText() const;
    std::string LevelText() const;
    std::string ExpText() const;
    bool ExpLabelShown() const;
    float ExpValue() const;
    bool Shown(const char* group) const;
    std::string GuidanceName() const { return guidanceName; }

protected:
    virtual void OnClickItem() = 0;
    void LoadComponents() override;
    void BeforeUpdateUI() override;
    void Lock() override;
    void NotEnoughForSummoning() override;
    void CanSummon() override;
    void Summoning() override;
    void CommonInfomationUI() override;
    void Reinforce() override;
    void Marching() override;
    void Dead() override;
    void Captured() override;
    void Released() override;
    void Reviving() override;
    void SetProgress(const std::string& text, bool green);
    Motor::Routine RowTimer();

    UICache<Button> selectButton;
    UICache<Motor::Transform> lockGroup, timeGroup, expGroup, starGroup, summonGroup, heroNameStrikeThrough,
        powerTransform, rareTag;
    UICache<Label> lockLabel, timeGroupHeroConditionLabel, timeLabel, levelLabel, expLabel, summonLabel,
        heroNameLabel, shardCountLabel, powerLabel;
    UICache<Image> lockIcon;
    UICache<Slider> expSlider;
    std::array<UICache<Motor::Transform>, 5> rankStars;
    std::string guidanceName;
};

class HallOfHeroListItem : public HeroListItem {
protected:
    void OnClickItem() override;
};

class HeroPopupMenu : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::HeroPopupMenu;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* RowPath = "UI_Prefabs/Hero/Hero_ListItem";

    // The hall order of two hero families (negative: a first).
    static std::int32_t Comparison(std::int32_t a, std::int32_t b);
    static std::int32_t Comparison(const HeroListData& a, const HeroListData& b) {
        return Comparison(a.HeroID, b.HeroID);
    }
    // The status key of an owned hero in the hall order.
    static std::int32_t StatusKey(const Model::Hero& hero);
    // "available/total": owned Normal or Marching heroes, every family of the table.
    // The available heroes over the families the hall lists (the event hero's once owned).
    static std::string HeroCountText();
    // Whether the hall and the detail's side list show the family.
    static bool Listed(const Model::HeroFamily& family);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPopupMenu() override;

    void InitializeLayout();
    void OpenPopup();
    void UpdateUI();
    void RefreshHeroCount();
    void RefreshQueueShortenCash();
    void RefreshQueueHeroRemainTime();
    void OnRefreshUI(const std::vector<std::any>& parameters);
    void OnClickShortenSummon();

    const std::vector<std::shared_ptr<HeroListData>>& DataList() const { return dataList; }
    const std::vector<Motor::Ref<HallOfHeroListItem>>& Rows() const { return rows; }
    bool QueueBarShown() const;
    std::string QueueTitle() const;
    std::string QueueTime() const;
    std::string QueueCash() const;
    std::string HeroCount() const;
    UIGemInventoryPopup* JewelInventoryPopup();

private:
    void InitializeScroll();
    void InitializeButton();
    void RefreshRows();
    Motor::Routine QueueTimer();

    UICache<Motor::Transform> content, queueGroup;
    UICache<Label> queueTitleLabel, queueShortenCostLabel, queueTimerLabel, heroCountLabel;
    UICache<Button> queueShortenButton, jewelInventoryButton;
    UICache<Slider> queueSlider;
    Motor::Ref<UIGemInventoryPopup> jewelInventory;
    std::vector<std::shared_ptr<HeroListData>> dataList;
    std::vector<Motor::Ref<HallOfHeroListItem>> rows;
    HeroUI::TriggerListener triggers;
    bool laidOut = false;
};

// The hall order's sort of a list of row data.
void SortHallOrder(std::vector<std::shared_ptr<HeroListData>>& list);

} // namespace Tarnwick::Skarvo::Client
