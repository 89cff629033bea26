/*
 * Runs the inventory popup: a grid of held items with a fold-out detail panel, a list of items for
 * sale, and the steps of buying and using them. A change of category or tab ends in ChangeTab,
 * which builds new row data and gives it to a scroll list, whose rows bind their cells in OnEnter.
 * Clicks travel the other way, through callbacks stored in the row data, back to the popup. Items
 * are marked read when their tab is left or the popup closes, so a read action is kept pending and
 * has to run before the next tab is bound.
 */
#include "shop/UIInventoryPopup.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Item.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/ItemCells.h"
#include "shop/ItemPreview.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/TooltipPresenter.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

namespace {

const char* CategoryName(InventoryCategory c) {
    return c == InventoryCategory::Shop ? "Shop" : "Inventory";
}
const char* TabName(InventoryTab t) {
    switch (t) {
    case InventoryTab::Resources:
        return "Resources";
    case InventoryTab::Buff:
        return "Buff";
    case InventoryTab::Tactics:
        return "Tactics";
    case InventoryTab::Etc:
        return "Etc";
    }
    // Reached for tab numbers outside the four, which OpenShopSelectTab can pass on since it casts
    // a plain integer.
    return "Invalid";
}

Motor::GameObject* ObjectOf(Motor::Transform* t) {
    return t != nullptr ? t->gameObject() : nullptr;
}

// The amount a slider popup's OK hands over.
int32_t AmountOf(EventArgs<CommonPopupBase*>& e) {
    auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
    return slider != nullptr ? slider->Amount() : 0;
}

} // namespace

// ---- slot ----

void UIInventoryItem::Awake() {
    UIMonoObject::Awake();
    Init();
}

// The slot's other methods call this first, so a slot works even when it is used before Awake. The
// flag is set ahead of the rest because SetEmptySlot calls Init again; set afterwards, the two
// would recurse without end.
void UIInventoryItem::Init() {
    if (isInit) return;
    isInit = true;
    icon = Client::FindCommonIcon(transform());
    if (icon != nullptr)
        if (Button* button = icon->GetButton())
            button->SetAction([this](void*, EventArgs<>&) { OnClicked(); });
    SetEmptySlot();
}

void UIInventoryItem::SetEnableTooltip(bool enable) {
    Init();
    enableTooltip = enable;
    Button* button = icon != nullptr ? icon->GetButton() : nullptr;
    if (button == nullptr) return;
    if (auto* presenter = button->gameObject()->GetComponent<TooltipPresenter>())
        presenter->SetEnabled(enable);
}

void UIInventoryItem::OnClicked() {
    if (cacheItemID != -1 && clickedAction) clickedAction(cacheItemID);
}

void UIInventoryItem::SetEmptySlot() {
    Init();
    cacheItemID = -1;
    if (icon != nullptr) icon->SetEmpty();
}

void UIInventoryItem::Bind(const ItemFactorPtr& factor) {
    Init();
    if (!factor || !factor->ItemData) {
        SetEmptySlot();
        return;
    }
    cacheItemID = factor->ID();
    if (icon == nullptr) return;
    icon->BindInventoryItem(factor->ItemData, factor->Count());
    // The new mark follows the read marks.
    ShowCellTag(icon->NewTag(), ItemScreensGame().Item().IsNewItem(cacheItemID));
    // A reused cell may still show the mark of its former item. The row puts the right mark back
    // afterwards, in RefreshSelected.
    ShowCellTag(icon->SelectedTag(), false);
}

void UIInventoryItem::SetSelection(bool selected) {
    Init();
    if (icon != nullptr) ShowCellTag(icon->SelectedTag(), selected);
}

Motor::Transform* UIInventoryItem::GetAnchorTransform() {
    return CellAnchor(icon, transform());
}

// ---- detail panel ----

void UIInventoryDetail::Awake() {
    UIMonoObject::Awake();
    Init();
}

