/*
 * Fills two item displays from the item data and the user's state. The effect preview is attached
 * to an amount picker, given an item, and then polls the picker in LateUpdate, rewriting its
 * labels when the amount differs from the last one bound. A buff item drives the time panel, other
 * usable items the number panel. The tooltip resolves its content's ID to a title and text
 * according to the content type, and is placed from the icon's anchor and its own size. Both look
 * up their labels by node name and skip those the layout lacks.
 */
#include "shop/ItemPreview.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/Player.h"
#include "data/PremadeEquipment.h"
#include "data/Prerequisite.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "shop/ItemFactor.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The lord's experience gained within the current level.
int32_t LordExpInLevel(const Model::User& user) {
    // Exp counts from the lord's start, so what the level's row requires is taken off: 1500 gained
    // with a row of 1200 gives 300. Without a row or prerequisite the whole experience counts, and
    // the result never drops below 0.
    const auto row = Model::Player::Get(user.General().Level());
    const int32_t base = row && row->Prerequisite() ? row->Prerequisite()->LordXP() : 0;
    return std::max(0, user.General().Exp() - base);
}

// What the preview adds to, and by how much a unit.
std::pair<int64_t, int64_t> CurrentAndUnit(const Model::Item& item, const Model::User& user) {
    // Bind shows first + n * second: with 5000 food held and a box worth 1000, an amount of 3
    // shows 8000.
    const auto& inventory = user.Inventory();
    const int64_t value = item.ModifierValue();
    if (item.Trait() == Model::ItemTrait::ResourceBox) {
        switch (item.ModifierTrait()) {
        case Model::ModifierTrait::AddFoodValue:
            return {inventory.Resource().GetValue(Model::ResourceType::Food), value};
        case Model::ModifierTrait::AddWoodValue:
            return {inventory.Resource().GetValue(Model::ResourceType::Wood), value};
        case Model::ModifierTrait::AddIronValue:
            return {inventory.Resource().GetValue(Model::ResourceType::Iron), value};
        case Model::ModifierTrait::AddManaValue:
            return {inventory.Resource().GetValue(Model::ResourceType::Mana), value};
        case Model::ModifierTrait::AddGoldValue:
            return {inventory.Gold(), value};
        default:
            // A box with another modifier has no known stock to add to, so the preview counts up
            // from 0 by the box's value.
            return {0, value};
        }
    }
    if (item.Trait() == Model::ItemTrait::Etc) {
        switch (item.ModifierTrait()) {
        case Model::ModifierTrait::AddVIPPointValue:
            return {user.Vip().Exp(), value};
        case Model::ModifierTrait::AddLordXPValue:
            return {LordExpInLevel(user), value};
        case Model::ModifierTrait::AddLordStaminaValue:
            return {user.General().CurrentStamina(), value};
        case Model::ModifierTrait::AddCurrencyValue:
            return {inventory.GetSubCurrency(item.CurrencyTrait()), value};
        default:
            // A unit of 1 on top of 0 makes the preview show just the picked amount.
            return {0, 1};
        }
    }
    return {0, 1};
}

void Show(Label* label, bool shown) {
    if (label != nullptr) label->gameObject()->SetActive(shown);
}

} // namespace

// ---- effect preview ----

void UIPopupItemLeaflet::Awake() {
    // With no item yet the node hides itself here; SetItem shows it again once it gets a usable
    // one.
    UIMonoObject::Awake();
    Find();
    gameObject()->SetActive(IsSetUp());
}

void UIPopupItemLeaflet::Find() {
    // Awake and SetItem both call this, so either may come first. The flag is set before the
    // search, so a node missing the first time is not looked for again.
    if (found) return;
    found = true;
    if (Motor::Transform* panel = transform()->Find("Group_Resources")) {
        amountItemPanel.panel = panel;
        if (Motor::Transform* t = panel->Find("Icon")) amountItemPanel.image = FindImage(t);
        if (Motor::Transform* t = panel->Find("Num")) amountItemPanel.descriptionLabel = FindLabel(t);
    }
    if (Motor::Transform* panel = transform()->Find("Group_Buff")) {
        timerPanel.panel = panel;
        if (Motor::Transform* t = panel->Find("Time")) {
            timerPanel.currentTimeLabel = FindLabel(t);
            if (Motor::Transform* icon = t->Find("Icon")) timerPanel.image = FindImage(icon);
        }
        if (Motor::Transform* t = panel->Find("PlusTime")) timerPanel.descriptionLabel = FindLabel(t);
    }
}

