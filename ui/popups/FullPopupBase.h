#pragma once

#include <string_view>

#include "core/EventHandler.h"
#include "ui/controls/Label.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

// A full-screen popup with a top bar ("Group_Top": title "Text" and back button "Btn"); the scene's main
// layer is hidden while it is open.
class FullPopupBase : public PopupMenuBase {
public:
    FullPopupBase() = default;
    FullPopupBase(const FullPopupBase& other) : PopupMenuBase(other) {}

    // Raised after each close.
    EventHandler<> Closed;

    void Awake() override;
    void OpenPopup(std::string_view title);
    // An open popup logs a warning and takes no second hide request.
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    // Closes, then the sound "UI_Cancel" (the escape key closes without it).
    void ClickBackButton();

    Button* BackButton() const { return backButton.Get(); }
    Label* Title() const { return title.Get(); }

private:
    UICache<Label> title;
    UICache<Button> backButton;
};

} // namespace Tarnwick::Skarvo::Client
