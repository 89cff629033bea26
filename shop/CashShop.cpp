/*
 * Sells packages, memberships and special deals through a shop popup, a detail popup for one
 * product and a membership popup whose third tab lists the deals. Products come from the payment
 * controller or the tables, are wrapped in factors and become description rows and price texts,
 * which the cells and popups bind with the shared helpers at the top. A purchase goes to the
 * payment controller with a callback that holds a Motor::Ref and redraws or closes the popup if it
 * still exists. Countdowns run in Update on the player's clock, so drawing and buying judge an end
 * time by the same clock.
 */
#include "shop/CashShop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "data/Item.h"
#include "data/Membership.h"
#include "data/MembershipReward.h"
#include "data/Modifier.h"
#include "data/Package.h"
#include "data/Reward.h"
#include "data/SpecialDeal.h"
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
#include "model/user/UserPaymentComponent.h"
#include "shop/ItemCells.h"
#include "shop/ItemFactor.h"
#include "shop/ItemSliderPopups.h"
#include "shop/ShopScreens.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Localization::Translator;

// Null while no game runs or no user is there, which the callers test. They fetch the pointer anew
// in each method and do not keep it, as the game can end between two calls.
Model::User* Player() {
    Controller::GameController* hub = Controller::RunningGame();
    return hub != nullptr ? hub->CurrentUser().get() : nullptr;
}

// The clock for every end time here is the user's own; without a user the default DateTime takes
// its place.
DateTime PlayerNow() {
    Model::User* user = Player();
    return user != nullptr ? user->Now() : DateTime();
}

// A number with thousands separators and `decimals` (0 or 2) fraction digits.
std::string Grouped(double value, int decimals) {
    // Formats the absolute value, so a minus sign cannot shift the grouping, and puts the sign
    // back at the end. The fraction is split off first and appended unchanged: -1234.5 with 2
    // decimals becomes -1,234.50.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text(buffer);
    const std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before a digit when the digits from there to the end are a multiple of
        // three: 1234567 gets commas before index 1 (6 left) and index 4 (3 left). The test for i
        // > 0 keeps 123456 from starting with a comma.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (value < 0 ? "-" : "") + grouped + fraction;
}

std::string Comma(int32_t value) {
    return UITextExtension::AsCommaString(value);
}

// Lets lookups be chained: a missing node becomes a null object, which ShowObject passes over.
Motor::GameObject* ObjectAt(Motor::Transform* t) {
    return t != nullptr ? t->gameObject() : nullptr;
}

// The instance of a placeholder, or the node itself when it holds none.
Motor::Transform* InstanceOf(Motor::Transform* node) {
    // Null passes through, so the result of a lookup can be handed in untested.
    if (node == nullptr) return nullptr;
    if (auto* placeholder = node->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) return instance;
    return node;
}

void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}

void ShowObject(Motor::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// The layouts that show a card's parts: a package cell's large card, a membership (its cell and its
// popup's group) and the detail popup, which has its own description label and no detail button.
enum class CardLayout { Package, Membership, Detail };

// The first of `names` below `card`; a miss is reported (for the first name) only when none is there.
Motor::Transform* FirstOf(UIMonoObject& owner, Motor::Transform* card,
                          std::initializer_list<const char*> names) {
    {
        // The inner block ends the Optional before the report below is made, so that it covers the
        // search alone.
        Motor::NodeLookup::Optional optional;
        for (const char* name : names)
            if (Motor::Transform* found = owner.FindChild(name, card)) return found;
    }
    Motor::NodeLookup::Missed(*card, *names.begin());
    return nullptr;
}

// The card's parts under `card`, as `layout` names them.
void FindCard(UIMonoObject& owner, Motor::Transform* card, CashCardParts& parts, CardLayout layout) {
    // Fills the parts that the layout has and leaves the others empty; the bind helpers skip an
    // empty part. The cells and popups thus share one set of binding code although their prefabs
    // name nodes differently. A null card changes nothing.
    if (card == nullptr) return;
    const bool membership = layout == CardLayout::Membership;
    if (layout != CardLayout::Detail)
        if (Motor::Transform* des = owner.FindChild("GroupDes", card))
            parts.description = owner.FindLabel("Text", des);
    if (!membership)
        if (Motor::Transform* image = owner.FindChild("Item_Ex", card))
            parts.packageImage = owner.FindImage(image);
    // A membership cell names its time label "Date", the membership popup "Time".
    Motor::Transform* timeText =
        membership ? FirstOf(owner, card, {"Date", "Time"}) : owner.FindChild("Time_Text", card);
    if (timeText != nullptr) {
        parts.timeLabel = owner.FindLabel(timeText);
        // The timer is the label's parent, so hiding it takes away the whole group and not just
        // the text.
        parts.timer = ObjectAt(timeText->parent());
    }
    if (Motor::Transform* tag = owner.FindChild(membership ? "Tag" : "Tag_01", card))
        parts.advantage = owner.FindLabel("Text", tag);
    if (layout != CardLayout::Detail)
        if (Motor::Transform* content = owner.FindChild("Group_Content", card))
            if (Motor::Transform* more = content->Find("Button")) parts.detailButton = owner.FindButton(more);
    // The effect and both price labels are looked up under the buy button, so a card without that
    // button shows no price either. Text2 takes the price before the discount and Text1 the price
    // paid.
    parts.buyButton = owner.FindButton("Buy_Btn", card);
    if (Button* buy = parts.buyButton.Get()) {
        parts.effect = ObjectAt(buy->transform()->Find("Effect"));
        parts.priceBefore = owner.FindLabel("Text2", buy->transform());
        parts.price = owner.FindLabel("Text1", buy->transform());
    }
    if (Motor::Transform* gold = owner.FindChild("Gold_Item", card))
        parts.gold = gold->gameObject()->GetOrAddComponent<CashShopGoldDesc>();
    if (!membership) {
        Motor::NodeLookup::Optional optional; // a title only where the layout carries one
        if (Motor::Transform* title = owner.FindChild("Group_Title", card))
            parts.title = title->gameObject()->GetOrAddComponent<CashShopItemTitle>();
    }
}

// The rate is a percentage that both raises the comparison price and appears on the tag. A rate of
// 50 writes +50%; a rate of 0 gives two equal prices and +0%.
void BindPrice(const CashCardParts& parts, const std::string& productID, int32_t rate) {
    const CashPriceText text = CashPriceLabels(productID, rate);
    SetText(parts.priceBefore.Get(), text.Undiscounted);
    SetText(parts.price.Get(), text.Discounted);
    SetText(parts.advantage.Get(), "+" + std::to_string(rate) + "%");
}

// Shows the timer with `end - now` while it runs and the end is under ten years away.
void BindTimer(const CashCardParts& parts, DateTime end, DateTime now) {
    // An end 3650 days or more away counts as no end at all, so such a product gets no countdown.
    // An end exactly at now is still shown, with zero time left, and one tick later the timer is
    // hidden.
    const int64_t remaining = end.Ticks() - now.Ticks();
    const bool shown = remaining >= 0 && remaining < 3650 * TimeSpan::TicksPerDay;
    ShowObject(parts.timer.Get(), shown);
    if (shown) SetText(parts.timeLabel.Get(), UITextExtension::AsSimpleTime(TimeSpan::FromTicks(remaining)));
}

// Binds the first `limit` rows to views under `list`, making views from the row template as needed, and
// hides every further view.
void BindRows(Motor::Transform* list, std::vector<UICashDescriptionItem*>& views,
              const std::vector<CashDescriptionData>& rows, std::size_t limit) {
    // Views are kept between calls and reused, so a shorter list hides the spare ones and destroys
    // nothing. Up to the limit they are made even without a row to show: with a limit of 4 and 2
    // rows, four views exist and two are visible.
    if (list != nullptr)
        while (views.size() < limit) {
            Motor::Transform* made = AssetAssist::Instantiate(UICashDescriptionItem::Path, list);
            // Without this exit a prefab that fails to load would keep the loop running, since the
            // number of views would not grow.
            if (made == nullptr) break;
            views.push_back(made->gameObject()->GetOrAddComponent<UICashDescriptionItem>());
        }
    for (std::size_t i = 0; i < views.size(); ++i) {
        const bool shown = i < limit && i < rows.size();
        views[i]->gameObject()->SetActive(shown);
        if (shown) views[i]->OnEnter(rows[i]);
    }
}

// Tells the player how many whole days the running membership still has. On its last day that
// number is 0.
void MembershipRefused(DateTime end) {
    ShowItemToast(Model::ToastTrait::NoBuyMembership, std::to_string(RemainingWholeDays(end, PlayerNow())));
}

} // namespace

