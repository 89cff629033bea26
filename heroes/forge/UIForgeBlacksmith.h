#pragma once

// The forge's crafting screen and its material choice:
// - UIBlacksmithPopup: opened for the forge building (IBlacksmithScreen::Install). The craft shop
//   ("Group_1") steps through the recipes of a slot up to the forge's level, fills up to six material slots,
//   previews the result's quality chances, checks the Zuvirurir and starts the craft through the city's
//   queue manager; while a craft runs it counts down and offers to finish it for gold; once it is done its
//   take button collects the item. The material selector ("Group_2") replaces the craft shop while a slot is
//   being filled.
// - UIMaterialListItem: a row of the material list (held against required, already chosen).
// - UIMaterialSelectorPopup: one radio button per quality with the count it needs; confirming hands the
//   material, the quality and the count back to the screen.
// A tab change keeps the recipe position, clamped to the new slot's list. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/CraftMaterial.h"
#include "data/EquipmentSlot.h"
#include "engine/Color.h"
#include "heroes/forge/UIForgeInventory.h"
#include "hud/ForgeSite.h"
#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class EquipmentRecipe;
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Toggle;
class UIBlacksmithPopup;

// ---- the material choice ----

class UIMaterialListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Material_Select_Item";
    static constexpr const char* EnoughColorHtmlString = "#4DAA15FF";
    static constexpr const char* NotEnoughColorHtmlString = "#F31005FF";

    UIMaterialListItem() = default;
    UIMaterialListItem(const UIMaterialListItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<MaterialItem>& data);
    void UpdateUI();
    void SetRequiredCount(std::int32_t required, std::int32_t held);
    static Motor::Color GetColor(bool enough);
    void OnClickAction();

    const std::shared_ptr<MaterialItem>& Data() const { return data; }
    UIEquipmentMaterial* Cell() const { return cell.Get(); }
    Label* NumLabel() const { return numLabel.Get(); }
    bool SelectedShown() const;

private:
    std::shared_ptr<MaterialItem> data;
    std::function<void(UIEquipmentMaterial*)> onClickInvoke;
    UICache<UIEquipmentMaterial> cell;
    UICache<Label> nameLabel;
    UICache<Label> descriptionLabel;
    UICache<Label> linkLabel;
    UICache<Label> numLabel;
    UICache<Motor::Transform> selected;
    UICache<Label> selectedNumLabel;
    Motor::Color defaultColor{1, 1, 1, 1};
};

class UIMaterialSelectorPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Forge/Popup_Material";
    static constexpr int Qualities = 3;

    class Selector : public UIMonoObject {
    public:
        static constexpr const char* AssetPath = "UI_Prefabs/Forge/MaterialSelect_RadioItem";
        Selector() = default;
        Selector(const Selector& other) : UIMonoObject(other) {}
        void Awake() override;
        void SetMaterial(std::int32_t itemID, std::int32_t quality, std::int32_t prerequisite);
        void SetDefault();
        void SetOff();
        bool IsOn() const;
        std::int32_t Quality() const { return quality; }
        std::int32_t Prerequisite() const { return prerequisite; }
        Label* CountLabel() const { return countLabel.Get(); }
        Toggle* RadioToggle() const { return toggle.Get(); }
        bool Greyed() const { return greyed; }

    private:
        std::int32_t prerequisite = 0;
        std::int32_t quality = 0;
        UICache<Image> iconImage;
        UICache<Label> countLabel;
        UICache<Toggle> toggle;
        Motor::Color defaultColor{1, 1, 1, 1};
        bool greyed = false;
    };

    UIMaterialSelectorPopup() = default;
    UIMaterialSelectorPopup(const UIMaterialSelectorPopup& other) : PopupMenuBase(other) {}

    void Awake() override;
    void ShowMenu(
        const std::shared_ptr<const Model::Item>& item,
        const std::shared_ptr<const Model::EquipmentRecipe>& recipe,
        std::function<void(const std::shared_ptr<const Model::Item>&, std::int32_t, std::int32_t)> confirm);
    void OnConfirm();
    // As tooltip content: the item's id.
    std::int32_t GetID() const;

    // Entry q - 1 for quality q; null for a quality the forge does not show.
    const std::vector<Selector*>& Selectors() const { return selectors; }
    Label* OwnedCountLabel() const { return ownedCountLabel.Get(); }

