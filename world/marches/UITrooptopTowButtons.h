#pragma once

// A small menu of two labelled choices pointing at a control: the composer's hero slot offers release and
// change on it. Its body ("Menu") is placed by the opener; a tail above or below the body points at the
// target. Either choice, the full-screen background or Close hide it; the one object is kept and reused.

#include <functional>
#include <string>

#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/controls/UICanvasObject.h"

namespace Motor {
class Animator;
class RectTransform;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class Image;
class LabelButton;

class UITrooptopTowButtons : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/Tooltip_Menu_2set_02";
    // The sender and arguments the opener gave, handed to the chosen button's handlers.
    using Choice = std::function<void(void* sender, EventArgs<>& args)>;

    UITrooptopTowButtons() = default;
    UITrooptopTowButtons(const UITrooptopTowButtons& other) : UICanvasObject(other) {}

    void Awake() override;
    void Open(const std::string& leftBtnName, const std::string& rightBtnName, void* sender,
              EventArgs<>* args, Motor::Vector3 startPos, Motor::Transform* targetTrans,
              Motor::Vector3 tailPos, int sortingOrder);
    void Close();

    Choice ClickLeftButton;
    Choice ClickRightButton;

    Motor::RectTransform* Mover() const { return mover.Get(); }
    Motor::Transform* TargetTrans() const { return targetTrans.Get(); }
    LabelButton* LeftButton() const { return leftButton.Get(); }
    LabelButton* RightButton() const { return rightButton.Get(); }
    Image* TailUp() const { return tailUp.Get(); }
    Image* TailDown() const { return tailDown.Get(); }

private:
    Motor::Ref<Motor::RectTransform> mover;
    Motor::Ref<Motor::Transform> targetTrans;
    Motor::Ref<Motor::Animator> moverAnimator;
    Motor::Ref<LabelButton> leftButton, rightButton;
    Motor::Ref<Image> tailUp, tailDown;
};

} // namespace Tarnwick::Skarvo::Client
