/*
 * Decides whether a control takes input by checking the canvas groups from its own object up to
 * the root.
 */
#include "engine/ui/Selectable.h"

#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Motor {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            // Groups above this one no longer count, even those that turn interaction off.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace Motor
