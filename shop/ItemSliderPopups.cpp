/*
 * Opens the item buy popups and fills in their contents. Apart from the item slider, whose call is
 * handed on whole, an opening call looks up the popup's row, packs the arguments and handlers into
 * a factor and has the UI manager load the popup, which reads the factor back with GetFactor. In
 * the multi-buy slider the chosen strip entry sets the slider's range from the gold held, and the
 * slider's amount sets the total on the OK button. The single buy popup draws a bought item or a
 * chip package, depending on the factor it finds.
 */
#include "shop/ItemSliderPopups.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/LogAssist.h"
#include "data/HeroLevelData.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "shop/ItemCells.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

PopupItemBuyFactor::PopupItemBuyFactor(std::shared_ptr<const Model::Popup> data,
                                       std::optional<std::string> title, std::optional<std::string> message,
                                       int32_t buttonAmount, int32_t itemID, int32_t count, OkHandler ok,
                                       NoHandler no)
    : PopupAmountFactor(std::move(data), std::move(title), std::move(message), buttonAmount, nullptr,
                        std::move(ok), std::move(no), false, false),
      Item(Model::Item::Get(itemID)), Count(count) {
    // An amount given by the caller is kept as it is. The product is made in 64 bits and clamped,
    // so 100000 pieces at 50000 end at INT32_MAX instead of wrapping. An item ID without a row
    // leaves Item null and the amount at 0.
    if (ButtonAmount == 0 && Item) {
        const int64_t total = int64_t{Item->Cash()} * count;
        ButtonAmount = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
    }
}

// ---- multi-buy slider ----

void UIItemMultiBuySlidePopup::LoadContents() {
    FindStrip();
    // The path is looked up from the popup's root where one is set, else from this node. The count
    // line it names is switched off for this popup.
    Motor::Transform* root = popupRoot.Get() != nullptr ? popupRoot.Get() : transform();
    if (Motor::Transform* desc = root->Find("01_2_ItemCount")) desc->gameObject()->SetActive(false);
}

void UIItemMultiBuySlidePopup::SetupContents() {
    const auto* f = GetFactor<PopupMultiItemBuySliderFactor>();
    if (f == nullptr) return;
    std::vector<std::shared_ptr<const Model::Item>> candidates;
    // The opener's own list takes the place of the search by modifier. It is not checked for
    // Purchasable, so an opener that passes GetItems decides that itself; the price check below
    // applies to both.
    if (f->GetItems) {
        candidates = f->GetItems();
    } else {
        for (const auto& item : ItemsOf(f->ItemModifierTrait))
            if (item->Purchasable()) candidates.push_back(item);
    }
    // An item without a price cannot be counted against the gold: it is not offered.
    std::erase_if(candidates, [](const auto& item) { return !item || item->Cash() <= 0; });
    // Null entries went out along with the unpriced ones, so each item given to the strip has a
    // price above 0.
    FillStrip(candidates);
}

void UIItemMultiBuySlidePopup::UpdateTarget(int32_t index) {
    // The index is stored even when it lies outside the list; the range and the strip then stay as
    // they were.
    targetIndex = index;
    const auto* f = GetFactor<PopupMultiItemBuySliderFactor>();
    if (index < 0 || index >= static_cast<int32_t>(listDatas->size()) || f == nullptr) return;
    const ItemFactorPtr factor = Chosen();
    Model::User* user = ItemScreensUser();
    const int32_t gold = user != nullptr ? user->Inventory().Gold() : 0;
    const int32_t price = factor->Cash();
    // The smaller of the opener's limit and what the gold pays for: 1000 gold at a price of 300
    // gives 3, or 2 with a limit of 2. Without a user the gold is 0 and so is the range. The price
    // test keeps the division from a zero divisor.
    const int32_t max = std::max(0, std::min(f->MaxAmount, price > 0 ? gold / price : 0));
    // Items flagged IsDefaultMinValueOnBuying start at the opener's CurrentAmount, the others at
    // the most that can be bought.
    SetRange(max, factor->ItemData->IsDefaultMinValueOnBuying() ? f->CurrentAmount : max);
    if (Strip* strip = scrollView.Get()) strip->RefreshItems();
}