void UIInventoryDetail::Init() {
    if (isInit) return;
    isInit = true;
    Motor::Transform* content = FindChild("Content", transform());
    if (content != nullptr) {
        if (Motor::Transform* slot = FindChild("Slot_Item", content)) {
            // A placeholder makes the cell as a separate instance, and the slot component has to
            // sit on that instance; without one the node itself serves. The grid row and
            // DetailPanel choose their node the same way.
            Motor::Transform* at = slot;
            if (auto* placeholder = slot->gameObject()->GetComponent<UIPrefabInstantiator>())
                if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
            target = at->gameObject()->GetOrAddComponent<UIInventoryItem>();
            target->SetEnableTooltip(false);
        }
        if (Motor::Transform* t = FindChild("Name", content)) nameLabel = FindLabel(t);
        if (Motor::Transform* t = FindChild("Description", content)) descriptionLabel = FindLabel(t);
        useButton = FindButton("Btn", content);
        if (Button* use = useButton.Get())
            use->SetAction([this](void*, EventArgs<>&) {
                if (cached && UseAction) UseAction(cached->ID());
            });
    }
    // Collects Tail1, Tail2 and so on up to the first number that is missing, so a gap would cut
    // off the later ones. The position in tails is the column number, which SetItem relies on.
    if (Motor::Transform* group = FindChild("Tail_Group", transform()))
        for (int i = 1;; ++i) {
            Motor::Transform* tail = group->Find("Tail" + std::to_string(i));
            if (tail == nullptr) break;
            tails.push_back(tail->gameObject());
        }
}

// Shows the item and turns on the tail of its column only: index 2 turns on Tail3 and turns off
// the rest, and -1 turns all of them off.
void UIInventoryDetail::SetItem(const ItemFactorPtr& factor, int32_t index) {
    Init();
    cached = factor;
    Bind();
    for (std::size_t i = 0; i < tails.size(); ++i)
        tails[i]->SetActive(static_cast<int32_t>(i) == index);
    // Runs after Bind and replaces the visibility that Bind gave the button, so here Useable
    // decides and not the item's trait. With the order swapped, the trait test would win.
    if (Button* use = useButton.Get()) use->gameObject()->SetActive(cached && cached->Useable());
}

void UIInventoryDetail::Bind() {
    Init();
    if (target != nullptr) target->Bind(cached);
    if (Label* name = nameLabel.Get()) name->SetLabel(cached ? cached->Name() : std::string());
    if (Label* desc = descriptionLabel.Get()) desc->SetLabel(cached ? cached->Desc() : std::string());
    if (Button* use = useButton.Get())
        use->gameObject()->SetActive(cached && cached->ItemData &&
                                     cached->ItemData->Trait() != Model::ItemTrait::TacticsItem);
}

// ---- grid row ----

void InventoryListItem::Initialize() {
    slots.clear();
    if (Motor::Transform* group = FindChild("ItemGroup", transform()))
        for (int i = 1;; ++i) {
            // The cells run "Item1", "Item2", ... up to the first number the row lacks.
            Motor::Transform* child = Motor::NodeLookup::FindOptional(*group, "Item" + std::to_string(i));
            if (child == nullptr) break;
            Motor::Transform* at = child;
            if (auto* placeholder = child->gameObject()->GetComponent<UIPrefabInstantiator>())
                if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
            auto* slot = at->gameObject()->GetOrAddComponent<UIInventoryItem>();
            slot->SetEnableTooltip(false);
            slots.push_back(slot);
        }
}

// Rows are reused, so cells beyond the data are bound to null and emptied rather than left as they
// were. BindFoldState comes last because it sets height, panel and selection from the new data,
// and the binds before it have cleared the selection marks.
void InventoryListItem::OnEnter(const InventoryListItemDataPtr& data) {
    if (slots.empty()) Initialize();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Bind(data && i < data->ItemFactors.size() ? data->ItemFactors[i] : nullptr);
        slots[i]->SetClickedAction([this](int32_t itemID) { OnSlotClicked(itemID); });
    }
    BindFoldState();
}

