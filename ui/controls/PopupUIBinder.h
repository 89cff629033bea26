#pragma once

#include <functional>

#include "ui/controls/UIBinder.h"

namespace Tarnwick::Skarvo::Client {

// A binder of popups: tests them, acts on them and closes the open ones. P is the popup base (the popup
// family's PopupMenuBase), which gives IsOpen and ClosePopupMenu; destroyed popups are skipped.
template <class P> class BasicPopupUIBinder : public UIBinder<P> {
public:
    using Condition = std::function<bool(P&)>;

    // True when a bound popup satisfies the condition; the search stops at the first.
    bool Check(const Condition& condtion) const {
        for (const auto& [type, ref] : this->bindings)
            if (P* popup = ref.Get(); popup != nullptr && condtion && condtion(*popup)) return true;
        return false;
    }
    // Runs the action on every bound popup that satisfies the condition.
    void ConditionalAction(const Condition& condtion, const std::function<void(P&)>& action) const {
        if (!action) return;
        for (const auto& [type, ref] : this->bindings)
            if (P* popup = ref.Get(); popup != nullptr && condtion && condtion(*popup)) action(*popup);
    }
    // Closes every bound popup that is open; closed ones are left alone.
    void Close() const {
        for (const auto& [type, ref] : this->bindings)
            if (P* popup = ref.Get(); popup != nullptr && popup->IsOpen) popup->ClosePopupMenu();
    }
};

} // namespace Tarnwick::Skarvo::Client
