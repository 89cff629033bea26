#pragma once

// The hero pickers. For a march: the hero seat of the march composer (UITroopHeroItem: a chosen hero, a
// free seat or a locked one), the hero row (UITroopHeroListItem) and the half-screen picker
// (UIPopupTroopHero, "UI_Prefabs/Troop/Popup_TroopHero"), which lists the player's heroes in a fixed order
// and hands the chosen one back. For a dungeon: the full-screen picker (UIDungeonHeroListPopup,
// "UI_Prefabs/Dungeon/Dungeon_HeroList") of the one hero that explores it. A confirm without a chosen hero
// passes nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroUI.h"
#include "hud/MarchHeroSeat.h"
#include "model/world/Coordinate.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
namespace World {
class HeroAppearance;
class MarchParameter;
} // namespace World
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class HeroSkillSetter;
class HeroThumbnail;
class Label;

// ---- march ----

// The seat the world's march composer and march information popup take through IMarchHeroSeat; its parts
// are "Btn", the thumbnail node "HeroThumbnail" (the hero thumbnail is laid in it when it holds none) and the
// group "HeroItem_Add" with "Plus" and "Lock".
class UITroopHeroItem : public UIMonoObject, public IMarchHeroSeat {
public:
    enum class ItemState : std::int32_t { SetHero = 0, Lock = 1, Add = 2 };

    UITroopHeroItem() = default;
    UITroopHeroItem(const UITroopHeroItem& other) : UIMonoObject(other) {}

    std::function<void(UITroopHeroItem*)> ClickEvent;

    void Awake() override;
    void Init(std::shared_ptr<Model::Hero> hero, std::int32_t slotIndex) override;
    void Clear() override;
    void UpdateItem();
    static std::int32_t GetOpenHeroSlotCount();
    // False (with the toast NoSelectHero) when the hero cannot march and the march state counts.
    bool SetHero(std::shared_ptr<Model::Hero> hero, bool ignoreMarchState) override;
    void SetHero(const Model::World::HeroAppearance& appearance);
    void ShowHero(const Model::World::HeroAppearance& appearance) override { SetHero(appearance); }
    void SetActiveParent(bool active);
    void OnTap();

    const std::shared_ptr<Model::Hero>& SeatedHero() const override { return troopHero; }
    std::int32_t SlotIndex() const override { return slotIdx; }
    void SetClickEvent(std::function<void(IMarchHeroSeat&)> click) override;
    Motor::Component* SeatComponent() override { return this; }

    ItemState State() const { return state; }
    const std::shared_ptr<Model::Hero>& TroopHero() const { return troopHero; }
    HeroThumbnail* Thumbnail() const { return thumbnail.Get(); }

private:
    void SetState(ItemState value);
    // The hero's portrait at its level and rank in the "HeroThumbnail" node.
    void Draw(std::int32_t familyID, std::int32_t level, std::int32_t rank);
    UICache<Motor::Transform> thumbnailNode;
    ItemState state = ItemState::Add;
    std::shared_ptr<Model::Hero> troopHero;
    std::int32_t slotIdx = 0;
    UICache<Button> button;
    UICache<HeroThumbnail> thumbnail;
    UICache<Motor::Transform> addParts, plusIcon, lockIcon;
};

// The seat on a node of the march composer or the march information popup, for MarchHeroSeats.
IMarchHeroSeat* AttachMarchHeroSeat(Motor::Transform* node);

struct UITroopHeroListItemFactor {
    std::shared_ptr<Model::Hero> Hero;
    std::shared_ptr<const Model::World::HeroAppearance> HeroAppearance;
    bool ShowState = false;
    bool ForcedSelectable = false;
    bool IsSelect = false;
    std::function<void(const std::shared_ptr<UITroopHeroListItemFactor>&)> ClickSelect;
    std::function<void()> Refresh;
};

class UITroopHeroListItem : public UIMonoObject {
public:
    void Awake() override;
    void OnEnter(std::shared_ptr<UITroopHeroListItemFactor> data);
    void OnTap();
    // Whole seconds left of the hero's state (negative once passed).
    std::int32_t RemainTime() const;
    const std::shared_ptr<UITroopHeroListItemFactor>& Data() const { return data; }
    std::string Badge() const { return badge; }
    bool SelectionShown() const;

private:
    std::shared_ptr<UITroopHeroListItemFactor> data;
    UICache<HeroThumbnail> thumbnail;
    std::vector<Motor::Ref<HeroSkillSetter>> heroSkillItems;
    UICache<Motor::Transform> selectionMark;
    std::string badge;
};

