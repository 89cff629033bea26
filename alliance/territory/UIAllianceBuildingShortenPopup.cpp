#include "alliance/territory/UIAllianceBuildingShortenPopup.h"

#include <algorithm>

#include "alliance/AllianceScreenHelpers.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/Item.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/SimpleQueue.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::ModifierTrait;

PopupAllianceBuildingShortenFactor::PopupAllianceBuildingShortenFactor(
    std::shared_ptr<const Model::Popup> data, std::optional<std::string> title,
    std::optional<std::string> message, int32_t currentAmount, int32_t maxAmount, int32_t familyID,
    OkHandler ok, NoHandler no, bool isBackgroundDisabled)
    : PopupItemSliderFactor(std::move(data), std::move(title), std::move(message), std::move(ok),
                            std::move(no), isBackgroundDisabled),
      BuildingFamilyID(familyID) {
    CurrentAmount = currentAmount;
    MaxAmount = maxAmount;
    CloseAfterOK = true;
    ItemModifierTrait = ModifierTrait::ShortenAllianceConstructionValue;
    IsBuying = false;
}

UIAllianceBuildingShortenPopup* UIAllianceBuildingShortenPopup::Create(UIManager& ui,
                                                                       std::string_view popupID,
                                                                       int32_t familyID,
                                                                       PopupFactor::OkHandler ok) {
    auto data = ui.GetPopup(popupID);
    if (!ui.CheckDataAndOverwrite(popupID, data)) return nullptr;
    ui.RegisterCommonPopupPath<UIAllianceBuildingShortenPopup>(AssetPath);
    auto factor = std::make_shared<PopupAllianceBuildingShortenFactor>(
        data, std::nullopt, std::nullopt, 0, 0, familyID, std::move(ok), nullptr, false);
    factor->CloseAfterOK = false;
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return ui.LoadPopup<UIAllianceBuildingShortenPopup>(std::move(factor), nullptr);
}

void UIAllianceBuildingShortenPopup::LoadSlider() {
    Motor::Transform* root = contents.Get() != nullptr ? contents.Get() : transform();
    if (Motor::Transform* picker = FindChild("AmountSlider", root)) {
        slider = picker->gameObject()->GetOrAddComponent<::UIAmountSlider>();
        slider.Get()->SetValueChangedEvent(
            [this](void*, EventArgs<int32_t>& e) { OnValueChanged(e.Value()); });
    }
}

void UIAllianceBuildingShortenPopup::LoadContents() {
    UIItemSliderPopup::LoadContents();
    if (Motor::Transform* group = FindChild("Timer_Group_Slider", transform())) {
        timeSlider = FindSlider("Slider", group);
        sliderTimeLabel = FindLabel("Text_Exp", group);
    }
    if (Motor::Transform* timer = FindChild("timer", transform()))
        itemTimeLabel = FindLabel("Time_Text", timer);
}

int32_t UIAllianceBuildingShortenPopup::SecondsLeft() const {
    return buildingQueue ? std::max(buildingQueue->GetRemainSecond(TimeHelper::Now()), 0) : 0;
}

int32_t UIAllianceBuildingShortenPopup::MinAmount() const {
    ::UIAmountSlider* picker = slider.Get();
    Slider* s = picker != nullptr ? picker->SliderControl() : nullptr;
    return s != nullptr ? static_cast<int32_t>(s->MinValue()) : 0;
}

void UIAllianceBuildingShortenPopup::SetupContents() {
    const auto* f = GetFactor<PopupAllianceBuildingShortenFactor>();
    if (f == nullptr) return;
    buildingFamilyID = f->BuildingFamilyID;
    buildingQueue.reset();
    if (const Model::Alliance* alliance = AllianceScreens::CurrentAlliance()) {
        auto& territory = alliance->Territory();
        const auto family = Model::AllianceBuilding::GetFamily(buildingFamilyID);
        buildingQueue = family && family->Trait() == Model::AllianceBuildingTrait::Flag
                            ? territory.FlagConstruction()
                            : territory.MetroConstruction();
        startTime = territory.GetBuildStartTime(buildingFamilyID);
        endTime = territory.GetBuildEndTime(buildingFamilyID);
    }
    std::vector<std::shared_ptr<const Model::Item>> held;
    Model::User* user = AllianceScreens::Me();
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == f->ItemModifierTrait && user != nullptr &&
            user->Inventory().GetItemCount(item->ID()) > 0)
            held.push_back(item);
    FillStrip(held);
    if (held.empty()) UpdateTimeSlider(0);
}