int32_t UIItemMultiBuySlidePopup::ItemID() const {
    // 0 stands for no choice, so a handler that reads this has to expect it.
    const ItemFactorPtr factor = Chosen();
    return factor ? factor->ID() : 0;
}

void UIItemMultiBuySlidePopup::OnValueChanged(int32_t amount) {
    // The base class handles the new amount first, then the button gets the total: 3 pieces at 300
    // show 900. The product is made in 64 bits, and without a chosen item it is 0.
    UISliderPopupBase::OnValueChanged(amount);
    const ItemFactorPtr factor = Chosen();
    if (LabelIconButton* ok = okAmountButton.Get())
        ok->SetText(UITextExtension::AsCommaString(int64_t{amount} * (factor ? factor->Cash() : 0)));
}

// ---- single buy popup ----

void UIItemSingleBuyPopup::LoadComponents() {
    // The path has to match the layout's node names letter for letter, "Pupup_Bg" included. A node
    // that is not found leaves its member null, and SetupLayout passes over it.
    if (Motor::Transform* slot = FindChild("Group/Pupup_Bg/02_Item/Content_Item"))
        icon = FindCommonIcon(slot);
    if (Motor::Transform* body = FindChild("Group/Pupup_Bg/03_Contents")) {
        if (Motor::Transform* t = body->Find("Title")) itemName = FindLabel(t);
        if (Motor::Transform* t = body->Find("Description_Text")) itemDescription = FindLabel(t);
    }
}

void UIItemSingleBuyPopup::SetupLayout() {
    SetupTitle();
    SetupButton();
    const auto* buy = GetFactor<PopupItemBuyFactor>();
    const auto* chip = GetFactor<PopupChipBuyFactor>();
    // The buy factor is tried before the chip factor. With neither, or with one whose Item is
    // null, the cell and the name keep what the layout gave them.
    if (buy != nullptr && buy->Item) {
        if (icon != nullptr) icon->BindBuyItem(buy->Item, buy->Count);
        if (Label* name = itemName.Get()) {
            name->gameObject()->SetActive(true);
            name->SetLabel(buy->Item->Name());
        }
    } else if (chip != nullptr && chip->Item) {
        // The chip factor brings no count of its own to this call; the number on the cell comes
        // from the magic value table.
        if (icon != nullptr)
            icon->BindBuyItem(chip->Item, Model::MagicValue::Get("magic.InitValue.ChipPackage"));
        // CreateBuyChipPopup already passes the chip's name as the popup's title, so the name line
        // would repeat it.
        if (Label* name = itemName.Get()) name->gameObject()->SetActive(false);
    }
    const auto* text = GetFactor<PopupTextFactor>();
    // Written without a message too, so that the layout's own text does not stay in the label.
    if (Label* desc = itemDescription.Get())
        desc->SetLabel(text != nullptr && text->Message ? *text->Message : "");
}

// ---- opening calls ----

namespace {
template <class T>
T* Load(std::string_view id, std::shared_ptr<PopupFactor> factor, std::function<void()> close) {
    // Without a UI manager nothing opens and the sound is not played either. Callers get null and
    // have to check for it.
    if (!UIManager::Verify()) return nullptr;
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return UIManager::Instance()->LoadPopup<T>(std::move(factor), std::move(close));
}
std::shared_ptr<const Model::Popup> Row(std::string_view id) {
    // The row is handed out only when the manager's check accepts it. The callers below stop on
    // null, so no factor is built without a row.
    if (!UIManager::Verify()) return nullptr;
    auto data = UIManager::Instance()->GetPopup(id);
    return UIManager::Instance()->CheckDataAndOverwrite(id, data) ? data : nullptr;
}
} // namespace

