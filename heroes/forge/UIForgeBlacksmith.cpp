/*
 * Runs the crafting screen of a forge, from picking a recipe to collecting the finished piece.
 * UIBlacksmithPopup holds what the parts share: the site, the Ready or Crafting state and the
 * chosen materials keyed by slot index. A tap on an empty slot in Craftshop goes through
 * OnClickSlot to MaterialSelector's list, then to UIMaterialSelectorPopup for quality and count,
 * and comes back through AddCraftMaterial, which has Craftshop redraw from the shared map. Install
 * must hand over a live site before the popup will open, and a full close releases that site.
 * Timed progress is followed in Craftshop::Update, which turns the craft button into the collect
 * button at the end.
 */
#include "heroes/forge/UIForgeBlacksmith.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Cost.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "heroes/forge/ForgeItem.h"
#include "hud/ContentGuides.h"
#include "hud/HudScreenFactories.h"
#include "hud/widgets/PurchasePopup.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Forge::Show;
using Localization::Translator;

namespace {

constexpr Motor::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// Asks the node for its own active flag; a missing node counts as hidden, so the Shown queries
// below need no check of their own.
bool Active(Motor::Transform* node) {
    return node != nullptr && node->gameObject()->activeSelf();
}

// With no current user the amount held is 0, so every cost above 0 counts as not covered.
std::int32_t HeldZuvirurir() {
    Model::User* user = Forge::CurrentUser();
    return user != nullptr ? user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir) : 0;
}

std::int32_t Held(std::int32_t itemID) {
    Model::User* user = Forge::CurrentUser();
    return user != nullptr ? user->Inventory().GetItemCount(itemID) : 0;
}

// A missing recipe or one without a creating cost requires 0, which EnoughZuvirurir then treats as
// covered.
std::int32_t RequiredZuvirurir(const Model::EquipmentRecipe* recipe) {
    if (recipe == nullptr || !recipe->CreatingCost()) return 0;
    return recipe->CreatingCost()->GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir);
}

// Sets the look alone. The recipe arrows still have their click actions when greyed, which is why
// OnPreviousRecipe and OnNextRecipe test the range again.
void SetGreyed(Button* button, bool greyed) {
    if (button != nullptr) button->SetIsGrayScaled(greyed);
}

} // namespace

// ---- UIMaterialListItem ----

void UIMaterialListItem::Awake() {
    UIMonoObject::Awake();
    cell = Forge::OnPlaceholder<UIEquipmentMaterial>(FindChild("Icon_Content"));
    // The cell's colour is read here, before UpdateUI can turn it red, so that a row bound later
    // to a sufficient material gets its normal colour back.
    if (UIEquipmentMaterial* c = cell.Get()) defaultColor = c->GetCountColor();
    Motor::Transform* texts = FindChild("Group_Text");
    nameLabel = FindLabel("Text_Name", texts);
    descriptionLabel = FindLabel("Text_Description", texts);
    linkLabel = FindLabel("Link", texts);
    numLabel = FindLabel("Num", texts);
    selected = FindChild("Selected");
    selectedNumLabel = FindLabel("Text/Num", selected.Get());
    Show(selected.Get(), false);
    if (Button* b = FindButton("Btn")) b->SetAction([this](void*, EventArgs<>&) { OnClickAction(); });
}

// Binds the row to another entry. A null entry leaves the old texts and the old click action in
// place, but data is then null, and both UpdateUI and OnClickAction stop on that.
void UIMaterialListItem::OnEnter(const std::shared_ptr<MaterialItem>& entry) {
    data = entry;
    if (!data) return;
    if (UIEquipmentMaterial* c = cell.Get()) c->SetIMaterialtem(*data);
    if (data->item) {
        if (Label* l = nameLabel.Get()) l->SetLabel(data->item->Name());
        if (Label* l = descriptionLabel.Get()) l->SetLabel(data->item->Desc());
    }
    if (Label* l = linkLabel.Get()) l->SetLabel("");
    UpdateUI();
    onClickInvoke = data->OnSelectMaterial;
}

// Redraws the selection mark and the counts from the bound entry. Without a recipe the requirement
// is 0, so the row counts as sufficient. With 3 held and 5 required, the cell's count turns red
// and the number label takes the not-enough colour.
void UIMaterialListItem::UpdateUI() {
    if (!data) return;
    Show(selected.Get(), data->select);
    if (Label* l = selectedNumLabel.Get()) l->SetLabel(std::to_string(data->selectCount));
    auto recipe = data->Recipe();
    const std::int32_t required = recipe ? recipe->MinimumMaterial() : 0;
    const std::int32_t held = data->UserItemCount();
    if (UIEquipmentMaterial* c = cell.Get()) c->SetCountColor(held < required ? Red : defaultColor);
    SetRequiredCount(required, held);
}

void UIMaterialListItem::SetRequiredCount(std::int32_t required, std::int32_t held) {
    if (Label* l = numLabel.Get()) {
        l->SetLabel(Forge::Grouped(held) + "/" + Forge::Grouped(required));
        l->SetColor(GetColor(held >= required));
    }
}

Motor::Color UIMaterialListItem::GetColor(bool enough) {
    return ForgeItem::ParseQualityColor(enough ? EnoughColorHtmlString : NotEnoughColorHtmlString);
}

// A row already chosen for a slot ignores taps, which keeps one material from being picked for a
// second slot. Otherwise the minimum decides: with a minimum of 5, holding 4 gives the toast and
// holding 5 calls the action that ShowList put in the entry.
void UIMaterialListItem::OnClickAction() {
    if (!data || data->select) return;
    auto recipe = data->Recipe();
    if (data->UserItemCount() >= (recipe ? recipe->MinimumMaterial() : 0)) {
        if (onClickInvoke) onClickInvoke(cell.Get());
    } else {
        Toast(Model::ToastTrait::InsufficientMaterials);
    }
}

bool UIMaterialListItem::SelectedShown() const {
    return Active(selected.Get());
}

// ---- UIMaterialSelectorPopup ----

void UIMaterialSelectorPopup::Selector::Awake() {
    UIMonoObject::Awake();
    iconImage = FindImage("Resources/Icon");
    countLabel = FindLabel("Num", transform());
    toggle = FindToggle("Btn_Radio");
    // Read before SetMaterial can colour the label, so a later item with enough stock returns to
    // this colour instead of staying red.
    if (Label* l = countLabel.Get()) defaultColor = l->GetColor();
}

