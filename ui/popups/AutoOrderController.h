#pragma once

#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

// Makes any panel behave like an opened popup menu while it is shown: enabled, it opens (above the other
// canvases, on the escape stack) and hides the scene's main layer; disabled, it closes and shows the
// main layer again (also when it is closed by the escape key: closing hides the panel).
class AutoOrderController : public PopupMenuBase {
public:
    AutoOrderController() = default;
    AutoOrderController(const AutoOrderController& other) : PopupMenuBase(other) {}

    void OnEnable() override {
        PopupMenuBase::OnEnable();
        OpenPopupMenu();
        DisableMainLayer();
    }
    void OnDisable() override {
        PopupMenuBase::OnDisable();
        PopupMenuBase::ClosePopupMenu();
        EnableMainLayer();
    }
};

} // namespace Tarnwick::Skarvo::Client