// Rounds down and stops at 0: with 2 days and 23 hours left the result is 2, with 5 hours left it
// is 0, and an end in the past gives 0 instead of a negative count.
int32_t RemainingWholeDays(DateTime end, DateTime now) {
    const int64_t ticks = end.Ticks() - now.Ticks();
    return ticks <= 0 ? 0 : static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
}

// ---- rows ----

CashDescriptionData CashDescriptionData::CreateItemData(const std::shared_ptr<const Model::Item>& item,
                                                        std::string desc, StringColor color) {
    // A null item still gives a row, with its description and color but without icon and name.
    CashDescriptionData data;
    data.Item = item;
    if (item) {
        data.Icon = AssetAssist::LoadItemIcon(item->ID());
        data.Name = item->Name();
    }
    data.Desc = std::move(desc);
    data.Color = color;
    return data;
}

// Makes a row for something that is no inventory item, such as gold or a modifier. Item stays
// null, so GetID of the view that shows it answers 0.
CashDescriptionData CashDescriptionData::CreateNoneItemData(Sprite icon, std::string name, std::string desc,
                                                            StringColor color) {
    CashDescriptionData data;
    data.Icon = std::move(icon);
    data.Name = std::move(name);
    data.Desc = std::move(desc);
    data.Color = color;
    return data;
}

// Gold comes first, one row per instalment, then the reward items: a FreeCount of 3 at 500 gold
// gives three rows of 500 and not one of 1,500. The order matters, because the package cell has
// views for the first few rows only.
std::vector<CashDescriptionData> CashDescriptionData::Create(const Model::Package& package) {
    std::vector<CashDescriptionData> rows;
    const int32_t instalment = package.FreeGoldPerCount();
    for (int32_t i = 0; i < package.FreeCount(); ++i)
        rows.push_back(CreateNoneItemData(AssetAssist::LoadGoldIcon(), Translator::Get("$$Gold"),
                                          Comma(instalment), StringColor::Lemon));
    if (package.Reward() && package.Reward()->items)
        for (const auto& [itemID, count] : *package.Reward()->items) {
            const auto item = Model::Item::Get(itemID);
            // A reward whose item is not in the table gets no row, and so it is missing from the
            // number on the detail button as well.
            if (!item) continue;
            // The list of marked items is optional; without it the item rows all take the normal
            // color.
            const auto& marked = package.MarkedItems();
            const bool green = marked && std::find(marked->begin(), marked->end(), itemID) != marked->end();
            rows.push_back(
                CreateItemData(item, Comma(count), green ? StringColor::Green : StringColor::Lemon));
        }
    return rows;
}

// An entry is one of two kinds. With an item ID below 1 it stands for a modifier and brings its
// own icon and value text; otherwise it names an item and a count. Empty entries, and those whose
// modifier or item cannot be found, are left out.
std::vector<CashDescriptionData> CashDescriptionData::Create(const Model::Membership& membership) {
    std::vector<CashDescriptionData> rows;
    if (!membership.FirstRewards()) return rows;
    for (const auto& entry : *membership.FirstRewards()) {
        if (!entry) continue;
        const StringColor color = entry->Marked() ? StringColor::Green : StringColor::Lemon;
        if (entry->ItemID() < 1) {
            const Model::ModifierValue value = entry->ModifierValue();
            if (!value.Modifier()) continue;
            rows.push_back(CreateNoneItemData(AssetAssist::LoadModifierIcon(entry->Icon()),
                                              value.Modifier()->Name(),
                                              UITextExtension::GetValueString(value), color));
            continue;
        }
        const auto item = Model::Item::Get(entry->ItemID());
        if (item) rows.push_back(CreateItemData(item, Comma(entry->ItemCount()), color));
    }
    return rows;
}

// Makes both price texts from the one price that the billing store reports. The price before the
// discount is not stored anywhere but worked up from the rate: a price of 10 at a rate of 50 gives
// 10 + 10 * 50 / 100 = 15.
CashPriceText CashPriceLabels(const std::string& productID, int32_t advantageRate) {
    PriceInfo price;
    if (Controller::GameController* hub = Controller::RunningGame())
        if (auto& get = hub->Payment().BillingStore().GetProductPrice) price = get(productID);
    const double amount = price.Price;
    // The real price decides the number of decimals for both texts, so they look alike: 9.99 at a
    // rate of 100 gives 19.98 and 9.99, while 10 at the same rate gives 20 and 10.
    const int decimals = std::fmod(amount, 1.0) == 0 ? 0 : 2;
    const std::string currency = price.Currency.value_or(std::string());
    const double before = amount + amount * advantageRate / 100;
    CashPriceText text;
    text.Undiscounted =
        Translator::Get("$${0}{1}", {FormatArg(currency), FormatArg(Grouped(before, decimals))});
    text.Discounted =
        Translator::Get("$${0}{1}", {FormatArg(currency), FormatArg(Grouped(amount, decimals))});
    return text;
}

std::string CashAllItemsText(int32_t count) {
    return Translator::Get("$$All {0} Items", {FormatArg(Comma(count))});
}

// ---- detail record ----

DetailFactor::DetailFactor(const Controller::PackageFactor& package) {
    // Copies what the detail popup shows, so the popup can draw packages and memberships from one
    // record. Package keeps the table row, from which the popup makes its description rows, and
    // IsPackage later picks the billing call.
    ID = package.ID();
    Title = package.Name();
    Desc = package.Desc();
    AdvantageRate = package.AdvantageRate();
    Once = package.IsOnlyOne();
    PriceInfo price;
    if (Controller::GameController* hub = Controller::RunningGame())
        if (auto& get = hub->Payment().BillingStore().GetProductPrice) price = get(package.ProductID());
    Currency = price.Currency.value_or(std::string());
    Cost = price.Price;
    PaidGold = package.PaidGold();
    EndTime = package.EndTime();
    IsPackage = true;
    EnableButtonEffect = package.EnableButtonEffect();
    Package = package.Data();
    PackageImageName = package.PackageImage();
}

// The gold shown for a membership is that of its first payment. The popup recognizes this kind by
// Membership being filled in place of Package.
DetailFactor::DetailFactor(const Controller::MembershipFactor& membership) {
    ID = membership.ID();
    Title = membership.Name();
    Desc = membership.Desc();
    AdvantageRate = membership.AdvantageRate();
    PriceInfo price;
    if (Controller::GameController* hub = Controller::RunningGame())
        if (auto& get = hub->Payment().BillingStore().GetProductPrice) price = get(membership.ProductID());
    Currency = price.Currency.value_or(std::string());
    Cost = price.Price;
    PaidGold = membership.FirstPaidGold();
    EndTime = membership.EndTime();
    EnableButtonEffect = membership.EnableButtonEffect();
    Membership = membership.Data();
}