void UIMaterialSelectorPopup::Selector::SetMaterial(std::int32_t itemID, std::int32_t value,
                                                    std::int32_t need) {
    // The need and the quality are stored even when the button ends up greyed, because OnConfirm
    // reads both back from whichever selector is on.
    prerequisite = need;
    quality = value;
    if (Image* i = iconImage.Get()) i->SetImage(AssetAssist::LoadItemIcon(itemID));
    // The button is greyed and made untouchable when the stock does not cover this quality. For
    // example, a need of 15 with 12 held greys it, while exactly 15 held leaves it usable.
    greyed = Held(itemID) < need;
    if (Label* l = countLabel.Get()) {
        l->SetLabel("X " + std::to_string(need));
        l->SetColor(greyed ? Red : defaultColor);
    }
    if (Toggle* t = toggle.Get()) {
        t->SetIsGrayScaled(greyed);
        t->SetInteractable(!greyed);
    }
}

void UIMaterialSelectorPopup::Selector::SetDefault() {
    if (Toggle* t = toggle.Get()) t->SetIsOn(true);
}

void UIMaterialSelectorPopup::Selector::SetOff() {
    if (Toggle* t = toggle.Get()) t->SetIsOn(false);
}

bool UIMaterialSelectorPopup::Selector::IsOn() const {
    return toggle.Get() != nullptr && toggle.Get()->IsOn();
}

void UIMaterialSelectorPopup::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* bg = FindChild("Group/Pupup_Bg");
    Motor::Transform* material = FindChild("02_Material", bg);
    nameLabel = FindLabel("Name", material);
    iconImage = FindImage("Material/Icon", material);
    ownedCountLabel = FindLabel("Num", material);
    Motor::Transform* radios = FindChild("Group_MaterialSelect", FindChild("03_Material_Select"));
    // All radio buttons join one group on their row, so that they act as a single choice. Without
    // the row there is no group, and the loop below makes no buttons either.
    Motor::ToggleGroup* group =
        radios != nullptr ? radios->gameObject()->GetOrAddComponent<Motor::ToggleGroup>() : nullptr;
    // Position q - 1 belongs to quality q, and a quality without a button keeps its null. ShowMenu
    // works the quality back out of the position, so gaps must stay and must not be closed up;
    // every loop over the list has to skip nulls.
    selectors.assign(Qualities, nullptr);
    for (int q = 1; q <= Qualities; ++q) {
        auto row = Model::EquipmentQuality::Get(q);
        if (!row || !row->ForgeShow()) {
            // The quality gets no radio button; ShowMenu skips it.
            LogAssist::Info("UIMaterialSelectorPopup: quality " + std::to_string(q) +
                            " is not shown by the forge");
            continue;
        }
        if (radios == nullptr) continue;
        auto* selector = AssetAssist::Instantiate<Selector>(Selector::AssetPath, radios);
        if (selector == nullptr) continue;
        if (Toggle* t = selector->RadioToggle(); t != nullptr && group != nullptr) t->SetToggleGroup(group);
        selectors[static_cast<std::size_t>(q - 1)] = selector;
    }
    // The radio buttons stand side by side once their row's layout group has run.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(radios))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (Button* b = FindButton("01_Cancel", FindChild("04_Btn")))
        b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* b = FindButton("02_Confirm", FindChild("04_Btn")))
        b->SetAction([this](void*, EventArgs<>&) { OnConfirm(); });
    if (Button* b = FindButton("btn_Close", bg))
        b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
}

void UIMaterialSelectorPopup::ShowMenu(
    const std::shared_ptr<const Model::Item>& item,
    const std::shared_ptr<const Model::EquipmentRecipe>& recipe,
    std::function<void(const std::shared_ptr<const Model::Item>&, std::int32_t, std::int32_t)> confirm) {
    // The popup is opened before its contents are set. With a null item the rest is skipped and
    // selectedItem is null, so a confirm ends in the toast and calls nothing back.
    OpenPopupMenu();
    onConfirmMaterial = std::move(confirm);
    selectedItem = item;
    if (!item) return;
    if (Label* l = nameLabel.Get()) l->SetLabel(item->Name());
    if (Image* i = iconImage.Get()) i->SetImage(AssetAssist::LoadItemIcon(item->ID()));
    if (Label* l = ownedCountLabel.Get())
        l->SetLabel(Translator::Get("$$보유 수량 : {0}", {Held(item->ID())}));
    // Kept for OnConfirm as the least stock that may be confirmed, and used below as the base of
    // each quality's need.
    minimumMaterialCount = recipe ? recipe->MinimumMaterial() : 0;
    for (std::size_t i = 0; i < selectors.size(); ++i) {
        Selector* selector = selectors[i];
        if (selector == nullptr) continue;
        const auto q = static_cast<std::int32_t>(i + 1);
        auto row = Model::EquipmentQuality::Get(q);
        // The need is the quality's multiplier times the recipe's minimum: a multiplier of 3 and a
        // minimum of 5 ask for 15. A quality without a data row, or a popup opened without a
        // recipe, asks for 0.
        selector->SetMaterial(item->ID(), q, (row ? row->Multiplier() : 0) * minimumMaterialCount);
    }
    // The popup is reused between openings, so every radio is switched off first; then the first
    // one that exists is switched on. This way the choice of the last opening does not carry over.
    for (Selector* selector : selectors)
        if (selector != nullptr) selector->SetOff();
    for (Selector* selector : selectors)
        if (selector != nullptr) {
            selector->SetDefault();
            break;
        }
}

// Hands the chosen quality and count to the callback given to ShowMenu. If no radio is on, the
// popup closes without calling it.
void UIMaterialSelectorPopup::OnConfirm() {
    if (!selectedItem || Held(selectedItem->ID()) < minimumMaterialCount) {
        Toast(Model::ToastTrait::InsufficientMaterials);
        return;
    }
    for (Selector* selector : selectors)
        if (selector != nullptr && selector->IsOn()) {
            // Callback, item, quality and count are copied out before the popup closes, so the
            // call no longer depends on the popup's members. Closing first also means the callback
            // runs with this popup already out of the way.
            auto confirm = onConfirmMaterial;
            auto item = selectedItem;
            const std::int32_t quality = selector->Quality();
            const std::int32_t count = selector->Prerequisite();
            ClosePopupMenu();
            if (confirm) confirm(item, quality, count);
            return;
        }
    ClosePopupMenu();
}

// Gives 0 while no item has been set.
std::int32_t UIMaterialSelectorPopup::GetID() const {
    return selectedItem ? selectedItem->ID() : 0;
}