void UIAllianceBuildingShortenPopup::UpdateTarget(int32_t index) {
    for (;;) {
        const int32_t count = static_cast<int32_t>(listDatas->size());
        if (index < 0 || index >= count) return;
        if (endTime == DateTime::MaxValue) {
            PopSelf();
            return;
        }
        targetIndex = index;
        const ItemFactorPtr factor = (*listDatas)[static_cast<std::size_t>(index)]->Factor;
        const int32_t held = factor ? factor->Count() : 0;
        if (held != 0) {
            const int32_t value = std::max(factor->ModifierValue(), 1);
            const int32_t left = SecondsLeft();
            const int32_t needed = (left + value - 1) / value;
            if (::UIAmountSlider* s = slider.Get()) {
                s->SetMin(std::min(1, held));
                s->SetMax(std::min(held, needed));
                s->SetValueMaximum();
            }
            UpdateTimeSlider(Amount());
            if (Strip* strip = scrollView.Get()) strip->RefreshItems();
            return;
        }
        // Used up: the entry goes, the rest are numbered anew, the choice falls back to the last at most.
        listDatas->erase(listDatas->begin() + index);
        for (std::size_t i = 0; i < listDatas->size(); ++i)
            (*listDatas)[i]->TargetIndex = static_cast<int32_t>(i);
        if (Strip* strip = scrollView.Get()) strip->InitData(listDatas);
        if (listDatas->empty()) {
            targetIndex = -1;
            UpdateTimeSlider(0);
            return;
        }
        index = std::min(static_cast<int32_t>(listDatas->size()) - 1, index);
    }
}

void UIAllianceBuildingShortenPopup::UpdateTimeSlider(int32_t itemCount) {
    const ItemFactorPtr factor = Chosen();
    const int32_t saved = factor ? itemCount * factor->ModifierValue() : 0;
    if (Slider* bar = timeSlider.Get()) {
        bar->SetMaxValue(factor ? static_cast<float>(SecondsLeft()) : 0.0f);
        bar->SetValue(static_cast<float>(saved));
    }
    if (Label* label = itemTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(saved));
}

void UIAllianceBuildingShortenPopup::OnValueChanged(int32_t amount) {
    UIItemSliderPopup::OnValueChanged(amount);
    UpdateTimeSlider(amount);
}

void UIAllianceBuildingShortenPopup::InvokeOkCallback() {
    if (TargetID() == 0) return;
    UISliderPopupBase::InvokeOkCallback();
}

void UIAllianceBuildingShortenPopup::LateUpdate() {
    UIItemSliderPopup::LateUpdate();
    if (!IsOpen || !buildingQueue) return;
    if (buildingQueue->IsFinished(TimeHelper::Now())) {
        PopSelf();
        return;
    }
    const int32_t left = SecondsLeft();
    if (Slider* bar = timeSlider.Get()) bar->SetMaxValue(static_cast<float>(left));
    if (Label* label = sliderTimeLabel.Get()) label->SetLabel(UITextExtension::AsSimpleTime(left));
}

void UIAllianceBuildingShortenPopup::PopSelf() {
    if (!IsOpen) return;
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->StackTop() == this)
        ui->PopInStack();
    else
        Close();
}

void UIAllianceBuildingShortenPopup::ClosePopupMenu() {
    UIItemSliderPopup::ClosePopupMenu();
    buildingFamilyID = 0;
    buildingQueue.reset();
}

} // namespace Tarnwick::Skarvo::Client