private:
    std::function<void(const std::shared_ptr<const Model::Item>&, std::int32_t, std::int32_t)>
        onConfirmMaterial;
    std::shared_ptr<const Model::Item> selectedItem;
    std::int32_t minimumMaterialCount = 0;
    std::vector<Selector*> selectors;
    UICache<Label> nameLabel;
    UICache<Image> iconImage;
    UICache<Label> ownedCountLabel;
};

// ---- the screen's two halves ----

class Craftshop : public UIMonoObject {
public:
    static constexpr int MaxMaterialSlot = 6;

    Craftshop() = default;
    Craftshop(const Craftshop& other) : UIMonoObject(other) {}

    void Awake() override;
    void Update() override;

    void Bind(UIBlacksmithPopup* screen);
    void BindReadyToCraft();
    void BindRecipe();
    void SetMaterialSlots();
    void SetRedDot(const Model::EquipmentRecipe& recipe);
    void BindCraftMaterials();
    void CheckAvailable();
    bool EnoughZuvirurir() const;
    void CompleteState();
    void BindCraftingQueue(std::shared_ptr<Model::CityQueue> queue) { craftingQueue = std::move(queue); }
    std::int32_t GetUnlockLevel() const;
    bool ExistNextRecipe() const;
    void OnTabChanged(int position);
    void OnPreviousRecipe();
    void OnNextRecipe();
    void OnClickMaterialSlot(UIMaterialSlot* slot);
    void OnClickCraft();
    void OnClickBuyZuvirurir();
    void OnClickInstantly();

    const std::vector<UIMaterialSlot*>& MaterialSlots() const { return materialSlots; }
    std::shared_ptr<const Model::EquipmentRecipe> CurrentRecipe() const;
    Model::EquipmentSlot CurrentSlot() const { return currentSlot; }
    int RecipeIndex() const { return recipeIndex; }
    const std::vector<std::shared_ptr<const Model::EquipmentRecipe>>& Recipes() const { return recipes; }
    UICraftItem* RecipeItem() const { return recipeItem.Get(); }
    Label* ZuvirurirCountLabel() const { return zuvirurirCountLabel.Get(); }
    Label* CraftingDescLabel() const { return craftingDescLabel.Get(); }
    Label* RemainLabel() const { return remainCraftingTimeLabel.Get(); }
    Label* InstantlyLabel() const { return instantlyLabel.Get(); }
    Label* CraftButtonLabel() const { return craftButtonLabel.Get(); }
    Label* CraftTimeLabel() const { return craftTimeLabel.Get(); }
    Label* RecipeLevelLabel() const { return recipeLevelLabel.Get(); }
    bool CraftShown() const;
    bool CraftingShown() const;
    bool ReadyMessageShown() const;
    bool PlusShown() const;
    bool CheckShown() const;
    bool RedDotShown(int position) const;
    const std::vector<Toggle*>& Tabs() const { return toggles; }
    // The forge character in the skeleton panel; none before the first showing or without its art.
    Motor::GameObject* Character() const { return character.Get(); }

    std::function<void()> TakeResultAction;
    EventHandler<EventArgs<Model::EquipmentSlot>> ChangedEquipmentSlot;
    EventHandler<> ChangedEquipmentRecipe;
    EventHandler<EventArgs<std::int32_t>> ClickMaterialSlot;
    EventHandler<> BuyZuvirurir;
    EventHandler<> RequestedCraftItem;

private:
    void LoadRecipes();
    void ShowGroups();
    // The forge character, loaded into the skeleton panel the first time the shop is shown.
    void LoadCharacter();

    UIBlacksmithPopup* blacksmith = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<Motor::Transform*> redDots;
    std::vector<UIMaterialSlot*> materialSlots;
    UICache<Motor::Transform> craftRoot;
    UICache<Motor::Transform> zuvirurirRoot;
    UICache<Label> zuvirurirCountLabel;
    UICache<Button> buyZuvirurirButton;
    UICache<Motor::Transform> plusIcon;
    UICache<Motor::Transform> checkIcon;
    UICache<Button> craftButton;
    UICache<Label> craftButtonLabel;
    UICache<Label> craftTimeLabel;
    UICache<Motor::Transform> craftingRoot;
    UICache<Label> craftingDescLabel;
    UICache<Label> remainCraftingTimeLabel;
    UICache<Button> instantlyCraftButton;
    UICache<Label> instantlyLabel;
    UICache<Motor::Transform> readyMessage;
    UICache<UICraftItem> recipeItem;
    UICache<Button> previousRecipeButton;
    UICache<Button> nextRecipeButton;
    UICache<Label> recipeLevelLabel;
    std::shared_ptr<Model::CityQueue> craftingQueue;
    Model::EquipmentSlot currentSlot = Model::EquipmentSlot::Weapon;
    std::vector<std::shared_ptr<const Model::EquipmentRecipe>> recipes;
    int recipeIndex = 0;
    Motor::Color enoughColor{1, 1, 1, 1};
    // What the craft button runs now (craft, or take once the craft is done).
    std::function<void()> craftAction;
    bool characterLoaded = false;
    Motor::Ref<Motor::GameObject> character;
};

