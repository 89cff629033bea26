/*
 * Drives a set of resource sliders and keeps `deposit`, the amounts that confirming hands over, in
 * step with them. Awake wires the nodes and pickers; Show then stores the caps and clears the
 * amounts, and UpdateDeposit or UpdateWithdraw fills the pickers for its mode, so Show has to come
 * before the mode call. An opening move travels through the same handler as a drag, which is how
 * `deposit` gets its first values. In deposit mode that handler cuts the pick and moves the slider
 * back, with `clamping` set so that its own move is ignored.
 */
#include "alliance/territory/UIAllianceBankPopup.h"

#include <algorithm>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "data/ResourceTypeExtension.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::ResourceType;
using Model::ResourceTypeExtension;

namespace {
// This is also the order in which FillPickers opens the pickers, so earlier resources take the
// room under the caps first: with room for 100, weights of 1 and stocks of 80 food and 50 wood,
// food keeps 80 and wood is cut to 20.
constexpr ResourceType PickerOrder[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Iron,
                                        ResourceType::Mana};

// The amount `excess` weight units take off a pick of `type`: whole units, the division truncated.
int32_t UnitsOver(int64_t excess, ResourceType type) {
    const int32_t weight = ResourceTypeExtension::GetWeight(type);
    // An excess of 200 at weight 4 gives 50 units. A weight of zero cannot be divided by, so it
    // takes nothing off.
    return weight == 0 ? 0 : static_cast<int32_t>(excess / weight);
}
} // namespace

void UIAllianceBankPopup::Awake() {
    SemiPopupBase::Awake();
    using AllianceScreens::Under;
    title = FindLabel("Text", Under(transform(), "01_Title"));
    if (Motor::Transform* line = Under(transform(), "Group_Text1")) {
        dailyParent = line;
        dailyCurrent = FindLabel("Group_Num/1", line);
        dailyMax = FindLabel("Group_Num/3", line);
    }
    if (Motor::Transform* line = Under(transform(), "Group_Text2")) {
        amountParent = line;
        current = FindLabel("Group_Num/1", line);
        max = FindLabel("Group_Num/3", line);
    }
    if (Motor::Transform* button = Under(transform(), "04_Btn/Group_Btn/01_Confirm")) {
        confirm = FindButton<LabelButton>(button);
        if (LabelButton* b = confirm.Get()) b->SetAction([this](void*, EventArgs<>&) { ClickConfirm(); });
    }
    for (const ResourceType type : PickerOrder) {
        // The node name carries the numeric value of the resource type, so renumbering the enum
        // would detach the pickers from the prefab.
        Motor::Transform* holder =
            Under(transform(), "Group_Slider" + std::to_string(static_cast<int32_t>(type)));
        if (holder == nullptr) continue;
        Motor::GameObject* instance = nullptr;
        if (auto* placeholder = holder->gameObject()->GetComponent<UIPrefabInstantiator>())
            instance = placeholder->Instance();
        // A resource without a holder or a slider instance gets no entry in `sliders`; Picker then
        // returns null for it and FillPickers passes over it.
        if (instance == nullptr) continue;
        auto* picker = instance->GetOrAddComponent<UIAmountSlider>();
        sliders[type] = picker;
        if (Motor::Transform* icon = Under(instance->transform(), "Box/Icon"))
            if (Image* image = FindImage(icon)) image->SetImage(AssetAssist::LoadResourceIcon(type));
    }
}

UIAmountSlider* UIAllianceBankPopup::Picker(ResourceType type) const {
    const auto it = sliders.find(type);
    return it == sliders.end() ? nullptr : it->second.Get();
}

void UIAllianceBankPopup::Show(const std::string& titleText, int32_t dailyMax, int32_t capacity,
                               const std::string& caption) {
    OpenPopupMenu();
    dailyMaxAmount = dailyMax;
    maxAmount = capacity;
    AllianceScreens::SetText(title.Get(), titleText);
    if (LabelButton* b = confirm.Get()) b->SetText(caption);
    // FillPickers skips resources whose picker is missing or hidden, so an amount left from an
    // earlier opening would otherwise still reach the callback.
    deposit.Clear();
}

