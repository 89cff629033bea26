/*
 * Wires a two-button menu to the caller's actions and places it at the given position. A click on
 * either button runs the stored action, if there is one, and then destroys the menu's game object.
 */
#include "ui/popups/UITooltipMenu.h"

#include "engine/Animator.h"
#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

void UITooltipMenu::Init(std::string_view leftButtonText, std::string_view rightButtonText,
                         std::function<void()> leftAction, std::function<void()> rightAction,
                         Motor::Vector3 startPos) {
    if (LabelButton* left = FindButton<LabelButton>("01_btn")) {
        left->SetAction([this](void*, EventArgs<>&) { OnClickLeftBtn(); });
        left->SetText(leftButtonText);
    }
    // Stored even when the button node is missing, since OnClickLeftBtn is public and can be
    // called without it.
    leftButtonAction = std::move(leftAction);
    if (LabelButton* right = FindButton<LabelButton>("02_btn")) {
        right->SetAction([this](void*, EventArgs<>&) { OnClickRightBtn(); });
        right->SetText(rightButtonText);
    }
    rightButtonAction = std::move(rightAction);
    if (Button* blank = FindButton("entire_blank_btn"))
        blank->SetAction([this](void*, EventArgs<>&) { Close(); });
    if (Motor::Transform* menu = FindChild("Menu")) {
        menu->SetPosition(startPos);
        // A menu without an Animator is still placed, just without the trigger.
        if (auto* animator = menu->gameObject()->GetComponent<Motor::Animator>())
            animator->SetTrigger("ReStart");
    }
}

void UITooltipMenu::OnClickLeftBtn() {
    // The local copy keeps the callable alive for the whole call, even if the action changes the
    // member. An empty function is skipped and the menu still closes.
    auto action = leftButtonAction; // the menu goes right after
    if (action) action();
    Close();
}

void UITooltipMenu::OnClickRightBtn() {
    auto action = rightButtonAction;
    if (action) action();
    Close();
}

void UITooltipMenu::Close() {
    Motor::Object::Destroy(gameObject());
}

} // namespace Tarnwick::Skarvo::Client
