/*
 * Fills an amount popup with the player's held items, works out how many of the picked one may be
 * used, and redraws a preview gauge as the amount moves. SetupContents filters the candidates,
 * FillStrip turns them into strip entries and picks the first, and UpdateTarget sets the slider's
 * range for the picked item. The slider's change event then runs OnValueChanged, which binds the
 * current preview to the item and amount. targetIndex and listDatas are the shared state: Chosen
 * derives the picked item from them, and an empty strip yields no item, id 0 and a range of 0 to
 * 0.
 */
#include "hud/widgets/ItemSliderPopup.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/HeroLevelData.h"
#include "data/Item.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Without a user the count is 0, so SetupContents offers nothing.
int32_t Held(const Model::Item& item) {
    Model::User* user = ItemScreensUser();
    return user != nullptr ? user->Inventory().GetItemCount(item.ID()) : 0;
}

// {0} is the total after using the items, {1} the end of the gauge's span.
const char* GaugeFormat = "<color=#4daa15>{0}</color>/{1}";

void ShowCellTag(Motor::GameObject* tag, bool shown) {
    if (tag != nullptr) tag->SetActive(shown);
}

// The strip's cells are placed by its content's layout group, which runs when asked.
template <class List> void RelayoutList(List* list) {
    if (list == nullptr || list->ScrollRect() == nullptr) return;
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace

// ---- strip rows ----

void UISliderListItem::Initialize() {
    icon = FindCommonIcon(transform());
    // The press reads Data when it happens, so this one handler serves whichever entry the row
    // holds by then.
    if (icon != nullptr)
        if (Button* button = icon->GetButton()) button->SetAction([this](void*, EventArgs<>&) { Choose(); });
}

void UISliderListItem::OnEnter(const SliderItemListDataPtr& data) {
    // An incomplete entry leaves the cell showing what it showed before.
    if (!data || !data->Factor || !data->Factor->ItemData || icon == nullptr) return;
    const int32_t held = data->Factor->Count();
    icon->BindSliderItem(data->Factor->ItemData, held);
    // The row keeps no selection of its own: it asks the popup whether its index is the target, so
    // rows have to be refreshed after the target changes.
    ShowCellTag(icon->SelectedTag(), data->CheckTarget && data->CheckTarget(data->TargetIndex));
}

void UISliderListItem::Choose() {
    if (Data && Data->UpdateTarget) Data->UpdateTarget(Data->TargetIndex);
}

// ---- gauges ----

void ItemSliderDesc::SetGauge(int64_t from, int64_t to, int64_t total, std::string_view labelName,
                              std::optional<int32_t> towards) {
    // The label is looked up once and kept; labelName has no effect after the first successful
    // lookup.
    if (gaugeLabel.Get() == nullptr)
        if (Motor::Transform* t = transform()->Find(labelName)) gaugeLabel = FindLabel(t);
    // The template carries the engine's slider alone: its wrapper is added on first use, where the gauge
    // was never set and stood as the template left it.
    if (Motor::Transform* slider = transform()->Find("Slider"))
        if (auto* s = slider->gameObject()->GetOrAddComponent<Slider>()) {
            // A span of 0, as at a top level, counts as 1 so the division holds. The bar is
            // clamped while the label is not: a total of 650 over a span of 500 fills the bar and
            // reads 650/500.
            const int64_t span = std::max<int64_t>(to, 1);
            s->SetValue(static_cast<float>(std::clamp<int64_t>(total, 0, span)) / static_cast<float>(span));
        }
    (void)from;
    if (Label* label = gaugeLabel.Get()) {
        const std::vector<FormatArg> args{FormatArg(UITextExtension::AsCommaString(total)),
                                          FormatArg(UITextExtension::AsCommaString(to))};
        std::string text = Localization::Translator::FormatOrDefault(GaugeFormat, args);
        // Without a span there is no further level to name, so the suffix is dropped.
        if (towards && to > 0)
            text += " " + Localization::Translator::Get(
                              "$$to Lv.{0}", {FormatArg(UITextExtension::AsCommaString(*towards))});
        label->SetLabel(text);
    }
}

// Experience is a running total over all levels, so the level's own threshold is subtracted to get
// the gauge. With thresholds 1000 and 1500, 1200 experience and 100 gained, the gauge shows
// 300/500.
void LordExpDesc::Bind(const Model::Item& item, int32_t count) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    const int32_t level = user->General().Level();
    auto lordXP = [](int32_t lv) {
        const auto row = Model::Player::Get(lv);
        return row && row->Prerequisite() ? int64_t{row->Prerequisite()->LordXP()} : int64_t{0};
    };
    const int64_t base = lordXP(level);
    const auto next = Model::Player::Get(level + 1);
    // With no row for the next level the span is 0, which SetGauge shows as a bar without a level
    // suffix.
    const int64_t span = next ? lordXP(level + 1) - base : 0;
    // Widened before multiplying, so a large amount of a large item does not overflow 32 bits.
    const int64_t gained = int64_t{item.ModifierValue()} * count;
    SetGauge(user->General().Exp() - base, span, user->General().Exp() - base + gained, "Text_Exp",
             level + 1);
    if (Motor::Transform* t = transform()->Find("TextBg/Load_Lv"))
        if (Label* lv = FindLabel(t)) {
            // The level lookup takes the undivided running total as a 32-bit number, so the sum is
            // capped before the cast. The level shown may be several above the present one.
            const int64_t total = std::min<int64_t>(user->General().Exp() + gained, INT32_MAX);
            lv->SetLabel("Lv." + UITextExtension::AsCommaString(
                                     Model::Player::GetLevelByExp(static_cast<int32_t>(total))));
        }
}