void UIAllianceBankPopup::UpdateDeposit() {
    if (Motor::Transform* line = dailyParent.Get()) line->gameObject()->SetActive(true);
    if (Motor::Transform* line = amountParent.Get()) line->gameObject()->SetActive(true);
    if (Model::User* user = AllianceScreens::Me()) {
        auto& member = user->Alliance();
        AllianceScreens::SetText(dailyCurrent.Get(),
                                 UITextExtension::AsCommaString(member.DailyDepositAmount()));
        AllianceScreens::SetText(dailyMax.Get(), UITextExtension::AsCommaString(dailyMaxAmount));
        AllianceScreens::SetText(current.Get(),
                                 UITextExtension::AsCommaString(member.SavingResource().TotalWeight()));
        AllianceScreens::SetText(max.Get(), UITextExtension::AsCommaString(maxAmount));
    }
    // Runs after the labels are set, because the opening moves rewrite both current figures with
    // the picks included.
    FillPickers(true);
}

void UIAllianceBankPopup::UpdateWithdraw() {
    if (Motor::Transform* line = dailyParent.Get()) line->gameObject()->SetActive(false);
    if (Motor::Transform* line = amountParent.Get()) line->gameObject()->SetActive(false);
    FillPickers(false);
}

void UIAllianceBankPopup::FillPickers(bool depositing) {
    Model::User* user = AllianceScreens::Me();
    if (user == nullptr) return;
    for (const ResourceType type : PickerOrder) {
        UIAmountSlider* picker = Picker(type);
        if (picker == nullptr) continue;
        const bool shown = user->Inventory().CanGather(ResourceTypeExtension::ToPlantationTrait(type));
        picker->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The handler goes in before the maximum and the value are set: the opening move below is
        // delivered through it and fills `deposit`.
        if (depositing)
            picker->SetValueChangedEvent([this, type](void*, EventArgs<int32_t>& args) {
                if (!clamping) OnDepositChanged(type, args.Value());
            });
        else
            picker->SetValueChangedEvent([this, type](void*, EventArgs<int32_t>& args) {
                if (!clamping) deposit.SetValue(type, std::max(args.Value(), 0));
            });
        const int32_t most = depositing ? user->Inventory().Resource().GetValue(type)
                                        : user->Alliance().SavingResource().GetValue(type);
        picker->SetMax(most);
        // Opening at the maximum counts as the member's own move to it.
        picker->SetValue(static_cast<float>(most), true);
    }
}

void UIAllianceBankPopup::MovePicker(ResourceType type, int32_t amount) {
    // Recorded here because the slider's own report of this move is dropped while `clamping` is
    // set.
    deposit.SetValue(type, amount);
    if (UIAmountSlider* picker = Picker(type)) {
        clamping = true;
        picker->SetValue(static_cast<float>(amount), false);
        clamping = false;
    }
}

void UIAllianceBankPopup::OnDepositChanged(ResourceType type, int32_t amount) {
    Model::User* user = AllianceScreens::Me();
    if (user == nullptr) return;
    auto& member = user->Alliance();
    int32_t picked = std::max(amount, 0);
    // Stored before the totals are taken, so that TotalWeight already counts this pick along with
    // those of the other resources.
    deposit.SetValue(type, picked);

    int64_t daily = int64_t{deposit.TotalWeight()} + member.DailyDepositAmount();
    if (daily > dailyMaxAmount) {
        // A cap already passed by today's deposits leaves nothing to pick, never less.
        picked = std::max(picked - UnitsOver(daily - dailyMaxAmount, type), 0);
        MovePicker(type, picked);
        // When nothing is left of the pick the total is added up again, since today's deposits and
        // the other pickers may pass the cap by themselves: 1200 deposited under a cap of 1000 is
        // shown as 1200.
        daily = picked > 0 ? int64_t{dailyMaxAmount}
                           : int64_t{deposit.TotalWeight()} + member.DailyDepositAmount();
    }
    AllianceScreens::SetText(dailyCurrent.Get(), UITextExtension::AsCommaString(daily));

    int64_t saved = int64_t{deposit.TotalWeight()} + member.SavingResource().TotalWeight();
    if (saved > maxAmount) {
        // Starts from what the daily cut left, so this second cut can only lower the pick further.
        picked = std::max(picked - UnitsOver(saved - maxAmount, type), 0);
        MovePicker(type, picked);
        saved = picked > 0 ? int64_t{maxAmount}
                           : int64_t{deposit.TotalWeight()} + member.SavingResource().TotalWeight();
    }
    AllianceScreens::SetText(current.Get(), UITextExtension::AsCommaString(saved));
}

void UIAllianceBankPopup::ClickConfirm() {
    if (onClickConfirm) onClickConfirm(deposit);
}

} // namespace Tarnwick::Skarvo::Client
