#pragma once

#include "engine/Behaviour.h"

namespace Motor {

// Settings for a whole subtree of UI: with blocksRaycasts false nothing below it is hit; with interactable
// false its controls take no input. ignoreParentGroups stops the walk to enclosing groups.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Motor