bool UIPopupItemLeaflet::IsSetUp() const {
    // Without an item, or with one whose Usable is 0, the node is hidden and Bind and LateUpdate
    // do nothing.
    return item && item->Usable() != 0;
}

void UIPopupItemLeaflet::SetItem(std::shared_ptr<const Model::Item> shown) {
    Find();
    item = std::move(shown);
    // Forgets the amount bound for the previous item. Otherwise LateUpdate would see an unchanged
    // amount and leave the old item's numbers standing.
    lastAmount = -1;
    gameObject()->SetActive(IsSetUp());
    if (!IsSetUp()) return;
    // Exactly one of the two panels is switched on, and the icon goes to that one only.
    const bool buff = item->Trait() == Model::ItemTrait::BuffItem;
    if (timerPanel.panel != nullptr) timerPanel.panel->gameObject()->SetActive(buff);
    if (amountItemPanel.panel != nullptr) amountItemPanel.panel->gameObject()->SetActive(!buff);
    ItemDescPanel& panel = buff ? timerPanel : amountItemPanel;
    panel.targetItem = item;
    if (panel.image != nullptr) panel.image->SetImage(AssetAssist::LoadItemIcon(item->ID()));
}

void UIPopupItemLeaflet::Bind(int32_t n) {
    if (!IsSetUp()) return;
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    // Recorded only once a user is there: after a call without one, LateUpdate still sees a
    // difference and tries again.
    lastAmount = n;
    if (item->Trait() == Model::ItemTrait::BuffItem) {
        // A buff that is not running counts as 0 seconds left, and its end time is not read.
        int64_t remaining = 0;
        if (user->Buff().IsActive(item->ModifierTrait(), user->Now()))
            remaining = static_cast<int64_t>(
                (user->Buff().GetEndTime(item->ModifierTrait()) - user->Now()).TotalSeconds());
        const int32_t duration = item->ModifierDuration();
        // A duration of 0 adds nothing; a large amount never overflows the total.
        int64_t added = 0;
        // With a duration of 3600, an amount of 3 adds 10800 seconds, and the cap of 596523 units
        // keeps the product within INT32_MAX. A negative amount counts as 0.
        if (duration > 0) added = int64_t{std::min(std::max(n, 0), INT32_MAX / duration)} * duration;
        // Each label is hidden when it has nothing to say: no time left, or no time added. The
        // existing time and the added time are shown side by side, not summed.
        Show(timerPanel.currentTimeLabel, remaining > 0);
        if (remaining > 0 && timerPanel.currentTimeLabel != nullptr)
            timerPanel.currentTimeLabel->SetLabel(UITextExtension::AsTimeText(remaining));
        Show(timerPanel.descriptionLabel, added >= 1);
        if (added >= 1 && timerPanel.descriptionLabel != nullptr)
            timerPanel.descriptionLabel->SetLabel("+" + UITextExtension::AsTimeText(added));
        return;
    }
    // The total is made in 64 bits: 3000 units of 1000000 on top of 0 give 3000000000, which an
    // int32_t could not hold.
    const auto [current, unit] = CurrentAndUnit(*item, *user);
    if (Label* num = amountItemPanel.descriptionLabel)
        num->SetLabel(UITextExtension::AsCommaString(current + int64_t{n} * unit));
}

// Binds at once, so the labels are right before the first LateUpdate. A null popup ends the
// following and leaves the labels as they are.
void UIPopupItemLeaflet::Follow(UISliderPopupBase* popup) {
    followed = popup;
    lastAmount = -1;
    if (popup != nullptr) Bind(popup->Amount());
}

void UIPopupItemLeaflet::LateUpdate() {
    // The picker does not report its changes here, so its amount is compared on each update; an
    // unchanged amount costs no label work.
    UISliderPopupBase* popup = followed.Get();
    if (popup == nullptr || !IsSetUp()) return;
    const int32_t amount = popup->Amount();
    if (amount != lastAmount) Bind(amount);
}