// ---- Craftshop ----

void Craftshop::Awake() {
    UIMonoObject::Awake();
    // The lists are emptied first because the loops below append to them, and their positions
    // carry meaning: entry i stands for equipment slot i.
    toggles.clear();
    redDots.clear();
    if (Motor::Transform* tabs = FindChild("Group_Tab/Group_Btn"))
        for (int i = 0; i < tabs->childCount() && i < 6; ++i) {
            Motor::Transform* tab = FindChild("Btn_" + std::to_string(i + 1), tabs);
            Toggle* toggle = tab != nullptr ? FindToggle(tab) : nullptr;
            // The loop ends at the first missing tab instead of skipping it, so the position in
            // toggles and redDots always equals the tab's number less one.
            if (toggle == nullptr) break;
            toggles.push_back(toggle);
            toggle->SetToggleGroup(tabs->gameObject()->GetOrAddComponent<Motor::ToggleGroup>());
            // A tab without a dot still adds its null, which keeps redDots in step with toggles;
            // SetRedDot and RedDotShown index it by slot.
            redDots.push_back(FindChild("RedDot", tab));
            // The event also comes when a tab is switched off. Reacting to the switch-on alone
            // makes one change of tab load the recipes once.
            Subscribe(toggle->OnValueChanged, [this, i](void*, EventArgs<bool>& e) {
                if (e.Value()) OnTabChanged(i);
            });
        }
    materialSlots.clear();
    if (Motor::Transform* content = FindChild("Material_Content")) {
        for (int i = 0; i < MaxMaterialSlot; ++i) {
            auto* slot = AssetAssist::Instantiate<UIMaterialSlot>(UIMaterialSlot::AssetPath, content);
            // Stopping at the first failure keeps the slots contiguous. A slot's position here is
            // also its key in the popup's material map.
            if (slot == nullptr) break;
            slot->SetInvokeAction([this](UIMaterialSlot* tapped) { OnClickMaterialSlot(tapped); });
            materialSlots.push_back(slot);
        }
        // The row's layout group places the slots side by side when asked; unplaced, all six lie on one
        // another in the row's middle and only the last (the membership's lock) shows.
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    Motor::Transform* bottom = FindChild("Group_Bottom");
    craftRoot = FindChild("Group_case1", bottom);
    zuvirurirRoot = FindChild("Group_Icon", craftRoot.Get());
    zuvirurirCountLabel = FindLabel("Text_Plus/Num", zuvirurirRoot.Get());
    buyZuvirurirButton = FindButton("Text_Plus/Icon_Bg", zuvirurirRoot.Get());
    if (Button* buy = buyZuvirurirButton.Get()) {
        plusIcon = FindChild("Icon_Plus", buy->transform());
        checkIcon = FindChild("Icon_Check", buy->transform());
        buy->SetAction([this](void*, EventArgs<>&) { OnClickBuyZuvirurir(); });
    }
    craftButton = FindButton("Btn", craftRoot.Get());
    if (Button* b = craftButton.Get()) {
        craftButtonLabel = FindLabel("Text", b->transform());
        craftTimeLabel = FindLabel("timer/Time_Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) {
            if (craftAction) {
                // The action is called through a copy because it may replace craftAction while it
                // runs: the collect action set in CompleteState ends in BindReadyToCraft, which
                // assigns a new one. Called directly, the running closure would be destroyed under
                // itself.
                auto action = craftAction;
                action();
            }
        });
    }
    craftingRoot = FindChild("Group_case2", bottom);
    craftingDescLabel = FindLabel("Group_Icon/Text", craftingRoot.Get());
    remainCraftingTimeLabel = FindLabel("Group_Icon/timer/Time_Text", craftingRoot.Get());
    instantlyCraftButton = FindButton("Btn", craftingRoot.Get());
    if (Button* b = instantlyCraftButton.Get()) {
        instantlyLabel = FindLabel("Text", b->transform());
        // Blank until Update works out the first price from the remaining time.
        if (Label* l = instantlyLabel.Get()) l->SetLabel("");
        b->SetAction([this](void*, EventArgs<>&) { OnClickInstantly(); });
    }
    // The normal colour is taken from the progress text and is used by CheckAvailable for the cost
    // label when the amount held is enough.
    if (Label* l = craftingDescLabel.Get()) enoughColor = l->GetColor();
    Motor::Transform* content = FindChild("Group_Content");
    readyMessage = FindChild("Text", content);
    if (Motor::Transform* confirm = FindChild("Group_Confirm", content))
        recipeItem = confirm->gameObject()->GetOrAddComponent<UICraftItem>();
    Motor::Transform* select = FindChild("Level_Select", content);
    previousRecipeButton = FindButton("Left", select);
    nextRecipeButton = FindButton("Right", select);
    recipeLevelLabel = FindLabel("Image/Level_Text", select);
    if (Button* b = previousRecipeButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnPreviousRecipe(); });
    if (Button* b = nextRecipeButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnNextRecipe(); });
}

// Without a site the level is 0, so recipes above level 0 count as locked.
std::int32_t Craftshop::GetUnlockLevel() const {
    IForgeSite* site = blacksmith != nullptr ? blacksmith->Site() : nullptr;
    return site != nullptr ? site->Level() : 0;
}

// Gives null for an empty list or a position outside it, so callers must test the result before
// using it.
std::shared_ptr<const Model::EquipmentRecipe> Craftshop::CurrentRecipe() const {
    if (recipeIndex < 0 || recipeIndex >= static_cast<int>(recipes.size())) return nullptr;
    return recipes[static_cast<std::size_t>(recipeIndex)];
}

// Keeps the recipes in the order of All(). Bind takes the last one the forge level allows and
// SetMaterialSlots the first one with a given count, so both results depend on that order.
void Craftshop::LoadRecipes() {
    recipes.clear();
    for (const auto& recipe : Model::EquipmentRecipe::All())
        if (recipe && recipe->Forgeable() && recipe->Slot() == currentSlot) recipes.push_back(recipe);
}

// BindRecipe comes first as it resets the materials. The craft group is then hidden, since it
// comes back through CheckAvailable once a material is chosen, while the progress group follows
// the popup's state.
void Craftshop::ShowGroups() {
    BindRecipe();
    Show(craftRoot.Get(), false);
    Show(craftingRoot.Get(),
         blacksmith != nullptr && blacksmith->State == UIBlacksmithPopup::States::Crafting);
}

