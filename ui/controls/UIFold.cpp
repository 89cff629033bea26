/*
 * Opens a panel by animating its height. SetParentObject or SetContentsSize records the open
 * height, OnClickFold collapses the panel and starts the run, and Update grows it frame by frame.
 * Awake or SetRect must come first, as height changes do nothing without the cached rectangle.
 */
#include "ui/controls/UIFold.h"

#include <algorithm>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarnwick::Skarvo::Client {

void UIFold::Awake() {
    UIMonoObject::Awake();
    myTrans = transform();
    _rect = RectTransform();
}

void UIFold::SetHeight(float h) {
    Motor::RectTransform* rt = _rect.Get();
    if (rt == nullptr) return;
    const Motor::Vector2 size = Motor::RectTransformUtility::Size(*rt);
    Motor::RectTransformUtility::SetSize(*rt, Motor::Vector2(size.x, h));
}

void UIFold::SetParentObject(Motor::RectTransform* child) {
    Motor::RectTransform* rt = _rect.Get();
    if (child == nullptr || rt == nullptr) return;
    const Motor::Vector2 childSize = Motor::RectTransformUtility::Size(*child);
    // A child 300 high gives an open height of 370.
    _fixebleY = childSize.y + 70.0f;
    Motor::RectTransformUtility::SetSize(*rt, Motor::Vector2(childSize.x, _fixebleY));
    rt->SetPivot(Motor::Vector2(0.5f, 0.0f));
    child->SetAnchoredPosition(Motor::Vector2(0.0f, 20.0f));
    child->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    SetActive(false);
}

void UIFold::SetContentsSize() {
    if (Motor::RectTransform* rt = _rect.Get()) _fixebleY = Motor::RectTransformUtility::Size(*rt).y;
}

void UIFold::OnClickFold() {
    SetHeight(0.0f);
    _folding = true;
}

void UIFold::Update() {
    if (!_folding || _fold) return;
    // _time is progress, not seconds: it gains 10 per second, so frames of 0.02 seconds give about
    // 0, 20, 40 percent and so on. The cap at 1 prevents overshooting.
    const float h = Motor::Mathf::Lerp(0.0f, _fixebleY, std::min(_time, 1.0f));
    SetHeight(h);
    _time += Motor::Time::deltaTime() * 10.0f;
    // An open height of 0 ends the run on its first step.
    if (h >= _fixebleY) {
        _folding = false;
        _fold = false;
        _time = 0.0f;
    }
}

} // namespace Tarnwick::Skarvo::Client
