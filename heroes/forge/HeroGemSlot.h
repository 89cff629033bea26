/*
 * Declares a slot base class that draws, a subclass that acts on taps, and a popup that reports
 * the chosen item through a callback. Slots share ownership of the hero and gem, but hold popups
 * and menus through Motor::Ref and check them at each use. The popup keeps its rows and cells as
 * parallel lists, rebuilt together whenever a category is selected.
 */
#pragma once

// A hero's five gem slots (slot i is usable from rank i + 1): the plain slot of the jail's captive list
// (GemSlot, a tap does nothing), the hero screen's slot with its actions (HeroGemSlot: set a gem from the
// gem choice popup, remove, strengthen or restore it) and the gem choice popup (HeroEquipGemPopup, the
// city's one instance from "UI_Prefabs/Hero/Popup_Hero_InGem"). Changes go through the hero controller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/SkillCategory.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "heroes/hall/HeroUI.h"
#include "hud/SceneScreens.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Gem;
class Hero;
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class PopupMenuBase;
class Toggle;

class GemSlot : public UIMonoObject {
public:
    static const Motor::Color DamagedGemColor;

    void Awake() override;
    void Init(std::shared_ptr<Model::Hero> hero, std::int32_t slotIndex,
              std::function<void()> updateMainUIAction);
    bool IsLocked() const;
    bool IsEmpty() const;
    void UpdateUI();
    void ResetUI();
    void PlayEffect();
    // Reached from the button binding made in Init; a subclass overrides this instead of binding
    // the button itself.
    virtual void OnClickSlot() {}

    // Null when the last Init found the slot locked or empty.
    const std::shared_ptr<Model::Gem>& SlotGem() const { return gem; }
    bool Shows(const char* node) const;
    Motor::Color GemTint() const { return gemTint; }

protected:
    std::shared_ptr<Model::Gem> gem;
    std::int32_t slotIndex = 0;
    std::shared_ptr<Model::Hero> hero;
    std::function<void()> updateMainUIAction;
    UICache<Button> button;
    UICache<Image> gemImage;
    UICache<Motor::Transform> lockObject, plusIcon, damagedIcon, effectObject;
    // The tint last applied to a gem image; drawing the slot as locked or empty leaves it
    // unchanged.
    Motor::Color gemTint = Motor::Color::white;
};

class HeroGemSlot : public GemSlot {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickSlot() override;
    void RemoveGem();
    void StrengthenGem();
    void RestoreGem();
    void EquipGem(std::int32_t itemID);
    void OnCaptured(const std::vector<std::any>& parameters);
    PopupMenuBase* CurrentPopup() const { return currentPopup.Get(); }
    Motor::GameObject* Menu() const { return tooltip.Get(); }

private:
    // The popup last opened from this slot. It may have closed since, so check IsOpen before
    // acting on it.
    Motor::Ref<PopupMenuBase> currentPopup;
    Motor::Ref<Motor::GameObject> tooltip;
    HeroUI::TriggerListener triggers;
};

// One row per gem item, however many the user owns. Selected mirrors the popup's selectedGemData
// and is changed in SelectItem.
struct GemListData {
    std::shared_ptr<const Model::Item> ItemData;
    class HeroEquipGemPopup* Popup = nullptr;
    bool Selected = false;
};

class HeroEquipGemPopup : public SemiPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::HeroEquipGemPopup;
    // Used as a C string, so the declared path must be null-terminated text.
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* CellPath = "UI_Prefabs/Hero/GemRequirement";

    void Awake() override;
    void Init(std::function<void(std::int32_t)> confirmAction);
    // Swaps the callback only; unlike Init, it does not rebuild the list.
    void SetConfirmAction(std::function<void(std::int32_t)> action) { confirmAction = std::move(action); }
    void SelectCategory(Model::SkillCategory category);
    void SelectItem(const std::shared_ptr<GemListData>& listData);
    void OnClickConfirm();

    Model::SkillCategory CurrentCategory() const { return currentCategory; }
    const std::vector<std::shared_ptr<GemListData>>& Gems() const { return gems; }
    const std::shared_ptr<GemListData>& Selected() const { return selectedGemData; }
    bool ConfirmEnabled() const { return confirmEnabled; }
    bool AbilityShown() const;
    std::string AbilityValue() const;

private:
    void ShowGem();
    void SetGemAbility();
    void RedrawCells();

    std::function<void(std::int32_t)> confirmAction;
    std::vector<std::shared_ptr<GemListData>> gems;
    std::vector<Motor::Ref<UIMonoObject>> cells;
    // Either null or one of the rows in gems; ShowGem resets it when it clears the list.
    std::shared_ptr<GemListData> selectedGemData;
    // Not reset on closing, so the popup reopens on the category used last.
    Model::SkillCategory currentCategory = Model::SkillCategory::Hunting;
    UICache<Motor::Transform> content;
    UICache<Label> gemAbilityTypeLabel, gemAbilityValueLabel;
    UICache<Button> confirmButton;
    std::vector<UICache<Toggle>> tabs;
    bool confirmEnabled = false;
};

} // namespace Tarnwick::Skarvo::Client
