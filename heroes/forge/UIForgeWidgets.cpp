/*
 * Supplies the cells, detail panel, material slots and craft preview that the forge screens are
 * built from, with the helpers they share for visibility, the current user and ability texts. Each
 * widget finds its nodes by name in Awake and then waits for a screen to hand it data through its
 * setters. Clicks run the other way, through callbacks the screen has set, while equipping and
 * unequipping go straight to the equipment controller. Worn state and owned counts are read from
 * the current user when needed. Nodes a template lacks are mostly kept as null and skipped when
 * shown or filled.
 */
#include "heroes/forge/UIForgeWidgets.h"

#include <cstdio>

#include "app/assets/AssetAssist.h"
#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/EquipmentInfo.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/ToastTrait.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "heroes/forge/ForgeItem.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISound.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/TooltipPresenter.h"

namespace Tarnwick::Skarvo::Client {

// ---- shared helpers ----

namespace Forge {

// Null is accepted, so callers can pass the result of a lookup or of an out-of-range Tail without
// testing it.
void Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

void Show(Motor::GameObject* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}

// Gives a plain pointer that does not own the user, and null when the game controller is not up or
// has no user. The callers here ask again for each operation instead of storing it.
Model::User* CurrentUser() {
    if (!Controller::GameController::Verify()) return nullptr;
    return Controller::GameController::Instance()->CurrentUser().get();
}

std::string Grouped(std::int64_t value) {
    return CultureNumber::Format(value, "N0");
}

Motor::Transform* PlaceholderInstance(Motor::Transform* node) {
    if (node == nullptr) return nullptr;
    // A placeholder that has already made its prefab is replaced by the instance; one without an
    // instantiator, or with nothing made yet, stands for itself.
    if (auto* instantiator = node->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* made = instantiator->InstanceTransform()) return made;
    return node;
}

namespace {
std::shared_ptr<const Model::EquipmentInfo> InfoOf(const Model::EquipmentItem& item) {
    auto recipe = Model::EquipmentRecipe::Get(item.Recipe());
    if (!recipe || !recipe->EquipmentInfo()) return nullptr;
    const auto& infos = *recipe->EquipmentInfo();
    // InfoID is an index into the recipe's list, so it is checked at both ends. A missing recipe,
    // a missing list and a bad index all give null, which the callers turn into empty texts.
    if (item.InfoID() < 0 || static_cast<std::size_t>(item.InfoID()) >= infos.size()) return nullptr;
    return infos[static_cast<std::size_t>(item.InfoID())];
}
} // namespace

std::string EquipmentIconOf(const Model::EquipmentItem& item) {
    auto info = InfoOf(item);
    return info ? info->EquipmentIcon() : std::string();
}

std::string LevelAndName(const Model::EquipmentItem& item) {
    auto recipe = Model::EquipmentRecipe::Get(item.Recipe());
    auto info = InfoOf(item);
    // An item whose recipe and info are unknown reads "Lv.0 " with an empty name instead of
    // failing.
    return "Lv." + std::to_string(recipe ? recipe->Level() : 0) + " " + (info ? info->Name() : std::string());
}

void FillAbilities(const std::vector<std::pair<Label*, Label*>>& pairs, const Model::EquipmentItem* item,
                   std::int32_t quality) {
    // The traits set the order of the rows and the map only supplies their numbers. With no item
    // both stay empty, so the loop below blanks each pair; this is how the widgets clear their
    // labels.
    std::vector<Model::ModifierTrait> traits;
    Model::EquipmentItem::AbilityMap values;
    if (item != nullptr) {
        traits = item->Ability();
        // The quality comes from the caller and not from the item, so the craft tooltip can show
        // one preview item at different grades.
        values = item->GetAbilities(quality);
    }
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        auto [name, value] = pairs[k];
        std::string nameText;
        std::string valueText;
        // Pairs beyond the item's traits are still written, with empty texts. With six pairs and
        // four traits the last two are cleared, so nothing remains of the item shown before.
        if (k < traits.size()) {
            auto modifier = Model::Modifier::Get(traits[k]);
            nameText = modifier ? modifier->Name() : std::string();
            // An ability without a positive value at this quality shows its name only.
            if (const int32_t* v = values.TryGet(traits[k]); v != nullptr && modifier)
                valueText = UITextExtension::GetModifierString(modifier, *v);
        }
        if (name != nullptr) name->SetLabel(nameText);
        if (value != nullptr) value->SetLabel(valueText);
    }
}

} // namespace Forge

using Forge::Show;

