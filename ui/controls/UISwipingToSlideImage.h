#pragma once

#include <string_view>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Client {

enum class SlideImageState { Opened = 0, Swiping = 1, Returned = 2 };

// A list row that slides sideways under the finger to uncover buttons behind it and snaps open or closed
// when released; vertical drags and clicks pass on to the enclosing scroll list and row. The row only
// slides while its open offset (MaxOpenSize, negative: it moves left) is below 0.
class UISwipingToSlideImage : public UIMonoObject,
                              public Motor::IBeginDragHandler,
                              public Motor::IDragHandler,
                              public Motor::IEndDragHandler,
                              public Motor::IPointerDownHandler,
                              public Motor::IPointerUpHandler,
                              public Motor::IPointerClickHandler {
public:
    UISwipingToSlideImage() = default;
    UISwipingToSlideImage(const UISwipingToSlideImage& other)
        : UIMonoObject(other), maxOpenSize(other.maxOpenSize), halfMaxOpenSize(other.halfMaxOpenSize) {}

    EventHandler<> StartDrag;
    EventHandler<> StartScroll;

    float MaxOpenSize() const noexcept { return maxOpenSize; }
    void SetMaxOpenSize(float value) {
        maxOpenSize = value;
        halfMaxOpenSize = value / 2.0f;
    }
    bool IsOnDrag = false;
    bool BeginDrag = false;
    SlideImageState State = SlideImageState::Opened;
    Image* BackgroundImage() const { return backgroundImage.Get(); }
    bool IsLocating() const noexcept { return isLocating; }
    float TargetPosition() const noexcept { return targetPosition; }

    void Awake() override;
    void LateUpdate() override;

    void OnBeginDrag(Motor::PointerEventData& eventData) override;
    void OnDrag(Motor::PointerEventData& eventData) override;
    void OnEndDrag(Motor::PointerEventData& eventData) override;
    void OnPointerDown(Motor::PointerEventData& eventData) override;
    void OnPointerUp(Motor::PointerEventData& eventData) override;
    void OnPointerClick(Motor::PointerEventData& eventData) override;

    // Starts a snap: to 0 when isReturn, else open when dragged more than half way, else closed.
    void Locate(bool isReturn);
    // Snaps back to 0 (or, forced, goes there at once).
    void Return(bool isForce);
    // Passes the named pointer event upward: to the parent and its ancestors, every handler of that
    // event there receiving it.
    void MessageToUpwards(std::string_view methodName, Motor::PointerEventData& value);

private:
    void Raise(EventHandler<>& e);
    float Offset() const;
    void SetOffset(float x);
    float maxOpenSize = 0.0f;
    float halfMaxOpenSize = 0.0f;
    bool isLocating = false;
    UICache<Image> backgroundImage;
    float onDragPosition = 0.0f;
    float onDragStartPosition = 0.0f;
    float targetPosition = 0.0f;
    float locateStartX = 0.0f;
    float locateTime = 0.0f;
    float locateDuration = 0.2f;
    Motor::Vector2 pointerDownPostion{};
};

} // namespace Tarnwick::Skarvo::Client