// ---- row view ----

void UICashDescriptionItem::Awake() {
    UIMonoObject::Awake();
    Init();
}

void UICashDescriptionItem::Init() {
    // Runs from Awake or from the first OnEnter, whichever comes earlier, and the flag makes the
    // later call do nothing. OnEnter calls it because a view can be filled before its Awake has
    // run. The gold line and the title below follow the same pattern.
    if (isInit) return;
    isInit = true;
    // The icon belongs on the instance inside the slot, not on the placeholder that holds it.
    if (Motor::Transform* slot = InstanceOf(FindChild("Slot", transform())))
        icon = slot->gameObject()->GetOrAddComponent<CommonIcon>();
    nameLabel = FindLabel("Text", transform());
    valueLabel = FindLabel("Num", transform());
}

void UICashDescriptionItem::OnEnter(const CashDescriptionData& row) {
    Init();
    // The row is kept so that GetID can still answer after binding.
    data = row;
    if (icon != nullptr) icon->BindCashDescriptionData(row.Icon, row.Item);
    SetText(nameLabel.Get(), UITextExtension::AsPaintedString(row.Name, row.Color));
    SetText(valueLabel.Get(), UITextExtension::AsPaintedString(row.Desc, row.Color));
}

Motor::Transform* UICashDescriptionItem::GetAnchorTransform() {
    return icon != nullptr ? icon->transform() : transform();
}

int32_t UICashDescriptionItem::GetID() {
    return data && data->Item ? data->Item->ID() : 0;
}

// ---- gold line and title ----

void CashShopGoldDesc::Awake() {
    UIMonoObject::Awake();
    Init();
}

void CashShopGoldDesc::Init() {
    if (isInit) return;
    isInit = true;
    image = FindImage("Item", transform());
    text = FindLabel("Text", transform());
    num = FindLabel("Num", transform());
}

// Writes the picture, the name and the amount; a row without an icon leaves the current picture in
// place.
void CashShopGoldDesc::Bind(const CashDescriptionData& data) {
    Init();
    if (Image* i = image.Get(); i != nullptr && data.Icon) i->SetImage(data.Icon);
    SetText(text.Get(), data.Name);
    SetText(num.Get(), data.Desc);
}

// Writes the gold picture and the amount alone. The text label keeps what the prefab or an earlier
// Bind put there.
void CashShopGoldDesc::Bind(int32_t paidGold) {
    Init();
    if (Image* i = image.Get())
        if (auto gold = AssetAssist::LoadGoldIcon()) i->SetImage(gold);
    SetText(num.Get(), Comma(paidGold));
}

void CashShopItemTitle::Awake() {
    UIMonoObject::Awake();
    Init();
}

void CashShopItemTitle::Init() {
    if (isInit) return;
    isInit = true;
    if (Motor::Transform* once = transform()->Find("Title_01")) {
        onlyOneParent = once->gameObject();
        if (Motor::Transform* t = once->Find("Title_Text")) onlyOneTitle = FindLabel("Text", t);
    }
    if (Motor::Transform* general = transform()->Find("Title_02")) {
        generalParent = general->gameObject();
        generalTitle = FindLabel("Text", general);
    }
}

// Shows one of the two title nodes and writes the text into that one. The hidden label can keep
// its old text, because the call that shows it again also writes it.
void CashShopItemTitle::SetTitle(const std::string& title, bool isOnlyOne) {
    Init();
    ShowObject(onlyOneParent.Get(), isOnlyOne);
    ShowObject(generalParent.Get(), !isOnlyOne);
    SetText(isOnlyOne ? onlyOneTitle.Get() : generalTitle.Get(), title);
}

// ---- package cell ----

void CashShopListItem::Initialize() {
    // The prefab holds two cards, one for special packages with rows and a timer, and a plain one
    // for gold. Both are looked up and wired here, and OnEnter picks the one to show for each
    // package.
    if (Motor::Transform* card = transform()->Find("CashShop_Item")) {
        special = card->gameObject();
        FindCard(*this, card, specialParts, CardLayout::Package);
        // This card has up to three fixed row views, where the membership cell makes its views
        // from a template. A missing one is skipped, so rows may hold fewer than three.
        for (int i = 1; i <= 3; ++i)
            if (Motor::Transform* row = InstanceOf(FindChild("CashShop_Item_List" + std::to_string(i), card)))
                rows.push_back(row->gameObject()->GetOrAddComponent<UICashDescriptionItem>());
        // The action reads Data when pressed, so a cell reused for another package buys the one it
        // shows at that time.
        if (Button* buy = specialParts.buyButton.Get())
            buy->SetAction([this](void*, EventArgs<>&) {
                if (Data && Data->Buy) Data->Buy(Data->Factor.ID());
            });
        if (Button* more = specialParts.detailButton.Get())
            more->SetAction([this](void*, EventArgs<>&) {
                if (Data && Data->More) Data->More(Data->Factor.ID());
            });
    }
    if (Motor::Transform* card = transform()->Find("CashShop_Item_02")) {
        normal = card->gameObject();
        if (Motor::Transform* name = FindChild("Text_Name", card)) {
            normalPaid = FindLabel("Text1", name);
            normalBonus = FindLabel("Text3", name);
        }
        normalTag = ObjectAt(FindChild("Tag_Bg", card));
        normalSaleTag = ObjectAt(FindChild("Sale_Tag", card));
        normalBuy = FindButton("Group_Btn", card);
        if (Button* buy = normalBuy.Get()) {
            normalPrice = FindLabel("Text1", buy->transform());
            buy->SetAction([this](void*, EventArgs<>&) {
                if (Data && Data->Buy) Data->Buy(Data->Factor.ID());
            });
        }
    }
}

// Shows one card, fills it and then fits the cell to it, so cells of both kinds can stand in one
// list.
void CashShopListItem::OnEnter(const CashShopListDataPtr& data) {
    if (!data) return;
    const bool isSpecial = data->SpecialPackage();
    ShowObject(special.Get(), isSpecial);
    ShowObject(normal.Get(), !isSpecial);
    if (isSpecial)
        SetupSpecial(*data);
    else
        SetupNormal(*data);
    // The cell takes the size of the card it shows.
    Motor::GameObject* shown = isSpecial ? special.Get() : normal.Get();
    auto* rect = shown != nullptr ? dynamic_cast<Motor::RectTransform*>(shown->transform()) : nullptr;
    if (rect != nullptr) {
        // Minimum and preferred size are both set to the card's size, so the layout does not
        // squeeze the cell below it.
        auto* element = gameObject()->GetOrAddComponent<Motor::LayoutElement>();
        const auto size = rect->sizeDelta();
        element->preferredWidth = size.x;
        element->minWidth = size.x;
        element->preferredHeight = size.y;
        element->minHeight = size.y;
    }
}