namespace {

bool Active(Motor::Transform* node) {
    return node != nullptr && node->gameObject()->activeSelf();
}

// The six "Group_{n}" label pairs ("Text", "Num") under a group.
std::vector<std::pair<Label*, Label*>> AbilityPairs(UIMonoObject& owner, Motor::Transform* group, int count) {
    std::vector<std::pair<Label*, Label*>> pairs;
    for (int i = 1; i <= count; ++i) {
        Motor::Transform* row =
            group != nullptr ? owner.FindChild("Group_" + std::to_string(i), group) : nullptr;
        Label* name = row != nullptr ? owner.FindLabel("Text", row) : nullptr;
        Label* value = row != nullptr ? owner.FindLabel("Num", row) : nullptr;
        if (name != nullptr) name->SetLabel("");
        if (value != nullptr) value->SetLabel("");
        // A pair is added even when its row or labels are missing, so that entry k still belongs
        // to the group numbered k + 1.
        pairs.emplace_back(name, value);
    }
    return pairs;
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

} // namespace

// Maps a slot to the material item type for it by offset: slot value 2 becomes MaterialWeapon + 2.
// This relies on both enums listing the six slots in the same order, and SetIMaterialtem uses the
// reverse step. Values outside 0 to 5 give Invalid.
Model::ItemTrait EquipmentSlotExtensions::ToItemTrait(Model::EquipmentSlot slot) {
    const auto value = static_cast<std::int32_t>(slot);
    if (value < 0 || value > 5) return Model::ItemTrait::Invalid;
    return static_cast<Model::ItemTrait>(value + static_cast<std::int32_t>(Model::ItemTrait::MaterialWeapon));
}

// ---- UIEquipItem ----

void UIEquipItem::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* content = FindChild("Content");
    attachedEffect = content;
    selectedEffect = FindChild("Img_Selected");
    icon = FindImage("Img_Equipment", content);
    vacantEquipment = content != nullptr ? FindChild("Img_Equipment", content) : nullptr;
    quality = FindImage("Icon_Mask/Gradient_Bg", content);
    levelText = FindChild("Level_Bg");
    level = FindLabel("Text", levelText.Get());
    lockIcon = content != nullptr ? FindChild("Lock_Icon", content) : nullptr;
    equippedTag = FindChild("TextBg");
    haswearableTag = FindChild("RedDot");
    // The quality background and the tags start hidden, because they depend on an item that is not
    // known yet.
    Show(quality.Get() != nullptr ? quality.Get()->transform() : nullptr, false);
    Show(lockIcon.Get(), false);
    Show(equippedTag.Get(), false);
    Show(haswearableTag.Get(), false);
    button = FindButton("Btn");
    if (Button* b = button.Get()) {
        // The button is wired once to OnClick, which looks up the current action at click time.
        // Setting new data therefore needs no rewiring.
        b->SetAction([this](void*, EventArgs<>&) { OnClick(); });
        tooltipPresenter = AttachComponent<TooltipPresenter>(b->transform());
        if (TooltipPresenter* presenter = tooltipPresenter.Get()) {
            presenter->ContentType = TooltipContentTypes::EquipmentItem;
            // The stored flag is applied here because EnableTooltip may have been called before
            // the presenter existed.
            presenter->SetEnabled(enableTooltip);
        }
    }
}

void UIEquipItem::EnableTooltip(bool enabled) {
    enableTooltip = enabled;
    if (TooltipPresenter* presenter = tooltipPresenter.Get()) presenter->SetEnabled(enabled);
}

void UIEquipItem::Setup(const EquipItem& data) {
    itemData = data;
    // The content is hidden first and comes back through UpdateUI at the end, so an entry without
    // an item leaves an empty cell.
    Show(attachedEffect.Get(), false);
    Show(selectedEffect.Get(), false);
    if (!data.EquipmentItem) return;
    auto recipe = Model::EquipmentRecipe::Get(data.EquipmentItem->Recipe());
    if (Label* l = level.Get()) l->SetLabel("Lv." + std::to_string(recipe ? recipe->Level() : 0));
    SetItem(Forge::EquipmentIconOf(*data.EquipmentItem));
    if (Image* q = quality.Get()) {
        Show(q->transform(), true);
        q->SetColor(ForgeItem::GetQualityColor(data.EquipmentItem->Quality()));
    }
    onClickInvokeItem = data.OnClickItem;
    UpdateUI();
}

