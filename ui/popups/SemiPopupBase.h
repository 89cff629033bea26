#pragma once

#include "engine/Ref.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

// A popup over part of the screen: its close button "btn_Close" and its dimmed background "Bg" close it.
class SemiPopupBase : public PopupMenuBase {
public:
    SemiPopupBase() = default;
    SemiPopupBase(const SemiPopupBase& other) : PopupMenuBase(other) {}

    // The base hook, then the close button and the background's click are wired.
    void Awake() override;
    virtual void OnCloseClick() { ClosePopupMenu(); }
    virtual void OnBackgroundClick() { ClosePopupMenu(); }

    Button* CloseButton() const { return closeButton.Get(); }
    Motor::GameObject* Background() const { return background.Get(); }

protected:
    UICache<Button> closeButton;
    UICache<Motor::GameObject> background;
};

} // namespace Tarnwick::Skarvo::Client