void HeroExpDesc::Bind(const Model::Item& item, int32_t count) {
    Model::User* user = ItemScreensUser();
    // The argument is 64-bit but hero ids are looked up as 32-bit; the range check keeps the cast
    // from turning a large value into another id.
    if (user == nullptr || TraitArgument <= 0 || TraitArgument > INT32_MAX) return;
    const auto heroes = user->Hero().Heroes();
    const auto* found = heroes.TryGet(static_cast<int32_t>(TraitArgument));
    if (found == nullptr || !*found || !(*found)->CanExpUp()) return;
    const Model::Hero& hero = **found;
    const int64_t accumulated = hero.GetAccumulationExp();
    const int64_t gained = int64_t{item.ModifierValue()} * count;
    // Same arithmetic as the lord's gauge: present, next and new totals are all taken relative to
    // the experience accumulated at the start of the level.
    SetGauge(hero.Exp() - accumulated, int64_t{hero.NextLevelExp()} - accumulated,
             hero.Exp() + gained - accumulated, "Text_Exp", hero.Level() + 1);
    if (Motor::Transform* t = transform()->Find("TextBg/Load_Lv"))
        if (Label* lv = FindLabel(t)) {
            const int64_t total = std::min<int64_t>(hero.Exp() + gained, INT32_MAX);
            try {
                lv->SetLabel("Lv." + UITextExtension::AsCommaString(
                                         Model::HeroLevelData::GetLevelByExp(static_cast<int32_t>(total))));
            } catch (const std::exception&) {
                // A level table with a gap: the level label keeps what it shows.
            }
        }
}

// The span is a fixed 100 and the total may exceed it: 90 stamina plus one item of 50 reads
// 140/100 with a full bar.
void StaminaDesc::Bind(const Model::Item& item, int32_t count) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    SetGauge(0, 100, user->General().CurrentStamina() + int64_t{item.ModifierValue()} * count, "Text_Stam");
}