// Fills a cell in one of two looks. With equipmentLook it shows the item's own icon over its
// quality colour; without it, the plain icon of the recipe's slot and no colour. No data or no
// item gives a vacant cell. The data is copied, so the caller may pass a local, and unlike Setup
// the click action is left as it was.
void UIEquipItem::SetEquipItem(const EquipItem* data, Model::EquipmentSlot slot, bool equipmentLook) {
    itemData = data != nullptr ? *data : EquipItem{};
    equipment = equipmentLook;
    Show(attachedEffect.Get(), true);
    Show(selectedEffect.Get(), false);
    if (Image* q = quality.Get()) Show(q->transform(), equipmentLook);
    if (data == nullptr || !data->EquipmentItem) {
        Show(vacantEquipment.Get(), true);
        Show(levelText.Get(), false);
        // A vacant cell of no slot (the plain equipment inventory's) shows the blank picture, no slot's
        // outline.
        if (slot == Model::EquipmentSlot::None) {
            // The stored name is cleared with the picture, so it does not go on naming the icon of
            // an earlier item.
            iconName.clear();
            if (Image* i = icon.Get()) i->SetImage(Image::Blank());
            return;
        }
        SetItem("01_Slot" + Model::ToString(slot));
        return;
    }
    auto recipe = Model::EquipmentRecipe::Get(data->EquipmentItem->Recipe());
    if (equipmentLook) {
        if (Image* q = quality.Get()) q->SetColor(ForgeItem::GetQualityColor(data->EquipmentItem->Quality()));
        SetItem(Forge::EquipmentIconOf(*data->EquipmentItem));
    } else {
        SetItem("02_Icon" + (recipe ? Model::ToString(recipe->Slot()) : std::string()));
    }
    // SetLevel reads the level from itemData, which is why that was assigned at the top.
    SetLevel(true);
    Show(selectedEffect.Get(), false);
}

void UIEquipItem::SetLevel(bool shown) {
    Show(levelText.Get(), shown);
    // Hiding the level leaves its text alone, and so does a cell without an item.
    if (!shown || !itemData.EquipmentItem) return;
    auto recipe = Model::EquipmentRecipe::Get(itemData.EquipmentItem->Recipe());
    if (Label* l = level.Get()) l->SetLabel("Lv." + std::to_string(recipe ? recipe->Level() : 0));
}

void UIEquipItem::SetItem(const std::string& name) {
    iconName = name;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadSprite(IconPath + name));
}

// Refreshes what can change while the cell keeps its item. The worn tag is asked from the user at
// each call, so it has to be called again after an equip or unequip. Returns false, changing
// nothing, when the cell has no item.
bool UIEquipItem::UpdateUI() {
    if (!itemData.EquipmentItem) return false;
    Show(attachedEffect.Get(), true);
    Model::User* user = Forge::CurrentUser();
    Show(equippedTag.Get(), user != nullptr && user->Equipment().WearEquipment(itemData.EquipmentItem->ID()));
    return true;
}

void UIEquipItem::OnSelected() {
    Show(selectedEffect.Get(), true);
}

void UIEquipItem::OnDeSelected() {
    Show(selectedEffect.Get(), false);
}

bool UIEquipItem::Selected() const {
    return Active(selectedEffect.Get());
}

Motor::GameObject* UIEquipItem::EquippedTag() const {
    return equippedTag.Get() != nullptr ? equippedTag.Get()->gameObject() : nullptr;
}

Motor::GameObject* UIEquipItem::HaswearableTag() const {
    return haswearableTag.Get() != nullptr ? haswearableTag.Get()->gameObject() : nullptr;
}

std::int32_t UIEquipItem::GetID() const {
    // This is the recipe's id, not the id of the equipment item itself, so two items of one recipe
    // give the same value. An empty cell gives -1.
    return itemData.EquipmentItem ? itemData.EquipmentItem->Recipe() : -1;
}

void UIEquipItem::OnClick() {
    // A cell without an action does not react at all, not even with its selection mark.
    if (!onClickInvokeItem) return;
    // The mark is toggled before the action runs, so the action sees the new state through
    // Selected. Cells in the equipment look do not toggle.
    if (!equipment) Show(selectedEffect.Get(), !Selected());
    // The copy keeps the action alive while it runs, even if it gives this cell new data and so
    // replaces the stored one.
    auto action = onClickInvokeItem;
    action(this);
}

// ---- UIItemDetail ----

void UIItemDetail::Awake() {
    UIMonoObject::Awake();
    itemName = FindLabel("Title", transform());
    Motor::Transform* select = FindChild("01_Content");
    Motor::Transform* now = FindChild("02_Content");
    wearContent = now;
    selectItem = AbilityPairs(*this, select, AbilityRows);
    nowItem = AbilityPairs(*this, now, AbilityRows);
    tails.clear();
    Motor::Transform* tailGroup = FindChild("Tail_Group");
    for (int i = 1; i <= Tails; ++i) {
        Motor::Transform* tail =
            tailGroup != nullptr ? FindChild("Tail" + std::to_string(i), tailGroup) : nullptr;
        Show(tail, false);
        // Missing tails are stored as null, so that the position in the list still matches the
        // tail's number less one.
        tails.push_back(tail);
    }
    buttons.clear();
    Motor::Transform* group = FindChild("Group_Btn");
    // Btn_1 to Btn_4 become entries 0 to 3, which the constants Enchant, Remove, Equip and Select
    // index. Four entries are always added, null where a button is missing, so the direct indexing
    // below stays in range.
    for (int i = 1; i <= 4; ++i)
        buttons.push_back(group != nullptr ? FindButton("Btn_" + std::to_string(i), group) : nullptr);
    if (Button* b = buttons[Enchant]) b->SetAction([this](void*, EventArgs<>&) { OnClickEnchant(); });
    if (Button* b = buttons[Remove]) b->SetAction([this](void*, EventArgs<>&) { OnClickRemove(); });
    if (Button* b = buttons[Equip]) b->SetAction([this](void*, EventArgs<>&) { OnClickEquip(); });
    if (Button* b = buttons[Select]) b->SetAction([this](void*, EventArgs<>&) { OnClickSelect(); });
}