// Turns the cell's item ID back into its column: in a row with the IDs 11, 12 and 13, a click on
// 12 gives index 1. An ID the row does not hold is ignored. TapSlot must come before
// BindFoldState, which reads the fold state and TailIndex from the data. Only a row that ends up
// open fills its panel and reports to the popup, which then folds the others.
void InventoryListItem::OnSlotClicked(int32_t itemID) {
    const auto& data = Data;
    if (!data) return;
    int32_t index = -1;
    for (int32_t i = 0; i < InventoryListItemData::ContentSize; ++i)
        if (data->ItemFactors[i] && data->ItemFactors[i]->ID() == itemID) {
            index = i;
            break;
        }
    if (index < 0) return;
    data->TapSlot(index);
    BindFoldState();
    if (data->Foldout()) {
        BindDetail(data->ItemFactors[index]);
        if (data->FoldoutAction) data->FoldoutAction(this);
    }
}

// Made on first need and then kept, so a row that is never opened carries no panel component. The
// answer is null when the row lacks the link node, and the callers test for that.
UIInventoryDetail* InventoryListItem::DetailPanel() {
    if (detail != nullptr) return detail;
    Motor::Transform* link = FindChild("Link_DropDown_Detail", transform());
    if (link == nullptr) return nullptr;
    Motor::Transform* at = link;
    if (auto* placeholder = link->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
    detail = at->gameObject()->GetOrAddComponent<UIInventoryDetail>();
    return detail;
}

// Brings the row's look in line with its data. The height goes to both the rect and the layout
// element, and the relayout has to follow them, or the rows below would stay at their old places.
// A closed row tests the detail field instead of calling DetailPanel, which would set up a panel
// just to hide it.
void InventoryListItem::BindFoldState() {
    const bool open = Data && Data->Foldout();
    const float height = open ? OpenHeight : FoldedHeight;
    if (Motor::RectTransform* rect = RectTransform()) {
        Motor::Vector2 size = rect->sizeDelta();
        size.y = height;
        rect->SetSizeDelta(size);
    }
    if (auto* layout = gameObject()->GetComponent<Motor::LayoutElement>()) layout->preferredHeight = height;
    if (Motor::Transform* content = transform()->parent()) RelayoutRows(content);
    if (open) {
        if (UIInventoryDetail* panel = DetailPanel()) {
            panel->gameObject()->SetActive(true);
            panel->Refresh();
        }
    } else if (detail != nullptr) {
        detail->gameObject()->SetActive(false);
    }
    RefreshSelected();
}

void InventoryListItem::RefreshSelected() {
    const int32_t tail = Data ? Data->TailIndex : -1;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetSelection(static_cast<int32_t>(i) == tail);
}

// Leaves FoldoutAction alone, so folding rows from inside that callback cannot start it again.
void InventoryListItem::Fold() {
    if (!Data) return;
    Data->SetFoldout(false);
    BindFoldState();
}

void InventoryListItem::BindDetail(const ItemFactorPtr& factor) {
    UIInventoryDetail* panel = DetailPanel();
    if (panel == nullptr || !Data) return;
    panel->SetItem(factor, Data->TailIndex);
    panel->UseAction = Data->UseAction;
}

// ---- shop row ----

void ShopListItem::Initialize() {
    if (Motor::Transform* slot = FindChild("ItemSlot", transform())) icon = Client::FindCommonIcon(slot);
    buyButton = FindButton("Btn", transform());
    if (Button* buy = buyButton.Get()) {
        buy->SetAction([this](void*, EventArgs<>&) { OnBuyButton(); });
        priceLabel = FindLabel("Layout/Text", buy->transform());
    }
    if (Motor::Transform* t = transform()->Find("Name")) nameLabel = FindLabel(t);
    // The row never marks an item as new.
    if (Motor::Transform* tag = FindChild("Tag_New", transform())) tag->gameObject()->SetActive(false);
}

void ShopListItem::OnEnter(const ShopListItemDataPtr& data) {
    if (!data || !data->Factor || !data->Factor->ItemData) return;
    const auto& item = *data->Factor->ItemData;
    if (icon != nullptr) icon->BindInventoryShopListItem(data->Factor->ItemData);
    if (Label* name = nameLabel.Get()) name->SetLabel(item.Name());
    if (Label* price = priceLabel.Get()) price->SetLabel(UITextExtension::AsCommaString(item.Cash()));
}

void ShopListItem::OnBuyButton() {
    if (Data && Data->BuyAction && Data->Factor) Data->BuyAction(Data->Factor->ID());
}

Motor::Transform* ShopListItem::GetAnchorTransform() {
    return CellAnchor(icon, transform());
}

// ---- badge toggles ----

bool UIInventoryPopup::NumbericToggle::IsOn() const {
    return toggle != nullptr && toggle->IsOn();
}

void UIInventoryPopup::NumbericToggle::SetIsOn(bool on) const {
    if (toggle != nullptr) toggle->SetIsOn(on);
}

// A number below 1 hides the badge and leaves the old text in the hidden label; 1200 shows the
// badge with 1,200.
void UIInventoryPopup::NumbericToggle::BindNumber(int32_t n) const {
    if (numberRoot != nullptr) numberRoot->SetActive(n >= 1);
    if (n >= 1 && numberLabel != nullptr) numberLabel->SetLabel(UITextExtension::AsCommaString(n));
}

bool UIInventoryPopup::NumbericToggle::BadgeShown() const {
    return numberRoot != nullptr && numberRoot->activeSelf();
}

// ---- popup ----

void UIInventoryPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* top = FindChild("Group_Top", transform())) {
        soulStoneButton = FindButton("btn_Gold", top);
        if (Button* gold = soulStoneButton.Get()) {
            soulStoneLabel = FindLabel("Text_Node/Text", gold->transform());
            depositCashEffect = ObjectOf(gold->transform()->Find("GoldPlus_Effect"));
            gold->SetAction([this](void* sender, EventArgs<>&) {
                EventArgs<> none;
                OpenGoldPopup(this, none);
                (void)sender;
                RefreshTop();
            });
        }
    }
    if (Motor::GameObject* effect = depositCashEffect.Get()) effect->SetActive(false);

    // Fills one toggle entry and hides its badge until BindNewItemsCount has a number for it. The
    // number parts stay unset when the badge node is missing, which BindNumber allows for.
    auto badge = [this](NumbericToggle& entry, Motor::Transform* toggleNode, std::string_view badgePath) {
        entry.toggle = toggleNode->gameObject()->GetOrAddComponent<Toggle>();
        entry.toggle->SetMGUIComponent(nullptr); // reports the engine toggle's changes
        if (Motor::Transform* root = toggleNode->Find(badgePath)) {
            entry.numberRoot = root->gameObject();
            entry.numberLabel = FindLabel("Text", root);
            entry.numberRoot->SetActive(false);
        }
    };
    if (Motor::Transform* menu = FindChild("Group_MenuBtn/Group_Menu", transform())) {
        auto* group = menu->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        // The order has to match the Categories values, because OnCategoryToggle casts the
        // position in this array to a category.
        const char* names[2] = {"Inventory", "Shop"};
        for (int i = 0; i < 2; ++i)
            if (Motor::Transform* node = menu->Find(names[i])) {
                badge(categoryToggles[i], node, "Text/NumCount_Atype");
                Toggle* toggle = categoryToggles[i].toggle;
                toggle->SetToggleGroup(group);
                Subscribe(toggle->OnValueChanged,
                          [this, toggle](void*, EventArgs<bool>& e) { OnCategoryToggle(toggle, e.Value()); });
            }
    }
    if (Motor::Transform* tabs = FindChild("Group_Tab", transform())) {
        Motor::Transform* buttons = tabs->Find("Group_Btn");
        auto* group =
            (buttons != nullptr ? buttons : tabs)->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        // Nodes are numbered from 1 and tabs from 0: Btn_1 is entry 0, which OnTabToggle casts to
        // the tab of value 0.
        for (int i = 0; i < 4; ++i)
            if (Motor::Transform* node = tabs->Find("Group_Btn/Btn_" + std::to_string(i + 1))) {
                badge(toggles[i], node, "NumCount_Atype");
                Toggle* toggle = toggles[i].toggle;
                toggle->SetToggleGroup(group);
                Subscribe(toggle->OnValueChanged,
                          [this, toggle](void*, EventArgs<bool>& e) { OnTabToggle(toggle, e.Value()); });
            }
    }
    if (Motor::Transform* root = FindChild("Inventory_List", transform())) {
        invenScrollRoot = root->gameObject();
        if (Motor::Transform* view = root->Find("Scroll View")) {
            auto* scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<InventoryListItemDataPtr>>();
            scroll->SetItemPrefabPath(InventoryListItem::Path);
            scroll->SetRowType<InventoryListItem>();
            inventoryScroll = scroll;
        }
    }
    if (Motor::Transform* root = FindChild("Shop_List", transform())) {
        shopScrollRoot = root->gameObject();
        if (Motor::Transform* view = root->Find("Scroll View")) {
            auto* scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<ShopListItemDataPtr>>();
            scroll->SetItemPrefabPath(ShopListItem::Path);
            scroll->SetRowType<ShopListItem>();
            shopScroll = scroll;
        }
    }
}