// The points are measured from zero against the next level's requirement, with no level base
// subtracted: 300 points plus two items of 100 against 1000 read 500/1000.
void VipPointDesc::Bind(const Model::Item& item, int32_t count) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    const auto next = Model::VipLevelData::Get(user->Vip().Level() + 1);
    if (!next) return; // the top level: nothing changes
    SetGauge(user->Vip().Exp(), next->VipPoints(), user->Vip().Exp() + int64_t{item.ModifierValue()} * count,
             "Text_VipPoint");
}

// Shows two times side by side: what remains of the running activation, hidden while none runs,
// and what the chosen amount adds, hidden when that is under one second. The two are not summed.
void VipActivationDesc::Bind(const Model::Item& item, int32_t count) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    Label* time = nullptr;
    Label* plus = nullptr;
    if (Motor::Transform* t = transform()->Find("Time")) time = FindLabel(t);
    if (Motor::Transform* t = transform()->Find("PlusTime")) plus = FindLabel(t);
    const bool active = user->Buff().IsActive(Model::ModifierTrait::ActivateVip, user->Now());
    if (time != nullptr) {
        time->gameObject()->SetActive(active);
        if (active)
            time->SetLabel(UITextExtension::AsTimeText(static_cast<int64_t>(
                (user->Buff().GetEndTime(Model::ModifierTrait::ActivateVip) - user->Now()).TotalSeconds())));
    }
    const int64_t added = int64_t{count} * item.ModifierDuration();
    if (plus != nullptr) {
        plus->gameObject()->SetActive(added >= 1);
        if (added >= 1) plus->SetLabel("+" + UITextExtension::AsTimeText(added));
    }
}

// ---- the strip ----

void ItemStripPopup::LoadSlider() {
    // When a step of this lookup fails the slider stays unset; SetRange checks for that.
    Motor::Transform* root = popupRoot.Get() != nullptr ? popupRoot.Get() : transform();
    Motor::Transform* buttons = root->Find("03_Btn");
    if (buttons == nullptr) return;
    auto* instantiator = FindChild<UIPrefabInstantiator>(buttons);
    Motor::GameObject* instance = instantiator != nullptr ? instantiator->Instance() : nullptr;
    if (instance == nullptr) return;
    slider = instance->GetOrAddComponent<::UIAmountSlider>();
    // The handler reaches the virtual OnValueChanged, so a derived popup sees the slider's changes
    // without subscribing itself.
    slider.Get()->SetValueChangedEvent([this](void*, EventArgs<int32_t>& e) { OnValueChanged(e.Value()); });
}

void ItemStripPopup::FindStrip() {
    Motor::Transform* root = contents.Get();
    if (root == nullptr) return;
    if (Motor::Transform* view = FindDeepChild("Scroll View", root)) {
        auto* strip = view->gameObject()->GetOrAddComponent<Strip>();
        // The template and row type are set here, at load, so they are in place before FillStrip
        // hands the strip its data.
        strip->SetItemPrefabPath(UISliderListItem::Path);
        strip->SetRowType<UISliderListItem>();
        scrollView = strip;
    }
}

std::vector<std::shared_ptr<const Model::Item>> ItemStripPopup::ItemsOf(Model::ModifierTrait trait) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == trait) items.push_back(item);
    return items;
}

// Replaces the whole strip and selects the first entry. The entries call back through a plain
// pointer to this popup, so they must not be used after it is gone.
void ItemStripPopup::FillStrip(const std::vector<std::shared_ptr<const Model::Item>>& candidates) {
    listDatas = std::make_shared<std::vector<SliderItemListDataPtr>>();
    for (const auto& item : candidates) {
        auto entry = std::make_shared<SliderItemListData>();
        entry->Factor = std::make_shared<ItemFactor>(item);
        entry->CheckTarget = [this](int32_t index) { return CheckTarget(index); };
        entry->UpdateTarget = [this](int32_t index) { UpdateTarget(index); };
        // The size before the push is the entry's own position: the third entry gets index 2.
        entry->TargetIndex = static_cast<int32_t>(listDatas->size());
        listDatas->push_back(std::move(entry));
    }
    // Reset before the strip gets its data, since a row being bound asks CheckTarget and would
    // otherwise be tested against the previous list's choice.
    targetIndex = 0;
    if (Strip* strip = scrollView.Get()) {
        strip->InitData(listDatas);
        RelayoutList(strip);
    }
    // Index 0 is outside an empty list, so Chosen returns null here and the slider is pinned to 0.
    if (listDatas->empty()) {
        SetRange(0, 0);
        return;
    }
    UpdateTarget(0);
}