Motor::Transform* UIItemDetail::Tail(int i) const {
    // An index outside the list gives null, which Show ignores, so a caller can pass such an index
    // to have no tail.
    return i >= 0 && i < static_cast<int>(tails.size()) ? tails[static_cast<std::size_t>(i)] : nullptr;
}

Button* UIItemDetail::ButtonAt(int i) const {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(i)] : nullptr;
}

bool UIItemDetail::ButtonShown(int i) const {
    Button* b = ButtonAt(i);
    return b != nullptr && b->gameObject()->activeSelf();
}

void UIItemDetail::SetInvokeAction(std::function<void(std::int32_t)> select) {
    // This overload turns the panel into a picker for reinforcement: the comparison with the worn
    // item is hidden and Select is the one button left. The reinforce flag then keeps
    // ShowItemAbility and UpdateButtons from bringing the others back.
    onSelect = std::move(select);
    reinforce = true;
    Show(wearContent.Get(), false);
    for (Button* b : buttons)
        if (b != nullptr) Show(b->gameObject(), false);
    if (Button* b = ButtonAt(Select)) Show(b->gameObject(), true);
}

void UIItemDetail::SetInvokeAction(std::function<void()> equip, std::function<void()> remove,
                                   std::function<void(std::int32_t)> enchant,
                                   std::function<void(std::int32_t)> moveWorld) {
    onEquip = std::move(equip);
    onRemove = std::move(remove);
    onReinforce = std::move(enchant);
    onMoveWorld = std::move(moveWorld);
    // Clearing the flag puts the panel back into its normal mode. Remove and Equip are not touched
    // here because they depend on the item, and UpdateButtons decides them when one is shown.
    reinforce = false;
    Show(wearContent.Get(), true);
    if (Button* b = ButtonAt(Enchant)) Show(b->gameObject(), true);
    if (Button* b = ButtonAt(Select)) Show(b->gameObject(), false);
}

void UIItemDetail::Release() {
    if (Label* l = itemName.Get()) l->SetLabel("");
    for (Motor::Transform* tail : tails)
        Show(tail, false);
    // The selected item's side alone is blanked; ShowWearItem clears the worn side itself before
    // filling it.
    Forge::FillAbilities(selectItem, nullptr, 0);
}

void UIItemDetail::ShowItemAbility(const std::shared_ptr<const Model::EquipmentItem>& item, int tail) {
    // Clearing first hides the tail of the previous item, since the new one may use another.
    Release();
    cache = item;
    cacheTailIdx = tail;
    Show(Tail(tail), true);
    // With no item the panel stays blank apart from its tail, and as the cache is now null too,
    // Refresh does nothing.
    if (!item) return;
    if (Label* l = itemName.Get()) l->SetLabel(Forge::LevelAndName(*item));
    Forge::FillAbilities(selectItem, item.get(), item->Quality());
    auto recipe = Model::EquipmentRecipe::Get(item->Recipe());
    // The slot and id have to be stored before the two calls below: ShowWearItem looks up the worn
    // item by slot, and UpdateButtons asks by id whether this one is worn. The button handlers use
    // them as well.
    equipmentSlot = recipe ? recipe->Slot() : Model::EquipmentSlot::None;
    equipmentItemID = item->ID();
    if (!reinforce) ShowWearItem();
    UpdateButtons();
}

void UIItemDetail::ShowWearItem() {
    Forge::FillAbilities(nowItem, nullptr, 0);
    Model::User* user = Forge::CurrentUser();
    if (user == nullptr) return;
    auto worn = user->Equipment().GetEquippedEquipmentItem(equipmentSlot);
    // The worn side stays blank when the slot is empty, and also when the item being viewed is the
    // worn one, which would otherwise be compared with itself.
    if (!worn || worn->ID() == equipmentItemID) return;
    Forge::FillAbilities(nowItem, worn.get(), worn->Quality());
}

void UIItemDetail::UpdateButtons() {
    if (reinforce) return;
    Model::User* user = Forge::CurrentUser();
    // Without a user the item counts as not worn, so Equip is shown. Outside the picker mode one
    // of Remove and Equip is shown, never both.
    const bool worn = user != nullptr && user->Equipment().WearEquipment(equipmentItemID);
    if (Button* b = ButtonAt(Remove)) Show(b->gameObject(), worn);
    if (Button* b = ButtonAt(Equip)) Show(b->gameObject(), !worn);
}