void UIInventoryPopup::Setup(Controller::GameController& hub) {
    game = &hub;
}

void UIInventoryPopup::OpenPopupMenu() {
    OpenPopupSelectTab(Categories::Inventory, TabTypes::Resources);
}

void UIInventoryPopup::OpenShopSelectTab(std::int32_t tab) {
    OpenPopupSelectTab(Categories::Shop, static_cast<TabTypes>(tab));
}

// The pending read action survives a close, so it is dropped first; otherwise the toggle changes
// below would run it again for the earlier visit. Switching the category toggle on runs
// OnCategoryToggle, which selects Resources. The explicit SetCategory call afterwards is therefore
// needed to reach the requested tab, and passes reset because the category already matches by
// then. Opening the shop's Buff tab from the inventory thus goes through Shop with Resources to
// Shop with Buff.
void UIInventoryPopup::OpenPopupSelectTab(Categories category, TabTypes tab) {
    FullPopupBase::OpenPopupMenu();
    readItemAction = nullptr;
    const NumbericToggle& toggle = categoryToggles[static_cast<int>(category)];
    if (!toggle.IsOn()) toggle.SetIsOn(true);
    SetCategory(category, tab, true);
}

void UIInventoryPopup::ClosePopupMenu() {
    if (auto* scroll = inventoryScroll.Get()) scroll->ClearItems();
    RunReadAction();
    FullPopupBase::ClosePopupMenu();
}

