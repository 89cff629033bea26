/*
 * Lists the city buffs with their running time and starts one of them with an item bought or taken
 * from stock. The list popup wraps each table row in a view record, and a row click raises
 * BuffDetailPopupOpen with that record. The detail popup turns the record's items into rows, whose
 * start callback runs through CheckStartBuff and OnStartBuff, for resetting buffs also
 * OnResetItemUse, and ends in OnBuyAndUse. Buff state is read from the user's buff component at
 * binding and on each tick, so the view records hold no remaining time. Callbacks that outlive a
 * call hold a Motor::Ref to their popup and do nothing once it is gone.
 */
#include "shop/CityBuffScreens.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/BuffController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "hud/widgets/CommonIcon.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The captives' execution boost: its row is listed only while it runs.
constexpr int32_t ExecutionBuffItemID = 1600001;

// Forces the layout of the scroll content at once, so that freshly bound rows have their sizes in
// the same frame. A list without a scroll rect, or whose content is not a RectTransform, is left
// as it is.
template <class List> void RelayoutList(List* list) {
    if (list == nullptr || list->ScrollRect() == nullptr) return;
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Depth-first search that tries the name at the root before descending, so a match nearer the root
// on the same branch wins, and among siblings the first child's subtree wins. It reports nothing
// on a miss, since most nodes visited on the way are expected not to match.
Motor::Transform* FindDeepQuietly(Motor::Transform* root, std::string_view name) {
    if (Motor::Transform* found = Motor::NodeLookup::FindOptional(*root, name)) return found;
    for (int i = 0; i < root->childCount(); ++i)
        if (Motor::Transform* found = FindDeepQuietly(root->GetChild(i), name)) return found;
    return nullptr;
}

// Reports a miss once, for the root the search began at, rather than once per visited node.
Motor::Transform* FindDeep(Motor::Transform* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    Motor::Transform* found = FindDeepQuietly(root, name);
    if (found == nullptr) Motor::NodeLookup::Missed(*root, name);
    return found;
}

// Accepts null so that callers can pass a cached lookup straight in: a template that lacks the
// node just skips the step.
void SetShown(Motor::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

std::string Text(std::string_view key, std::initializer_list<FormatArg> args = {}) {
    return Localization::Translator::Get(std::string(key), args);
}

} // namespace

// ---- view records ----

CityBuffFactor::CityBuffFactor(std::shared_ptr<const Model::CityBuff> row) : data(std::move(row)) {
    // The check reads the member because the parameter has already been moved from and is null by
    // now.
    if (!data) throw std::invalid_argument("A city buff without its row");
    // A trait without items leaves Items empty, and the list row then disables its button and
    // hides its arrow.
    if (auto items = Model::Item::Get(data->Trait())) Items = std::move(*items);
}

// A picture that cannot be loaded becomes the blank sprite, so a reused row does not keep the
// picture of the buff it showed before.
std::shared_ptr<const Motor::Sprite> CityBuffFactor::Icon() const {
    if (auto sprite = AssetAssist::LoadSprite("UI_Img/04_item/BuffItem/" + data->Icon())) return sprite;
    return AssetAssist::GetBlankSprite();
}

CategorizedCityBuffFactor::CategorizedCityBuffFactor() {
    for (const auto& row : Model::CityBuff::All())
        if (row) Factors.push_back(std::make_shared<CityBuffFactor>(row));
    // The sort is stable so that rows with equal ListOrder keep their table order: orders 2, 1, 2
    // give the second row first, then the first and the third.
    std::stable_sort(Factors.begin(), Factors.end(),
                     [](const CityBuffFactorPtr& a, const CityBuffFactorPtr& b) {
                         return a->ListOrder() < b->ListOrder();
                     });
}

// ---- list row ----

void UICityBuffListItem::Initialize() {
    // The buff's picture alone: an item cell's count box, amount band and grade ground say nothing here.
    if (Motor::Transform* slot = FindChild("Slot", transform())) icon = FindCommonIcon(slot);
    if (icon != nullptr) icon->SetTrait(CommonIconTrait::OnlyIcon);
    if (Motor::Transform* t = transform()->Find("Title")) skillName = FindLabel(t);
    if (Motor::Transform* t = transform()->Find("Description")) skillDesc = FindLabel(t);
    if (Motor::Transform* t = transform()->Find("Slider")) {
        slider = t->gameObject()->GetOrAddComponent<Slider>();
        timeLabel = FindLabel("Text", t);
    }
    arrowTransform = transform()->Find("Btn_Arrow");
    // The row's own button: the one on the row object itself.
    detailButton = FindButton(transform());
    // The action is set once per cell and reads Data at the click, so a cell bound to another buff
    // later opens the detail of the buff it shows then.
    if (Button* button = detailButton.Get())
        button->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->Factor && !Data->Factor->Items.empty() && Data->OpenSkillPopup)
                Data->OpenSkillPopup(Data->Factor);
        });
}

