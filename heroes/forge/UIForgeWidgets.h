#pragma once

// The small pieces every forge screen builds on:
// - EquipItem / UIEquipItem: one equipment cell (icon, quality backdrop, level plate, worn tag, taps);
// - UIItemDetail: the panel unfolded under a row of equipment cells (abilities, the worn item of the same
//   slot for comparison, enchant / take-off / equip / select buttons);
// - MaterialItem / UIEquipmentMaterial: one forge material cell, CommonEquipmentIcon its template;
// - UIMaterialSlot: one material slot of the blacksmith and the reinforce screens;
// - UICraftItem / UICraftTooltip: the blacksmith's preview of a craft's result with one rate button per
//   quality, and the preview's abilities at one quality.
// Every widget finds its nodes by name when it is created; a missing node leaves that part out. Main thread
// only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/CraftMaterial.h"
#include "data/EquipmentSlot.h"
#include "data/ItemTrait.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/EquipmentItem.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class TooltipPresenter;
class UIEquipItem;
class UIEquipmentMaterial;

namespace Forge {
// Shows or hides a node (nothing for none).
void Show(Motor::Transform* node, bool shown);
void Show(Motor::GameObject* node, bool shown);
// The logged-in player; null before login.
Model::User* CurrentUser();
// "1,234".
std::string Grouped(std::int64_t value);
// The component T on the instance a placeholder node made (or on the node itself), added when missing.
Motor::Transform* PlaceholderInstance(Motor::Transform* node);
template <class T> T* OnPlaceholder(Motor::Transform* node) {
    Motor::Transform* made = PlaceholderInstance(node);
    return made != nullptr ? made->gameObject()->GetOrAddComponent<T>() : nullptr;
}
// The equipment icon sprite of an item: its variant's icon in its recipe.
std::string EquipmentIconOf(const Model::EquipmentItem& item);
// "Lv.{0} {1}" of an item: its recipe's level and its variant's name.
std::string LevelAndName(const Model::EquipmentItem& item);
// The six label pairs of an ability group filled from an item's abilities at its quality (cleared past its
// list); no item clears them all.
void FillAbilities(const std::vector<std::pair<Label*, Label*>>& pairs, const Model::EquipmentItem* item,
                   std::int32_t quality);
} // namespace Forge

// The forge material kind of an equipment slot: Weapon .. Tome give MaterialWeapon .. MaterialTome.
struct EquipmentSlotExtensions {
    static Model::ItemTrait ToItemTrait(Model::EquipmentSlot slot);
};

// ---- equipment cells ----

struct EquipItem {
    EquipItem() = default;
    EquipItem(std::shared_ptr<const Model::EquipmentItem> item, std::function<void(UIEquipItem*)> onClick)
        : EquipmentItem(std::move(item)), OnClickItem(std::move(onClick)) {}

    std::shared_ptr<const Model::EquipmentItem> EquipmentItem;
    std::function<void(UIEquipItem*)> OnClickItem;
};

class UIEquipItem : public UIMonoObject, public ITooltipContent {
public:
    static constexpr const char* IconPath = "UI_Img/04_item/Equipment/";

    UIEquipItem() = default;
    UIEquipItem(const UIEquipItem& other) : UIMonoObject(other) {}

    void Awake() override;

    // A list's binding: an empty cell shows nothing.
    void Setup(const EquipItem& data);
    // A slot's binding: an empty slot shows its slot picture; `equipment` shows the item's own look.
    void SetEquipItem(const EquipItem* data, Model::EquipmentSlot slot, bool equipment);
    void SetLevel(bool shown);
    void SetItem(const std::string& iconName);
    bool UpdateUI();
    void OnSelected();
    void OnDeSelected();
    void SetInvokeElement(std::function<void(UIEquipItem*)> action) { onClickInvokeItem = std::move(action); }
    // Switches the cell's tooltip (the equipment's recipe name and description on a tap) on or off.
    void EnableTooltip(bool enabled);
    bool TooltipEnabled() const { return enableTooltip; }
    // The recipe id of the item; -1 without one.
    std::int32_t GetID() const;
    // As tooltip content: no texts of its own (the tooltip reads the recipe), the cell, the recipe id.
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override { return transform(); }
    std::int32_t GetID() override { return static_cast<const UIEquipItem*>(this)->GetID(); }

    const EquipItem& ItemData() const { return itemData; }
    bool Selected() const;
    Motor::GameObject* EquippedTag() const;
    Motor::GameObject* HaswearableTag() const;
    Image* Icon() const { return icon.Get(); }
    Image* Quality() const { return quality.Get(); }
    Label* LevelLabel() const { return level.Get(); }
    // The sprite name last set on the icon.
    const std::string& IconName() const { return iconName; }

private:
    void OnClick();

