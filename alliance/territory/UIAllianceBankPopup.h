#pragma once

// The alliance bank's half-screen picker: per resource, how much of the stock to deposit or how much of the
// savings to withdraw. Its opener (the bank's page) shows it with a title, today's deposit cap, the bank's
// capacity (both in weight units) and a confirm caption, picks the mode, and installs the confirm callback
// that sends the amounts; the popup only keeps a deposit within the two caps while the sliders move.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "data/Resource.h"
#include "data/ResourceType.h"
#include "ui/popups/SemiPopupBase.h"

class UIAmountSlider;

namespace Tarnwick::Skarvo::Client {

class Label;
class LabelButton;

class UIAllianceBankPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Common/Popup_ResourcesSlide";
    UIAllianceBankPopup() = default;
    UIAllianceBankPopup(const UIAllianceBankPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    // Opens with the caps; the picked amounts start empty until the mode call refills them.
    void Show(const std::string& title, int32_t dailyMaxAmount, int32_t maxAmount,
              const std::string& caption);
    // Deposit: the two lines shown, a picker per resource the member may gather, each opened at its stock
    // and cut to the caps. Withdraw: the lines hidden, each picker opened at the member's savings.
    void UpdateDeposit();
    void UpdateWithdraw();
    void SetOnClickConfirm(std::function<void(const Model::Resource&)> callback) {
        onClickConfirm = std::move(callback);
    }
    // Hands the picked amounts to the callback (the popup stays open: the callback closes it).
    void ClickConfirm();

    // The deposit rule for one picker's move: the amount of `type` is cut so that today's deposits and the
    // savings stay within their caps. A cap already passed before the pick offers nothing (never a
    // negative amount).
    void OnDepositChanged(Model::ResourceType type, int32_t amount);

    const Model::Resource& Deposit() const { return deposit; }
    UIAmountSlider* Picker(Model::ResourceType type) const;
    Label* Title() const { return title.Get(); }
    Label* DailyCurrentAmountLabel() const { return dailyCurrent.Get(); }
    Label* DailyMaxAmountLabel() const { return dailyMax.Get(); }
    Label* CurrentAmountLabel() const { return current.Get(); }
    Label* MaxAmountLabel() const { return max.Get(); }
    LabelButton* ConfirmButton() const { return confirm.Get(); }
    int32_t DailyMaxAmount() const { return dailyMaxAmount; }
    int32_t MaxAmount() const { return maxAmount; }

private:
    // Each shown picker gets its maximum, is moved there, and reports that amount to `handler`.
    void FillPickers(bool depositing);
    void MovePicker(Model::ResourceType type, int32_t amount);

    UICache<Label> title, dailyCurrent, dailyMax, current, max;
    UICache<LabelButton> confirm;
    UICache<Motor::Transform> dailyParent, amountParent;
    std::map<Model::ResourceType, UICache<UIAmountSlider>> sliders;
    std::function<void(const Model::Resource&)> onClickConfirm;
    Model::Resource deposit;
    int32_t dailyMaxAmount = 0;
    int32_t maxAmount = 0;
    // Set while a clamp moves a picker back, so that the move is not taken for a member's.
    bool clamping = false;
};

} // namespace Tarnwick::Skarvo::Client