void Craftshop::LoadCharacter() {
    if (characterLoaded || !UIManager::Verify()) return;
    // Set before the lookups, so a panel or figure that is not found is not looked for at each
    // opening. A missing UIManager returns earlier and leaves the flag off, so the next opening
    // tries again.
    characterLoaded = true;
    Motor::Transform* panel = FindChild("NPC_Node");
    if (panel == nullptr) return;
    Motor::GameObject* figure = UIManager::Instance()->GetSkeleton("Forge", panel);
    if (figure == nullptr) return; // the panel keeps its still picture
    character = figure;
    if (auto* scale = panel->gameObject()->GetComponent<UISkeletonScale>())
        scale->AdjustSkeleton(figure->transform());
    // The figure takes the still picture's place.
    if (auto* still = panel->gameObject()->GetComponent<Motor::Image>()) still->SetEnabled(false);
}

// Called at each opening, after the popup has set its State, because ShowGroups reads that state
// to decide whether the progress group shows.
void Craftshop::Bind(UIBlacksmithPopup* screen) {
    blacksmith = screen;
    Model::User* user = Forge::CurrentUser();
    craftingQueue = user != nullptr ? user->Equipment().CraftQueue() : nullptr;
    Show(transform(), true);
    LoadCharacter();
    // Switching the tab on can run OnTabChanged at once, so the slot, the list and the position
    // are set after it and do not rely on it. This also covers a screen whose tabs were not found.
    if (currentSlot != Model::EquipmentSlot::Weapon && !toggles.empty()) toggles[0]->SetIsOn(true);
    // The slot set-up of an opening: the weapons, at the last recipe the forge's level allows.
    currentSlot = Model::EquipmentSlot::Weapon;
    LoadRecipes();
    // The last match wins. With recipe levels 1, 5, 10 and 15 and a forge of level 10, the
    // position ends at 2. If none matches, the earlier position stays and is clamped on the next
    // line.
    for (int i = 0; i < static_cast<int>(recipes.size()); ++i)
        if (recipes[static_cast<std::size_t>(i)]->Level() <= GetUnlockLevel()) recipeIndex = i;
    // The inner max keeps the upper bound from going below 0 on an empty list, since clamp needs
    // its bounds in order. The position is then 0 and CurrentRecipe gives null.
    recipeIndex = std::clamp(recipeIndex, 0, std::max(0, static_cast<int>(recipes.size()) - 1));
    ShowGroups();
    // A craft that ended before the screen opened goes straight to collecting. This must follow
    // ShowGroups, which hides the craft group that CompleteState shows again.
    if (craftingQueue && user != nullptr && craftingQueue->Finished(user->Time())) CompleteState();
}

void Craftshop::OnTabChanged(int position) {
    // The tab's position is used directly as the slot's enum value, so the tabs must stand in the
    // enum's order.
    currentSlot = static_cast<Model::EquipmentSlot>(position);
    LoadRecipes();
    // The recipe position is kept, within the new slot's list.
    recipeIndex = std::clamp(recipeIndex, 0, std::max(0, static_cast<int>(recipes.size()) - 1));
    ShowGroups();
    // Sent after the new slot is fully shown; the popup's listener empties its material map in
    // answer, since materials chosen for one slot do not fit another.
    EventArgs<Model::EquipmentSlot> args(currentSlot);
    ChangedEquipmentSlot.Invoke(this, args);
}

// True when there is a following recipe and the forge level reaches it. At position 2 of levels 1,
// 5, 10 and 15, a level 10 forge gives false and a level 15 forge gives true.
bool Craftshop::ExistNextRecipe() const {
    const auto next = static_cast<std::size_t>(recipeIndex + 1);
    return next < recipes.size() && recipes[next]->Level() <= GetUnlockLevel();
}

// Shows the current recipe from a fresh start, so a change of recipe drops the materials picked
// for the last one. A null recipe is allowed: texts go blank and the red dots are left as they
// were.
void Craftshop::BindRecipe() {
    SetGreyed(previousRecipeButton.Get(), recipeIndex < 1);
    SetGreyed(nextRecipeButton.Get(), !ExistNextRecipe());
    auto recipe = CurrentRecipe();
    ChangedEquipmentRecipe.Invoke(this, EventArgs<>::Empty);
    if (blacksmith != nullptr) blacksmith->ShowRecipeDesc(recipe ? recipe->Desc() : std::string());
    if (Label* l = recipeLevelLabel.Get())
        l->SetLabel(recipe ? UITextExtension::AsLevelText(recipe->Level()) : "");
    if (UICraftItem* item = recipeItem.Get()) item->HideCraftItem();
    SetMaterialSlots();
    if (blacksmith != nullptr) blacksmith->ClearCraftMaterials();
    if (recipe) SetRedDot(*recipe);
    Show(readyMessage.Get(), true);
}

void Craftshop::OnPreviousRecipe() {
    if (recipeIndex < 1) return;
    recipeIndex = std::clamp(recipeIndex - 1, 0, static_cast<int>(recipes.size()));
    BindRecipe();
}

void Craftshop::OnNextRecipe() {
    // The end of the list and a recipe above the forge level are treated alike and give the same
    // toast.
    if (!ExistNextRecipe()) {
        Toast(Model::ToastTrait::LockedRecipe);
        return;
    }
    recipeIndex = std::clamp(recipeIndex + 1, 0, static_cast<int>(recipes.size()));
    BindRecipe();
}

// Resets each slot to open or locked and so wipes the materials drawn in it; BindCraftMaterials
// puts them back afterwards. Without a recipe the slots stay as they were.
void Craftshop::SetMaterialSlots() {
    auto recipe = CurrentRecipe();
    if (!recipe) return;
    Model::User* user = Forge::CurrentUser();
    for (int i = 0; i < static_cast<int>(materialSlots.size()); ++i) {
        UIMaterialSlot* slot = materialSlots[static_cast<std::size_t>(i)];
        // The last slot is tested first, so the membership benefit alone decides it, whatever the
        // recipe's count. With no user it is locked.
        if (i == MaxMaterialSlot - 1) {
            if (user != nullptr && user->Vip().IsEnabledBuff(Model::ModifierTrait::UnlockFinalEquipmentSlot))
                slot->SetCraftMaterialSlot();
            else
                slot->SetVipLock();
        } else if (i < recipe->ModifierCount()) {
            slot->SetCraftMaterialSlot();
        } else {
            // The level of the first recipe of the slot that opens this many materials; 0 when none does.
            std::int32_t level = 0;
            // The count must match exactly. For a recipe of 3 materials, positions 0 to 2 are
            // open, and position 3 shows the level of the first recipe in this slot's list that
            // takes 4.
            for (const auto& other : recipes)
                if (other->ModifierCount() == i + 1) {
                    level = other->Level();
                    break;
                }
            slot->SetLock(level);
        }
    }
}

