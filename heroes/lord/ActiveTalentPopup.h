#pragma once

// The popup of one active talent (a talent the player uses rather than one that works by itself): its
// name, its description and a cell with the talent's state (learned or not, its effect running, its
// cool-down running, the time left on the running timer), a cancel and a use button. The use button is
// grey whenever the talent cannot be used now. The popup draws and reports; the screen that holds it
// decides what the buttons do. While open it redraws at every cool-down end, and its cell follows the
// talent's timers frame by frame. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/Subscription.h"
#include "heroes/lord/TalentFactors.h"
#include "ui/effects/StringColor.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client::Controller {
class TalentQueueProcessor;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class LabelButton;

using ActiveTalentButtonArgs = EventArgs<bool>;
using ActiveTalentButtonHandler = EventHandler<ActiveTalentButtonArgs>::Handler;

struct ActiveInfoPopupFactor {
    ActiveInfoPopupFactor(std::shared_ptr<const TalentFactor> talent, ActiveTalentButtonHandler left,
                          ActiveTalentButtonHandler right, EventHandler<>::Handler close)
        : Talent(std::move(talent)), LeftButtonClick(std::move(left)), RightButtonClick(std::move(right)),
          CloseAction(std::move(close)) {}
    std::shared_ptr<const TalentFactor> Talent;
    ActiveTalentButtonHandler LeftButtonClick;
    ActiveTalentButtonHandler RightButtonClick;
    EventHandler<>::Handler CloseAction;
};

struct ActiveTalentListData {
    std::shared_ptr<const TalentFactor> Factor;
    std::function<void(const std::shared_ptr<const TalentFactor>&)> ActiveInfoPopupOpen;
};

// The talent's cell: its icon, the "Effect" mark of a running effect (or an armed slaughter) and the
// "timer" with the time left.
class UIActiveTalentListItem : public ListItem<std::shared_ptr<ActiveTalentListData>> {
public:
    UIActiveTalentListItem() = default;
    UIActiveTalentListItem(const UIActiveTalentListItem& other) : ListItem(other) {}
    void Awake() override;
    void OnEnter(const std::shared_ptr<ActiveTalentListData>& data) override;
    // Counts the running timer down; once it stops, draws the cell again (the next timer or none).
    void LateUpdate() override;
    void OpenActiveInfoPopup();

    const std::shared_ptr<Controller::TalentQueueProcessor>& Processor() const { return processor; }
    bool EffectShown() const;
    bool TimerShown() const;
    std::string TimerText() const;
    bool IconGrey() const;

private:
    void WriteTimer();

    std::shared_ptr<Controller::TalentQueueProcessor> processor;
    UICache<Image> icon;
    UICache<Label> timerLabel;
    Motor::Ref<Motor::GameObject> effect, timer;
    StringColor timerColor = StringColor::Red;
    bool found = false;
};

class UIActiveInfoPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/Popup_LoadSkill";

    UIActiveInfoPopup() = default;
    UIActiveInfoPopup(const UIActiveInfoPopup& other) : PopupMenuBase(other) {}
    void Awake() override;

    // The factor kept, the redraw joined to the cool-down ends, the popup opened, its handlers copied in
    // and the popup drawn.
    void Setup(std::shared_ptr<ActiveInfoPopupFactor> factor);
    // Hides the popup, raises CloseAction, leaves the cool-down ends, then closes.
    void Close();
    void SetupLayout();
    virtual void InvokeLeftButtonAction(bool flag);
    virtual void InvokeRightButtonAction(bool flag);

    std::shared_ptr<const TalentFactor> Talent() const { return popupFactor ? popupFactor->Talent : nullptr; }
    UIActiveTalentListItem* Element() const { return element.Get(); }
    LabelButton* UseButton() const { return rightButton.Get(); }
    LabelButton* CancelButton() const { return leftButton.Get(); }
    std::string TitleText() const;

    EventHandler<ActiveTalentButtonArgs> LeftButtonClick;
    EventHandler<ActiveTalentButtonArgs> RightButtonClick;
    EventHandler<> CloseAction;

private:
    // The flag a press reports: false while a timer runs, else whether the talent is learned.
    bool PressFlag() const;

    std::shared_ptr<ActiveInfoPopupFactor> popupFactor;
    UICache<UIActiveTalentListItem> element;
    UICache<Label> titleLabel, descLabel;
    UICache<LabelButton> leftButton, rightButton;
    Subscription cooltimeFinish;
};

} // namespace Tarnwick::Skarvo::Client