ItemFactorPtr ItemStripPopup::Chosen() const {
    if (targetIndex < 0 || targetIndex >= static_cast<int32_t>(listDatas->size())) return nullptr;
    return (*listDatas)[static_cast<std::size_t>(targetIndex)]->Factor;
}

// With something to use the lowest amount is 1; with nothing both ends are 0. The start is clamped
// as well: UpdateTarget may ask for a start of 1 with a maximum of 0, which becomes 0.
void ItemStripPopup::SetRange(int32_t max, int32_t start) {
    if (::UIAmountSlider* s = slider.Get()) {
        s->SetMin(max > 0 ? 1 : 0);
        s->SetMax(std::max(0, max));
        s->SetValue(static_cast<float>(std::clamp(start, 0, std::max(0, max))), true);
        s->ForceUpdateValue();
    }
}

void ItemStripPopup::ClosePopupMenu() {
    UISliderPopupBase::ClosePopupMenu();
    // A fresh empty list rather than null, because Chosen and ListDatas dereference the pointer
    // unchecked. From here on there is no chosen item.
    listDatas = std::make_shared<std::vector<SliderItemListDataPtr>>();
    if (Strip* strip = scrollView.Get()) strip->ClearItems();
}

// ---- item slider popup ----

void UIItemSliderPopup::LoadContents() {
    FindStrip();
    Motor::Transform* root = popupRoot.Get() != nullptr ? popupRoot.Get() : transform();
    descRoot = root->Find("01_2_ItemCount");
    if (Motor::Transform* descs = descRoot.Get()) {
        struct Entry {
            ItemSliderTrait trait;
            const char* child;
        };
        // Lord and hero experience share one child object, which therefore carries two preview
        // components; SetupDescTrait relies on this pairing when it switches objects on and off.
        const Entry entries[] = {{ItemSliderTrait::LordExp, "Case1_ExpGauge"},
                                 {ItemSliderTrait::HeroExp, "Case1_ExpGauge"},
                                 {ItemSliderTrait::Stamina, "Case2_StamGauge"},
                                 {ItemSliderTrait::VipActivation, "Case3_VipTime"},
                                 {ItemSliderTrait::VipPoint, "Case4_VipPoint"}};
        for (const Entry& entry : entries) {
            Motor::Transform* child = descs->Find(entry.child);
            if (child == nullptr) continue;
            child->gameObject()->SetActive(true);
            ItemSliderDesc* desc = nullptr;
            switch (entry.trait) {
            case ItemSliderTrait::LordExp:
                desc = child->gameObject()->AddComponent<LordExpDesc>();
                break;
            case ItemSliderTrait::HeroExp:
                desc = child->gameObject()->AddComponent<HeroExpDesc>();
                break;
            case ItemSliderTrait::Stamina:
                desc = child->gameObject()->AddComponent<StaminaDesc>();
                break;
            case ItemSliderTrait::VipActivation:
                desc = child->gameObject()->AddComponent<VipActivationDesc>();
                break;
            case ItemSliderTrait::VipPoint:
                desc = child->gameObject()->AddComponent<VipPointDesc>();
                break;
            default:
                break;
            }
            itemSliderDescs[entry.trait] = desc;
        }
        // The loop switched the preview objects on; this hides them, and their root, until
        // SetupContents knows which kind is wanted.
        SetupDescTrait(ItemSliderTrait::None, 0);
    }
}

