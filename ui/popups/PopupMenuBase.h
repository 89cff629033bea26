#pragma once

#include <functional>
#include <string>

#include "ui/controls/Button.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/UIHooks.h"

namespace Tarnwick::Skarvo::Client {

// The base of every popup: it opens above every active canvas under its parent, holds an escape action
// while open, shows its first-time content guide, and gives its place back when it closes.
//
// Virtual operations after those of UICanvasObject (whose creation hook it overrides): the start hook,
// the destruction hook, the disable hook, OnKeyEscape, OpenPopupMenu, SetChildMenu, OnFrontActive,
// DisableMainLayer, ClosePopupMenu, EnableMainLayer, Release (run at every close), the per-frame hook.
class PopupMenuBase : public UICanvasObject {
public:
    PopupMenuBase() = default;
    // Open state, callbacks and the escape action belong to the instance; a copy keeps the help key.
    PopupMenuBase(const PopupMenuBase& other) : UICanvasObject(other), HelpKey(other.HelpKey) {}

    // Run once at the next close, then cleared.
    std::function<void()> Callback;
    bool IsOpen = false;
    // The "Popup" row that the help button opens; empty: no help.
    std::string HelpKey;

    // The base hook, then the help button "Btn_Question" (when present) opens the help row.
    void Awake() override;
    virtual void OnKeyEscape() { ClosePopupMenu(); }
    // Nothing when open. Otherwise: raised above every active canvas under the parent, shown, an escape
    // action pushed, the content guide of its template shown.
    virtual void OpenPopupMenu();
    virtual void SetChildMenu(PopupMenuBase* /*menu*/) {}
    virtual void OnFrontActive() {}
    virtual void DisableMainLayer();
    // No open check: closed, Release, its sorting order back, hidden, Callback run once, escape action
    // removed.
    virtual void ClosePopupMenu();
    virtual void EnableMainLayer();
    virtual void Release() {}

    int SavedSortingOrder() const { return sortingOrder_; }
    const EscapeAction& CurrentEscapeAction() const { return escapeAct; }

protected:
    void OnClickHelpButton();

private:
    int sortingOrder_ = 0;
    EscapeAction escapeAct;
};

} // namespace Tarnwick::Skarvo::Client
