#include "city/screens/common/UIShortenPopup.h"

#include <algorithm>

#include "city/queues/CityQueueProcessor.h"
#include "data/Item.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelIconButton.h"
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
    : PopupItemSliderFactor(std::move(data), std::move(title), std::move(message), std::move(ok),
                            std::move(no), isBackgroundDisabled),
      QueueDescriptor(descriptor), FreeFinishTime(freeFinishTime) {
    CurrentAmount = currentAmount;
    MaxAmount = maxAmount;
    CloseAfterOK = true;
    ItemModifierTrait = ModifierTrait::ShortenConstructionValue;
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
    // The item slider's strip (and no gauge preview: the time bar is the speed-up's own).
    UIItemSliderPopup::LoadContents();
    if (Motor::Transform* group = FindChild("Timer_Group_Slider", transform())) {
        timeSlider = FindSlider("Slider", group);
        sliderTimeLabel = FindLabel("Text_Exp", group);
    }
    if (Motor::Transform* timer = FindChild("timer", transform()))
        itemTimeLabel = FindLabel("Time_Text", timer);
}

ICityQueueDescriptor* UIShortenPopup::Descriptor() const {
    return dynamic_cast<ICityQueueDescriptor*>(queueDescriptor.Get());
}

std::shared_ptr<ICityQueueProcessor> UIShortenPopup::Processor() const {
    ICityQueueDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->GetQueueProcessor() : nullptr;
}

std::vector<UIShortenPopup::Row> UIShortenPopup::Rows() const {
    std::vector<Row> rows;
    for (const auto& entry : ListDatas())
        if (entry && entry->Factor && entry->Factor->ItemData)
            rows.push_back(Row{entry->Factor->ItemData, entry->Factor->ModifierValue()});
    return rows;
}

void UIShortenPopup::SetupContents() {
    const auto* f = GetFactor<PopupShortenFactor>();
    if (f == nullptr) return;
    queueDescriptor = f->QueueDescriptor.Get();
    freeFinishTime = f->FreeFinishTime;
    std::vector<std::shared_ptr<const Skarvo::Model::Item>> held;
    for (ModifierTrait trait : {f->ItemModifierTrait, ModifierTrait::ShortenAllValue}) {
        const auto items = Skarvo::Model::Item::Get(trait);
        if (items)
            for (const auto& item : *items)
                // An item that removes no time has no row: it could never shorten anything.
                if (item && item->ModifierValue() > 0 && HeldCount(*item) > 0) held.push_back(item);
        if (trait == ModifierTrait::ShortenAllValue) break;
    }
    // Targets row 0 (UpdateTarget), or stops the slider at 0 without rows.
    FillStrip(held);
    if (held.empty()) NoTarget();
}

void UIShortenPopup::NoTarget() {
    targetIndex = -1;
    SetRange(0, 0);
    UpdateTimeBar(0);
}

void UIShortenPopup::UpdateTarget(int32_t index) {
    for (;;) {
        const int32_t count = static_cast<int32_t>(listDatas->size());
        if (index < 0 || index >= count) return;
        auto processor = Processor();
        if (!processor) {
            PopSelf();
            return;
        }
        const ItemFactorPtr factor = (*listDatas)[static_cast<std::size_t>(index)]->Factor;
        if (factor && factor->Count() > 0) {
            targetIndex = index;
            const int32_t value = factor->ModifierValue();
            const int32_t needed = processor->RemainTime() - freeFinishTime;
            // Ceiling of what is left over the seconds one item removes.
            const int32_t byTime = needed > 0 ? (needed + value - 1) / value : needed / value;
            const int32_t maximum = std::max(0, std::min(factor->Count(), byTime));
            if (::UIAmountSlider* s = slider.Get()) {
                s->SetMin(1);
                s->SetMax(maximum);
                s->SetValueMaximum();
            }
            UpdateTimeBar(Amount());
            if (Strip* strip = scrollView.Get()) strip->RefreshItems();
            return;
        }
        // Used up: the row goes, the rows are numbered anew and the target falls back to the last row at
        // most.
        listDatas->erase(listDatas->begin() + index);
        for (std::size_t i = 0; i < listDatas->size(); ++i)
            (*listDatas)[i]->TargetIndex = static_cast<int32_t>(i);
        if (Strip* strip = scrollView.Get()) strip->InitData(listDatas);
        if (listDatas->empty()) {
            NoTarget();
            return;
        }
        index = std::min(static_cast<int32_t>(listDatas->size()) - 1, index);
    }
}

void UIShortenPopup::OnValueChanged(int32_t amount) {
    UIItemSliderPopup::OnValueChanged(amount);
    UpdateTimeBar(amount);
}

void UIShortenPopup::UpdateTimeBar(int32_t amount) {
    auto processor = Processor();
    const ItemFactorPtr factor = Chosen();
    const bool valid = factor && processor;
    const int32_t value = valid ? amount * factor->ModifierValue() : 0;
    if (Slider* bar = timeSlider.Get()) {
        bar->SetMaxValue(valid ? static_cast<float>(processor->RemainTime()) : 0.0f);
        bar->SetValue(static_cast<float>(value));
    }
    if (Label* label = itemTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(value));
}

void UIShortenPopup::InvokeOkCallback() {
    if (TargetID() == 0 || Amount() < 1) return;
    UISliderPopupBase::InvokeOkCallback();
}

void UIShortenPopup::Refresh() {
    for (const Row& row : Rows())
        if (row.Count() > 0) {
            UpdateTarget(std::max(0, targetIndex));
            return;
        }
    PopSelf();
}

void UIShortenPopup::LateUpdate() {
    UIItemSliderPopup::LateUpdate();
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
    UIItemSliderPopup::ClosePopupMenu();
    targetIndex = -1;
    queueDescriptor.Reset();
}

} // namespace Tarnwick::Skarvo::Client
