/*
 * Opens and closes a popup as a matched pair. Opening saves the canvas order, raises it, shows the
 * object, registers an escape action and asks for the content guide; closing undoes the order,
 * visibility and escape action and runs the one-time callback. IsOpen guards a second opening and
 * tells closing whether a saved order exists.
 */
#include "ui/popups/PopupMenuBase.h"

#include <algorithm>

#include "engine/NodeLookup.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

void PopupMenuBase::Awake() {
    UICanvasObject::Awake();
    // Only the popups with a help text carry the button.
    Motor::NodeLookup::Optional optional;
    if (Button* help = FindButton("Btn_Question"))
        help->SetAction([this](void*, EventArgs<>&) { OnClickHelpButton(); });
}

void PopupMenuBase::OnClickHelpButton() {
    if (!HelpKey.empty()) UIManager::Instance()->CreateBasicPopup(HelpKey);
}

void PopupMenuBase::OpenPopupMenu() {
    if (IsOpen) return;
    IsOpen = true;
    Motor::Canvas* canvas = UICanvas();
    sortingOrder_ = canvas != nullptr ? canvas->sortingOrder() : 0;
    if (canvas != nullptr) {
        // With an own order of 3 and active canvases at 5 and 8 under the parent, the popup gets
        // 9; without a parent it gets 4.
        int highest = canvas->sortingOrder();
        if (Motor::Transform* parent = transform()->parent()) {
            for (Motor::Canvas* other : parent->GetComponentsInChildren<Motor::Canvas>(false))
                highest = std::max(highest, other->sortingOrder());
        }
        canvas->SetSortingOrder(highest + 1);
    }
    gameObject()->SetActive(true);
    // The action holds a Ref instead of a bare this, so an escape arriving after the popup is gone
    // does nothing.
    Motor::Ref<PopupMenuBase> self(this);
    escapeAct = std::make_shared<std::function<void()>>([self] {
        if (PopupMenuBase* popup = self.Get()) popup->OnKeyEscape();
    });
    if (auto& push = UIHooks::Current().PushEscapeAction) push(escapeAct);
    UIManager::Instance()->ShowContentGuide(PrefabPath);
}

void PopupMenuBase::ClosePopupMenu() {
    const bool wasOpen = IsOpen;
    IsOpen = false;
    Release();
    // The order the opening raised goes back; a popup closed before it ever opened (its wake-up hiding
    // it) keeps its template's order rather than one never read.
    if (Motor::Canvas* canvas = UICanvas(); canvas != nullptr && wasOpen)
        canvas->SetSortingOrder(sortingOrder_);
    gameObject()->SetActive(false);
    if (Callback) {
        // Moved out and cleared before the call, so a callback that closes the popup again does
        // not run twice, and one that sets a new Callback keeps it for the next close.
        auto callback = std::move(Callback);
        Callback = nullptr;
        callback();
    }
    if (escapeAct) {
        if (auto& remove = UIHooks::Current().RemoveEscapeAction) remove(escapeAct);
        escapeAct.reset();
    }
}

void PopupMenuBase::DisableMainLayer() {
    UIManager::Instance()->RequestHideMainLayer();
}

void PopupMenuBase::EnableMainLayer() {
    UIManager::Instance()->RequestShowMainLayer();
}

} // namespace Tarnwick::Skarvo::Client