void UIItemDetail::Refresh() {
    // Runs the whole display again for the same item, so the worn comparison and the buttons
    // follow the user's present equipment. The cached pointer is passed by reference and assigned
    // to itself, which a shared_ptr allows.
    if (cache) ShowItemAbility(cache, cacheTailIdx);
}

void UIItemDetail::OnClickEnchant() {
    if (onReinforce) onReinforce(equipmentItemID);
}

void UIItemDetail::OnClickRemove() {
    if (Controller::GameController* game = Controller::RunningGame())
        game->Equipment().UnEquip(equipmentSlot);
    // The buttons are updated after the controller call because they read the worn state from the
    // user, and before the callback, so the owning screen runs with the panel already updated.
    UpdateButtons();
    if (onRemove) onRemove();
    UISound::PlayPopEffect("UI_Takeoff");
}

void UIItemDetail::OnClickEquip() {
    if (Controller::GameController* game = Controller::RunningGame())
        game->Equipment().Equip(equipmentSlot, equipmentItemID);
    Toast(Model::ToastTrait::SuccessEquipped);
    // Switches the buttons by the worn state after the equip call. The comparison with the worn
    // item is not refilled here; Refresh does that.
    UpdateButtons();
    if (onEquip) onEquip();
    UISound::PlayPopEffect("UI_Equip");
}

void UIItemDetail::OnClickSelect() {
    if (onSelect) onSelect(equipmentItemID);
}

// ---- MaterialItem / UIEquipmentMaterial ----

std::shared_ptr<const Model::EquipmentRecipe> MaterialItem::Recipe() const {
    return Model::EquipmentRecipe::Get(recipeID);
}

std::int32_t MaterialItem::UserItemCount() const {
    Model::User* user = Forge::CurrentUser();
    // Reads the number the user owns now, which is separate from the count stored in the entry and
    // printed on the cell. No user or no item gives 0.
    return user != nullptr && item ? user->Inventory().GetItemCount(item->ID()) : 0;
}

void UIEquipmentMaterial::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* content = FindChild("Content");
    // A template without a Content node is searched from its own root. The attached effect still
    // takes the Content node itself, so in that case there is nothing to hide and the cell's root
    // stays visible.
    Motor::Transform* root = content != nullptr ? content : transform();
    icon = FindImage("Img_Material", root);
    equipParts = FindImage("Equip_Icon", root);
    newTag = FindChild("New_Icon", root);
    count = FindLabel("TextBg/Text", root);
    attachedEffect = content;
    selectedEffect = FindChild("Img_Selected", root);
    Show(newTag.Get(), false);
    Show(attachedEffect.Get(), false);
    Show(selectedEffect.Get(), false);
    button = FindButton("Btn", root);
    if (Button* b = button.Get()) {
        b->SetAction([this](void*, EventArgs<>&) {
            if (onClickInvoke) {
                // The action runs from a copy, because it may call Setup on this cell and replace
                // the stored one.
                auto action = onClickInvoke;
                action(this);
            }
        });
        tooltipPresenter = AttachComponent<TooltipPresenter>(b->transform());
        if (TooltipPresenter* presenter = tooltipPresenter.Get()) {
            presenter->ContentType = TooltipContentTypes::Item;
            presenter->SetEnabled(enableTooltip);
        }
    }
}

void UIEquipmentMaterial::EnableTooltip(bool enabled) {
    enableTooltip = enabled;
    if (TooltipPresenter* presenter = tooltipPresenter.Get()) presenter->SetEnabled(enabled);
}

void UIEquipmentMaterial::Setup(const MaterialItem& data) {
    itemData = data;
    if (!data.item) {
        Show(attachedEffect.Get(), false);
        return;
    }
    // An entry without an action keeps the one set before, so a screen can set the action once and
    // then refresh the data.
    if (data.OnSelectMaterial) onClickInvoke = data.OnSelectMaterial;
    SetIMaterialtem(data);
    // UpdateUI comes last to apply the entry's own select flag to the mark.
    UpdateUI();
}