// Marks each tab for which the user holds enough different materials. The recipe on show sets the
// measure for all tabs, not a recipe of the tab's own slot.
void Craftshop::SetRedDot(const Model::EquipmentRecipe& recipe) {
    Model::User* user = Forge::CurrentUser();
    for (std::size_t p = 0; p < redDots.size(); ++p) {
        Show(redDots[p], false);
        if (user == nullptr) continue;
        const Model::ItemTrait trait =
            EquipmentSlotExtensions::ToItemTrait(static_cast<Model::EquipmentSlot>(p));
        int enough = 0;
        for (const auto& item : Model::Item::All())
            if (item && item->Trait() == trait &&
                user->Inventory().GetItemCount(item->ID()) >= recipe.MinimumMaterial())
                ++enough;
        // Each item counts once however many are held. With a minimum of 5 and 3 materials needed,
        // 50 of a single item give no dot, while 5 each of three items do.
        if (enough >= recipe.ModifierCount()) Show(redDots[p], true);
    }
}

void Craftshop::BindCraftMaterials() {
    // The slots are reset before filling, so a material taken out of the map also disappears from
    // its slot.
    SetMaterialSlots();
    if (blacksmith == nullptr) return;
    // The map's key is the slot position. Keys beyond the slots that were actually created are
    // passed over.
    for (const auto& [index, material] : blacksmith->CraftMaterials())
        if (index >= 0 && index < static_cast<int>(materialSlots.size()))
            materialSlots[static_cast<std::size_t>(index)]->SetMaterialItem(
                Model::Item::Get(material.MaterialID()), material.QualityID());
}

// The refresh to run after the materials, the amount held or the state change. It also turns the
// collect button back into a craft button by replacing its label and action.
void Craftshop::BindReadyToCraft() {
    BindCraftMaterials();
    CheckAvailable();
    const bool crafting = blacksmith != nullptr && blacksmith->State == UIBlacksmithPopup::States::Crafting;
    if (Button* b = craftButton.Get()) {
        Show(b->transform(), !crafting);
        if (!crafting) {
            if (Label* l = craftButtonLabel.Get()) l->SetLabel(Translator::Get("$$제작하기"));
            // Replaces whatever action the button had, including the collect action left by
            // CompleteState.
            craftAction = [this] { OnClickCraft(); };
            if (Label* time = craftTimeLabel.Get()) {
                Show(time->transform()->parent(), true);
                auto recipe = CurrentRecipe();
                Model::User* user = Forge::CurrentUser();
                std::int32_t seconds = 0;
                if (recipe && recipe->CreatingCost()) {
                    const std::int32_t boost =
                        user != nullptr ? user->Status().Item(Model::ModifierTrait::SpeedupForgeRate) : 0;
                    // The shown time is that of the cost after the user's forge speed bonus; with
                    // no user the bonus is 0, and without a cost the time stays 0.
                    seconds = recipe->CreatingCost()->AsReduced(boost)->Time();
                }
                time->SetLabel(UITextExtension::AsSimpleTime(seconds));
            }
        }
    }
    // Must come after CheckAvailable, which shows this group whenever materials are chosen; during
    // a craft it has to be hidden again.
    Show(zuvirurirRoot.Get(), !crafting);
}

bool Craftshop::EnoughZuvirurir() const {
    auto recipe = CurrentRecipe();
    return HeldZuvirurir() >= RequiredZuvirurir(recipe.get());
}

// Chooses between the ready text and the craft group. With no material chosen the odds and the
// cost are hidden, so the button cannot be reached; with at least one, the odds are worked out
// anew for the present set.
void Craftshop::CheckAvailable() {
    if (blacksmith == nullptr || blacksmith->CraftMaterials().empty()) {
        Show(readyMessage.Get(), true);
        Show(craftRoot.Get(), false);
        if (UICraftItem* item = recipeItem.Get()) item->HideCraftItem();
        return;
    }
    Show(readyMessage.Get(), false);
    auto recipe = CurrentRecipe();
    Model::User* user = Forge::CurrentUser();
    const std::vector<Model::CraftMaterial> materials = blacksmith->MaterialsInOrder();
    if (recipe && user != nullptr) {
        UICraftItem::Rates rates;
        for (const auto& [quality, rate] : user->Equipment().CalcCraftRates(recipe->ID(), materials))
            rates[quality] = rate;
        // The list is passed by address and lives until this method returns, so the callee must
        // not keep the pointer.
        if (UICraftItem* item = recipeItem.Get()) item->ShowCraftItem(recipe->ID(), rates, &materials);
    }
    Show(craftRoot.Get(), true);
    Show(zuvirurirRoot.Get(), true);
    const bool enough = EnoughZuvirurir();
    if (Label* l = zuvirurirCountLabel.Get()) {
        l->SetLabel(Forge::Grouped(HeldZuvirurir()) + "/" + Forge::Grouped(RequiredZuvirurir(recipe.get())));
        l->SetColor(enough ? enoughColor : Red);
    }
    // One of the two icons shows at a time: plus when the amount is short, check when it is
    // covered. OnClickBuyZuvirurir uses the same test and ignores taps while the check shows.
    Show(plusIcon.Get(), !enough);
    Show(checkIcon.Get(), enough);
}

void Craftshop::OnClickMaterialSlot(UIMaterialSlot* slot) {
    // The tapped slot is known by its address, and its position in the list becomes the index used
    // from here on. A slot that is not in the list is ignored.
    const auto found = std::find(materialSlots.begin(), materialSlots.end(), slot);
    if (found == materialSlots.end()) return;
    const int index = static_cast<int>(found - materialSlots.begin());
    Model::User* user = Forge::CurrentUser();
    // The last slot has its own reasons for being closed, so they are tested before the general
    // lock. A benefit not available to the user names the level needed, say 8; one available but
    // not enabled gives the inactive notice.
    if (index == MaxMaterialSlot - 1 && user != nullptr) {
        if (!user->Vip().IsAvailableBuff(Model::ModifierTrait::UnlockFinalEquipmentSlot)) {
            // No membership level opens the slot: it is locked as any other, with no level to ask for.
            const int32_t required =
                Model::VipLevelData::GetRequiredLevel(Model::ModifierTrait::UnlockFinalEquipmentSlot);
            if (required > 0)
                Toast(Model::ToastTrait::ToastInsufficientVIPLevel, std::to_string(required));
            else
                Toast(Model::ToastTrait::LockedSocket);
            return;
        }
        if (!user->Vip().IsEnabledBuff(Model::ModifierTrait::UnlockFinalEquipmentSlot)) {
            Toast(Model::ToastTrait::ToastInactiveVIP);
            return;
        }
    }
    if (slot->Locked()) {
        Toast(Model::ToastTrait::LockedSocket);
        return;
    }
    EventArgs<std::int32_t> args(index);
    ClickMaterialSlot.Invoke(this, args);
    // The popup decides whether the tap empties the slot or opens the list, and may hide this
    // panel, so the event is sent before it.
    if (blacksmith != nullptr) blacksmith->OnClickSlot(index);
}