void CashShopListItem::SetupSpecial(const CashShopListData& data) {
    const auto& factor = data.Factor;
    SetText(specialParts.description.Get(), factor.Desc());
    if (specialParts.title != nullptr) specialParts.title->SetTitle(factor.Name(), factor.IsOnlyOne());
    BindTimer(specialParts, factor.EndTime(), PlayerNow());
    if (Image* image = specialParts.packageImage.Get())
        if (auto sprite = AssetAssist::LoadCashShopSprite(factor.PackageImage())) image->SetImage(sprite);
    BindPrice(specialParts, factor.ProductID(), factor.AdvantageRate());
    if (specialParts.gold != nullptr) specialParts.gold->Bind(factor.PaidGold());
    // The full list is built although the card shows just the rows it has views for, since the
    // button below needs the total. Seven descriptions on a card with three views show the first
    // three, and the button counts 8.
    const auto descriptions =
        factor.Data() ? CashDescriptionData::Create(*factor.Data()) : std::vector<CashDescriptionData>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < descriptions.size();
        rows[i]->gameObject()->SetActive(shown);
        if (shown) rows[i]->OnEnter(descriptions[i]);
    }
    // The one added stands for the gold line, which is bound apart from the description rows.
    if (Button* more = specialParts.detailButton.Get())
        if (Label* label = FindLabel("Text", more->transform()))
            label->SetLabel(CashAllItemsText(static_cast<int32_t>(descriptions.size()) + 1));
    ShowObject(specialParts.effect.Get(), factor.EnableButtonEffect());
}

void CashShopListItem::SetupNormal(const CashShopListData& data) {
    const auto& factor = data.Factor;
    // The bonus and both tags belong to the first purchase and go away once the package has been
    // bought. With 1,000 paid gold and a bonus of 500, the card reads 1,000 and + 500 before that
    // purchase and 1,000 alone after it. A bonus of 0 is hidden too.
    const bool neverBought = !factor.Purchased();
    SetText(normalPaid.Get(), Comma(factor.PaidGold()));
    if (Label* bonus = normalBonus.Get()) {
        const bool shown = neverBought && factor.BonusFreeGold() > 0;
        bonus->gameObject()->SetActive(shown);
        if (shown) bonus->SetLabel("+ " + Comma(factor.BonusFreeGold()));
    }
    ShowObject(normalTag.Get(), neverBought);
    ShowObject(normalSaleTag.Get(), neverBought);
    // This card shows a single price without a comparison, so it takes the store's localized text
    // instead of building one with CashPriceLabels.
    PriceInfo price;
    if (Controller::GameController* hub = Controller::RunningGame())
        if (auto& get = hub->Payment().BillingStore().GetProductPrice) price = get(factor.ProductID());
    SetText(normalPrice.Get(), Translator::Get(price.LocalizedPrice.value_or(std::string())));
}

// Keeps the countdown of a special package moving. The plain card has no timer, so a cell showing
// it has nothing to do here.
void CashShopListItem::Update() {
    ListItem::Update();
    if (!Data || !Data->SpecialPackage()) return;
    const DateTime end = Data->Factor.EndTime();
    const DateTime now = PlayerNow();
    if (end >= now) BindTimer(specialParts, end, now);
}

// ---- membership cell ----

void CashMembershipListItem::Initialize() {
    // The membership popup uses the same lookup for its card, so the two prefabs must keep their
    // node names in step. Title, comment and row list are found separately, as FindCard does not
    // cover them.
    FindCard(*this, transform(), parts, CardLayout::Membership);
    if (Motor::Transform* top = FindChild("Group_Top", transform()))
        if (Motor::Transform* title = top->Find("Title")) titleLabel = FindLabel("Text", title);
    if (Motor::Transform* priceText = FindChild("Price_Text", transform())) {
        comment = priceText->gameObject();
        commentLabel = FindLabel("Text", priceText);
    }
    list = FindChild("Group_List", transform());
    if (Button* buy = parts.buyButton.Get())
        buy->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->Buy) Data->Buy(Data->Factor.ID());
        });
    if (Button* more = parts.detailButton.Get())
        more->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->More) Data->More(Data->Factor.ID());
        });
}

// Fills the cell from its factor. A comment or gold line with nothing to say is hidden together
// with its node instead of being left blank.
void CashMembershipListItem::OnEnter(const CashMembershipListDataPtr& data) {
    if (!data) return;
    const auto& factor = data->Factor;
    SetText(titleLabel.Get(), factor.Name());
    SetText(parts.description.Get(), factor.Desc());
    ShowObject(comment.Get(), !factor.Comment().empty());
    SetText(commentLabel.Get(), factor.Comment());
    BindPrice(parts, factor.ProductID(), factor.AdvantageRate());
    if (parts.gold != nullptr) {
        parts.gold->gameObject()->SetActive(factor.FirstPaidGold() > 0);
        if (factor.FirstPaidGold() > 0)
            parts.gold->Bind(CashDescriptionData::CreateNoneItemData(
                AssetAssist::LoadGoldIcon(), Translator::Get("$$Gold"), Comma(factor.FirstPaidGold()),
                StringColor::Invalid));
    }
    // Grey marks a membership that is already bought. The refusal itself is made in
    // OnClickMembershipBuy, which compares the end time with the player's clock.
    if (Button* buy = parts.buyButton.Get()) buy->SetIsGrayScaled(factor.Purchased());
    const auto descriptions =
        factor.Data() ? CashDescriptionData::Create(*factor.Data()) : std::vector<CashDescriptionData>();
    // The gold line takes one of the card's four lines. With 300 paid gold and five rewards the
    // cell shows the gold line and three rows, and the button below counts 5 + 1 = 6; without paid
    // gold it shows four rows and counts 5.
    BindRows(list.Get(), rows, descriptions, factor.FirstPaidGold() >= 1 ? 3 : 4);
    if (Button* more = parts.detailButton.Get())
        if (Label* label = FindLabel("Text", more->transform()))
            label->SetLabel(CashAllItemsText(static_cast<int32_t>(descriptions.size()) +
                                             (factor.FirstPaidGold() > 0 ? 1 : 0)));
    ShowObject(parts.effect.Get(), factor.EnableButtonEffect());
    BindTimer(parts, factor.EndTime(), PlayerNow());
}

// Checks the end time again on each update, so the timer disappears when the membership runs out
// while the cell is on screen.
void CashMembershipListItem::Update() {
    ListItem::Update();
    if (!Data) return;
    const DateTime end = Data->Factor.EndTime();
    const DateTime now = PlayerNow();
    if (end < now)
        ShowObject(parts.timer.Get(), false);
    else
        BindTimer(parts, end, now);
}

// ---- the shop ----

void UICashShopPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* gold = FindChild("btn_Gold", transform())) {
        goldLabel = FindLabel("Text", gold);
        depositEffect = ObjectAt(gold->Find("GoldPlus_Effect"));
    }
    ShowObject(depositEffect.Get(), false);
    if (Motor::Transform* tabs = FindChild("Group_Tab", transform())) {
        auto* group = tabs->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        // Both tabs join one toggle group, so choosing one releases the other. Each reports its
        // change to OnToggled, which answers only to a tab going on; a switch thus draws the new
        // list once and not again for the tab that went off.
        const auto make = [&](const char* name, UICache<Toggle>& slot) {
            Motor::Transform* node = tabs->Find(name);
            if (node == nullptr) return;
            auto* toggle = node->gameObject()->GetOrAddComponent<Toggle>();
            toggle->SetMGUIComponent(nullptr);
            toggle->SetToggleGroup(group);
            Subscribe(toggle->OnValueChanged, [this](void*, EventArgs<bool>& e) { OnToggled(e.Value()); });
            slot = toggle;
        };
        make("Btn_1", specialToggle);
        make("Btn_2", membershipToggle);
    }
    // Packages and memberships have a scroll each because their rows differ in data type and
    // prefab. UpdateLayout shows one and hides the other.
    if (Motor::Transform* view = FindChild("Scroll View", transform())) {
        auto* scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<CashShopListDataPtr>>();
        scroll->SetItemPrefabPath(CashShopListItem::Path);
        scroll->SetRowType<CashShopListItem>();
        specialScroll = scroll;
    }
    if (Motor::Transform* view = FindChild("Scroll View_02", transform())) {
        auto* scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<CashMembershipListDataPtr>>();
        scroll->SetItemPrefabPath(CashMembershipListItem::Path);
        scroll->SetRowType<CashMembershipListItem>();
        membershipScroll = scroll;
    }
}