void UIInventoryPopup::RunReadAction() {
    if (readItemAction) {
        auto action = readItemAction; // it stays set, and may run again
        action();
    }
}

// Without reset, a category that is already selected is left alone. A tab that is off is switched
// on, and its change event reaches ChangeTab through OnTabToggle. A tab that is already on would
// raise no event, so ChangeTab is called directly. The same goes for a number outside the toggles,
// such as 7, which has no toggle to switch.
void UIInventoryPopup::SetCategory(Categories category, TabTypes tab, bool reset) {
    if (!reset && category == selectedCategory) return;
    selectedCategory = category;
    const int index = static_cast<int>(tab);
    if (index < 0 || index >= static_cast<int>(toggles.size())) {
        ChangeTab(tab);
        return;
    }
    if (toggles[index].IsOn())
        ChangeTab(tab);
    else
        toggles[index].SetIsOn(true);
}

// A change of category reports one toggle going off and another going on, and only the second
// matters. The read action runs while selectedCategory is still Inventory, so leaving for the shop
// marks the items seen there as read. The new category then starts at Resources.
void UIInventoryPopup::OnCategoryToggle(Toggle* sender, bool isOn) {
    if (!isOn) return;
    int found = -1;
    for (int i = 0; i < 2; ++i)
        if (categoryToggles[i].toggle == sender) found = i;
    if (found < 0) return;
    const auto category = static_cast<Categories>(found);
    if (category == Categories::Shop && selectedCategory == Categories::Inventory) RunReadAction();
    SetCategory(category, TabTypes::Resources, true);
}

void UIInventoryPopup::OnTabToggle(Toggle* sender, bool isOn) {
    if (!isOn) return;
    // Must precede ChangeTab, which may queue the new tab's action over the one for the tab being
    // left.
    RunReadAction();
    for (int i = 0; i < 4; ++i)
        if (toggles[i].toggle == sender) {
            ChangeTab(static_cast<TabTypes>(i));
            return;
        }
}