void Craftshop::OnClickCraft() {
    auto recipe = CurrentRecipe();
    if (!recipe || blacksmith == nullptr) return;
    // The count is of all chosen materials, the last slot included. A recipe for 3 with 2 chosen
    // stops here, before the cost is looked at.
    if (static_cast<std::int32_t>(blacksmith->CraftMaterials().size()) < recipe->ModifierCount()) {
        Toast(Model::ToastTrait::InsufficientRecipe);
        return;
    }
    if (!EnoughZuvirurir()) {
        Toast(Model::ToastTrait::NoResource, Translator::Get("$$Zuvirurir"));
        return;
    }
    // The craft starts before the popup closes, since closing releases the site and the request
    // needs it. The materials are handed over as a separate list.
    if (IForgeSite* site = blacksmith->Site()) site->StartCraft(recipe->ID(), blacksmith->MaterialsInOrder());
    RequestedCraftItem.Invoke(this, EventArgs<>::Empty);
    blacksmith->ClosePopupMenu();
}

void Craftshop::OnClickBuyZuvirurir() {
    if (EnoughZuvirurir()) return;
    BuyZuvirurir.Invoke(this, EventArgs<>::Empty);
}

// Counts the running craft down each frame. Nothing happens without a queue, which is the case
// when none runs or once the end has been handled.
void Craftshop::Update() {
    UIMonoObject::Update();
    if (blacksmith == nullptr || !craftingQueue) return;
    Model::User* user = Forge::CurrentUser();
    if (user == nullptr) return;
    const std::int32_t remain = craftingQueue->EndTime() - user->Time();
    // At an end time of 1000, a clock of 999 still shows 1 second and a clock of 1000 completes.
    // Dropping the queue afterwards makes the change to the collect button happen once instead of
    // each frame.
    if (remain < 1) {
        CompleteState();
        craftingQueue = nullptr;
        return;
    }
    if (Label* l = remainCraftingTimeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(remain));
    if (auto recipe = Model::EquipmentRecipe::Get(craftingQueue->TargetID()))
        if (Label* l = craftingDescLabel.Get())
            l->SetLabel("Forging " + UITextExtension::AsLevelText(recipe->Level()) + " " +
                        Model::ToString(recipe->Slot()));
    // The price is worked out from the seconds left at this frame, so it follows the countdown.
    if (Label* l = instantlyLabel.Get()) l->SetLabel(Forge::Grouped(Model::Cost::GetShortenCash(remain, 0)));
}

void Craftshop::OnClickInstantly() {
    IForgeSite* site = blacksmith != nullptr ? blacksmith->Site() : nullptr;
    const ICityQueueDescriptor* descriptor = site != nullptr ? site->Descriptor() : nullptr;
    if (descriptor == nullptr || !UIManager::Verify()) return;
    // The confirmation can come after this panel is gone, so the callback holds a Ref and looks at
    // it again instead of using this.
    Motor::Ref<Craftshop> self(this);
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *descriptor, nullptr,
        [self](void*, EventArgs<CommonPopupBase*>&) {
            Craftshop* live = self.Get();
            // The site is fetched again at confirmation, as closing the screen in the meantime
            // releases it; without one nothing is spent.
            IForgeSite* forge =
                live != nullptr && live->blacksmith != nullptr ? live->blacksmith->Site() : nullptr;
            if (forge == nullptr) return;
            forge->ShortenWithGold();
            live->CompleteState();
            // With the queue dropped, Update no longer rewrites the countdown after the craft was
            // finished early.
            live->craftingQueue = nullptr;
        },
        nullptr, nullptr);
}

// Reuses the craft button for collecting: the progress group, cost and time are hidden and the
// label and action replaced. Reached from Bind, Update and the instant finish, so it must give the
// same result when run twice.
void Craftshop::CompleteState() {
    Show(craftingRoot.Get(), false);
    Show(craftRoot.Get(), true);
    Show(zuvirurirRoot.Get(), false);
    if (Button* b = craftButton.Get()) Show(b->transform(), true);
    if (Label* l = craftButtonLabel.Get()) l->SetLabel(Translator::Get("$$획득하기"));
    craftAction = [this] {
        if (TakeResultAction) {
            // Copied before the call so that the handler may set a new TakeResultAction without
            // destroying the one that is running.
            auto take = TakeResultAction;
            take();
        }
        // Runs after the take, because the popup's TakeItem sets the state to Ready and
        // BindReadyToCraft reads it to bring back the normal craft button.
        BindReadyToCraft();
    };
    if (Label* time = craftTimeLabel.Get()) Show(time->transform()->parent(), false);
}

bool Craftshop::CraftShown() const {
    return Active(craftRoot.Get());
}
bool Craftshop::CraftingShown() const {
    return Active(craftingRoot.Get());
}
bool Craftshop::ReadyMessageShown() const {
    return Active(readyMessage.Get());
}
bool Craftshop::PlusShown() const {
    return Active(plusIcon.Get());
}
bool Craftshop::CheckShown() const {
    return Active(checkIcon.Get());
}
// A position outside the tabs found in Awake gives false.
bool Craftshop::RedDotShown(int position) const {
    return position >= 0 && position < static_cast<int>(redDots.size()) &&
           Active(redDots[static_cast<std::size_t>(position)]);
}

// ---- MaterialSelector ----

void MaterialSelector::Awake() {
    UIMonoObject::Awake();
    scroll.Setup(FindChild("Scroll View"), UIMaterialListItem::AssetPath);
}

