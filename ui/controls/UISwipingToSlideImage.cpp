/*
 * Slides a row by splitting input from movement: the pointer handlers only choose targetPosition,
 * and LateUpdate moves the row there. OnBeginDrag decides whether a drag is a slide or goes to the
 * ancestors, and IsOnDrag holds that choice for the OnDrag calls that follow. OnEndDrag starts a
 * timed snap through Locate, which LateUpdate carries out and finishes by setting State.
 */
#include "ui/controls/UISwipingToSlideImage.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "core/Logger.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/ExecuteEvents.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The tolerance grows with the values but is at least 1e-5: around -200 it is 0.0002.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

// Delivers an event to every handler of the kind on each ancestor of `from`, parent first.
// False when no ancestor took it.
template <class H> bool SendUpwards(Motor::Transform* from, const std::function<void(H&)>& call) {
    bool received = false;
    // Execute stands before "|| received" so that it runs on each ancestor; the other way round,
    // the first taker would end the delivery.
    for (Motor::Transform* t = from->parent(); t != nullptr; t = t->parent())
        received = Motor::ExecuteEvents::Execute<H>(t->gameObject(), call) || received;
    return received;
}

} // namespace

void UISwipingToSlideImage::Awake() {
    UIMonoObject::Awake();
    SetMaxOpenSize(0.0f);
    targetPosition = 0.0f;
    // With the pivot on the left edge, the offset follows that edge whatever the row's width.
    if (Motor::RectTransform* rt = RectTransform()) rt->SetPivot(Motor::Vector2(0.0f, 0.5f));
    backgroundImage = FindImage("Btn", transform());
}

float UISwipingToSlideImage::Offset() const {
    Motor::RectTransform* rt = RectTransform();
    return rt != nullptr ? rt->anchoredPosition().x : LocalPosition().x;
}

void UISwipingToSlideImage::SetOffset(float x) {
    if (Motor::RectTransform* rt = RectTransform()) {
        rt->SetAnchoredPosition(Motor::Vector2(x, rt->anchoredPosition().y));
        return;
    }
    Motor::Vector3 p = LocalPosition();
    SetLocalPosition(Motor::Vector3(x, p.y, p.z));
}

void UISwipingToSlideImage::Raise(EventHandler<>& e) {
    if (!e) return;
    EventArgs<> args;
    e.Invoke(this, args);
}

void UISwipingToSlideImage::OnPointerDown(Motor::PointerEventData& eventData) {
    if (Image* bg = backgroundImage.Get())
        bg->SetImage(AssetAssist::LoadSprite("UI_Img/00_BasicFrame/Dot_Gray"));
    // OnBeginDrag takes the drag's direction from this point.
    pointerDownPostion = eventData.position;
}

void UISwipingToSlideImage::OnPointerUp(Motor::PointerEventData&) {
    if (Image* bg = backgroundImage.Get()) bg->SetImage(Image::Blank());
}

void UISwipingToSlideImage::OnBeginDrag(Motor::PointerEventData& eventData) {
    if (Image* bg = backgroundImage.Get()) bg->SetImage(Image::Blank());
    // Set ahead of the early return, so a drag that does not slide also keeps OnPointerClick from
    // passing on a click until OnEndDrag clears it.
    BeginDrag = true;
    if (isLocating || maxOpenSize >= 0.0f) return;
    const Motor::Vector2 dir = (eventData.position - pointerDownPostion).normalized();
    // Nearly horizontal, to either side: a move of (100, 40) gives 0.93 and slides, while (100,
    // 50) gives 0.89 and goes to the scroll list.
    if (std::fabs(dir.x) > 0.9f) {
        IsOnDrag = true;
        Raise(StartDrag);
        onDragStartPosition = eventData.position.x;
        return;
    }
    Raise(StartScroll);
    MessageToUpwards("OnBeginDrag", eventData);
}

