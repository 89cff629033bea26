/*
 * Shows a small menu with two choices beside a target and reports the chosen one to its handler.
 * Awake finds the parts once and makes a tap on the background close the menu. Each Open then
 * wires both buttons to the given sender and arguments, places the menu and picks the tail that
 * points to the target. Close only hides the object, so the same menu can be opened again.
 */
#include "world/marches/UITrooptopTowButtons.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

void UITrooptopTowButtons::Awake() {
    UICanvasObject::Awake();
    if (Button* background = FindButton("Bg", transform()))
        background->SetAction([this](void*, EventArgs<>&) { Close(); });
    Motor::Transform* menu = FindChild("Menu", transform());
    if (menu == nullptr) return;
    mover = dynamic_cast<Motor::RectTransform*>(menu);
    moverAnimator = menu->gameObject()->GetComponent<Motor::Animator>();
    if (Motor::Transform* body = FindChild("Bg", menu)) {
        leftButton = FindButton<LabelButton>("Group_Btn/01_btn", body);
        rightButton = FindButton<LabelButton>("Group_Btn/02_btn", body);
        tailUp = FindImage("Tail_1", body);
        tailDown = FindImage("Tail_2", body);
    }
}

void UITrooptopTowButtons::Open(const std::string& leftBtnName, const std::string& rightBtnName, void* sender,
                                EventArgs<>* args, Motor::Vector3 startPos, Motor::Transform* target,
                                Motor::Vector3 tailPos, int sortingOrder) {
    // Only the pointer is kept, so arguments passed by the opener must stay alive until a choice
    // is made. Null is replaced by the shared empty arguments, as the handler call dereferences
    // it.
    EventArgs<>* kept = args != nullptr ? args : &EventArgs<>::Empty;
    // Each choice reaches its handlers with what the opener gave, then the menu hides.
    auto route = [this, sender, kept](LabelButton* button, bool left) {
        if (button == nullptr) return;
        button->SetAction([this, sender, kept, left](void*, EventArgs<>&) {
            // The handler is looked up at the tap, so one assigned after Open still counts.
            Choice handler = left ? ClickLeftButton : ClickRightButton;
            if (handler) handler(sender, *kept);
            Close();
        });
    };
    route(leftButton.Get(), true);
    route(rightButton.Get(), false);
    if (LabelButton* b = leftButton.Get()) b->SetText(leftBtnName);
    if (LabelButton* b = rightButton.Get()) b->SetText(rightBtnName);
    targetTrans = target;
    // One above the order passed in: 10 gives 11, which draws the menu over a canvas at 10.
    if (Motor::Canvas* canvas = UICanvas()) canvas->SetSortingOrder(sortingOrder + 1);
    if (Motor::Animator* animator = moverAnimator.Get()) animator->SetTrigger("ReStart");
    // The menu must be placed before the tail is chosen, because the comparison below reads its
    // new position.
    if (Motor::RectTransform* body = mover.Get()) body->SetLocalPosition(startPos);
    // The tail on the side of the target.
    const bool above =
        target != nullptr && mover.Get() != nullptr && target->position().y > mover->position().y;
    if (Image* up = tailUp.Get()) up->gameObject()->SetActive(above);
    if (Image* down = tailDown.Get()) down->gameObject()->SetActive(!above);
    if (Image* shown = above ? tailUp.Get() : tailDown.Get()) shown->transform()->SetLocalPosition(tailPos);
    // Switched on last, when the texts, position and tail are already set.
    gameObject()->SetActive(true);
}

void UITrooptopTowButtons::Close() {
    gameObject()->SetActive(false);
}

} // namespace Tarnwick::Skarvo::Client