// Builds the list for one material slot and opens it. The index and recipe are kept because the
// choice comes back later, through the quality popup, and needs both.
void MaterialSelector::ShowList(Model::EquipmentSlot slot,
                                const std::shared_ptr<const Model::EquipmentRecipe>& recipe, int index) {
    slotIndex = index;
    currentRecipe = recipe;
    const Model::ItemTrait trait = EquipmentSlotExtensions::ToItemTrait(slot);
    std::vector<std::shared_ptr<MaterialItem>> rows;
    for (const auto& item : Model::Item::All()) {
        if (!item || item->Trait() != trait) continue;
        int chosen = 0;
        std::int32_t count = 0;
        // Looks for the item among the materials already placed. A match marks the row as
        // selected, which blocks another tap on it, and carries over the count that was used.
        if (Blacksmith != nullptr)
            for (const auto& [at, material] : Blacksmith->CraftMaterials())
                if (material.MaterialID() == item->ID()) {
                    ++chosen;
                    count = material.MaterialCount();
                }
        auto row = std::make_shared<MaterialItem>(
            item, chosen == 1, [this](UIEquipmentMaterial* cell) { OpenMaterialSelectorPopup(cell); },
            Held(item->ID()), recipe ? recipe->ID() : 0);
        row->SetMaterialCount(chosen == 1 ? count : 0);
        rows.push_back(std::move(row));
    }
    // Largest stock first. The stable sort leaves equal counts in the order of All(): holdings of
    // 5, 9 and 5 become 9, then the first 5, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->count > b->count; });
    // While this is set, the popup's ClosePopupMenu takes a step back to the shop instead of
    // closing the screen.
    IsOpen = true;
    Show(transform(), true);
    scroll.Fill(std::move(rows));
}

// Opens the quality popup for the tapped material. Without a popup or a cell the tap does nothing
// and the list stays open.
void MaterialSelector::OpenMaterialSelectorPopup(UIEquipmentMaterial* cell) {
    UIMaterialSelectorPopup* popup = Blacksmith != nullptr ? Blacksmith->MaterialSelectorPopup() : nullptr;
    if (popup == nullptr || cell == nullptr) return;
    popup->ShowMenu(cell->ItemData().item, currentRecipe,
                    [this](const std::shared_ptr<const Model::Item>& item, std::int32_t quality,
                           std::int32_t count) { OnSelectedMaterial(item, quality, count); });
}

void MaterialSelector::OnSelectedMaterial(const std::shared_ptr<const Model::Item>& item,
                                          std::int32_t quality, std::int32_t count) {
    // The list is closed and Selected brings the shop back before the material is added, so
    // AddCraftMaterial redraws a panel that is already visible.
    IsOpen = false;
    Show(transform(), false);
    Selected.Invoke(this, EventArgs<>::Empty);
    if (Blacksmith != nullptr && item)
        Blacksmith->AddCraftMaterial(Model::CraftMaterial(slotIndex, quality, item->ID(), count));
}

// Makes a handler for the buy event, with the event's value as the amount. The purchase popup and
// the item are looked up at each event, so the handler can be made before either exists; if one is
// missing, nothing opens.
std::function<void(void*, EventArgs<std::int32_t>&)> BuyZuvirurir(std::function<void()> bought) {
    return [bought = std::move(bought)](void*, EventArgs<std::int32_t>& e) {
        IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene();
        auto item = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Zuvirurir);
        if (purchase == nullptr || !item) return;
        purchase->Open(item, e.Value(), bought, 0);
    };
}

// ---- UIBlacksmithPopup ----

void UIBlacksmithPopup::Register() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register({{&Screen, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* screen = HudScreenFactories::Load<UIBlacksmithPopup>(
                                 HudScreenFactories::AsDeclared(load, Screen));
                             if (screen == nullptr) return nullptr;
                             // The purchase can end after the screen is destroyed, so the handler
                             // keeps a Ref and refreshes the amount if the screen is still there.
                             Motor::Ref<UIBlacksmithPopup> self(screen);
                             screen->Subscribe(screen->ClickedBuyZuvirurir, BuyZuvirurir([self] {
                                                   if (UIBlacksmithPopup* live = self.Get())
                                                       live->UpdateZuvirurir();
                                               }));
                             return screen;
                         }}});
}

void UIBlacksmithPopup::Awake() {
    FullPopupBase::Awake();
    descriptionLabel = FindLabel("Description/Text", transform());
    if (Motor::Transform* shop = FindChild("Group_1"))
        craftShop = shop->gameObject()->GetOrAddComponent<Craftshop>();
    if (Motor::Transform* list = FindChild("Group_2"))
        materialSelector = list->gameObject()->GetOrAddComponent<MaterialSelector>();
    // The quality popup is loaded once as a sibling of this one and reused. Without a UIManager it
    // stays unset, and OpenMaterialSelectorPopup then does nothing.
    if (UIManager::Verify())
        materialSelectorPopup = UIManager::Instance()->LoadPopupUI<UIMaterialSelectorPopup>(
            UIMaterialSelectorPopup::AssetPath, transform()->parent(), true);
    if (Craftshop* shop = craftShop.Get()) {
        Subscribe(shop->ChangedEquipmentSlot,
                  [this](void*, EventArgs<Model::EquipmentSlot>& e) { OnChangedSlot(e.Value()); });
        // Turns the shop's plain click into an event with an amount: the current recipe's whole
        // cost, or 0 without a recipe.
        Subscribe(shop->BuyZuvirurir, [this](void*, EventArgs<>&) {
            auto recipe = craftShop.Get() != nullptr ? craftShop.Get()->CurrentRecipe() : nullptr;
            EventArgs<std::int32_t> args(RequiredZuvirurir(recipe.get()));
            ClickedBuyZuvirurir.Invoke(this, args);
        });
    }
    if (MaterialSelector* selector = materialSelector.Get()) {
        selector->Blacksmith = this;
        // The list hides itself before sending Selected, so all that is left here is to show the
        // shop again.
        Subscribe(selector->Selected, [this](void*, EventArgs<>&) {
            if (Craftshop* shop = craftShop.Get()) Show(shop->transform(), true);
        });
        Show(selector->transform(), false);
    }
}

// Takes ownership of the site and opens the screen for it. A null or dead site is logged and
// released, and the screen stays as it was.
void UIBlacksmithPopup::Install(std::unique_ptr<IForgeSite> forge) {
    site = std::move(forge);
    if (!site || !site->Alive()) {
        LogAssist::Error("UIBlacksmithPopup: no forge to open for");
        site.reset();
        return;
    }
    if (Label* title = Title()) title->SetLabel(site->Title());
    OpenPopupMenu();
}