void UIEquipmentMaterial::SetIMaterialtem(const MaterialItem& data) {
    Show(attachedEffect.Get(), true);
    itemData = data;
    if (!data.item) return;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadItemIcon(data.item->ID()));
    // The number is the entry's count as the screen supplied it, not a fresh look at the
    // inventory.
    if (Label* c = count.Get()) c->SetLabel(std::to_string(data.count));
    const auto trait = static_cast<std::int32_t>(data.item->Trait());
    const auto first = static_cast<std::int32_t>(Model::ItemTrait::MaterialWeapon);
    std::string slotName;
    // The six material types follow one another from MaterialWeapon, so the distance from it is
    // the slot: MaterialWeapon + 2 is slot value 2. Another type is logged, and the icon name is
    // left as "02_Icon" without a slot.
    if (trait >= first && trait <= first + 5) {
        slotName = Model::ToString(static_cast<Model::EquipmentSlot>(trait - first));
    } else {
        LogAssist::Error("====== Error - UIEquipmentMaterial::SetMaterialItem - Type Error - " +
                         Model::ToString(data.item->Trait()));
    }
    partsIconName = "02_Icon" + slotName;
    if (Image* parts = equipParts.Get())
        parts->SetImage(AssetAssist::LoadSprite(std::string(UIEquipItem::IconPath) + partsIconName));
}

void UIEquipmentMaterial::UpdateUI() {
    Show(selectedEffect.Get(), itemData.select);
    if (itemData.item) Show(attachedEffect.Get(), true);
}

void UIEquipmentMaterial::OnSelected() {
    Show(selectedEffect.Get(), true);
}

void UIEquipmentMaterial::OnDeSelected() {
    Show(selectedEffect.Get(), false);
}

bool UIEquipmentMaterial::Selected() const {
    return Active(selectedEffect.Get());
}

Motor::Color UIEquipmentMaterial::GetCountColor() const {
    // White is returned when the cell has no count label, so a caller can store the colour and set
    // it again later without a test.
    return count.Get() != nullptr ? count.Get()->GetColor() : Motor::Color(1, 1, 1, 1);
}

void UIEquipmentMaterial::SetCountColor(Motor::Color color) {
    if (Label* c = count.Get()) c->SetColor(color);
}

std::int32_t UIEquipmentMaterial::GetID() const {
    // Here the id is that of the material item, with -1 for an empty cell.
    return itemData.item ? itemData.item->ID() : -1;
}

// ---- UIMaterialSlot ----

void UIMaterialSlot::Awake() {
    UIMonoObject::Awake();
    itemIcon = FindImage("Img_Material");
    closeIcon = FindChild("X_Icon");
    addIcon = FindChild("Plus_Icon");
    lockGroup = FindChild("Group_Lock");
    lockIcon = FindChild("Icon", lockGroup.Get());
    unLockLevel = FindLabel("Lock/Text", lockGroup.Get());
    qualityImage = FindImage("Icon_Mask/Gradient_Bg");
    // The gradient lies inside a mask, so the parent is what gets shown and hidden; the image
    // itself only takes the colour.
    qualityGroup = qualityImage.Get() != nullptr ? qualityImage.Get()->transform()->parent() : nullptr;
    if (Button* b = FindButton("Btn"))
        b->SetAction([this](void*, EventArgs<>&) {
            if (onClickAction) {
                // Clicks are passed on in each state of the slot, locked ones too, so the handler
                // has to tell the states apart. The copy keeps the action alive if it is replaced
                // while running.
                auto action = onClickAction;
                action(this);
            }
        });
    HideIcon();
}

// Brings the slot to a blank state from which the setters below each show just the parts they
// need. It does not touch isLock: the craft and lock setters assign that themselves, while placing
// or removing an item leaves it unchanged.
void UIMaterialSlot::HideIcon() {
    if (Image* i = itemIcon.Get()) Show(i->transform(), false);
    Show(qualityGroup.Get(), false);
    Show(closeIcon.Get(), false);
    Show(addIcon.Get(), false);
    Show(lockGroup.Get(), false);
    itemAdd = false;
    iconName.clear();
}

void UIMaterialSlot::SetCraftMaterialSlot() {
    isLock = false;
    HideIcon();
    Show(lockGroup.Get(), false);
    Show(addIcon.Get(), true);
}

void UIMaterialSlot::SetVipLock() {
    isLock = true;
    HideIcon();
    Show(lockGroup.Get(), true);
    Show(addIcon.Get(), false);
    // No membership level gives the last slot: the lock names none.
    const int32_t vip = Model::VipLevelData::GetRequiredLevel(Model::ModifierTrait::UnlockFinalEquipmentSlot);
    // A required level of 5 reads "VIP 5".
    if (Label* l = unLockLevel.Get()) l->SetLabel(vip > 0 ? "VIP " + std::to_string(vip) : std::string());
}

void UIMaterialSlot::SetLock(std::int32_t level) {
    isLock = true;
    HideIcon();
    Show(lockGroup.Get(), true);
    Show(addIcon.Get(), false);
    // The cross tells this lock apart from the membership one, which shows the lock group alone.
    Show(closeIcon.Get(), true);
    // No recipe of the slot opens it: the lock and its cross show, with no level under them.
    if (Label* l = unLockLevel.Get()) l->SetLabel(level > 0 ? "Lv. " + std::to_string(level) : std::string());
}

