/*
 * Fills item cells for rewards and for the daily offer. A list row receives its record in OnEnter,
 * looks the item up in the item table and hands it to a bind helper that draws the cell;
 * UpdateGoods does the same for an offer. The cell is found once and kept as a raw pointer, so
 * finding it has to come before binding. The tooltip methods read the same state: the anchor comes
 * from the kept cell, the ID from the item or record last given.
 */
#include "shop/RewardItems.h"

#include <algorithm>
#include <climits>

#include "app/assets/AssetAssist.h"
#include "data/BarterItem.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "shop/ItemCells.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Motor::Transform* AnchorOf(CommonIcon* icon, Motor::Transform* fallback) {
    return CellAnchor(icon, fallback);
}
} // namespace

std::shared_ptr<const Model::Item> RewardItem::Item() const {
    return Model::Item::Get(itemID);
}

// The sum is formed in 64 bits, since a 32-bit addition could overflow before the clamp sees it:
// 2147483000 plus 1000 gives 2147484000 and is stored as 2147483647. A negative count subtracts,
// down to INT32_MIN.
void RewardItem::AddItem(int32_t count) {
    // A sum past the largest count stays at it.
    itemCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{itemCount} + count, INT32_MIN, INT32_MAX));
}

// ---- icon cell ----

void UIRewardItem::Initialize() {
    commonIcon = Client::FindCommonIcon(transform());
}

// The cell is looked up here if Initialize has not found one yet. A null record and an ID without
// an item end the same way, with an emptied cell and no cached item, so GetID then answers -1.
void UIRewardItem::OnEnter(const RewardItemPtr& data) {
    if (commonIcon == nullptr) Initialize();
    cache = data ? data->Item() : nullptr;
    if (!cache) {
        SetCellEmpty(commonIcon);
        return;
    }
    BindRewardCell(commonIcon, cache, data->ItemCount());
}

void UIRewardItem::SetRewardItem(std::shared_ptr<const Model::Item> item, int32_t itemCount) {
    if (commonIcon == nullptr) Initialize();
    cache = std::move(item);
    if (!cache || commonIcon == nullptr) return;
    BindBoughtCell(commonIcon, cache, itemCount);
}

Motor::Transform* UIRewardItem::GetAnchorTransform() {
    return AnchorOf(commonIcon, transform());
}

int32_t UIRewardItem::GetID() {
    return cache ? cache->ID() : -1;
}

// ---- reward line ----

void UIRewardListItem::Initialize() {
    if (Motor::Transform* link = FindChild("Icon_Link", transform())) {
        commonIcon = Client::FindCommonIcon(link);
        if (commonIcon != nullptr)
            if (Button* button = CellButton(commonIcon)) button->SetInteractable(true);
    }
    if (Motor::Transform* t = FindChild("Text1", transform())) targetName = FindLabel(t);
    if (Motor::Transform* t = FindChild("Text2", transform())) count = FindLabel(t);
}

// A null record leaves the line as it was. For an ID that is not in the item table the record's
// own picture is drawn, so rewards that are not items still get an icon.
void UIRewardListItem::OnEnter(const std::shared_ptr<RewardScrollData>& data) {
    if (!data) return;
    if (commonIcon != nullptr) {
        // The line names the item and writes its count beside its cell ("Text1", "Text2"): the cell shows
        // neither of its own (a name under the icon, outside the line; the count a second time on its badge).
        if (const auto item = Model::Item::Get(data->ItemID))
            BindRewardLineCell(commonIcon, item);
        else
            BindSpriteCell(commonIcon, data->Icon);
    }
    if (Label* name = targetName.Get()) name->SetLabel(data->Name);
    if (Label* c = count.Get()) c->SetLabel(UITextExtension::AsCommaString(data->Count));
}

Motor::Transform* UIRewardListItem::GetAnchorTransform() {
    return AnchorOf(commonIcon, transform());
}

// ---- daily pick ----

void UIDailyGoods::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* bg = FindChild("Text_Bg1", transform())) {
        if (Motor::Transform* link = bg->Find("Icon_Link")) {
            commonIcon = Client::FindCommonIcon(link);
            if (commonIcon != nullptr)
                if (Button* button = CellButton(commonIcon)) button->SetInteractable(true);
        }
        if (Motor::Transform* t = bg->Find("Text")) nameLabel = FindLabel(t);
    }
    if (Motor::Transform* bg = FindChild("Text_Bg2", transform())) {
        if (Motor::Transform* t = bg->Find("Cash1/Num")) originalCash = FindLabel(t);
        if (Motor::Transform* t = bg->Find("Cash1/Icon")) originalCurrencyIcon = FindImage(t);
        if (Motor::Transform* t = bg->Find("Cash2/Num")) discountCash = FindLabel(t);
        if (Motor::Transform* t = bg->Find("Cash2/Icon")) discountCurrencyIcon = FindImage(t);
    }
    if (Label* name = nameLabel.Get()) name->SetLabel("");
}

// An unknown offer changes nothing. The item's ID is stored before the item is tested, and the two
// amounts are written even when the item is not in the table.
void UIDailyGoods::UpdateGoods(int32_t index) {
    const auto offer = Model::BarterItem::Get(index);
    if (!offer) return;
    const auto item = Model::Item::Get(offer->ItemID());
    shownItemID = offer->ItemID();
    if (item) {
        if (commonIcon != nullptr) BindBoughtCell(commonIcon, item, offer->ItemCount());
        if (Label* name = nameLabel.Get()) name->SetLabel(item->Name());
    }
    if (Label* l = originalCash.Get()) l->SetLabel(UITextExtension::AsCommaString(offer->Amount()));
    if (Label* l = discountCash.Get()) l->SetLabel(UITextExtension::AsCommaString(offer->ActualAmount()));
    // Both amounts are in the offer's one currency, so a single loaded picture serves the two
    // icons.
    const auto currency = AssetAssist::LoadBarterCurrencyIcon(offer->Currency());
    if (Image* i = originalCurrencyIcon.Get()) i->SetImage(currency);
    if (Image* i = discountCurrencyIcon.Get()) i->SetImage(currency);
}

Motor::Transform* UIDailyGoods::GetAnchorTransform() {
    return AnchorOf(commonIcon, transform());
}

} // namespace Tarnwick::Skarvo::Client