// Without the toggle the packages tab counts as chosen, so a layout that has no tabs still shows
// the packages.
bool UICashShopPopup::PackageTabOn() const {
    Toggle* toggle = specialToggle.Get();
    return toggle == nullptr || toggle->IsOn();
}

// The shop does not open here but in the first callback, once the payment controller calls back.
// Both callbacks hold a reference because the popup may be gone by then, and the second also wants
// it active, so an update that comes after closing draws nothing.
void UICashShopPopup::Setup() {
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr) return;
    Motor::Ref<UICashShopPopup> self(this);
    hub->Payment().GetPackages(
        [self] {
            if (UICashShopPopup* live = self.Get()) live->InitializeLayout();
        },
        [self] {
            if (UICashShopPopup* live = self.Get();
                live != nullptr && live->gameObject()->activeInHierarchy())
                live->UpdateLayout();
        });
}

// Opens the shop on the packages tab. If that tab is already on, the layout is drawn directly;
// otherwise turning the toggle on draws it through OnToggled.
void UICashShopPopup::InitializeLayout() {
    OpenPopupMenu();
    lastPurchasedPackageID = 0;
    if (PackageTabOn()) {
        UpdateLayout();
    } else {
        // Keeps OnToggled quiet while the membership tab goes off, in case the toggle group turns
        // a tab on in response and starts a draw too early.
        switching = true;
        if (Toggle* off = membershipToggle.Get()) off->SetIsOn(false);
        switching = false;
        if (Toggle* on = specialToggle.Get()) on->SetIsOn(true);
    }
    Model::User* user = Player();
    // The draw above may have replayed the deposit effect, as it compares the gold with the figure
    // from an earlier visit. Taking over the current gold and hiding the effect again makes it
    // stand for gold that arrives while the shop is open.
    currentGold = user != nullptr ? user->Inventory().Gold() : 0;
    ShowObject(depositEffect.Get(), false);
}

void UICashShopPopup::OnToggled(bool isOn) {
    if (isOn && !switching) UpdateLayout();
}

// Redraws the gold, the visible tab and its list. Tab changes and billing callbacks both end here,
// which is why the gold is compared here too.
void UICashShopPopup::UpdateLayout() {
    Model::User* user = Player();
    const int32_t gold = user != nullptr ? user->Inventory().Gold() : 0;
    SetText(goldLabel.Get(), Comma(gold));
    const bool packages = PackageTabOn();
    if (auto* scroll = specialScroll.Get()) scroll->gameObject()->SetActive(packages);
    if (auto* scroll = membershipScroll.Get()) scroll->gameObject()->SetActive(!packages);
    if (packages)
        UpdateSpecialPackage();
    else
        UpdateMembershipPackage();
    // A rise since the remembered figure is taken as a deposit: 600 held against 100 remembered
    // replays the effect and remembers 600, so the next redraw with 600 stays quiet.
    if (gold > currentGold) {
        ReplayEffect(depositEffect.Get());
        currentGold = gold;
    }
}

void UICashShopPopup::UpdateSpecialPackage() {
    Controller::GameController* hub = Controller::RunningGame();
    auto* scroll = specialScroll.Get();
    if (hub == nullptr || scroll == nullptr) return;
    // The list is built anew on each draw, so a package that no longer passes Valid and IsOkay
    // drops out after a purchase.
    auto list = std::make_shared<std::vector<CashShopListDataPtr>>();
    for (const auto& [id, date] : hub->Payment().Packages()) {
        Controller::PackageFactor factor(id);
        if (!factor.Valid() || !factor.IsOkay()) continue;
        auto data = std::make_shared<CashShopListData>(CashShopListData{factor, nullptr, nullptr});
        // The cells belong to this popup's list, so their callbacks can hold this directly. The
        // billing callbacks can come back much later and therefore go through a reference.
        data->Buy = [this](int32_t packageID) { OnClickBuy(packageID); };
        data->More = [this](int32_t packageID) { OnClickMore(packageID); };
        list->push_back(std::move(data));
    }
    // An order above 9990 on either side skips the test for similar purchases, so those packages
    // stay at the end. Among the others, packages whose like was already bought go behind the
    // rest, and a lower order comes first within each group. With orders 10 (similar one bought),
    // 20 and 9995, the list runs 20, 10, 9995.
    std::stable_sort(list->begin(), list->end(),
                     [](const CashShopListDataPtr& a, const CashShopListDataPtr& b) {
                         const int32_t oa = a->Factor.Order(), ob = b->Factor.Order();
                         if (oa > 9990 || ob > 9990) return oa < ob;
                         const bool sa = a->Factor.AlreadyBoughtSimilarPackages(),
                                    sb = b->Factor.AlreadyBoughtSimilarPackages();
                         // True when the second package is the one with a similar purchase, which
                         // puts the first ahead of it.
                         if (sa != sb) return sb;
                         return oa < ob;
                     });
    scroll->RefillCells(list);
    // The cells set their own size while they are filled, so the layout has to run after the
    // refill.
    RelayoutList(scroll);
}

void UICashShopPopup::UpdateMembershipPackage() {
    Controller::GameController* hub = Controller::RunningGame();
    auto* scroll = membershipScroll.Get();
    if (hub == nullptr || scroll == nullptr) return;
    auto list = std::make_shared<std::vector<CashMembershipListDataPtr>>();
    for (const auto& [id, date] : hub->Payment().Memberships()) {
        Controller::MembershipFactor factor(id);
        if (!factor.IsShow()) continue;
        auto data =
            std::make_shared<CashMembershipListData>(CashMembershipListData{factor, nullptr, nullptr});
        data->Buy = [this](int32_t membershipID) { OnClickMembershipBuy(membershipID); };
        data->More = [this](int32_t membershipID) { OnClickMore(membershipID); };
        list->push_back(std::move(data));
    }
    // Memberships already bought go to the back, and a lower order comes first within each group:
    // a bought one of order 1 stands behind an unbought one of order 2. The stable sort keeps
    // equal ones in the order the controller lists them.
    std::stable_sort(list->begin(), list->end(),
                     [](const CashMembershipListDataPtr& a, const CashMembershipListDataPtr& b) {
                         const bool pa = a->Factor.Purchased(), pb = b->Factor.Purchased();
                         if (pa != pb) return pb;
                         return a->Factor.Order() < b->Factor.Order();
                     });
    scroll->RefillCells(list);
    RelayoutList(scroll);
}

// Serves both lists: the ID may be that of a package or of a membership, as the detail popup finds
// out the kind by itself. OpenDetail is set from outside and may be empty.
void UICashShopPopup::OnClickMore(int32_t id) {
    if (OpenDetail) OpenDetail(id);
}

// The ID is noted before the billing starts, and the next opening of the shop clears it. The
// redraw in the callback brings the list and the gold up to date.
void UICashShopPopup::OnClickBuy(int32_t packageID) {
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr) return;
    lastPurchasedPackageID = packageID;
    Motor::Ref<UICashShopPopup> self(this);
    hub->Payment().BillingPaymentPackage(packageID, [self] {
        if (UICashShopPopup* live = self.Get()) live->UpdateLayout();
    });
}