UIPopupItemLeaflet* UIPopupItemLeaflet::Attach(UISliderPopupBase* popup,
                                               std::shared_ptr<const Model::Item> item) {
    if (popup == nullptr) return nullptr;
    Motor::Transform* panel = popup->FindDeepChild("Group_Resources", popup->transform());
    if (panel == nullptr || panel->parent() == nullptr) return nullptr;
    // The component goes on the parent because Find looks for Group_Resources and Group_Buff
    // directly below its own node. A picker that already carries a preview keeps it and is given
    // the new item.
    auto* leaflet = panel->parent()->gameObject()->GetOrAddComponent<UIPopupItemLeaflet>();
    // The item has to be set before Follow, whose immediate Bind does nothing without a usable
    // item.
    leaflet->SetItem(std::move(item));
    leaflet->Follow(popup);
    return leaflet;
}

// ---- tooltip ----

void UIItemTooltip::Awake() {
    Tooltip::Awake();
    // Title and text are searched inside the panel, so a template without Group_bg leaves both
    // labels unset, and BindContent skips writing them.
    if (Motor::Transform* group = FindChild("Group_bg", transform())) {
        TooltipPanel = dynamic_cast<Motor::RectTransform*>(group);
        if (Motor::Transform* t = group->Find("IconName")) titleLabel = FindLabel(t);
        if (Motor::Transform* t = group->Find("Text")) descLabel = FindLabel(t);
    }
    if (Motor::Transform* bg = FindChild("Bg", transform()))
        tooltipBg = dynamic_cast<Motor::RectTransform*>(bg);
}

bool UIItemTooltip::BindContent() {
    // The result tells whether there was something to show. The labels are written only on the
    // ways that end in true, so a false leaves the earlier text in place.
    ITooltipContent* content = Content();
    if (content == nullptr) return false;
    auto show = [this](const std::string& title, const std::string& desc) {
        if (Label* t = titleLabel.Get()) t->SetLabel(title);
        if (Label* d = descLabel.Get()) d->SetLabel(desc);
    };
    switch (ContentType) {
    case TooltipContentTypes::EquipmentItem: {
        const auto recipe = Model::EquipmentRecipe::Get(content->GetID());
        if (!recipe) return false;
        show(recipe->Name(), recipe->Desc());
        return true;
    }
    case TooltipContentTypes::Item: {
        const auto item = Model::Item::Get(content->GetID());
        // Premade equipment is kept out of this plain case because its text is built from its
        // modifiers below.
        if (item && item->Trait() != Model::ItemTrait::PremadeEquipment) {
            show(item->Name(), item->Desc());
            return true;
        }
        if (item && SetupPremadeEquipmentTooltip(*item)) return true;
        // Reached for an unknown item, or for premade equipment that gave no text. The content's
        // own name or description is enough by itself; the missing one is shown empty.
        const auto [title, desc] = content->GetNameDescTuple();
        if (title || desc) {
            show(title.value_or(""), desc.value_or(""));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool UIItemTooltip::SetupPremadeEquipmentTooltip(const Model::Item& item) {
    const auto premade = Model::PremadeEquipment::Get(item.ID());
    if (!premade) return false;
    // The text is completed before a label is touched, so a failure halfway leaves no partial
    // tooltip and BindContent can go on to the content's own text.
    std::string text;
    try {
        for (const auto& [modifier, value] : premade->GetTooltipInfos()) {
            // The break goes in front of each line but the first, so the text neither starts nor
            // ends with an empty line. An entry without a modifier still gets its line, with an
            // empty name.
            if (!text.empty()) text += "\n";
            text += (modifier ? modifier->Name() : std::string()) + " " +
                    UITextExtension::GetModifierString(modifier, value);
        }
    } catch (const std::exception& error) {
        LogAssist::Warning(std::string("The premade equipment's tooltip is incomplete: ") + error.what());
        return false;
    }
    if (text.empty()) return false;
    if (Label* t = titleLabel.Get()) t->SetLabel(item.Name());
    if (Label* d = descLabel.Get()) d->SetLabel(text);
    return true;
}

void UIItemTooltip::SetLocation() {
    Motor::RectTransform* bg = tooltipBg.Get();
    // The anchor is moved right by half the background's width and up by half its height: a 200 by
    // 80 box anchored at (300, 400) is asked for at (400, 440). The size is taken in world units,
    // like the anchor. Without a background the anchor is used unmoved.
    Motor::Vector3 anchor = GetBestAnchorWorldPosition();
    if (bg != nullptr) {
        const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*bg);
        anchor.x += box.width / 2;
        anchor.y += box.height / 2;
    }
    PlaceInsideScreen(anchor);
}

} // namespace Tarnwick::Skarvo::Client
