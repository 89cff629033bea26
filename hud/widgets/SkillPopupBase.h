#pragma once

// The frame shared by the small popups a skill tree opens over one of its cells (the academy's research
// families, the lord's talents): title, icon, description, the achievement plate, the effect now and after
// the next level, a left and a right button and the close button and background. The popup shows and
// reports: a button press raises its event with whether the popup judged the action possible, and what the
// events do comes from the tree in a factor replaced at every opening. SkillPopup<Factor> holds that
// factor; each feature draws its own layout. Main thread only.

#include <memory>
#include <utility>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class LabelButton;

using SkillButtonArgs = EventArgs<bool>;
using SkillButtonHandler = EventHandler<SkillButtonArgs>::Handler;
using SkillCloseHandler = EventHandler<>::Handler;

class SkillPopupBase : public PopupMenuBase {
public:
    SkillPopupBase(const SkillPopupBase& other) : PopupMenuBase(other) {}

    // Finds the common nodes ("Normal", "02_SkillEffect" or else "02_Description", "02_Contents",
    // "03_Btn"), wires the buttons, then lets the popup find its own contents.
    void Awake() override;
    void SetupLayout();
    // Hides the popup, raises CloseAction, then closes.
    void Close();
    virtual void InvokeLeftButtonAction(bool flag);
    virtual void InvokeRightButtonAction(bool flag);

    Label* Title() const { return titleLabel.Get(); }
    Label* Achievement() const { return achievement.Get(); }
    Label* CurrentEffect() const { return currentEffect.Get(); }
    Label* NextEffect() const { return nextEffect.Get(); }
    LabelButton* LeftButton() const { return leftButton.Get(); }
    LabelButton* RightButton() const { return rightButton.Get(); }

    EventHandler<SkillButtonArgs> LeftButtonClick;
    EventHandler<SkillButtonArgs> RightButtonClick;
    EventHandler<> CloseAction;

protected:
    SkillPopupBase() = default;
    virtual void LoadContentsComponents() = 0;
    virtual void SetupLayout(void* sender, EventArgs<>& args) = 0;
    // The three events emptied, then given the handlers that are set.
    void ReplaceHandlers(const SkillButtonHandler& left, const SkillButtonHandler& right,
                         const SkillCloseHandler& close);

    UICache<Label> titleLabel, achievement, skillDesc, currentEffect, nextEffect;
    UICache<Image> icon;
    UICache<LabelButton> leftButton, rightButton;
    Motor::Ref<Motor::Transform> contents;
};

// A skill popup drawn from a factor that carries LeftButtonClick, RightButtonClick and CloseAction.
template <class FactorType> class SkillPopup : public SkillPopupBase {
public:
    SkillPopup(const SkillPopup& other) : SkillPopupBase(other) {}

    // The factor kept, the popup opened, the factor's handlers copied in and the popup drawn.
    void Setup(std::shared_ptr<FactorType> factor) {
        popupFactor = std::move(factor);
        OpenPopupMenu();
        SetEvent();
        SkillPopupBase::SetupLayout();
    }
    void SetFactor(std::shared_ptr<FactorType> factor) { popupFactor = std::move(factor); }
    // Replaces the popup's button and close handlers by the factor's.
    void SetEvent() {
        if (!popupFactor) {
            ReplaceHandlers(nullptr, nullptr, nullptr);
            return;
        }
        ReplaceHandlers(popupFactor->LeftButtonClick, popupFactor->RightButtonClick,
                        popupFactor->CloseAction);
    }
    const std::shared_ptr<FactorType>& Factor() const { return popupFactor; }

protected:
    SkillPopup() = default;

    std::shared_ptr<FactorType> popupFactor;
};

} // namespace Tarnwick::Skarvo::Client