// A membership that still runs is not billed again; the player is told the days left instead. The
// end time is checked at the press because the cell's grey look dates from its last draw.
void UICashShopPopup::OnClickMembershipBuy(int32_t membershipID) {
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr) return;
    const Controller::MembershipFactor factor(membershipID);
    if (PlayerNow() < factor.EndTime()) {
        MembershipRefused(factor.EndTime());
        return;
    }
    Motor::Ref<UICashShopPopup> self(this);
    hub->Payment().BillingPaymentMembership(membershipID, [self] {
        if (UICashShopPopup* live = self.Get()) live->UpdateLayout();
    });
}

// ---- the detail popup ----

void UICashShopDetailPopup::Awake() {
    FullPopupBase::Awake();
    FindCard(*this, transform(), parts, CardLayout::Detail);
    if (Motor::Transform* gold = FindChild("btn_Gold", transform())) goldLabel = FindLabel("Text", gold);
    if (Motor::Transform* description = FindChild("Description", transform()))
        parts.description = FindLabel("Text", description);
    list = FindChild("Content", FindChild("Scroll View", transform()));
    if (Button* buy = parts.buyButton.Get()) buy->SetAction([this](void*, EventArgs<>&) { OnClickBuy(); });
}

// Takes the ID of a package or of a membership and tries the package table first. The two tables
// must therefore not share IDs: one found in both would open as a package.
void UICashShopDetailPopup::Setup(std::int32_t targetID) {
    OpenPopupMenu();
    if (Model::Package::Get(targetID))
        factor.emplace(Controller::PackageFactor(targetID));
    else
        factor.emplace(Controller::MembershipFactor(targetID));
    // Title and button effect depend on the product alone, so they are set here once and are not
    // part of UpdateLayout.
    if (parts.title != nullptr) parts.title->SetTitle(factor->Title, factor->Once);
    UpdateLayout();
    ShowObject(parts.effect.Get(), factor->EnableButtonEffect);
}

void UICashShopDetailPopup::UpdateLayout() {
    UpdateDesc();
    UpdateScroll();
}

void UICashShopDetailPopup::UpdateDesc() {
    if (!factor) return;
    Model::User* user = Player();
    SetText(goldLabel.Get(), Comma(user != nullptr ? user->Inventory().Gold() : 0));
    SetText(parts.description.Get(), factor->Desc);
    SetText(parts.advantage.Get(), "+" + std::to_string(factor->AdvantageRate) + "%");
    const DateTime now = PlayerNow();
    const int64_t remaining = factor->EndTime.Ticks() - now.Ticks();
    // Sets the visibility alone; the time text is written in Update.
    ShowObject(parts.timer.Get(), remaining > 0 && remaining < 3650 * TimeSpan::TicksPerDay);
    // The product ID comes from whichever of the two records the factor was built with.
    const std::string productID = factor->Package      ? factor->Package->ProductID()
                                  : factor->Membership ? factor->Membership->ProductID()
                                                       : std::string();
    const CashPriceText text = CashPriceLabels(productID, factor->AdvantageRate);
    SetText(parts.priceBefore.Get(), text.Undiscounted);
    SetText(parts.price.Get(), text.Discounted);
    // Packages bring the name of their picture, while memberships share a fixed one.
    if (Image* image = parts.packageImage.Get())
        if (auto sprite = AssetAssist::LoadCashShopSprite(
                factor->IsPackage ? factor->PackageImageName : std::string("CashShop_Item_01")))
            image->SetImage(sprite);
}

// Shows the whole list, so the limit passed on is the number of descriptions and no row is cut
// off. Views made for a longer product remain and are hidden: with 12 views and 5 rows now, the
// last 7 go dark.
void UICashShopDetailPopup::UpdateScroll() {
    if (!factor) return;
    if (parts.gold != nullptr) {
        parts.gold->gameObject()->SetActive(factor->PaidGold >= 1);
        if (factor->PaidGold >= 1) parts.gold->Bind(factor->PaidGold);
    }
    std::vector<CashDescriptionData> descriptions;
    if (factor->Package)
        descriptions = CashDescriptionData::Create(*factor->Package);
    else if (factor->Membership)
        descriptions = CashDescriptionData::Create(*factor->Membership);
    BindRows(list.Get(), rows, descriptions, descriptions.size());
    RelayoutRows(list.Get());
}

// Runs the countdown by the same bounds as BindTimer: visible from zero time left up to 3650 days,
// hidden outside them.
void UICashShopDetailPopup::Update() {
    FullPopupBase::Update();
    if (!factor) return;
    const DateTime now = PlayerNow();
    const int64_t remaining = factor->EndTime.Ticks() - now.Ticks();
    const bool shown = remaining >= 0 && remaining < 3650 * TimeSpan::TicksPerDay;
    ShowObject(parts.timer.Get(), shown);
    if (shown) SetText(parts.timeLabel.Get(), UITextExtension::AsSimpleTime(TimeSpan::FromTicks(remaining)));
}

// Both kinds of product close the popup from the billing callback, where the shop redraws. The
// reference covers a popup that is gone before the callback comes.
void UICashShopDetailPopup::OnClickBuy() {
    Controller::GameController* hub = Controller::RunningGame();
    if (!factor || hub == nullptr) return;
    Motor::Ref<UICashShopDetailPopup> self(this);
    const auto close = [self] {
        if (UICashShopDetailPopup* live = self.Get()) live->ClosePopupMenu();
    };
    if (factor->IsPackage) {
        hub->Payment().BillingPaymentPackage(factor->ID, close);
        return;
    }
    // Memberships alone are tested for a running time; a package has already gone to billing
    // above.
    if (PlayerNow() < factor->EndTime) {
        MembershipRefused(factor->EndTime);
        return;
    }
    hub->Payment().BillingPaymentMembership(factor->ID, close);
}

// ---- special deals ----

SpecialDealFactor::SpecialDealFactor(int32_t dealID) : data(Model::SpecialDeal::Get(dealID)) {
    // Either record may be missing. The getters below then answer with 0, an empty name or the
    // default date, so a cell can be drawn without a test for each value.
    if (data) item = Model::Item::Get(data->ItemID());
}

int32_t SpecialDealFactor::ID() const {
    return data ? data->ID() : 0;
}
int32_t SpecialDealFactor::ItemID() const {
    return data ? data->ItemID() : 0;
}
int32_t SpecialDealFactor::ItemCount() const {
    return data ? data->ItemCount() : 0;
}
std::string SpecialDealFactor::ItemName() const {
    return item ? item->Name() : std::string();
}
// Multiplies the item's Cash value by the count in 64 bits and clamps the result to what an
// int32_t holds. At 3,000,000 apiece, 1,000 units make 3,000,000,000, which is cut to
// 2,147,483,647; a negative product becomes 0.
int32_t SpecialDealFactor::BeforeDiscount() const {
    if (!data || !item) return 0;
    const int64_t before = static_cast<int64_t>(item->Cash()) * data->ItemCount();
    return before < 0 ? 0 : (before > INT32_MAX ? INT32_MAX : static_cast<int32_t>(before));
}
// The price asked comes from the controller's own rule and is not derived from the value above.
int32_t SpecialDealFactor::AfterDiscount() const {
    return data ? Controller::SpecialDealPrice(*data) : 0;
}
// Reads the end that the user's record holds for this deal; a deal without an entry gives the
// default date. The date is copied out while the collection is still in scope, since TryGet
// answers with a pointer.
DateTime SpecialDealFactor::EndTime() const {
    Model::User* user = Player();
    if (user == nullptr || !data) return DateTime();
    const auto deals = user->Payment().SpecialDeals();
    const DateTime* end = deals.TryGet(data->ID());
    return end != nullptr ? *end : DateTime();
}
// Depends on the user and the time, not on this deal. Whether this particular deal was taken is
// judged by its end time in OnEnter.
bool SpecialDealFactor::Purchasable() const {
    Model::User* user = Player();
    return user != nullptr && user->Payment().PurchasbleSpecialDeal(user->Now());
}