// Decides between the plain and the running look. The member queue is kept only if it is still
// running at binding, because LateUpdate takes a non-null queue as its sign to keep writing the
// slider and the time.
void UICityBuffListItem::OnEnter(const CityBuffListDataPtr& data) {
    // Cells are reused, so the queue of the previous buff is dropped first, even when the new data
    // turns out to be empty.
    queue.reset();
    if (!data || !data->Factor) return;
    Model::User* user = ItemScreensUser();
    if (user != nullptr) {
        const auto trait = data->Factor->ID();
        // The shield has its own queue in the buff component; the other traits are looked up among
        // the city buffs, where a missing entry leaves queue null and the row plain.
        if (trait == Model::ModifierTrait::ProtectCity) {
            queue = user->Buff().GetShieldQueue();
        } else if (const auto* found = user->Buff().CityBuffs().TryGet(trait)) {
            queue = *found;
        }
    }
    if (!queue || user == nullptr || queue->IsFinished(user->Now())) {
        queue.reset();
        UpdateNormal();
    } else {
        UpdateQueueing();
        // Fills the slider and the time now, so the row does not show the values of its previous
        // binding until the next frame.
        LateUpdate();
    }
    const bool hasItems = !data->Factor->Items.empty();
    if (Button* button = detailButton.Get()) button->SetInteractable(hasItems);
    if (Motor::Transform* arrow = arrowTransform.Get()) arrow->gameObject()->SetActive(hasItems);
}

// Reads the Data member, not an argument, so Data must already hold the record being bound, with
// its Factor set.
void UICityBuffListItem::UpdateNormal() {
    const auto& factor = Data->Factor;
    if (icon != nullptr) icon->BindIcon(factor->Icon());
    if (Label* name = skillName.Get()) name->SetLabel(factor->Name());
    SetShown(slider.Get(), false);
    if (Label* desc = skillDesc.Get()) {
        SetShown(desc, true);
        desc->SetLabel(factor->Desc());
    }
}

void UICityBuffListItem::UpdateQueueing() {
    // The plain look comes first because it sets the icon and the name, but it also shows the
    // description and hides the slider; the two lines below reverse just that.
    UpdateNormal();
    SetShown(skillDesc.Get(), false);
    SetShown(slider.Get(), true);
}

void UICityBuffListItem::LateUpdate() {
    Model::User* user = ItemScreensUser();
    if (!queue || user == nullptr) return;
    const DateTime now = user->Now();
    // A finished queue keeps the row's last values until the row is bound again.
    if (queue->IsFinished(now)) return;
    // The bar shows the complement of the ratio between start and end: a ratio of 0.25 puts it at
    // 0.75.
    if (Slider* s = slider.Get())
        s->SetValue(1.0f - TimeHelper::Ratio(queue->StartTime(), queue->EndTime(), now));
    if (Label* label = timeLabel.Get())
        label->SetLabel(UITextExtension::AsTimeText(queue->GetRemainSecond(now)));
}

// ---- list popup ----

void UICityBuffPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* view = FindChild("Layout/Group_List/Scroll View", transform())) {
        auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
        list->SetItemPrefabPath(UICityBuffListItem::Path);
        list->SetRowType<UICityBuffListItem>();
        scroll = list;
    }
}

void UICityBuffPopup::OpenPopup() {
    FullPopupBase::OpenPopup(Text("$$City Buff"));
}

void UICityBuffPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    Motor::Ref<UICityBuffPopup> self(this);
    // The subscription lives as long as the buffFinish member, which ClosePopupMenu clears, so a
    // closed popup no longer refreshes on finished buffs. Each finish rebinds the rows, which
    // returns an ended buff to its plain look.
    buffFinish = ItemScreensGame().Buff().BuffFinish.Subscribe([self](void*, EventArgs<>&) {
        if (UICityBuffPopup* live = self.Get()) live->UpdateLayout();
    });
    SetBuffDatas();
    if (Scroll* list = scroll.Get()) {
        list->InitData(listDatas);
        RelayoutList(list);
    }
}

void UICityBuffPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    buffFinish = {};
}