// The selected tab is stored before the later steps because Bind logs it and
// EnqueueReadItemsAction builds on it. The read action is only queued here, so the new marks stay
// visible while the tab is open.
void UIInventoryPopup::ChangeTab(TabTypes tab) {
    RefreshTop();
    selectedTab = tab;
    Bind(ToItemTrait(tab));
    BindNewItemsCount();
    EnqueueReadItemsAction();
}

void UIInventoryPopup::Bind(Model::ItemTrait kind) {
    LogAssist::Info("{0}.{1}", {CategoryName(selectedCategory), TabName(selectedTab)});
    const bool shop = selectedCategory == Categories::Shop;
    if (Motor::GameObject* root = invenScrollRoot.Get()) root->SetActive(!shop);
    if (Motor::GameObject* root = shopScrollRoot.Get()) root->SetActive(shop);
    if (shop) {
        if (auto* scroll = shopScroll.Get()) {
            scroll->InitData(GetShopData(kind));
            RelayoutList(scroll);
        }
    } else {
        if (auto* scroll = inventoryScroll.Get()) {
            scroll->InitData(GetData(kind));
            RelayoutList(scroll);
        }
    }
}

std::vector<int32_t> UIInventoryPopup::GetInventoryItemIDs(Model::ItemTrait kind) const {
    std::vector<int32_t> ids;
    Model::User* user = ItemScreensUser(game);
    if (user == nullptr) return ids;
    for (const auto& item : Model::Item::All())
        if (item && item->Trait() == kind && user->Inventory().GetItemCount(item->ID()) > 0)
            ids.push_back(item->ID());
    // Puts the gold boxes first by adding 10000 to the sort key of the others. A gold box with ID
    // 105 keeps the key 105 and comes before another box with ID 101, whose key is 10101. This
    // holds as long as a gold ID is not 10000 or more above the other IDs. The 64-bit key keeps
    // the addition from overflowing, and within a group the order follows the ID.
    if (kind == Model::ItemTrait::ResourceBox) {
        auto key = [](int32_t id) {
            const auto item = Model::Item::Get(id);
            const bool gold = item && item->ModifierTrait() == Model::ModifierTrait::AddGoldValue;
            return int64_t{id} + (gold ? 0 : 10000);
        };
        std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    }
    return ids;
}

std::shared_ptr<std::vector<InventoryListItemDataPtr>> UIInventoryPopup::GetData(Model::ItemTrait kind) {
    const std::vector<int32_t> ids = GetInventoryItemIDs(kind);
    constexpr int size = InventoryListItemData::ContentSize;
    // Rounds up to whole rows and shows at least seven, so a small inventory still fills the grid
    // with empty cells. With a row size of 5, for example, 36 IDs give (36 + 4) / 5 = 8 rows,
    // while 10 IDs give 2, raised to 7. No IDs at all also give seven rows.
    const int rows = std::max<int>(7, static_cast<int>((ids.size() + size - 1) / size));
    auto data = std::make_shared<std::vector<InventoryListItemDataPtr>>();
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_shared<InventoryListItemData>();
        for (int j = 0; j < size; ++j) {
            const std::size_t at = static_cast<std::size_t>(i * size + j);
            const int32_t id = at < ids.size() ? ids[at] : -1;
            if (Model::Item::Get(id)) row->ItemFactors[j] = std::make_shared<ItemFactor>(id);
        }
        row->UseAction = [this](int32_t itemID) { OnClickItemUse(itemID); };
        row->FoldoutAction = [this](InventoryListItem* opened) { OnChangedEquipScrollFoldState(opened); };
        data->push_back(std::move(row));
    }
    return data;
}