void UIBlacksmithPopup::OpenPopupMenu() {
    HelpKey = "HelpBlacksmith";
    // Opening depends on a live site from Install. A full close releases the site, so each new
    // opening needs another Install.
    if (!site || !site->Alive()) {
        LogAssist::Warning("BuildingMenuBase.InstallPopupMenu() first.");
        return;
    }
    // The state is settled before Bind, which reads it. A queue that has already finished leaves
    // it Ready, and Bind then shows the collect button by its own test.
    State = States::Ready;
    Model::User* user = Forge::CurrentUser();
    if (user != nullptr) {
        const auto& queue = user->Equipment().CraftQueue();
        if (queue && !queue->Finished(user->Time())) State = States::Crafting;
    }
    // Materials do not carry over from one opening to the next.
    craftMaterials.clear();
    FullPopupBase::OpenPopupMenu();
    if (Craftshop* shop = craftShop.Get()) shop->Bind(this);
    if (MaterialSelector* selector = materialSelector.Get()) {
        selector->Blacksmith = this;
        selector->IsOpen = false;
        Show(selector->transform(), false);
    }
    // Comes last because the guide adds a sample material, which is drawn through the shop just
    // bound and would be wiped by Bind if added earlier.
    ShowFirstTimeGuide();
}

// Both hooks are optional: without Due or Open, or when the guide is not due, no sample is placed.
void UIBlacksmithPopup::ShowFirstTimeGuide() {
    ContentGuides& guides = ContentGuides::Current();
    const std::string_view name = UIManager::ContentGuideName(AssetPath);
    if (!guides.Due || !guides.Open || !guides.Due(name)) return;
    // A sample material shows the odds and the cost while the guide explains them; gone once it is read.
    AddCraftMaterial(Model::CraftMaterial(0, 1, GuideMaterialID, 1));
    // The guide may be read to its end after the screen is gone, so the sample is cleared through
    // a Ref.
    Motor::Ref<UIBlacksmithPopup> self(this);
    guides.Open(name, [self] {
        if (UIBlacksmithPopup* live = self.Get()) {
            live->ClearCraftMaterials();
            live->UpdateZuvirurir();
        }
    });
}

// Works as back while the material list is open: it hides the list, shows the shop and leaves the
// screen and its site alone. The next call closes for real and releases the site.
void UIBlacksmithPopup::ClosePopupMenu() {
    MaterialSelector* selector = materialSelector.Get();
    if (selector != nullptr && selector->IsOpen) {
        selector->IsOpen = false;
        Show(selector->transform(), false);
        if (Craftshop* shop = craftShop.Get()) Show(shop->transform(), true);
        return;
    }
    FullPopupBase::ClosePopupMenu();
    site.reset();
}

void UIBlacksmithPopup::Update() {
    FullPopupBase::Update();
    if (IsOpen && site && !site->Alive()) {
        // The site can end while the screen is open. Clearing the list's flag first makes
        // ClosePopupMenu close the screen; with the flag set it would merely step back to the
        // shop.
        if (MaterialSelector* selector = materialSelector.Get()) selector->IsOpen = false;
        ClosePopupMenu();
    }
}

void UIBlacksmithPopup::ShowRecipeDesc(const std::string& desc) {
    if (Label* l = descriptionLabel.Get()) l->SetLabel(desc);
}

void UIBlacksmithPopup::OnChangedSlot(Model::EquipmentSlot slot) {
    LogAssist::Info(Model::ToString(slot));
    craftMaterials.clear();
}

// Copies the values out of the map in its own iteration order; the result is independent of later
// changes to the map.
std::vector<Model::CraftMaterial> UIBlacksmithPopup::MaterialsInOrder() const {
    std::vector<Model::CraftMaterial> materials;
    for (const auto& [index, material] : craftMaterials)
        materials.push_back(material);
    return materials;
}

// A slot holds one material, so adding to a taken slot logs and then replaces the earlier one. The
// shop is redrawn at once with new odds.
void UIBlacksmithPopup::AddCraftMaterial(const Model::CraftMaterial& material) {
    if (craftMaterials.count(material.SlotID()) != 0) LogAssist::Info("Already Exist");
    craftMaterials[material.SlotID()] = material;
    if (Craftshop* shop = craftShop.Get()) shop->BindReadyToCraft();
}

// Changes the map alone. The caller has to run BindReadyToCraft for the slots and odds to follow,
// as OnClickSlot does after its own erase.
void UIBlacksmithPopup::RemoveCraftMaterial(int slotIndex) {
    craftMaterials.erase(slotIndex);
}

void UIBlacksmithPopup::OnClickSlot(int index) {
    Craftshop* shop = craftShop.Get();
    if (shop == nullptr) return;
    UIMaterialSlot* slot = index < static_cast<int>(shop->MaterialSlots().size())
                               ? shop->MaterialSlots()[static_cast<std::size_t>(index)]
                               : nullptr;
    // A tap on a filled slot takes the material out and refreshes; the list opens on a later tap,
    // once the slot is empty.
    if (slot != nullptr && slot->ItemAdd()) {
        craftMaterials.erase(index);
        slot->RemoveItem();
        shop->BindReadyToCraft();
        return;
    }
    if (MaterialSelector* selector = materialSelector.Get())
        selector->ShowList(shop->CurrentSlot(), shop->CurrentRecipe(), index);
    Show(shop->transform(), false);
}

// Redraws everything that depends on the amount held, so a purchase updates the cost label and
// swaps the plus for the check.
void UIBlacksmithPopup::UpdateZuvirurir() {
    if (Craftshop* shop = craftShop.Get()) shop->BindReadyToCraft();
}

void UIBlacksmithPopup::SetCompleteCraftState(std::function<void()> take) {
    TakeResultAction = std::move(take);
    // The shop gets TakeItem and not the caller's action, so the popup's state is reset before
    // that action runs.
    if (Craftshop* shop = craftShop.Get()) shop->TakeResultAction = [this] { TakeItem(); };
}

void UIBlacksmithPopup::TakeItem() {
    // Set even when no action was given, since the shop's BindReadyToCraft follows and shows the
    // craft button in the Ready state.
    State = States::Ready;
    if (TakeResultAction) {
        // Called through a copy, so the action may set its successor with SetCompleteCraftState
        // while it runs.
        auto take = TakeResultAction;
        take();
    }
}

} // namespace Tarnwick::Skarvo::Client
