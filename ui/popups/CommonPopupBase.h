#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Vector2.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The base of the common popups: laid out from a "Popup" row and a factor, with a title, a message and
// a second message, a No button and two kinds of OK button. OK, No, escape, the close button and the
// background run the pop action (the UI manager's PopInStack), which takes this popup out of the stack and
// closes it.
//
// New virtual operations after SemiPopupBase's: LoadComponents, SetupLayout (both for the screens),
// SetupTitle, SetupMessage, SetupButton (true: go on with the layout), InvokeOkCallback, InvokeNoCallback.
class CommonPopupBase : public SemiPopupBase {
public:
    CommonPopupBase() = default;
    CommonPopupBase(const CommonPopupBase& other) : SemiPopupBase(other) {}

    // The base hook, then the title block "Normal", the labels under "02_Contents", the three buttons,
    // then the screen's LoadComponents.
    void Awake() override;

    void SetAction(std::function<void()> popInStack, std::function<void()> closeAction) {
        PopInStack = std::move(popInStack);
        CloseAction = std::move(closeAction);
        SweptAction = nullptr;
    }
    // What must follow this opening of the popup also when it is swept away (UIManager::CloseCommonPopups,
    // a scene change) without its own close: the sweep hands it out once (TakeSweptAction); the popup's own
    // close drops it.
    void SetSweptAction(std::function<void()> action) { SweptAction = std::move(action); }
    std::function<void()> TakeSweptAction() { return std::exchange(SweptAction, nullptr); }
    // Stores the factor, opens, lays out and hides the close button when the background is disabled.
    // Without a factor: an error line and nothing else.
    void Setup(std::shared_ptr<PopupFactor> factor);
    // Nothing when closed; else the closing sound (unless an amount factor says NoSound), the popup's own
    // close, the factor dropped, then the close action.
    void Close();

    template <class T> T* GetFactor() const { return dynamic_cast<T*>(factor.get()); }
    const std::shared_ptr<PopupFactor>& Factor() const { return factor; }
    // The close button is shown exactly when the background is not disabled.
    bool SetCloseHide();

    virtual void InvokeOkCallback();
    virtual void InvokeNoCallback();
    void OnKeyEscape() override { InvokeNoCallback(); }
    void OnCloseClick() override { Pop(); }
    void OnBackgroundClick() override {
        if (!factor || !factor->IsBackgroundDisabled) Pop();
    }

    LabelButton* NoButton() const { return noButton.Get(); }
    LabelButton* OkTextButton() const { return okTextButton.Get(); }
    LabelIconButton* OkAmountButton() const { return okAmountButton.Get(); }
    Label* TitleLabel() const { return titleLabel.Get(); }
    Label* MessageLabel() const { return message.Get(); }
    Label* SubMessageLabel() const { return subMessage.Get(); }

protected:
    virtual void LoadComponents() = 0;
    virtual void SetupLayout() = 0;
    virtual bool SetupTitle();
    virtual bool SetupMessage();
    virtual bool SetupButton();
    void Pop() {
        if (PopInStack) PopInStack();
    }
    const Model::Popup* Row() const { return factor ? factor->popupData.get() : nullptr; }

    std::shared_ptr<PopupFactor> factor;
    std::function<void()> CloseAction;
    std::function<void()> SweptAction;
    std::function<void()> PopInStack;
    UICache<Motor::GameObject> normalTitle;
    UICache<Label> titleLabel;
    UICache<Label> message;
    UICache<Label> subMessage;
    UICache<LabelButton> noButton;
    UICache<LabelButton> okTextButton;
    UICache<LabelIconButton> okAmountButton;

private:
    // An OK shown without the cancel button stands midway between the two buttons' template places.
    void PlaceOkButtons();
    std::optional<Motor::Vector2> noPlace, okTextPlace, okAmountPlace;
};

} // namespace Tarnwick::Skarvo::Client
