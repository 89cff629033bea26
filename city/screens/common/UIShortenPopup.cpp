#include "city/screens/common/UIShortenPopup.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "city/queues/CityQueueProcessor.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::ModifierTrait;

int32_t HeldCount(const Skarvo::Model::Item& item) {
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    return user != nullptr ? user->Inventory().GetItemCount(item.ID()) : 0;
}

} // namespace

PopupShortenFactor::PopupShortenFactor(std::shared_ptr<const Skarvo::Model::Popup> data,
                                       std::optional<std::string> title, std::optional<std::string> message,
                                       int32_t currentAmount, int32_t maxAmount, int32_t freeFinishTime,
                                       ::Model* descriptor, OkHandler ok, NoHandler no,
                                       bool isBackgroundDisabled)
    : PopupTextFactor(std::move(data), std::move(title), std::move(message), std::move(ok), std::move(no),
                      isBackgroundDisabled),
      CurrentAmount(currentAmount), MaxAmount(maxAmount), QueueDescriptor(descriptor),
      FreeFinishTime(freeFinishTime) {
    CloseAfterOK = true;
    if (ICityQueueDescriptor* queue = Descriptor()) {
        auto processor = queue->GetQueueProcessor();
        if (auto* city = dynamic_cast<const CityQueueProcessor*>(processor.get()))
            ItemModifierTrait = city->GetShortenItemModifierTrait();
    }
}

ICityQueueDescriptor* PopupShortenFactor::Descriptor() const {
    return dynamic_cast<ICityQueueDescriptor*>(QueueDescriptor.Get());
}

int32_t UIShortenPopup::Row::Count() const {
    return Item ? HeldCount(*Item) : 0;
}

UIShortenPopup* UIShortenPopup::CreateItemShortenPopup(UIManager& ui, std::string_view popupID,
                                                       int32_t freeFinishTime, ::Model* descriptor,
                                                       PopupFactor::OkHandler ok) {
    auto data = ui.GetPopup(popupID);
    if (!ui.CheckDataAndOverwrite(popupID, data)) return nullptr;
    ui.RegisterCommonPopupPath<UIShortenPopup>(AssetPath);
    auto factor = std::make_shared<PopupShortenFactor>(data, std::nullopt, std::nullopt, 1, 1, freeFinishTime,
                                                       descriptor, std::move(ok), nullptr, false);
    factor->CloseAfterOK = false;
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return ui.LoadPopup<UIShortenPopup>(std::move(factor), nullptr);
}

void UIShortenPopup::LoadSlider() {
    Motor::Transform* root = contents.Get() != nullptr ? contents.Get() : transform();
    if (Motor::Transform* picker = FindChild("AmountSlider", root)) {
        slider = picker->gameObject()->GetOrAddComponent<::UIAmountSlider>();
        slider.Get()->SetValueChangedEvent(
            [this](void*, EventArgs<int32_t>& e) { OnValueChanged(e.Value()); });
    }
}

void UIShortenPopup::LoadContents() {
    if (Motor::Transform* group = FindChild("Timer_Group_Slider", transform())) {
        timeSlider = FindSlider("Slider", group);
        sliderTimeLabel = FindLabel("Text_Exp", group);
    }
    if (Motor::Transform* timer = FindChild("timer", transform()))
        itemTimeLabel = FindLabel("Time_Text", timer);
    if (Motor::Transform* list = FindChild("ItemList", transform())) {
        Motor::Transform* content = FindChild("Content", list);
        itemList = content != nullptr ? content : list;
    }
}

ICityQueueDescriptor* UIShortenPopup::Descriptor() const {
    return dynamic_cast<ICityQueueDescriptor*>(queueDescriptor.Get());
}

std::shared_ptr<ICityQueueProcessor> UIShortenPopup::Processor() const {
    ICityQueueDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->GetQueueProcessor() : nullptr;
}

void UIShortenPopup::SetupContents() {
    const auto* f = GetFactor<PopupShortenFactor>();
    if (f == nullptr) return;
    queueDescriptor = f->QueueDescriptor.Get();
    freeFinishTime = f->FreeFinishTime;
    rows.clear();
    targetIndex = -1;
    for (ModifierTrait trait : {f->ItemModifierTrait, ModifierTrait::ShortenAllValue}) {
        const auto items = Skarvo::Model::Item::Get(trait);
        if (!items) continue;
        for (const auto& item : *items)
            // An item that removes no time has no row: it could never shorten anything.
            if (item && item->ModifierValue() > 0 && HeldCount(*item) > 0)
                rows.push_back(Row{item, item->ModifierValue()});
        if (trait == ModifierTrait::ShortenAllValue) break;
    }
    BindCells();
    if (rows.empty()) {
        if (::UIAmountSlider* s = slider.Get()) {
            s->SetMin(0);
            s->SetMax(0);
        }
        UpdateTimeBar(0);
        return;
    }
    UpdateTarget(0);
}

void UIShortenPopup::BindCells() {
    for (auto& cell : cells)
        if (Motor::GameObject* object = cell.Get()) Motor::Object::Destroy(object);
    cells.clear();
    Motor::Transform* parent = itemList.Get();
    if (parent == nullptr) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        Motor::Transform* cell = AssetAssist::Instantiate(ItemCellPath, parent);
        if (cell == nullptr) break;
        cells.emplace_back(cell->gameObject());
        // The client's one item cell: the item's icon and the count held.
        CommonIcon* icon = AssetAssist::AttachComponent<CommonIcon>(cell->gameObject());
        if (icon == nullptr) continue;
        icon->BindIcon(*rows[i].Item);
        icon->SetCount(rows[i].Count());
        ListenTo(*icon, i);
    }
}