UIItemSliderPopup* ItemPopups::CreateItemSliderPopup(std::string_view id, std::optional<std::string> title,
                                                     int32_t currentAmount, int32_t maxAmount,
                                                     Model::ModifierTrait trait, PopupFactor::OkHandler ok,
                                                     PopupFactor::NoHandler no, std::function<void()> close,
                                                     ItemSliderTrait descTrait, int64_t traitArgument,
                                                     ItemSource getItems,
                                                     std::function<int32_t(const ItemFactor&)> getMaxCount) {
    // The popup's own Create does the opening here; Row and Load are not used by this call.
    return UIItemSliderPopup::Create(id, std::move(title), currentAmount, maxAmount, trait, std::move(ok),
                                     std::move(no), std::move(close), descTrait, traitArgument,
                                     std::move(getItems), std::move(getMaxCount));
}

UIItemMultiBuySlidePopup*
ItemPopups::CreateItemBuySliderPopup(std::string_view id, std::optional<std::string> title,
                                     int32_t currentAmount, int32_t maxAmount, Model::ModifierTrait trait,
                                     PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                     std::function<void()> close, ItemSource getItems) {
    auto data = Row(id);
    if (!data) return nullptr;
    // The starting amount goes in twice: here as the factor's button amount, and below as
    // CurrentAmount, which UpdateTarget reads for the slider's start.
    auto factor =
        std::make_shared<PopupMultiItemBuySliderFactor>(data, std::move(title), std::nullopt, currentAmount,
                                                        nullptr, std::move(ok), std::move(no), false, false);
    // The factor only inherits its base's constructors, so its own fields are filled here. This
    // has to happen before Load, which takes the factor over.
    factor->CurrentAmount = currentAmount;
    factor->MaxAmount = maxAmount;
    factor->ItemModifierTrait = trait;
    factor->GetItems = std::move(getItems);
    return Load<UIItemMultiBuySlidePopup>(id, std::move(factor), std::move(close));
}

UIItemSingleBuyPopup* ItemPopups::CreateItemSingleBuyPopup(std::string_view id, int32_t itemID, int32_t count,
                                                           std::optional<std::string> message,
                                                           int32_t buttonAmount, PopupFactor::OkHandler ok,
                                                           PopupFactor::NoHandler no,
                                                           std::function<void()> close) {
    auto data = Row(id);
    if (!data) return nullptr;
    // A buttonAmount of 0 lets the factor work out the price: 4 pieces at 250 put 1000 on the
    // button. Any other value is shown in its place, for instance a reduced price.
    auto factor = std::make_shared<PopupItemBuyFactor>(data, std::nullopt, std::move(message), buttonAmount,
                                                       itemID, count, std::move(ok), std::move(no));
    return Load<UIItemSingleBuyPopup>(id, std::move(factor), std::move(close));
}

UIItemMultiBuyPopup* ItemPopups::CreateItemMultiBuyPopup(std::string_view id, int32_t itemID,
                                                         PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                                         std::function<void()> close) {
    auto data = Row(id);
    if (!data) return nullptr;
    // The popup class adds only its own asset path, so the single buy popup's SetupLayout fills
    // it, here with a count of 0 and an empty description.
    auto factor = std::make_shared<PopupItemBuyFactor>(data, std::nullopt, std::nullopt, 0, itemID, 0,
                                                       std::move(ok), std::move(no));
    return Load<UIItemMultiBuyPopup>(id, std::move(factor), std::move(close));
}

UIItemSingleBuyPopup* ItemPopups::CreateBuyChipPopup(std::string_view id,
                                                     const std::shared_ptr<const Model::Item>& chip,
                                                     int32_t price, PopupFactor::OkHandler ok) {
    auto data = Row(id);
    // The chip is read for its name just below, so a null one ends the call here.
    if (!data || !chip) return nullptr;
    // No refusal handler and no close callback are passed on: the opener hears only of OK.
    auto factor = std::make_shared<PopupChipBuyFactor>(data, chip->Name(), data->MsgText(), price, chip,
                                                       std::move(ok), nullptr);
    return Load<UIItemSingleBuyPopup>(id, std::move(factor), nullptr);
}

} // namespace Tarnwick::Skarvo::Client