    EquipItem itemData;
    std::function<void(UIEquipItem*)> onClickInvokeItem;
    UICache<Motor::Transform> attachedEffect;
    UICache<Motor::Transform> selectedEffect;
    UICache<Image> icon;
    UICache<Motor::Transform> vacantEquipment;
    UICache<Image> quality;
    UICache<Motor::Transform> levelText;
    UICache<Label> level;
    UICache<Motor::Transform> lockIcon;
    UICache<Motor::Transform> equippedTag;
    UICache<Motor::Transform> haswearableTag;
    UICache<Button> button;
    UICache<TooltipPresenter> tooltipPresenter;
    bool equipment = false;
    bool enableTooltip = true;
    std::string iconName;
};

// The detail panel of an equipment row.
class UIItemDetail : public UIMonoObject {
public:
    static constexpr int AbilityRows = 6;
    static constexpr int Tails = 4;
    enum ButtonIndex { Enchant = 0, Remove = 1, Equip = 2, Select = 3 };

    UIItemDetail() = default;
    UIItemDetail(const UIItemDetail& other) : UIMonoObject(other) {}

    void Awake() override;

    // Selection mode (the reinforce inventory): only the select button.
    void SetInvokeAction(std::function<void(std::int32_t)> onSelect);
    // Inventory mode: enchant, equip or take off.
    void SetInvokeAction(std::function<void()> onEquip, std::function<void()> onRemove,
                         std::function<void(std::int32_t)> onEnchant,
                         std::function<void(std::int32_t)> onMoveWorld);
    void ShowItemAbility(const std::shared_ptr<const Model::EquipmentItem>& item, int tail);
    void Refresh();
    void Release();
    void ShowWearItem();
    void UpdateButtons();

    void OnClickEnchant();
    void OnClickRemove();
    void OnClickEquip();
    void OnClickSelect();

    bool Reinforce() const { return reinforce; }
    std::int32_t EquipmentItemID() const { return equipmentItemID; }
    Model::EquipmentSlot Slot() const { return equipmentSlot; }
    Label* ItemName() const { return itemName.Get(); }
    const std::vector<std::pair<Label*, Label*>>& SelectPairs() const { return selectItem; }
    const std::vector<std::pair<Label*, Label*>>& NowPairs() const { return nowItem; }
    Motor::Transform* WearContent() const { return wearContent.Get(); }
    Motor::Transform* Tail(int i) const;
    Button* ButtonAt(int i) const;
    bool ButtonShown(int i) const;

private:
    std::function<void()> onEquip;
    std::function<void()> onRemove;
    std::function<void(std::int32_t)> onReinforce;
    std::function<void(std::int32_t)> onMoveWorld;
    std::function<void(std::int32_t)> onSelect;
    UICache<Label> itemName;
    std::vector<std::pair<Label*, Label*>> selectItem;
    std::vector<std::pair<Label*, Label*>> nowItem;
    UICache<Motor::Transform> wearContent;
    std::vector<Motor::Transform*> tails;
    std::vector<Button*> buttons;
    Model::EquipmentSlot equipmentSlot = Model::EquipmentSlot::None;
    std::int32_t equipmentItemID = 0;
    bool reinforce = false;
    std::shared_ptr<const Model::EquipmentItem> cache;
    int cacheTailIdx = -1;
};

// ---- material cells ----

struct MaterialItem {
    MaterialItem() = default;
    MaterialItem(std::shared_ptr<const Model::Item> item, bool select,
                 std::function<void(UIEquipmentMaterial*)> onSelectMaterial, std::int32_t count,
                 std::int32_t recipeID)
        : item(std::move(item)), select(select), OnSelectMaterial(std::move(onSelectMaterial)), count(count),
          recipeID(recipeID) {}

    std::shared_ptr<const Model::EquipmentRecipe> Recipe() const;
    void SetMaterialCount(std::int32_t value) { selectCount = value; }
    // The player's count of the item now.
    std::int32_t UserItemCount() const;

    std::shared_ptr<const Model::Item> item;
    bool select = false;
    std::function<void(UIEquipmentMaterial*)> OnSelectMaterial;
    std::int32_t count = 0;
    std::int32_t recipeID = 0;
    std::int32_t selectCount = 0;
};

// The material-cell template's nodes.
class CommonEquipmentIcon : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Material_Item";
    CommonEquipmentIcon() = default;
    CommonEquipmentIcon(const CommonEquipmentIcon& other) : UIMonoObject(other) {}
};

class UIEquipmentMaterial : public UIMonoObject, public ITooltipContent {
public:
    UIEquipmentMaterial() = default;
    UIEquipmentMaterial(const UIEquipmentMaterial& other) : UIMonoObject(other) {}

    void Awake() override;