void UIShortenPopup::ListenTo(CommonIcon& icon, size_t index) {
    if (Button* button = icon.GetButton())
        button->SetAction([this, index](void*, EventArgs<>&) { UpdateTarget(static_cast<int32_t>(index)); });
}

void UIShortenPopup::UpdateTarget(int32_t index) {
    for (;;) {
        if (index < 0 || index >= static_cast<int32_t>(rows.size())) return;
        auto processor = Processor();
        if (!processor) {
            PopSelf();
            return;
        }
        const Row& row = rows[index];
        if (row.Count() > 0) {
            targetIndex = index;
            const int32_t needed = processor->RemainTime() - freeFinishTime;
            // Ceiling of what is left over the seconds one item removes.
            const int32_t byTime = needed > 0 ? (needed + row.ModifierValue - 1) / row.ModifierValue
                                              : needed / row.ModifierValue;
            const int32_t maximum = std::max(0, std::min(row.Count(), byTime));
            if (::UIAmountSlider* s = slider.Get()) {
                s->SetMin(1);
                s->SetMax(maximum);
                s->SetValueMaximum();
            }
            UpdateTimeBar(Amount());
            for (size_t i = 0; i < cells.size() && i < rows.size(); ++i)
                if (Motor::GameObject* cell = cells[i].Get())
                    if (CommonIcon* icon = cell->GetComponent<CommonIcon>()) {
                        icon->SetCount(rows[i].Count());
                        if (Motor::GameObject* selected = icon->SelectedTag())
                            selected->SetActive(static_cast<int32_t>(i) == targetIndex);
                    }
            return;
        }
        // Used up: the row goes and the target falls back to the last row at most.
        rows.erase(rows.begin() + index);
        if (index < static_cast<int32_t>(cells.size())) {
            if (Motor::GameObject* cell = cells[index].Get()) Motor::Object::Destroy(cell);
            cells.erase(cells.begin() + index);
            for (size_t i = 0; i < cells.size(); ++i)
                if (Motor::GameObject* cell = cells[i].Get())
                    if (CommonIcon* icon = cell->GetComponent<CommonIcon>()) ListenTo(*icon, i);
        }
        targetIndex = -1;
        if (rows.empty()) {
            if (::UIAmountSlider* s = slider.Get()) {
                s->SetMin(0);
                s->SetMax(0);
            }
            UpdateTimeBar(0);
            return;
        }
        index = std::min(static_cast<int32_t>(rows.size()) - 1, index);
    }
}

int32_t UIShortenPopup::TargetID() const {
    return targetIndex >= 0 && targetIndex < static_cast<int32_t>(rows.size()) ? rows[targetIndex].Item->ID()
                                                                               : 0;
}

void UIShortenPopup::OnValueChanged(int32_t amount) {
    UISliderPopupBase::OnValueChanged(amount);
    if (TargetID() == 0) {
        if (LabelButton* ok = okTextButton.Get()) ok->SetIsGrayScaled(true);
        if (LabelIconButton* ok = okAmountButton.Get()) ok->SetIsGrayScaled(true);
    }
    UpdateTimeBar(amount);
}

void UIShortenPopup::UpdateTimeBar(int32_t amount) {
    auto processor = Processor();
    const bool valid = TargetID() != 0 && processor;
    const int32_t value = valid ? amount * rows[targetIndex].ModifierValue : 0;
    if (Slider* bar = timeSlider.Get()) {
        bar->SetMaxValue(valid ? static_cast<float>(processor->RemainTime()) : 0.0f);
        bar->SetValue(static_cast<float>(value));
    }
    if (Label* label = itemTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(value));
}

void UIShortenPopup::InvokeOkCallback() {
    if (TargetID() == 0) return;
    UISliderPopupBase::InvokeOkCallback();
}

void UIShortenPopup::Refresh() {
    for (const Row& row : rows)
        if (row.Count() > 0) {
            UpdateTarget(std::max(0, targetIndex));
            return;
        }
    PopSelf();
}

void UIShortenPopup::LateUpdate() {
    UISliderPopupBase::LateUpdate();
    if (!IsOpen) return;
    auto processor = Processor();
    if (!processor || !processor->IsQueueing()) {
        PopSelf();
        return;
    }
    const int32_t remaining = processor->RemainTime();
    if (remaining <= freeFinishTime) {
        PopSelf();
        return;
    }
    if (Slider* bar = timeSlider.Get()) bar->SetMaxValue(static_cast<float>(remaining));
    if (Label* label = sliderTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(remaining));
}

void UIShortenPopup::PopSelf() {
    if (!IsOpen) return;
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->StackTop() == this)
        ui->PopInStack();
    else
        Close();
}

void UIShortenPopup::ClosePopupMenu() {
    UISliderPopupBase::ClosePopupMenu();
    for (auto& cell : cells)
        if (Motor::GameObject* object = cell.Get()) Motor::Object::Destroy(object);
    cells.clear();
    rows.clear();
    targetIndex = -1;
    queueDescriptor.Reset();
}

} // namespace Tarnwick::Skarvo::Client