class UIPopupTroopHero : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Troop/Popup_TroopHero";
    static constexpr const char* RowPath = "UI_Prefabs/Troop/Troop_HeroSelect";

    void Awake() override;
    void Init(std::function<void(std::shared_ptr<Model::Hero>)> confirmFunc,
              std::vector<std::int32_t> excludeHeroIDs, bool showMarchingHero);
    void Select(const std::shared_ptr<UITroopHeroListItemFactor>& data);
    void OnClickConfirm();
    // The owned heroes the picker lists, in its order (before the exclusions).
    static std::vector<std::shared_ptr<Model::Hero>> SortedHeroes(bool showMarchingHero);
    const std::vector<std::shared_ptr<UITroopHeroListItemFactor>>& Items() const { return items; }
    const std::vector<Motor::Ref<UITroopHeroListItem>>& Rows() const { return rows; }
    bool EmptyShown() const;

private:
    void UpdateAll();
    void UpdateScroll();
    void Redraw();
    std::function<void(std::shared_ptr<Model::Hero>)> confirmFunc;
    std::vector<std::int32_t> excludeHeroIDs;
    bool showMarchingHero = false;
    std::vector<std::shared_ptr<UITroopHeroListItemFactor>> items;
    std::shared_ptr<UITroopHeroListItemFactor> selectedHeroFactor;
    std::vector<Motor::Ref<UITroopHeroListItem>> rows;
    UICache<Motor::Transform> content;
    UICache<Label> emptyInforLabel;
};

// ---- dungeon ----

// The dungeon tile the picker is opened for.
struct DungeonTile {
    std::string Name;
    Model::World::Coordinate Location;
    std::int32_t DungeonID = 0;
};

// The dungeon march order the picker hands back.
struct DungeonMarchOrder {
    std::string TargetName;
    Model::World::Coordinate Destination;
    std::shared_ptr<Model::World::MarchParameter> Parameter;
};

struct DungeonHeroListFactor : HeroListData {
    using HeroListData::HeroListData;
    std::shared_ptr<Model::Hero> Hero;
    bool Useable = false;
    bool IsSelected = false;
    std::function<void(std::int32_t)> RefreshSelect;
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
};

class DungeonHeroListItem : public HeroListItem {
public:
    void OnEnter(std::shared_ptr<HeroListData> data) override;
    bool MarkShown() const;
    bool Tappable() const { return tappable; }

protected:
    void LoadComponents() override;
    void OnClickItem() override;

private:
    std::shared_ptr<DungeonHeroListFactor> factor;
    UICache<Motor::Transform> selectMark;
    bool tappable = false;
};

class UIDungeonHeroListPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Dungeon/Dungeon_HeroList";
    static constexpr const char* RowPath = "UI_Prefabs/Hero/Hero_ListItem";
    using ConfirmHandler = std::function<void(UIDungeonHeroListPopup*, const DungeonMarchOrder&)>;

    void Awake() override;
    void OnDisable() override;
    void ClosePopupMenu() override;
    void Open(const DungeonTile& tile, ConfirmHandler handler);
    void RefreshUI(const std::vector<std::any>& parameters);
    void RefreshSelect(std::int32_t familyID);
    void OnClickConfirm();

    std::int32_t SelectedHeroID() const { return selectedHeroID; }
    std::int32_t RequiredHeroLevel() const { return requiredHeroLevel; }
    const std::vector<std::shared_ptr<DungeonHeroListFactor>>& HeroLists() const { return heroLists; }
    const std::vector<Motor::Ref<DungeonHeroListItem>>& Rows() const { return rows; }
    bool ConfirmEnabled() const { return confirmEnabled; }
    std::string RequirementText() const;
    std::string TimerText() const;

private:
    bool Qualifies(const Model::Hero& hero) const;
    void LoadRows();
    void Redraw();
    void SelectFirst();
    void SetConfirmEnabled(bool enabled);
    std::vector<std::shared_ptr<DungeonHeroListFactor>> heroLists;
    std::vector<Motor::Ref<DungeonHeroListItem>> rows;
    std::int32_t requiredHeroLevel = 0;
    std::int32_t selectedHeroID = 0;
    ConfirmHandler confirmHandler;
    DungeonTile tile;
    UICache<Label> requirHeroDesc, timer;
    UICache<Motor::Transform> scrollContent;
    UICache<Button> confirmButton;
    HeroUI::TriggerListener triggers;
    bool confirmEnabled = false;
};

} // namespace Tarnwick::Skarvo::Client