void CashSpecialDealItem::Initialize() {
    if (Motor::Transform* bg = FindChild("Bg", transform())) {
        if (Motor::Transform* slot = InstanceOf(FindChild("Slot_Item", bg))) {
            icon = slot->gameObject()->GetOrAddComponent<CommonIcon>();
            if (Button* iconButton = icon->GetButton()) iconButton->SetInteractable(true);
        }
        if (Motor::Transform* name = FindChild("Text_Name", bg)) nameLabel = FindLabel("Text", name);
    }
    button = FindButton("Group_Btn", transform());
    if (Button* buy = button.Get()) {
        if (Motor::Transform* cash = buy->transform()->Find("Cash"))
            if (Motor::Transform* numbers = cash->Find("Group_Num")) {
                priceBefore = FindLabel("Text2", numbers);
                price = FindLabel("Text1", numbers);
            }
        buy->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->Purchase) Data->Purchase(Data->Factor.ID());
        });
    }
}

void CashSpecialDealItem::OnEnter(const CashSpecialDealDataPtr& data) {
    if (!data) return;
    const SpecialDealFactor& factor = data->Factor;
    if (icon != nullptr) icon->BindCashSpecialDealItem(factor.Item(), factor.ItemCount());
    SetText(nameLabel.Get(), factor.ItemName());
    SetText(priceBefore.Get(), Comma(factor.BeforeDiscount()));
    SetText(price.Get(), Comma(factor.AfterDiscount()));
    Controller::GameController* hub = Controller::RunningGame();
    const DateTime rotationEnd = hub != nullptr ? hub->Payment().SpecialDealEndTime : DateTime();
    // A deal is open when the user may buy deals now and the end recorded for it lies before the
    // end of the current rotation. A recorded end equal to the rotation's end counts as taken,
    // while one from an earlier rotation leaves the deal open again.
    const bool open = factor.Purchasable() && factor.EndTime() < rotationEnd;
    if (Button* buy = button.Get()) buy->SetIsGrayScaled(!open);
}

// Prefers the picture inside the icon, then the icon cell, then the whole row, depending on which
// of them exist.
Motor::Transform* CashSpecialDealItem::GetAnchorTransform() {
    if (icon != nullptr && icon->GetImage() != nullptr) return icon->GetImage()->transform();
    return icon != nullptr ? icon->transform() : transform();
}

int32_t CashSpecialDealItem::GetID() {
    return Data ? Data->Factor.ItemID() : 0;
}

// ---- the membership popup ----

void UICashMembershipPopup::Awake() {
    SemiPopupBase::Awake();
    // The popup has two groups that take turns: this card, shared by the weekly and the monthly
    // tab, and the list of deals further down. UpdateMembership and UpdateSpecial each show their
    // own group and hide the other.
    Motor::Transform* group = transform()->Find("Group_Content");
    if (group != nullptr) {
        membershipGroup = group->gameObject();
        FindCard(*this, group, parts, CardLayout::Membership);
        if (Motor::Transform* top = FindChild("Group_Top", group))
            if (Motor::Transform* title = top->Find("Title")) titleLabel = FindLabel("Text", title);
        if (Motor::Transform* priceText = FindChild("Price_Text", group)) {
            comment = priceText->gameObject();
            commentLabel = FindLabel("Text", priceText);
        }
        list = FindChild("Group_List", group);
        if (Button* buy = parts.buyButton.Get())
            buy->SetAction([this](void*, EventArgs<>&) { OnClickBuy(); });
        if (Button* more = parts.detailButton.Get())
            more->SetAction([this](void*, EventArgs<>&) { OnClickMore(); });
    }
    // The tabs stay on screen on every tab, so they are looked up wherever the template puts them.
    if (Motor::Transform* tabs = FindChild("Group_Tab", transform())) {
        auto* toggleGroup = tabs->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        // The position of a name is also its tab: index 0 to 2 is cast to MembershipUITrait, so
        // the names must stay in the order of that enum. A missing button leaves its slot empty
        // without shifting the others.
        const char* names[] = {"Btn_1", "Btn_2", "Btn_3"};
        for (int32_t i = 0; i < 3; ++i) {
            Motor::Transform* node = tabs->Find(names[i]);
            if (node == nullptr) continue;
            auto* toggle = node->gameObject()->GetOrAddComponent<Toggle>();
            toggle->SetMGUIComponent(nullptr);
            toggle->SetToggleGroup(toggleGroup);
            const auto trait = static_cast<MembershipUITrait>(i);
            Subscribe(toggle->OnValueChanged,
                      [this, trait](void*, EventArgs<bool>& e) { OnToggled(trait, e.Value()); });
            toggles[i] = toggle;
        }
    }
    if (Motor::Transform* special = transform()->Find("Group_Content02")) {
        specialGroup = special->gameObject();
        specialTime = FindLabel("Time", special);
        if (Motor::Transform* notice = FindChild("Disable", special)) disable = notice->gameObject();
        if (Motor::Transform* view = FindChild("Scroll View", special)) {
            auto* scroll = view->gameObject()->GetOrAddComponent<LoopScrollRect<CashSpecialDealDataPtr>>();
            scroll->SetItemPrefabPath(CashSpecialDealItem::Path);
            scroll->SetRowType<CashSpecialDealItem>();
            specialScroll = scroll;
        }
    }
}

// A trait outside the three tabs gives null, as does a tab whose button was not found.
Toggle* UICashMembershipPopup::TabToggle(MembershipUITrait trait) const {
    const auto index = static_cast<int32_t>(trait);
    return index >= 0 && index < 3 ? toggles[index].Get() : nullptr;
}

void UICashMembershipPopup::Setup() {
    OpenPopupMenu();
}

// Opening starts on the weekly tab, whichever tab was shown before.
void UICashMembershipPopup::OpenPopupMenu() {
    SemiPopupBase::OpenPopupMenu();
    Select(MembershipUITrait::Weekly);
}

// Sets the toggles to match the tab and draws once at the end. The flag is needed because setting
// a toggle raises OnToggled, which would otherwise enter Select again from inside it.
void UICashMembershipPopup::Select(MembershipUITrait trait) {
    lastTrait = trait;
    selecting = true;
    for (int32_t i = 0; i < 3; ++i)
        if (Toggle* toggle = toggles[i].Get(); toggle != nullptr && i != static_cast<int32_t>(trait))
            toggle->SetIsOn(false);
    if (Toggle* on = TabToggle(trait)) on->SetIsOn(true);
    selecting = false;
    UpdateLayout();
}

void UICashMembershipPopup::OnToggled(MembershipUITrait trait, bool isOn) {
    if (isOn && !selecting) Select(trait);
}

// Finds the membership of the tab's kind and builds its factor again on each draw, so the buy
// button, the detail button and the countdown work on the tab now shown. The deals tab needs no
// factor and leaves before that.
void UICashMembershipPopup::UpdateLayout() {
    if (lastTrait == MembershipUITrait::Special) return UpdateSpecial();
    const auto kind = lastTrait == MembershipUITrait::Weekly ? Model::MembershipTrait::Weekly
                                                             : Model::MembershipTrait::Monthly;
    const auto row = Model::Membership::Get(kind);
    if (row) {
        factor.emplace(row->ID());
    } else {
        // The table holds no membership of this kind: the tab shows an empty card.
        factor.reset();
        LogAssist::Warning("Cash shop: no membership of trait " + std::to_string(static_cast<int32_t>(kind)));
    }
    UpdateMembership();
}