void UIItemSliderPopup::SetupDescTrait(ItemSliderTrait shown, int64_t argument) {
    trait = shown;
    // Hide all first, then show the one: as the two experience previews share an object, hiding
    // the unwanted ones afterwards would switch the wanted one off too.
    for (auto& [key, desc] : itemSliderDescs)
        if (desc.Get() != nullptr) desc.Get()->gameObject()->SetActive(false);
    auto found = itemSliderDescs.find(shown);
    if (found != itemSliderDescs.end() && found->second.Get() != nullptr) {
        found->second.Get()->gameObject()->SetActive(true);
        found->second.Get()->TraitArgument = argument;
    }
    if (Motor::Transform* root = descRoot.Get())
        root->gameObject()->SetActive(shown != ItemSliderTrait::None);
}

ItemSliderDesc* UIItemSliderPopup::Desc(ItemSliderTrait shown) const {
    auto found = itemSliderDescs.find(shown);
    return found != itemSliderDescs.end() ? found->second.Get() : nullptr;
}

void UIItemSliderPopup::SetupContents() {
    const auto* f = GetFactor<PopupItemSliderFactor>();
    if (f == nullptr) return;
    // Must come before FillStrip, which moves the slider through UpdateTarget: OnValueChanged then
    // needs the right trait and argument.
    SetupDescTrait(f->Trait, f->TraitArgument);
    std::vector<std::shared_ptr<const Model::Item>> held;
    // The opener's own list takes precedence over the search by modifier trait, but its items
    // still have to be held to be offered.
    for (const auto& item : f->GetItems ? f->GetItems() : ItemsOf(f->ItemModifierTrait)) {
        // An item that raises nothing would divide by zero in the maximum: it is not offered.
        if (!item || Held(*item) <= 0 || (!f->GetMaxCount && item->ModifierValue() <= 0)) continue;
        held.push_back(item);
    }
    FillStrip(held);
}

// Makes the entry the target and recomputes how many of it may be used. It runs for a pressed cell
// as well as for the first entry of a new strip.
void UIItemSliderPopup::UpdateTarget(int32_t index) {
    targetIndex = index;
    const auto* f = GetFactor<PopupItemSliderFactor>();
    if (index < 0 || index >= static_cast<int32_t>(listDatas->size()) || f == nullptr) return;
    const ItemFactorPtr factor = Chosen();
    int32_t max = 0;
    if (f->GetMaxCount) {
        // The opener's rule replaces the whole calculation, including the limit by held count; a
        // negative answer is raised to 0 below.
        max = f->GetMaxCount(*factor);
    } else {
        const int32_t value = factor->ModifierValue();
        // A ceiling below the present amount gives no room, never a negative maximum.
        const int64_t room = std::max<int64_t>(0, int64_t{f->MaxAmount} - f->CurrentAmount);
        // Whole items that fit, limited by the factor's count. With 30 of 100, an item worth 20
        // and a count of 5, the room of 70 takes 3 items; a fourth would pass the ceiling.
        max = value > 0 ? static_cast<int32_t>(std::min<int64_t>(room / value, factor->Count())) : 0;
    }
    max = std::max(0, max);
    // The item itself decides whether the slider opens at one or at the maximum, with separate
    // settings for buying and using.
    const bool startAtMin = f->IsBuying ? factor->ItemData->IsDefaultMinValueOnBuying()
                                        : factor->ItemData->IsDefaultMinValueOnUsing();
    SetRange(max, startAtMin ? 1 : max);
    // Done after targetIndex changed, so the selected tag can move from the old cell to the new
    // one.
    if (Strip* strip = scrollView.Get()) strip->RefreshItems();
}

