/*
 * Keeps a menu root placed over a scene model. Setting a model shows the menu and setting null
 * hides it; showing places the root and registers an escape action, and hiding takes that action
 * back. UpdateTargetModel turns the followed world point into a canvas position and has to run
 * again whenever the model or the view moves.
 */
#include "ui/popups/UIContextMenu.h"

#include "engine/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

void UIContextMenu::Awake() {
    UICanvasObject::Awake();
    Motor::GameObject* root = Motor::GameObject::CreateUI("[ContextRoot]");
    root->transform()->SetParent(transform(), false);
    root->SetLayer(Motor::LayerMask::NameToLayer("UI"));
    Parent = static_cast<Motor::RectTransform*>(root->transform());
    // A negative order draws this menu beneath canvases left at order 0.
    if (Motor::Canvas* canvas = UICanvas()) canvas->SetSortingOrder(-5);
    Hide(false);
}

void UIContextMenu::Show() {
    gameObject()->SetActive(true);
    UpdateTargetModel();
    IsShow = true;
    Motor::Ref<UIContextMenu> self(this);
    escapeAct = std::make_shared<std::function<void()>>([self] {
        // Escape hides the menu through the same path as a null model, so Clear runs there too.
        if (UIContextMenu* menu = self.Get()) menu->Hide(false);
    });
    if (auto& push = UIHooks::Current().PushEscapeAction) push(escapeAct);
}

void UIContextMenu::Hide(bool dontClear) {
    // Passing true hides the menu without running Clear.
    if (!dontClear) Clear();
    gameObject()->SetActive(false);
    if (IsShow && escapeAct) {
        if (auto& remove = UIHooks::Current().RemoveEscapeAction) remove(escapeAct);
    }
    IsShow = false;
}

void UIContextMenu::SetCurrentStructureModel(Client::Scenes::Model* targetModel) {
    TargetModel = targetModel;
    if (targetModel != nullptr)
        Show();
    else
        Hide(false);
}

Motor::Vector3 UIContextMenu::FollowedPoint() const {
    Client::Scenes::Model* target = TargetModel.Get();
    // The tag, when set, wins over the model's centre, even if the model is gone.
    if (MenuTag.Get() != nullptr) return MenuTag.Get()->position();
    if (target == nullptr) return {};
    return UI::UIHelper::GetWorldPositionOfReasonableCenter(target->RenderingModelTransform());
}

void UIContextMenu::UpdateTargetModel() {
    Client::Scenes::Model* target = TargetModel.Get();
    Motor::RectTransform* root = Parent.Get();
    if (target == nullptr || root == nullptr) return;
    const Motor::Vector3 world = FollowedPoint();
    // Stays at its default when the menu has no rectangle of its own.
    Motor::Vector2 size;
    if (auto* own = RectTransform()) size = Motor::RectTransformUtility::Size(*own);
    const Motor::Vector3 point = UIManager::Instance()->GetWorldToScreenPostion(world, size);
    root->SetAnchoredPosition(Motor::Vector2(point.x, point.y));
}

} // namespace Tarnwick::Skarvo::Client