std::shared_ptr<std::vector<ShopListItemDataPtr>> UIInventoryPopup::GetShopData(Model::ItemTrait kind) {
    auto data = std::make_shared<std::vector<ShopListItemDataPtr>>();
    for (const auto& item : Model::Item::All()) {
        // An item without a price is not sold: its affordable amount would divide by zero.
        if (!item || item->Trait() != kind || !item->Purchasable() || item->Cash() <= 0) continue;
        auto row = std::make_shared<ShopListItemData>(item->ID());
        row->BuyAction = [this](int32_t itemID) { OnClickItemBuy(itemID); };
        data->push_back(std::move(row));
    }
    return data;
}

// On the shop side the tabs get 0, which hides their badges, while the Inventory toggle goes on
// showing the total of new items.
void UIInventoryPopup::BindNewItemsCount() {
    auto& items = Game().Item();
    categoryToggles[static_cast<int>(Categories::Inventory)].BindNumber(items.GetNewItemsCount());
    for (int i = 0; i < 4; ++i)
        toggles[i].BindNumber(selectedCategory == Categories::Shop
                                  ? 0
                                  : items.GetNewItemsCount(ToItemTrait(static_cast<TabTypes>(i))));
}

// The shop queues nothing and leaves the last inventory action in place. The action captures the
// kind but not the IDs: they are gathered when it runs, so items of that kind gained in the
// meantime are marked read as well.
void UIInventoryPopup::EnqueueReadItemsAction() {
    if (selectedCategory == Categories::Shop) return;
    const Model::ItemTrait kind = ToItemTrait(selectedTab);
    readItemAction = [this, kind] { Game().Item().SetReadItem(GetInventoryItemIDs(kind)); };
}

void UIInventoryPopup::RefreshTop() {
    Model::User* user = ItemScreensUser(game);
    if (Label* label = soulStoneLabel.Get())
        label->SetLabel(UITextExtension::AsCommaString(user != nullptr ? user->Inventory().Gold() : 0));
}

void UIInventoryPopup::OnClickItemBuy(int32_t itemID) {
    const auto item = Model::Item::Get(itemID);
    Model::User* user = ItemScreensUser(game);
    if (!item || user == nullptr || !UIManager::Verify()) return;
    if (item->Cash() <= 0) {
        LogAssist::Error("The item {0} has no price and is not sold.", {std::to_string(itemID)});
        return;
    }
    // Whole pieces only: 250 gold at a price of 100 gives 2, while 99 gold gives 0 and opens the
    // failure popup instead of a slider. The price test above has to stay ahead of this division.
    const int32_t affordable = user->Inventory().Gold() / item->Cash();
    UIManager& ui = *UIManager::Instance();
    if (affordable < 1) {
        ui.CreateBasicPopup("ItemBuyFail");
        return;
    }
    CommonPopupBase* opened = ui.CreateTextSliderPopup(
        "ItemBuyMulti", 1, affordable, std::nullopt,
        Localization::Translator::Get("ItemBuyMulti", {FormatArg(item->Name())}), 1, 0,
        item->IsDefaultMinValueOnBuying(), AssetAssist::LoadGoldIcon(), item->Cash(), nullptr, 0,
        [this, itemID](void*, EventArgs<CommonPopupBase*>& e) { CompleteItemBuy(itemID, AmountOf(e)); },
        nullptr, nullptr);
    UIPopupItemLeaflet::Attach(dynamic_cast<UISliderPopupBase*>(opened), nullptr);
}

void UIInventoryPopup::CompleteItemBuy(int32_t itemID, int32_t count) {
    Game().Item().BuyItem(itemID, count);
    RefreshTop();
    const auto item = Model::Item::Get(itemID);
    ShowItemToast(Model::ToastTrait::ItemBuy, item ? item->Name() : "", count);
    EventArgs<> none;
    Changed(this, none);
    if (auto* scroll = shopScroll.Get()) scroll->RefreshItems();
}