void UIMaterialSlot::SetMaterialItem(const std::shared_ptr<const Model::Item>& item, std::int32_t quality) {
    HideIcon();
    // A null item leaves the slot blank, without the plus; RemoveItem is the call that brings the
    // plus back.
    if (!item) return;
    iconName = item->Icon();
    if (Image* i = itemIcon.Get()) {
        Show(i->transform(), true);
        i->SetImage(AssetAssist::LoadItemIcon(item->ID()));
    }
    // Qualities start at 1, so 0 or less means a bare material: its picture shows without a
    // background and itemAdd stays false. A graded one gets the quality colour and counts as
    // added.
    if (quality >= 1) {
        Show(qualityGroup.Get(), true);
        if (Image* q = qualityImage.Get()) q->SetColor(ForgeItem::GetQualityColor(quality));
        itemAdd = true;
    }
}

void UIMaterialSlot::SetEquipItem(const std::shared_ptr<const Model::EquipmentItem>& item) {
    // HideIcon resets itemAdd and nothing here sets it again, so a slot holding equipment is not
    // marked by that flag as SetMaterialItem marks a graded material.
    HideIcon();
    if (!item) return;
    iconName = Forge::EquipmentIconOf(*item);
    if (Image* i = itemIcon.Get()) {
        Show(i->transform(), true);
        i->SetImage(AssetAssist::LoadSprite(std::string(UIEquipItem::IconPath) + iconName));
    }
    Show(qualityGroup.Get(), true);
    if (Image* q = qualityImage.Get()) q->SetColor(ForgeItem::GetQualityColor(item->Quality()));
}

void UIMaterialSlot::RemoveItem() {
    // Blanking also hides the plus, so it has to be shown afterwards to mark the slot as open for
    // another item.
    HideIcon();
    itemAdd = false;
    Show(addIcon.Get(), true);
}

bool UIMaterialSlot::PlusShown() const {
    return Active(addIcon.Get());
}

bool UIMaterialSlot::LockShown() const {
    return Active(lockGroup.Get());
}

bool UIMaterialSlot::QualityShown() const {
    return Active(qualityGroup.Get());
}

// ---- UICraftTooltip ----

void UICraftTooltip::Awake() {
    UIMonoObject::Awake();
    tailImages.clear();
    rows.clear();
    // A missing number is skipped here and later tails move up one place. Tail finds them by
    // position, so the template has to number them from 1 without gaps for a quality to get its
    // own tail.
    if (Motor::Transform* tails = FindChild("Group/Group_Tail"))
        for (int i = 1; i <= tails->childCount(); ++i)
            if (Motor::Transform* tail = FindChild("Tail_" + std::to_string(i), tails))
                tailImages.push_back(tail);
    if (Motor::Transform* texts = FindChild("Group/Group_Text"))
        for (int i = 1; i <= texts->childCount(); ++i)
            if (Motor::Transform* row = FindChild("Text" + std::to_string(i), texts))
                rows.emplace_back(FindLabel("Text", row), FindLabel("Num", row));
    if (Button* bg = FindButton("Bg")) bg->SetAction([this](void*, EventArgs<>&) { HideTooltip(); });
    // Starts with no tail and empty rows, in place of whatever texts the template holds.
    Init();
}

Motor::Transform* UICraftTooltip::Tail(int quality) const {
    // Quality 1 is entry 0. Qualities outside the list give null, and the tooltip then opens
    // without a tail.
    return quality >= 1 && quality <= static_cast<int>(tailImages.size())
               ? tailImages[static_cast<std::size_t>(quality - 1)]
               : nullptr;
}

void UICraftTooltip::Init() {
    for (Motor::Transform* tail : tailImages)
        Show(tail, false);
    Forge::FillAbilities(rows, nullptr, 0);
}

void UICraftTooltip::ShowTooltip(const std::shared_ptr<const Model::EquipmentItem>& item,
                                 std::int32_t quality) {
    Show(transform(), true);
    // Clearing comes before the new tail is shown, otherwise the tail of the grade picked before
    // would stay beside it.
    Init();
    Show(Tail(quality), true);
    // The quality picks both the tail and the ability values, so the same item shows other numbers
    // when another grade is pressed. A null item leaves the rows empty.
    Forge::FillAbilities(rows, item.get(), quality);
}

void UICraftTooltip::HideTooltip() {
    Init();
    Show(transform(), false);
}

// ---- UICraftItem ----