// Builds new records and a new row vector on each opening; the list sees them only after InitData
// is called with listDatas.
void UICityBuffPopup::SetBuffDatas() {
    buffFactors = std::make_unique<CategorizedCityBuffFactor>();
    listDatas = std::make_shared<std::vector<CityBuffListDataPtr>>();
    const auto execution = Model::Item::Get(ExecutionBuffItemID);
    Model::User* user = ItemScreensUser();
    Motor::Ref<UICityBuffPopup> self(this);
    for (const auto& factor : buffFactors->Factors) {
        // The item id is translated to its trait, since the rows are keyed by trait. If the item
        // is not in the table, the filter is off and the row is listed like the others. The
        // comparison is strict, so at the exact end time the row still counts as running.
        if (execution && factor->ID() == execution->ModifierTrait()) {
            if (user == nullptr || TimeHelper::Now() > user->Buff().GetEndTime(factor->ID())) continue;
        }
        auto row = std::make_shared<CityBuffListData>();
        row->Factor = factor;
        row->OpenSkillPopup = [self](const CityBuffFactorPtr& chosen) {
            // The event is raised only with a subscriber present; the popup does not open the
            // detail itself.
            UICityBuffPopup* live = self.Get();
            if (live == nullptr || !live->BuffDetailPopupOpen) return;
            EventArgs<CityBuffFactorPtr> args(chosen);
            live->BuffDetailPopupOpen.Invoke(live, args);
        };
        listDatas->push_back(std::move(row));
    }
}

void UICityBuffPopup::UpdateLayout() {
    if (Scroll* list = scroll.Get()) list->RefreshItems();
}

// ---- detail row ----

void UICityBuffDetailListItem::Initialize() {
    // Buying and using the buff's item both start the buff.
    const auto start = [this] {
        if (Data && Data->BuffStart) Data->BuffStart(Data->Factor);
    };
    nodes.Find(*this, start, start);
}

void UICityBuffDetailListItem::OnEnter(const CityBuffDetailListDataPtr& data) {
    if (!data || !data->Factor || !data->Factor->ItemData) return;
    const auto& factor = *data->Factor;
    if (Label* name = nodes.Name.Get()) name->SetLabel(factor.Name());
    if (Label* desc = nodes.Desc.Get()) desc->SetLabel(factor.Desc());
    if (Label* price = nodes.Price.Get()) price->SetLabel(UITextExtension::AsCommaString(factor.Cash()));
    bool usable = false;
    if (nodes.Icon != nullptr) nodes.Icon->BindBuffDetailItem(factor.ItemData, usable);
    // Exactly one of the two buttons shows: a count of 0 offers Buy, 1 or more offers Use.
    const bool held = factor.Count() >= 1;
    SetShown(nodes.Use.Get(), held);
    SetShown(nodes.Buy.Get(), !held);
}

Motor::Transform* UICityBuffDetailListItem::GetAnchorTransform() {
    return nodes.Anchor(transform());
}

// ---- detail popup ----

void CityBuffDetailPopupMenu::Awake() {
    FullPopupBase::Awake();
    // The group is searched at any depth, while its labels are looked up from the group itself.
    if (Motor::Transform* group = FindDeep(transform(), "Group_SkillDescription")) {
        if (Motor::Transform* t = group->Find("Title")) skillName = FindLabel(t);
        if (Motor::Transform* t = group->Find("Description")) skillDesc = FindLabel(t);
        if (Motor::Transform* time = group->Find("Time")) {
            boostTime = time;
            boostName = FindLabel("Text", time);
            boostRemainTime = FindLabel("TimeText", time);
        }
    }
    if (Motor::Transform* view = FindChild("Layout/Group_List/Scroll View", transform())) {
        auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
        list->SetItemPrefabPath(UICityBuffDetailListItem::Path);
        list->SetRowType<UICityBuffDetailListItem>();
        scroll = list;
    }
}

// Fetches the shared row again by ID, since the view record needs shared ownership and the caller
// passes a plain reference. The ID must be in the table: the record's constructor throws on a null
// row.
void CityBuffDetailPopupMenu::OpenPopup(const Model::CityBuff& buff) {
    OpenPopup(std::make_shared<CityBuffFactor>(Model::CityBuff::Get(buff.ID())));
}