// Draws the card for a valid factor and clears it otherwise: texts emptied, comment, gold and rows
// hidden, the button grey. Nothing of the tab shown before stays behind.
void UICashMembershipPopup::UpdateMembership() {
    ShowObject(membershipGroup.Get(), true);
    ShowObject(specialGroup.Get(), false);
    const bool valid = factor && factor->Valid();
    SetText(titleLabel.Get(), valid ? factor->Name() : std::string());
    SetText(parts.description.Get(), valid ? factor->Desc() : std::string());
    const std::string note = valid ? factor->Comment() : std::string();
    ShowObject(comment.Get(), !note.empty());
    SetText(commentLabel.Get(), note);
    const DateTime end = valid ? factor->EndTime() : DateTime();
    const DateTime now = PlayerNow();
    if (valid) {
        BindPrice(parts, factor->ProductID(), factor->AdvantageRate());
    } else {
        SetText(parts.advantage.Get(), "");
        SetText(parts.priceBefore.Get(), "");
        SetText(parts.price.Get(), "");
    }
    // One test steers both the timer and the button: while the end lies ahead, the time left is
    // shown and the button is grey.
    ShowObject(parts.timer.Get(), end > now);
    if (end > now) BindTimer(parts, end, now);
    if (Button* buy = parts.buyButton.Get()) buy->SetIsGrayScaled(!valid || end > now);
    const int32_t paidGold = valid ? factor->FirstPaidGold() : 0;
    if (parts.gold != nullptr) {
        parts.gold->gameObject()->SetActive(paidGold > 0);
        if (paidGold > 0)
            parts.gold->Bind(CashDescriptionData::CreateNoneItemData(AssetAssist::LoadGoldIcon(),
                                                                     Translator::Get("$$Gold"),
                                                                     Comma(paidGold), StringColor::Invalid));
    }
    const auto descriptions =
        valid ? CashDescriptionData::Create(*factor->Data()) : std::vector<CashDescriptionData>();
    // As in the membership cell, paid gold takes one of four lines. With paid gold and seven
    // rewards, three rows are shown and the detail button counts 7 + 1 = 8.
    BindRows(list.Get(), rows, descriptions, paidGold >= 1 ? 3 : 4);
    ShowObject(parts.effect.Get(), valid && factor->EnableButtonEffect());
    if (Button* more = parts.detailButton.Get())
        if (Label* label = FindLabel("Text", more->transform()))
            label->SetLabel(
                CashAllItemsText(static_cast<int32_t>(descriptions.size()) + (paidGold > 0 ? 1 : 0)));
}

// Fills the deals tab in the order in which the payment controller lists the deals; there is no
// sorting here.
void UICashMembershipPopup::UpdateSpecial() {
    ShowObject(membershipGroup.Get(), false);
    ShowObject(specialGroup.Get(), true);
    if (Label* time = specialTime.Get()) ShowObject(ObjectAt(time->transform()->parent()), true);
    ShowObject(disable.Get(), false);
    auto* scroll = specialScroll.Get();
    Controller::GameController* hub = Controller::RunningGame();
    if (scroll == nullptr || hub == nullptr) return;
    if (scroll->ScrollRect() != nullptr)
        if (Motor::Transform* content = scroll->ScrollRect()->content())
            ShowObject(content->gameObject(), true);
    auto deals = std::make_shared<std::vector<CashSpecialDealDataPtr>>();
    for (int32_t id : hub->Payment().SpecialDeals()) {
        SpecialDealFactor deal(id);
        // An unknown deal costs its own row alone, and the loop goes on with the others.
        if (!deal.Valid()) {
            LogAssist::Warning("Cash shop: special deal " + std::to_string(id) + " is not in the tables");
            continue;
        }
        auto data = std::make_shared<CashSpecialDealData>(CashSpecialDealData{deal, nullptr});
        data->Purchase = [this](int32_t dealID) { OnClickPurchaseSpecialDeal(dealID); };
        deals->push_back(std::move(data));
    }
    scroll->RefillCells(deals);
    RelayoutList(scroll);
}

void UICashMembershipPopup::Update() {
    SemiPopupBase::Update();
    const DateTime now = PlayerNow();
    if (lastTrait == MembershipUITrait::Special) {
        Controller::GameController* hub = Controller::RunningGame();
        if (hub == nullptr) return;
        // The deals share one countdown, to the end of the rotation. Once that has passed the
        // difference is negative, and the label stays at zero instead of being hidden like the
        // membership timer.
        const int64_t remaining = hub->Payment().SpecialDealEndTime.Ticks() - now.Ticks();
        SetText(specialTime.Get(),
                UITextExtension::AsSimpleTime(TimeSpan::FromTicks(remaining > 0 ? remaining : 0)));
        return;
    }
    if (!factor) return;
    const DateTime end = factor->EndTime();
    if (end < now)
        ShowObject(parts.timer.Get(), false);
    else
        BindTimer(parts, end, now);
}

void UICashMembershipPopup::OnClickMore() {
    if (factor && OpenDetail) OpenDetail(factor->ID());
}

// Follows the rule of the shop: a membership that still runs is answered with the days left and
// not billed. An empty card, without a valid factor, does nothing.
void UICashMembershipPopup::OnClickBuy() {
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr || !factor || !factor->Valid()) return;
    if (PlayerNow() < factor->EndTime()) return MembershipRefused(factor->EndTime());
    Motor::Ref<UICashMembershipPopup> self(this);
    hub->Payment().BillingPaymentMembership(factor->ID(), [self] {
        if (UICashMembershipPopup* live = self.Get()) live->UpdateLayout();
    });
}

// Tests in turn whether the user may buy deals now, whether this deal was already bought in the
// current rotation and whether the tables hold it. The first two refusals show a toast, the last
// is silent. After that the player confirms in a popup, and the purchase is sent from its
// callback.
void UICashMembershipPopup::OnClickPurchaseSpecialDeal(int32_t dealID) {
    Controller::GameController* hub = Controller::RunningGame();
    Model::User* user = Player();
    if (hub == nullptr || user == nullptr) return;
    if (!user->Payment().PurchasbleSpecialDeal(user->Now()))
        return ShowItemToast(Model::ToastTrait::DeactivateSpecialDeal);
    if (user->Payment().PurchasedSpecialDeal(dealID, hub->Payment().SpecialDealEndTime))
        return ShowItemToast(Model::ToastTrait::NoBuySpecialDealItem);
    const SpecialDealFactor deal(dealID);
    if (!deal.Valid()) return;
    // The buy popup below is one of the shop's popups, so these are installed before it is
    // created.
    if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
    Motor::Ref<UICashMembershipPopup> self(this);
    ItemPopups::CreateItemSingleBuyPopup(
        "ItemSingleBuy", deal.ItemID(), deal.ItemCount(), deal.Item()->Desc(), deal.AfterDiscount(),
        [self, dealID](void*, EventArgs<CommonPopupBase*>&) {
            // The running game is looked up again, because the one seen at the press may have
            // ended while the popup was open. The tab is redrawn after the purchase if this popup
            // still exists.
            Controller::GameController* live = Controller::RunningGame();
            if (live == nullptr) return;
            live->Payment().PurchaseSpecialDeal(dealID, [self] {
                if (UICashMembershipPopup* popup = self.Get()) popup->UpdateLayout();
            });
        },
        nullptr, nullptr);
}

} // namespace Tarnwick::Skarvo::Client
