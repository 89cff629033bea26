/*
 * Wires the close button and a click on the background after the base wake-up, routing them to two
 * separate virtual methods so a derived popup can change one without the other; an absent child is
 * skipped.
 */
#include "ui/popups/SemiPopupBase.h"

#include "ui/popups/UIClickTrigger.h"

namespace Tarnwick::Skarvo::Client {

void SemiPopupBase::Awake() {
    PopupMenuBase::Awake();
    closeButton = FindButton("btn_Close");
    if (Button* close = closeButton.Get()) close->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
    if (Motor::Transform* bg = FindChild("Bg")) {
        background = bg->gameObject();
        auto* trigger = bg->gameObject()->GetOrAddComponent<UIClickTrigger>();
        trigger->Click.Add([this](void*, EventArgs<>&) { OnBackgroundClick(); });
    }
}

} // namespace Tarnwick::Skarvo::Client