int32_t UIItemSliderPopup::TargetID() const {
    const ItemFactorPtr factor = Chosen();
    return factor ? factor->ID() : 0;
}

bool UIItemSliderPopup::IsOverCount(int64_t remain) {
    const ItemFactorPtr factor = Chosen();
    // An exact fit is not over: with 120 remaining, two items of 60 give false, three give true.
    // Without a chosen item the answer is false.
    return factor && remain < int64_t{factor->ModifierValue()} * Amount();
}

int32_t UIItemSliderPopup::SurplusItems(int64_t remain, int32_t itemSeconds, int32_t amount) {
    if (itemSeconds <= 0 || amount <= 0) return 0;
    const int64_t left = std::max<int64_t>(0, remain);
    // Division rounded up: 150 seconds with 60-second items need (150 + 59) / 60 = 3, so an amount
    // of 5 has 2 to spare. A negative remainder counts as 0, which makes the whole amount surplus.
    const int64_t needed = (left + itemSeconds - 1) / itemSeconds;
    return static_cast<int32_t>(std::max<int64_t>(0, amount - needed));
}

void UIItemSliderPopup::OnValueChanged(int32_t amount) {
    UISliderPopupBase::OnValueChanged(amount);
    // With nothing chosen the OK buttons go grey, after the base has handled the change so that
    // this has the last word. Greying is paired with the check in InvokeOkCallback, which does the
    // actual blocking.
    if (TargetID() == 0) {
        if (LabelButton* ok = okTextButton.Get()) ok->SetIsGrayScaled(true);
        if (LabelIconButton* ok = okAmountButton.Get()) ok->SetIsGrayScaled(true);
    }
    if (trait == ItemSliderTrait::None) return;
    const ItemFactorPtr factor = Chosen();
    // A kind whose template child was not found has no preview, so the amount changes without one.
    if (ItemSliderDesc* desc = Desc(trait); desc != nullptr && factor && factor->ItemData)
        desc->Bind(*factor->ItemData, amount);
}

void UIItemSliderPopup::InvokeOkCallback() {
    // With an empty strip the press is dropped, so the opener's handler is not run for item id 0.
    if (TargetID() != 0) UISliderPopupBase::InvokeOkCallback();
}

UIItemSliderPopup* UIItemSliderPopup::Create(std::string_view id, std::optional<std::string> title,
                                             int32_t currentAmount, int32_t maxAmount,
                                             Model::ModifierTrait trait, PopupFactor::OkHandler ok,
                                             PopupFactor::NoHandler no, std::function<void()> close,
                                             ItemSliderTrait descTrait, int64_t traitArgument,
                                             ItemSource getItems,
                                             std::function<int32_t(const ItemFactor&)> getMaxCount) {
    // Null means nothing was opened, so callers have to check the result; the opening sound plays
    // only past these checks.
    if (!UIManager::Verify()) return nullptr;
    UIManager& ui = *UIManager::Instance();
    auto data = ui.GetPopup(id);
    if (!ui.CheckDataAndOverwrite(id, data)) return nullptr;
    auto factor = std::make_shared<PopupItemSliderFactor>(data, std::move(title), std::nullopt, std::move(ok),
                                                          std::move(no), false);
    // All fields must be set before LoadPopup, as SetupContents reads them from the factor.
    // IsBuying keeps its default of false, so the item's setting for using picks the starting
    // amount.
    factor->CurrentAmount = currentAmount;
    factor->MaxAmount = maxAmount;
    factor->ItemModifierTrait = trait;
    factor->Trait = descTrait;
    factor->TraitArgument = traitArgument;
    factor->GetItems = std::move(getItems);
    factor->GetMaxCount = std::move(getMaxCount);
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    ui.RegisterCommonPopupPath<UIItemSliderPopup>(AssetPath);
    return ui.LoadPopup<UIItemSliderPopup>(std::move(factor), std::move(close));
}

} // namespace Tarnwick::Skarvo::Client