void UISwipingToSlideImage::OnDrag(Motor::PointerEventData& eventData) {
    if (!IsOnDrag) {
        MessageToUpwards("OnDrag", eventData);
        return;
    }
    onDragPosition = eventData.position.x;
    // With maxOpenSize -200 and a start at 500, a finger at 420 gives -80 and one at 250 stops at
    // -200; moving right of the start gives 0. OnBeginDrag lets a slide begin only while
    // maxOpenSize is below 0, which keeps the clamp bounds in order.
    targetPosition = std::clamp(eventData.position.x - onDragStartPosition, maxOpenSize, 0.0f);
}

void UISwipingToSlideImage::OnEndDrag(Motor::PointerEventData& eventData) {
    IsOnDrag = false;
    BeginDrag = false;
    Locate(false);
    MessageToUpwards("OnEndDrag", eventData);
}

void UISwipingToSlideImage::OnPointerClick(Motor::PointerEventData& eventData) {
    if (!BeginDrag) MessageToUpwards("OnPointerClick", eventData);
}

// The snap starts from the offset shown now, not from the target. With maxOpenSize -200, a target
// of -120 opens to -200, while exactly -100 closes. After a drag that was no slide the target is
// unchanged, so an open row stays open.
void UISwipingToSlideImage::Locate(bool isReturn) {
    locateTime = 0.0f;
    isLocating = true;
    locateStartX = Offset();
    if (isReturn)
        targetPosition = 0.0f;
    else
        targetPosition = targetPosition < halfMaxOpenSize ? maxOpenSize : 0.0f;
}

void UISwipingToSlideImage::Return(bool isForce) {
    if (!isForce) {
        Locate(true);
        return;
    }
    targetPosition = 0.0f;
    // Ends a running snap too, otherwise LateUpdate would go on interpolating from locateStartX.
    isLocating = false;
    SetOffset(0.0f);
}

void UISwipingToSlideImage::LateUpdate() {
    // Read before the row is moved: the State tests at the end of a snap use the offset reached by
    // the previous frame.
    const float before = Offset();
    if (!isLocating) {
        // Rewritten on each frame outside a snap, so an offset set elsewhere does not last; change
        // targetPosition instead.
        SetOffset(targetPosition);
        return;
    }
    // Halfway through, at 0.1 of 0.2 seconds, a snap from -120 to -200 stands at -160. A snap that
    // starts at its target skips the wait and finishes at once.
    if (locateTime < locateDuration && !Approximately(locateStartX, targetPosition)) {
        locateTime += Motor::Time::deltaTime();
        SetOffset(Motor::Mathf::Lerp(locateStartX, targetPosition, locateTime / locateDuration));
        return;
    }
    SetOffset(targetPosition);
    locateTime = 0.0f;
    isLocating = false;
    if (Approximately(before, 0.0f)) State = SlideImageState::Returned;
    if (Approximately(before, maxOpenSize)) State = SlideImageState::Opened;
}

// Starting at the parent keeps the row from receiving its own event again, which would recurse
// without end. A name outside the four below reaches nobody and logs the error.
void UISwipingToSlideImage::MessageToUpwards(std::string_view methodName, Motor::PointerEventData& value) {
    using namespace Motor;
    bool received = false;
    if (methodName == "OnBeginDrag")
        received =
            SendUpwards<IBeginDragHandler>(transform(), [&](IBeginDragHandler& h) { h.OnBeginDrag(value); });
    else if (methodName == "OnDrag")
        received = SendUpwards<IDragHandler>(transform(), [&](IDragHandler& h) { h.OnDrag(value); });
    else if (methodName == "OnEndDrag")
        received = SendUpwards<IEndDragHandler>(transform(), [&](IEndDragHandler& h) { h.OnEndDrag(value); });
    else if (methodName == "OnPointerClick")
        received = SendUpwards<IPointerClickHandler>(
            transform(), [&](IPointerClickHandler& h) { h.OnPointerClick(value); });
    if (!received) Logger::Error("SendMessage {0} has no receiver!", {methodName});
}

} // namespace Tarnwick::Skarvo::Client