void UIInventoryPopup::OnClickItemUse(int32_t itemID) {
    const auto item = Model::Item::Get(itemID);
    if (!item || !UIManager::Verify()) return;
    const std::string message = Localization::Translator::Get("ItemUse", {FormatArg(item->Name())});
    const Model::ModifierTrait trait = item->ModifierTrait();
    if ((trait == Model::ModifierTrait::AddLordXPValue || trait == Model::ModifierTrait::AddVIPPointValue) &&
        CheckUtility::CheckCurrentValueIsMax(trait))
        return;
    if (trait == Model::ModifierTrait::ProtectCity) {
        if (CheckUtility::CheckRemainShieldTime(item->ModifierDuration())) return;
        // A true result ends the click here. The callback passed in completes the use of one
        // piece, so going on to the popups below as well would ask the player a second time.
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([this, item] { CompleteItemUse(item, 1); }))
            return;
    }
    const int32_t held = ItemFactor(item).Count();
    UIManager& ui = *UIManager::Instance();
    const std::string name = item->Name();
    // Usable and the held count choose the way on. Usable 2 with 5 held opens a slider from 1 to
    // 5. Usable 2 with 1 held, or Usable 1 with any count, asks for a single confirmation and uses
    // one piece. Usable 2 with none held, Usable 0 and other values use nothing and are only
    // logged, each with its own message.
    if (item->Usable() == 2 && held > 1) {
        CommonPopupBase* opened = ui.CreateTextSliderPopup(
            "ItemUseMulti", 1, held, std::nullopt, message, 1, 0, item->IsDefaultMinValueOnUsing(), nullptr,
            0, item, 0,
            [this, item](void*, EventArgs<CommonPopupBase*>& e) { CompleteItemUse(item, AmountOf(e)); },
            nullptr, [] {});
        UIPopupItemLeaflet::Attach(dynamic_cast<UISliderPopupBase*>(opened), item);
    } else if ((item->Usable() == 2 && held == 1) || item->Usable() == 1) {
        ui.CreateBasicPopup(
            "ItemUseOne", std::nullopt, message, 0, nullptr,
            [this, item](void*, EventArgs<CommonPopupBase*>&) { CompleteItemUse(item, 1); }, nullptr, [] {});
    } else if (item->Usable() == 2) {
        LogAssist::Error(
            "====== Error - InventoryPopupMenu::OnClickItemUse - (item Use Error) - {0}, Item Usable - {1}, "
            "Item Count {2}",
            {name, std::to_string(item->Usable()), std::to_string(held)});
    } else if (item->Usable() == 0) {
        LogAssist::Error("====== Error - InventoryPopupMenu::OnClickItemUse - (item Use Error) - {0}",
                         {name});
    } else {
        LogAssist::Error(
            "====== Error - InventoryPopupMenu::OnClickItemUse - (item Use Error) - {0}, Item Usable - {1}",
            {name, std::to_string(item->Usable())});
    }
}

void UIInventoryPopup::CompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (!item) return;
    if (!Game().Item().UseItem(item->ID(), count, 0, Controller::ItemModifier::Invalid)) return;
    ShowItemToast(Model::ToastTrait::ItemUseToast, item->Name(), count);
    EventArgs<> none;
    Changed(this, none);
    RefreshTop();
    // Once the last piece is gone the tab is rebuilt, because GetInventoryItemIDs lists only items
    // with a count above 0 and the item has to leave the grid. Otherwise refreshing the list's
    // items is enough to show the new count, and the row data is kept.
    if (ItemFactor(item).Count() <= 0)
        ChangeTab(selectedTab);
    else if (auto* scroll = inventoryScroll.Get())
        scroll->RefreshItems();
    if (item->ModifierTrait() == Model::ModifierTrait::AddGoldValue) ReplayEffect(depositCashEffect.Get());
}

// Keeps at most one row unfolded by folding the active rows other than the one just opened.
// Children without a row component and inactive rows are passed over; an inactive row takes its
// fold state from its data when it is next entered.
void UIInventoryPopup::OnChangedEquipScrollFoldState(InventoryListItem* opened) {
    auto* scroll = inventoryScroll.Get();
    if (scroll == nullptr) return;
    Motor::RectTransform* content = scroll->ScrollRect()->content();
    if (content == nullptr) return;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* row = content->GetChild(i)->gameObject()->GetComponent<InventoryListItem>();
        if (row != nullptr && row != opened && row->gameObject()->activeSelf()) row->Fold();
    }
}

} // namespace Tarnwick::Skarvo::Client