void UICraftItem::Awake() {
    UIMonoObject::Awake();
    craftItem = Forge::OnPlaceholder<UIEquipItem>(FindChild("Armor_Content"));
    gradeLabels.clear();
    gradeEffects.clear();
    if (Motor::Transform* group = FindChild("Group_Btn"))
        for (int i = 1; i <= group->childCount(); ++i) {
            Motor::Transform* grade = FindChild("Button" + std::to_string(i), group);
            // Stopping at the first gap keeps entry i - 1 in line with grade i, which the rate
            // display and the getters below depend on.
            if (grade == nullptr) break;
            gradeLabels.push_back(FindLabel("Text", grade));
            gradeEffects.push_back(FindChild("Effect", grade));
            // The grade number is captured by value, so each button keeps its own: Button3 asks
            // for quality 3.
            if (Button* b = FindButton(grade))
                b->SetAction([this, i](void*, EventArgs<>&) { OnClickEffect(i); });
        }
    tooltip = Forge::OnPlaceholder<UICraftTooltip>(FindChild("Tooltip_Content"));
}

// Sets each grade to "0%" with its effect off. ShowCraftItem calls it first, so grades missing
// from the new rates read as no chance instead of keeping an old figure.
void UICraftItem::Release() {
    for (Label* label : gradeLabels)
        if (label != nullptr) label->SetLabel("0%");
    for (Motor::Transform* effect : gradeEffects)
        Show(effect, false);
}

void UICraftItem::ShowCraftItem(std::int32_t recipeID, const Rates& rates,
                                const std::vector<Model::CraftMaterial>* shown) {
    // Invalid input is logged and changes nothing: a preview already on screen stays with its
    // rates and tooltip.
    if (recipeID <= 0 || shown == nullptr || rates.empty()) {
        LogAssist::Error("====== Error - UICraftItem::ShowCraftItem - (parameter)");
        return;
    }
    Show(transform(), true);
    Release();
    for (const auto& [quality, rate] : rates) {
        // Grades the template has no label for are skipped, so the rates may cover more qualities
        // than there are buttons.
        if (quality < 1 || quality > static_cast<std::int32_t>(gradeLabels.size())) continue;
        char text[32];
        // The rate is taken as a percentage already and is not multiplied: 12.5 prints as "12.5%".
        // Listed grades get one decimal, unlike the plain "0%" of the others.
        std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(rate));
        if (Label* label = gradeLabels[static_cast<std::size_t>(quality - 1)]) label->SetLabel(text);
        Show(gradeEffects[static_cast<std::size_t>(quality - 1)], true);
    }
    // The list is copied, because the pointer belongs to the caller and may not outlive this call.
    materials = *shown;
    auto ids = std::make_shared<Model::EquipmentItem::MaterialList>();
    std::int32_t highest = 0;
    for (const auto& material : materials) {
        ids->Add(material.MaterialID());
        // Finds the best quality among the chosen materials: 2, 5 and 3 give 5. An empty list
        // leaves 0.
        highest = std::max(highest, material.QualityID());
    }
    // The preview is built on the spot from the recipe and the material ids and is not one of the
    // user's items. It is kept as a member because later grade presses show the tooltip from it.
    preview = std::make_shared<Model::EquipmentItem>(0, recipeID, 0, ids, 0);
    if (UIEquipItem* cell = craftItem.Get()) {
        EquipItem data(preview, nullptr);
        // The false argument picks the slot icon without a quality colour, since the grade is not
        // decided before the craft.
        cell->SetEquipItem(&data, Model::EquipmentSlot::None, false);
    }
    // Opens the tooltip at once at the best material's quality, as if that grade had been pressed.
    // It has to follow the making of the preview, which the tooltip reads. A quality of 0 gives a
    // tooltip without a tail.
    OnClickEffect(highest);
}

void UICraftItem::HideCraftItem() {
    // The tooltip is closed first so that its tail and texts are cleared, not just hidden along
    // with the panel.
    if (UICraftTooltip* t = tooltip.Get()) t->HideTooltip();
    Show(transform(), false);
}

void UICraftItem::OnClickEffect(std::int32_t quality) {
    LogAssist::Info("OnClickEffect quality : " + std::to_string(quality));
    // The grade is remembered even when the template has no tooltip to show it.
    tooltipQuality = quality;
    if (UICraftTooltip* t = tooltip.Get()) t->ShowTooltip(preview, quality);
}

std::string UICraftItem::GradeText(std::int32_t quality) const {
    // A grade without an entry gives an empty text, which differs from the "0%" of a grade that
    // exists but has no rate.
    if (quality < 1 || quality > static_cast<std::int32_t>(gradeLabels.size())) return {};
    Label* label = gradeLabels[static_cast<std::size_t>(quality - 1)];
    return label != nullptr ? label->Text().value_or("") : std::string();
}

bool UICraftItem::GradeEffectShown(std::int32_t quality) const {
    // An effect marks a grade that the last rates listed, whatever the rate was. Grades outside
    // the list count as not shown.
    if (quality < 1 || quality > static_cast<std::int32_t>(gradeEffects.size())) return false;
    return Active(gradeEffects[static_cast<std::size_t>(quality - 1)]);
}

} // namespace Tarnwick::Skarvo::Client