void CityBuffDetailPopupMenu::OpenPopup(CityBuffFactorPtr factor) {
    if (!factor) return;
    // Must be set before OpenPopupMenu runs, because SetItemDatas and InitializeLayout take the
    // items, name and description from it.
    buffFactor = std::move(factor);
    FullPopupBase::OpenPopup(Text("$$City Buff"));
    // Stops a countdown left from an earlier opening; it starts again below only if this buff is
    // active.
    updating = false;
    Model::User* user = ItemScreensUser();
    const DateTime now = TimeHelper::Now();
    if (user != nullptr && user->Buff().IsActive(buffFactor->ID(), now)) {
        if (Motor::Transform* time = boostTime.Get()) time->gameObject()->SetActive(true);
        if (Label* name = boostName.Get())
            name->SetLabel(skillName.Get() ? skillName->Text().value_or(buffFactor->Name())
                                           : buffFactor->Name());
        // Writes the first value at once; Update then takes over, with its next write due a second
        // later.
        WriteRemainTime();
        updating = true;
        nextWrite = now.AddSeconds(1);
    } else {
        if (Motor::Transform* time = boostTime.Get()) time->gameObject()->SetActive(false);
        if (Label* remain = boostRemainTime.Get()) remain->SetLabel("");
    }
}

void CityBuffDetailPopupMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    SetItemDatas();
    InitializeLayout();
}

void CityBuffDetailPopupMenu::SetItemDatas() {
    listDatas = std::make_shared<std::vector<CityBuffDetailListDataPtr>>();
    if (!buffFactor) return;
    Motor::Ref<CityBuffDetailPopupMenu> self(this);
    for (const auto& item : buffFactor->Items) {
        auto factor = std::make_shared<ItemFactor>(item);
        // An item that can't be bought is still listed while the player holds at least one; with
        // none held there would be no way to start it.
        if (!item->Purchasable() && factor->Count() < 1) continue;
        auto row = std::make_shared<CityBuffDetailListData>();
        row->Factor = std::move(factor);
        row->BuffStart = [self](const ItemFactorPtr& chosen) {
            if (CityBuffDetailPopupMenu* live = self.Get()) live->CheckStartBuff(chosen);
        };
        listDatas->push_back(std::move(row));
    }
}

void CityBuffDetailPopupMenu::InitializeLayout() {
    if (Scroll* list = scroll.Get()) {
        list->InitData(listDatas);
        RelayoutList(list);
    }
    if (!buffFactor) return;
    if (Label* name = skillName.Get()) name->SetLabel(buffFactor->Name());
    if (Label* desc = skillDesc.Get()) desc->SetLabel(buffFactor->Desc());
}

void CityBuffDetailPopupMenu::WriteRemainTime() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr || !buffFactor) return;
    const int64_t ticks = user->Buff().GetEndTime(buffFactor->ID()).Ticks() - TimeHelper::Now().Ticks();
    // Whole seconds, rounded down: 59.9 seconds left are written as 59. An end time already past
    // gives 0 instead of a negative time.
    const int64_t seconds = std::max<int64_t>(0, ticks / TimeSpan::TicksPerSecond);
    if (Label* remain = boostRemainTime.Get()) remain->SetLabel(UITextExtension::AsTimeText(seconds));
}

void CityBuffDetailPopupMenu::Update() {
    FullPopupBase::Update();
    if (!updating || !IsOpen || !buffFactor) return;
    const DateTime now = TimeHelper::Now();
    // Limits the label to about one write per second, however high the frame rate.
    if (now < nextWrite) return;
    Model::User* user = ItemScreensUser();
    if (user == nullptr || !user->Buff().IsActive(buffFactor->ID(), now)) {
        // Ends the countdown when the buff has run out, so later frames return at the first check.
        updating = false;
        return;
    }
    WriteRemainTime();
    nextWrite = now.AddSeconds(1);
}

// The gate before a buff starts. Only the shield has extra checks; other traits go straight to
// OnStartBuff.
void CityBuffDetailPopupMenu::CheckStartBuff(const ItemFactorPtr& factor) {
    if (!factor || !factor->ItemData) return;
    if (factor->ModifierTrait() == Model::ModifierTrait::ProtectCity) {
        if (CheckUtility::CheckRemainShieldTime(factor->Duration())) return;
        Motor::Ref<CityBuffDetailPopupMenu> self(this);
        // A true result ends this call, and the start then depends on the callback. Falling
        // through as well would ask the player twice.
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([self, factor] {
                if (CityBuffDetailPopupMenu* live = self.Get()) live->OnStartBuff(factor);
            }))
            return;
    }
    OnStartBuff(factor);
}