    void Setup(const MaterialItem& data);
    void SetIMaterialtem(const MaterialItem& data);
    void UpdateUI();
    void OnSelected();
    void OnDeSelected();
    void SetInvokeElement(std::function<void(UIEquipmentMaterial*)> action) {
        onClickInvoke = std::move(action);
    }
    Motor::Color GetCountColor() const;
    void SetCountColor(Motor::Color color);
    // Switches the cell's tooltip (the item's name and description on a tap) on or off.
    void EnableTooltip(bool enabled);
    bool TooltipEnabled() const { return enableTooltip; }
    std::int32_t GetID() const;
    // As tooltip content: no texts of its own (the tooltip reads the item), the cell, the item id.
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override { return transform(); }
    std::int32_t GetID() override { return static_cast<const UIEquipmentMaterial*>(this)->GetID(); }

    const MaterialItem& ItemData() const { return itemData; }
    Label* Count() const { return count.Get(); }
    bool Selected() const;
    const std::string& PartsIconName() const { return partsIconName; }

private:
    MaterialItem itemData;
    std::function<void(UIEquipmentMaterial*)> onClickInvoke;
    UICache<Image> icon;
    UICache<Image> equipParts;
    UICache<Motor::Transform> newTag;
    UICache<Label> count;
    UICache<Motor::Transform> attachedEffect;
    UICache<Motor::Transform> selectedEffect;
    UICache<Button> button;
    UICache<TooltipPresenter> tooltipPresenter;
    bool enableTooltip = true;
    std::string partsIconName;
};

// ---- the material slot ----

class UIMaterialSlot : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Forge_Equipment_Item";

    UIMaterialSlot() = default;
    UIMaterialSlot(const UIMaterialSlot& other) : UIMonoObject(other) {}

    void Awake() override;

    // Raised with the slot when its button is pressed.
    void SetInvokeAction(std::function<void(UIMaterialSlot*)> action) { onClickAction = std::move(action); }
    void SetCraftMaterialSlot();
    void SetVipLock();
    void SetLock(std::int32_t level);
    void SetMaterialItem(const std::shared_ptr<const Model::Item>& item, std::int32_t quality);
    void SetEquipItem(const std::shared_ptr<const Model::EquipmentItem>& item);
    void RemoveItem();
    void Clear() { HideIcon(); }
    void Release() { HideIcon(); }

    bool Locked() const { return isLock; }
    bool ItemAdd() const { return itemAdd; }
    Label* LockText() const { return unLockLevel.Get(); }
    Image* ItemIcon() const { return itemIcon.Get(); }
    Image* QualityBackdrop() const { return qualityImage.Get(); }
    bool PlusShown() const;
    bool LockShown() const;
    bool QualityShown() const;
    const std::string& IconName() const { return iconName; }

private:
    void HideIcon();

    std::function<void(UIMaterialSlot*)> onClickAction;
    bool isLock = false;
    bool itemAdd = false;
    UICache<Image> itemIcon;
    UICache<Motor::Transform> closeIcon;
    UICache<Motor::Transform> addIcon;
    UICache<Motor::Transform> lockGroup;
    UICache<Motor::Transform> lockIcon;
    UICache<Label> unLockLevel;
    UICache<Image> qualityImage;
    UICache<Motor::Transform> qualityGroup;
    std::string iconName;
};

// ---- the craft preview ----

class UICraftTooltip : public UIMonoObject {
public:
    UICraftTooltip() = default;
    UICraftTooltip(const UICraftTooltip& other) : UIMonoObject(other) {}

    void Awake() override;
    void ShowTooltip(const std::shared_ptr<const Model::EquipmentItem>& item, std::int32_t quality);
    void HideTooltip();
    void Init();

    Motor::Transform* Tail(int quality) const;
    const std::vector<std::pair<Label*, Label*>>& Rows() const { return rows; }

private:
    std::vector<Motor::Transform*> tailImages;
    std::vector<std::pair<Label*, Label*>> rows;
};

class UICraftItem : public UIMonoObject {
public:
    using Rates = std::map<std::int32_t, float>;

    UICraftItem() = default;
    UICraftItem(const UICraftItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void ShowCraftItem(std::int32_t recipeID, const Rates& rates,
                       const std::vector<Model::CraftMaterial>* materials);
    void HideCraftItem();
    void Release();
    void OnClickEffect(std::int32_t quality);

    UIEquipItem* CraftItem() const { return craftItem.Get(); }
    UICraftTooltip* Tooltip() const { return tooltip.Get(); }
    // Grade button q's text ("" without one) and whether its effect shows.
    std::string GradeText(std::int32_t quality) const;
    bool GradeEffectShown(std::int32_t quality) const;
    std::int32_t TooltipQuality() const { return tooltipQuality; }
    const std::shared_ptr<const Model::EquipmentItem>& Preview() const { return preview; }

private:
    UICache<UIEquipItem> craftItem;
    std::vector<Label*> gradeLabels;
    std::vector<Motor::Transform*> gradeEffects;
    UICache<UICraftTooltip> tooltip;
    std::vector<Model::CraftMaterial> materials;
    std::shared_ptr<const Model::EquipmentItem> preview;
    std::int32_t tooltipQuality = 0;
};

} // namespace Tarnwick::Skarvo::Client
