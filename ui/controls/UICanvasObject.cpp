/*
 * Looks up the object's canvas when first needed and keeps it, so that camera, enabled state and
 * sorting order go through one cached reference, with the canvas calls skipped where there is
 * none.
 */
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

Motor::Canvas* UICanvasObject::UICanvas() {
    // A failed lookup is repeated on the next call, so a canvas added later is found.
    if (uiCanvas.Get() == nullptr) uiCanvas = GetComponent<Motor::Canvas>();
    return uiCanvas.Get();
}

int UICanvasObject::SortingOrder() const {
    Motor::Canvas* c = uiCanvas.Get();
    return c != nullptr ? c->sortingOrder() : 0;
}

void UICanvasObject::SetCanvasEnabled(bool enable) {
    if (Motor::Canvas* c = UICanvas()) c->SetEnabled(enable);
}

void UICanvasObject::InitializedCanvas(Motor::Camera* uiCamera) {
    UICamera = uiCamera;
    if (Motor::Canvas* c = UICanvas()) c->SetWorldCamera(uiCamera);
}

void UICanvasObject::SetUpperSortingOrder(const Motor::Canvas* canvas) {
    Motor::Canvas* own = UICanvas();
    if (canvas == nullptr || own == nullptr) return;
    // Equal orders count as not above: against 5, an own order of 5 becomes 6 while 7 stays.
    if (canvas->sortingOrder() >= own->sortingOrder()) own->SetSortingOrder(canvas->sortingOrder() + 1);
}

void UICanvasObject::SetUnderSortingOrder(const Motor::Canvas* canvas) {
    Motor::Canvas* own = UICanvas();
    if (canvas == nullptr || own == nullptr) return;
    // The mirror case: against 5, an own order of 5 becomes 4 while 3 stays.
    if (own->sortingOrder() >= canvas->sortingOrder()) own->SetSortingOrder(canvas->sortingOrder() - 1);
}

} // namespace Tarnwick::Skarvo::Client
