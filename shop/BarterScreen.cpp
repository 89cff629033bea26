/*
 * Draws the trading port's offers and turns a press on a row into a confirmed purchase. Rebuild
 * makes a slot for each of the player's offer ids and hands the slots to the scroll, whose rows
 * fill themselves in OnEnter. A press runs through OnClickTrade and a confirmation popup to the
 * barter controller, and UpdateBarter rebuilds the list when the answer arrives. Callbacks that
 * can outlive a row or the screen hold a Motor::Ref and test it before use.
 */
#include "shop/BarterScreen.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/BarterController.h"
#include "controllers/GameController.h"
#include "data/BarterCurrency.h"
#include "data/BarterItem.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "hud/UIHUDWidgets.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/ItemFactor.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/BarterDailyGoods.h"
#include "shop/ItemCells.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::BarterCurrency;

std::string Text(std::string_view key, std::initializer_list<FormatArg> args = {}) {
    return Localization::Translator::Get(std::string(key), args);
}

void Set(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void Show(Motor::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

// The balance behind a price: resources for food, wood, iron and mana, the inventory for gold, a
// sub-currency for medals. A currency not listed gives -1 rather than 0, so IsPayable refuses such
// an offer even at a price of 0.
int64_t Holding(const Model::User& user, BarterCurrency currency) {
    const auto& inventory = user.Inventory();
    const auto& resource = inventory.Resource();
    switch (currency) {
    case BarterCurrency::Food:
        return resource.Food();
    case BarterCurrency::Wood:
        return resource.Wood();
    case BarterCurrency::Iron:
        return resource.Iron();
    case BarterCurrency::Mana:
        return resource.Mana();
    case BarterCurrency::Gold:
        return inventory.Gold();
    case BarterCurrency::Medal:
        return inventory.GetSubCurrency(Model::ItemCurrencyTrait::Medal);
    default:
        return -1;
    }
}

} // namespace

// ---- row ----

std::optional<std::string> UIBarterListItem::DiscountTextKey(int32_t rank) {
    // Ranks 4 and 5 share a key. For a rank outside 2 to 5 there is no key, and OnEnter then hides
    // both the tag and the list price.
    switch (rank) {
    case 4:
    case 5:
        return "Rank4SaleText";
    case 3:
        return "Rank3SaleText";
    case 2:
        return "Rank2SaleText";
    default:
        return std::nullopt;
    }
}

// Compares the balance with the price actually paid, not with the list price: 500 held covers an
// offer listed at 800 and sold for 400. Without an offer or a user the answer is no.
bool UIBarterListItem::IsPayable(const Model::BarterItem* offer) {
    Model::User* user = ItemScreensUser();
    if (offer == nullptr || user == nullptr) return false;
    const int64_t held = Holding(*user, offer->Currency());
    return held >= 0 && held >= offer->ActualAmount();
}

// Finds the row's parts and wires its button. The button's action goes through Data at the moment
// of the press, so a row reused for another slot trades the offer it shows by then.
void UIBarterListItem::Initialize() {
    Motor::Transform* content = FindChild("Group_Content", transform());
    if (content != nullptr) RankIndicator = FindImage(content);
    // The texts sit under the content; a search from the row would meet the icon cell's own "Text_Name".
    if (Motor::Transform* names = FindChild("Text_Name", content != nullptr ? content : transform())) {
        ItemName = FindLabel("Text1", names);
        ItemCount = FindLabel("Text3", names);
    }
    if (Motor::Transform* cell = FindChild("Group_Item", transform())) commonIcon = FindCommonIcon(cell);
    if (Motor::Transform* tag = FindChild("Tag_Bg", transform())) {
        DiscountLabelBG = tag;
        DiscountLabel = FindLabel("Sale_Text", tag);
    }
    if (Motor::Transform* btn = FindChild("Group_Btn", transform())) {
        Trade = FindButton(btn);
        CurrencyIcon = FindImage("Cash/Icon", btn);
        ActualAmount = FindLabel("Group_Num/Text1", btn);
        Amount = FindLabel("Group_Num/Text2", btn);
    }
    if (Button* trade = Trade.Get()) trade->SetAction([this](void*, EventArgs<>&) { OnClickTrade(); });
}

// Both flags are cleared ahead of the early return, so a row that was marked as bought starts
// afresh with its next slot.
void UIBarterListItem::OnEnter(const UIBarterItemFactorPtr& data) {
    payable = false;
    bought = false;
    if (!data || !data->BarterItem) return;
    const auto& offer = *data->BarterItem;
    // For example, rank 3 listed at 1,000 and sold at 800 shows the tag and both prices, while
    // rank 1 shows the price paid and neither tag nor list price.
    const auto key = DiscountTextKey(offer.Rank());
    Show(DiscountLabelBG.Get(), key.has_value());
    if (key) Set(DiscountLabel.Get(), Text(*key));
    // The list price stands beside the price paid only where the sale lowers it: a row shows one price
    // once, and a struck list price above it where it is cheaper.
    Show(Amount.Get(), key.has_value() && offer.Amount() > offer.ActualAmount());
    if (commonIcon != nullptr) commonIcon->BindBarterItem(offer);
    Set(ItemCount.Get(), UITextExtension::AsCommaString(offer.ItemCount()));
    if (Image* icon = CurrencyIcon.Get())
        icon->SetImage(AssetAssist::LoadBarterCurrencyIcon(offer.Currency()));
    Set(Amount.Get(), UITextExtension::AsCommaString(offer.Amount()));
    Set(ActualAmount.Get(), UITextExtension::AsCommaString(offer.ActualAmount()));
    if (const auto item = Model::Item::Get(offer.ItemID())) Set(ItemName.Get(), item->Name());
    // The grey look is a hint. OnClickTrade checks the balance again, as it can change after the
    // row was drawn.
    payable = IsPayable(&offer);
    if (Button* trade = Trade.Get()) trade->SetIsGrayScaled(!payable);
}

// Checks the offer at the press, asks for confirmation and sends the purchase from the popup's
// callback. The index, the gold flag and the effect are copied out of Data first, because the row
// can be reused or destroyed while the popup is open.
void UIBarterListItem::OnClickTrade() {
    if (!Data || !Data->BarterItem || bought || !UIManager::Verify()) return;
    UIManager& ui = *UIManager::Instance();
    const auto offer = Data->BarterItem;
    // A shortage of medals has a message of its own; the other currencies share a general one.
    if (!IsPayable(offer.get())) {
        ui.CreateBasicPopup(offer->Currency() == BarterCurrency::Medal ? "RequireMedal"
                                                                       : "GeneralUnsatisfiedCost");
        return;
    }
    // An item that is not in the table leaves the name empty and asks for no gold effect, but it
    // does not stop the purchase, which goes by index.
    const auto item = Model::Item::Get(offer->ItemID());
    const std::string itemName = item ? item->Name() : std::string();
    const std::string goods = itemName + " X " + std::to_string(offer->ItemCount());
    const std::string price =
        Text(Model::ToString(offer->Currency())) + " X " + std::to_string(offer->ActualAmount());
    const std::string message = Text("TradingItemBuyOne", {FormatArg(goods), FormatArg(price)});
    const int32_t index = Data->Index;
    // Goods that add gold ask for the gold effect. The request just raises a counter in the
    // screen, and UpdateBarter plays the effect later.
    const bool gold = item && item->ModifierTrait() == Model::ModifierTrait::AddGoldValue;
    auto effect = Data->depositCashEffect;
    Motor::Ref<UIBarterListItem> self(this);
    ui.CreateBasicPopup("TradingItemBuyOne", std::nullopt, message, 0, nullptr,
                        [index, gold, effect, self](void*, EventArgs<CommonPopupBase*>&) {
                            ItemScreensGame().Barter().Buy(index);
                            // Bought: greyed until the server's next offer takes the row's place.
                            if (UIBarterListItem* row = self.Get()) row->MarkBought();
                            if (gold && effect) effect();
                        });
}

// Stops a second purchase of the same offer while the answer is on its way, since OnClickTrade
// returns early as long as the flag is set. The next OnEnter clears it.
void UIBarterListItem::MarkBought() {
    bought = true;
    payable = false;
    if (Button* trade = Trade.Get()) trade->SetIsGrayScaled(true);
}

// The tooltip hangs on the icon, or on the whole row if the row has no icon cell.
Motor::Transform* UIBarterListItem::GetAnchorTransform() {
    return commonIcon != nullptr ? commonIcon->transform() : transform();
}

int32_t UIBarterListItem::GetID() {
    return Data && Data->BarterItem ? Data->BarterItem->ItemID() : 0;
}

// ---- the screen ----

void UIBarter::Awake() {
    // A node that the prefab lacks leaves its cache empty, and the later methods pass over that
    // part.
    FullPopupBase::Awake();
    if (Motor::Transform* bar = FindChild("resources"))
        ResourceBar = bar->gameObject()->GetOrAddComponent<UIHUDResourceBar>();
    if (Motor::Transform* bg = FindChild("Group_Bg")) {
        if (Motor::Transform* content = FindChild("Content", bg))
            DailyGoods = BarterDailyGoods::Attach(content);
        MedalAmountText = FindLabel("Medal_Text", bg);
        if (Motor::Transform* t = FindChild("Refresh_Btn", bg)) CashRefresh = FindButton<UIRefreshButton>(t);
        if (Motor::Transform* t = FindChild("FreeRefresh_Btn", bg))
            FreeRefresh = FindButton<UIRefreshButton>(t);
        if (Motor::Transform* t = FindChild("Time_Text", bg))
            RefreshTime = t->gameObject()->GetOrAddComponent<UIRefreshTime>();
    }
    // The free and the paid redraw send the same request, so both buttons share one action;
    // UpdateRefreshButton decides which of them is shown.
    for (UIRefreshButton* button : {CashRefresh.Get(), FreeRefresh.Get()})
        if (button != nullptr) button->SetAction([this](void*, EventArgs<>&) { OnClickRefreshButton(); });
    if (Motor::Transform* list = FindChild("Group_List")) {
        auto* scroll = list->gameObject()->GetOrAddComponent<Scroll>();
        scroll->SetItemPrefabPath(UIBarterListItem::Path);
        scroll->SetRowType<UIBarterListItem>();
        Scroll_ = scroll;
    }
    if (Motor::Transform* top = FindChild("Group_Top"))
        if (Motor::Transform* gold = FindChild("btn_Gold", top)) {
            CashButton = FindButton<UIResourceButton>(gold);
            if (Motor::Transform* effect = FindChild("GoldPlus_Effect", gold)) {
                depositCashEffect = effect->gameObject();
                effect->gameObject()->SetActive(false);
            }
        }
}

void UIBarter::OpenPopupMenu() {
    HelpKey = "HelpTrading";
    FullPopupBase::OpenPopupMenu();
    if (ResourceBar.Get() == nullptr) return;
    // Drops effect requests left over from an earlier visit, so an answer that arrives after
    // reopening plays no old effect.
    pendingGoldEffects = 0;
    ItemScreensGame().Barter().ReplaceDailyPickBarterItem();
    UpdateRefreshButton();
    Rebuild();
    if (UIResourceButton* gold = CashButton.Get()) {
        if (Model::User* user = ItemScreensUser())
            gold->SetText(UITextExtension::AsCommaString(user->Inventory().Gold()));
        gold->SetAction([this](void*, EventArgs<>&) {
            if (OpenCashShop) OpenCashShop();
        });
    }
}

// Two gold purchases sent in a row raise the counter to 2, and the next two calls bring it back to
// 0, playing one effect each.
void UIBarter::UpdateBarter() {
    Rebuild();
    // A gold offer's effect plays with the answer that completes its purchase.
    if (pendingGoldEffects > 0) {
        --pendingGoldEffects;
        DepositCashEffect();
    }
}

// Builds the slots in the order of the player's offer ids. A slot without an offer is added too,
// because Index must stay the position that Buy sends: if the second of three slots is empty, the
// third row still buys index 2.
void UIBarter::Rebuild() {
    UpdateResource();
    UpdateRefreshButton();
    Model::User* user = ItemScreensUser();
    factors = std::make_shared<std::vector<UIBarterItemFactorPtr>>();
    if (user != nullptr) {
        Motor::Ref<UIBarter> self(this);
        const auto ids = user->Barter().BarterItemIds();
        for (int32_t i = 0; i < ids.Count(); ++i) {
            auto factor = std::make_shared<UIBarterItemFactor>();
            factor->Index = i;
            factor->BarterItem = Model::BarterItem::Get(ids[i]);
            // The confirmation popup keeps a copy of this function and may outlive the screen,
            // hence the test through the reference.
            factor->depositCashEffect = [self] {
                if (UIBarter* live = self.Get()) ++live->pendingGoldEffects;
            };
            factors->push_back(std::move(factor));
        }
    }
    if (Scroll* list = Scroll_.Get()) {
        list->InitData(factors);
        if (list->ScrollRect() != nullptr)
            if (auto* content = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
                Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

// Shows one of the two buttons. With 2 free tickets the free button appears with the count 2; with
// none left the gold button takes its place and shows the cost, and at a cost of 50 it cannot be
// pressed while the player holds 40.
void UIBarter::UpdateRefreshButton() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    auto& barter = user->Barter();
    const int32_t free = barter.FreeTicketCount();
    if (UIRefreshButton* button = FreeRefresh.Get()) {
        Show(button, free > 0);
        button->SetCount(free);
    }
    if (UIRefreshButton* button = CashRefresh.Get()) {
        const int32_t cost = barter.RefreshCost();
        Show(button, free < 1);
        button->SetInteractable(user->Inventory().Gold() >= cost);
        button->SetCount(cost);
    }
}

// Runs on each resource change as well as in Rebuild, so it writes the balances alone and leaves
// the offer rows untouched.
void UIBarter::UpdateResource() {
    if (UIHUDResourceBar* bar = ResourceBar.Get()) bar->UpdateResource();
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    // With separators, as at opening and on the HUD.
    if (UIResourceButton* gold = CashButton.Get())
        gold->SetText(UITextExtension::AsCommaString(user->Inventory().Gold()));
    Set(MedalAmountText.Get(),
        UITextExtension::AsOmittedString(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal)));
}

void UIBarter::UpdateDailyGoods(int32_t barterItemId) {
    BarterDailyGoods::Show(DailyGoods.Get(), barterItemId);
}

// Redraws the buttons right after the request; the new offers come in later through UpdateBarter.
void UIBarter::OnClickRefreshButton() {
    ItemScreensGame().Barter().Refresh();
    UpdateRefreshButton();
}

void UIBarter::DepositCashEffect() {
    // Counts the request itself, even where the prefab has no effect to replay.
    ++goldEffectPlays;
    ReplayEffect(depositCashEffect.Get());
}

} // namespace Tarnwick::Skarvo::Client