// Chooses the question to ask. A buff whose row has Reset set takes one item at a time and is
// compared with the time still running; other items may be used in a chosen amount.
void CityBuffDetailPopupMenu::OnStartBuff(const ItemFactorPtr& factor) {
    if (!factor || !factor->ItemData || !UIManager::Verify()) return;
    UIManager& ui = *UIManager::Instance();
    const auto buff = Model::CityBuff::Get(factor->ModifierTrait());
    Model::User* user = ItemScreensUser();
    const auto item = factor->ItemData;
    const int32_t itemID = factor->ID();
    Motor::Ref<CityBuffDetailPopupMenu> self(this);
    if (buff && buff->Reset()) {
        std::shared_ptr<Model::SimpleQueue> running;
        if (user != nullptr)
            if (const auto* found = user->Buff().CityBuffs().TryGet(buff->Trait()))
                if (*found && !(*found)->IsFinished(user->Now())) running = *found;
        if (!running) {
            isSatisfied = true;
            // Nothing is running that could be lost, so the approval flag is set directly and the
            // use question follows.
            OnResetItemUse(factor);
        } else if (running->GetRemainSecond(user->Now()) >= factor->Duration()) {
            ShowItemToast(Model::ToastTrait::CantUseItemTimeLess, factor->Name());
        } else {
            // The flag links the two callbacks below: the first sets it, and the last calls
            // OnResetItemUse, which returns at once if it is still false. Clearing it here keeps
            // an earlier approval from counting.
            isSatisfied = false;
            ui.CreateBasicPopup(
                "ItemOverlapUse", std::nullopt, Text("ItemOverlapUse", {FormatArg(factor->Name())}), 0,
                nullptr,
                [self](void*, EventArgs<CommonPopupBase*>&) {
                    if (CityBuffDetailPopupMenu* live = self.Get()) live->isSatisfied = true;
                },
                nullptr,
                [self, factor] {
                    if (CityBuffDetailPopupMenu* live = self.Get()) live->OnResetItemUse(factor);
                });
        }
        return;
    }
    const std::string message =
        factor->Count() >= 1
            ? Text("ItemUseWithDesc", {FormatArg(factor->Name()), FormatArg(factor->Desc())})
            : Text("ItemBuyOneUseWithDesc", {FormatArg(factor->Name()), FormatArg(factor->Desc())});
    if (factor->Count() >= 1) {
        ui.CreateTextSliderPopup(
            "ItemUseOne", factor->Count(), std::nullopt, message, 1, 0, true, nullptr, 0, item, 0,
            [self, itemID](void*, EventArgs<CommonPopupBase*>& e) {
                // The amount is read from the popup when the callback fires; a popup that is not a
                // slider counts as 1.
                auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
                if (CityBuffDetailPopupMenu* live = self.Get())
                    live->OnBuyAndUse(itemID, slider != nullptr ? slider->Amount() : 1);
            },
            nullptr, nullptr);
    } else {
        ui.CreateBasicPopup("ItemBuyOne", std::nullopt, message, factor->Cash(), AssetAssist::LoadGoldIcon(),
                            [self, itemID](void*, EventArgs<CommonPopupBase*>&) {
                                if (CityBuffDetailPopupMenu* live = self.Get()) live->OnBuyAndUse(itemID, 1);
                            });
    }
}

void CityBuffDetailPopupMenu::OnResetItemUse(const ItemFactorPtr& factor) {
    if (!isSatisfied || !factor || !UIManager::Verify()) return;
    // The approval is used up here, so another call needs a new one before it can ask again.
    isSatisfied = false;
    UIManager& ui = *UIManager::Instance();
    const int32_t itemID = factor->ID();
    Motor::Ref<CityBuffDetailPopupMenu> self(this);
    // Shared by both questions below: BuyAndUse is called the same way whether the item is held or
    // must be bought, and just the text and the shown price differ.
    auto ok = [self, itemID](void*, EventArgs<CommonPopupBase*>&) {
        if (CityBuffDetailPopupMenu* live = self.Get()) live->OnBuyAndUse(itemID, 1);
    };
    if (factor->Count() < 1)
        ui.CreateBasicPopup(
            "ItemBuyOne", std::nullopt,
            Text("ItemBuyOneUseWithDesc", {FormatArg(factor->Name()), FormatArg(factor->Desc())}),
            factor->Cash(), AssetAssist::LoadGoldIcon(), ok);
    else
        ui.CreateBasicPopup("ItemUseOne", std::nullopt,
                            Text("ItemUseWithDesc", {FormatArg(factor->Name()), FormatArg(factor->Desc())}),
                            0, nullptr, ok);
}

void CityBuffDetailPopupMenu::OnBuyAndUse(int32_t itemID, int32_t count) {
    ItemScreensGame().Item().BuyAndUse(itemID, count, 0, Controller::ItemModifier::Invalid);
    // Closes without looking at a result, so the item rows are built anew, with current counts, at
    // the next opening.
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