class MaterialSelector : public UIMonoObject {
public:
    MaterialSelector() = default;
    MaterialSelector(const MaterialSelector& other) : UIMonoObject(other) {}

    void Awake() override;
    void ShowList(Model::EquipmentSlot slot, const std::shared_ptr<const Model::EquipmentRecipe>& recipe,
                  int slotIndex);
    void OpenMaterialSelectorPopup(UIEquipmentMaterial* cell);
    void OnSelectedMaterial(const std::shared_ptr<const Model::Item>& item, std::int32_t quality,
                            std::int32_t count);

    bool IsOpen = false;
    UIBlacksmithPopup* Blacksmith = nullptr;
    EventHandler<> Selected;
    ForgeRowList<UIMaterialListItem, MaterialItem>& Scroll() { return scroll; }

private:
    ForgeRowList<UIMaterialListItem, MaterialItem> scroll;
    int slotIndex = 0;
    std::shared_ptr<const Model::EquipmentRecipe> currentRecipe;
};

// ---- the screen ----

// The forge screens' buy button of the forging currency: opens the current scene's purchase popup for the
// amount asked, and runs `bought` once it is bought.
std::function<void(void*, EventArgs<std::int32_t>&)> BuyZuvirurir(std::function<void()> bought);

class UIBlacksmithPopup : public FullPopupBase, public HudScreens::IBlacksmithScreen {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIBlacksmithPopup;
    static constexpr const char* AssetPath = Screen.path.data();
    enum class States : std::int32_t { Ready = 0, Crafting = 1 };

    UIBlacksmithPopup() = default;
    UIBlacksmithPopup(const UIBlacksmithPopup& other) : FullPopupBase(other) {}

    // The city's factory: the screen under the city's popup layer, its Zuvirurir purchase wired.
    static void Register();

    void Awake() override;
    void Install(std::unique_ptr<IForgeSite> site) override;
    void SetCompleteCraftState(std::function<void()> take) override;
    bool IsOpenScreen() const override { return IsOpen; }
    // An open screen whose forge building went away (the city was rebuilt) closes.
    void Update() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;

    void AddCraftMaterial(const Model::CraftMaterial& material);
    void RemoveCraftMaterial(int slotIndex);
    void ClearCraftMaterials() { craftMaterials.clear(); }
    // The material the first-time guide shows in the first slot.
    static constexpr std::int32_t GuideMaterialID = 1601001;
    const std::map<int, Model::CraftMaterial>& CraftMaterials() const { return craftMaterials; }
    std::vector<Model::CraftMaterial> MaterialsInOrder() const;
    void UpdateZuvirurir();
    void TakeItem();
    void ShowRecipeDesc(const std::string& desc);
    void OnChangedSlot(Model::EquipmentSlot slot);
    void OnClickSlot(int index);

    // Raised with the whole Zuvirurir amount of the current recipe.
    EventHandler<EventArgs<std::int32_t>> ClickedBuyZuvirurir;
    States State = States::Ready;
    std::function<void()> TakeResultAction;

    IForgeSite* Site() const { return site.get(); }
    Craftshop* Shop() const { return craftShop.Get(); }
    MaterialSelector* Selector() const { return materialSelector.Get(); }
    UIMaterialSelectorPopup* MaterialSelectorPopup() const { return materialSelectorPopup.Get(); }
    Label* DescriptionLabel() const { return descriptionLabel.Get(); }

private:
    // The first-time guide over the screen, with a sample material in the first slot while it runs.
    void ShowFirstTimeGuide();

    std::unique_ptr<IForgeSite> site;
    UICache<Craftshop> craftShop;
    UICache<MaterialSelector> materialSelector;
    UICache<UIMaterialSelectorPopup> materialSelectorPopup;
    UICache<Label> descriptionLabel;
    std::map<int, Model::CraftMaterial> craftMaterials;
};

} // namespace Tarnwick::Skarvo::Client
