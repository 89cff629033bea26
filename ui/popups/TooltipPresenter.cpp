/*
 * Connects a widget to one of the shared tooltips. A click finds the widget's content, picks the
 * tooltip by ContentType and attaches the content to it; if either is missing, nothing opens.
 */
#include "ui/popups/TooltipPresenter.h"

#include "core/LogAssist.h"
#include "ui/popups/Tooltip.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

Tooltip* TooltipPresenter::GetTooltip() const {
    switch (ContentType) {
    case TooltipContentTypes::Item:
    case TooltipContentTypes::EquipmentItem:
        return UIManager::Instance()->ItemTooltip();
    default:
        return UIManager::Instance()->HeroSkillTooltip();
    }
}

ITooltipContent* TooltipPresenter::TooltipContent() {
    // The kept pointer is used only while its component lives; otherwise the search runs again, so
    // a replaced content widget is picked up.
    if (tooltipContent != nullptr && contentOwner.Get() != nullptr) return tooltipContent;
    tooltipContent = nullptr;
    auto pick = [&](Motor::Component* c) {
        if (auto* content = dynamic_cast<ITooltipContent*>(c)) {
            tooltipContent = content;
            contentOwner = c;
            return true;
        }
        return false;
    };
    // The object and its children, inactive ones included, come before the ancestors, and the
    // first match wins. On the way up only the ancestors' own components are tested, so a
    // sibling's content is not taken.
    for (Motor::Component* c : transform()->GetComponentsInChildren<Motor::Component>(true))
        if (pick(c)) return tooltipContent;
    for (Motor::Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        for (Motor::Component* c : t->gameObject()->GetComponents<Motor::Component>())
            if (pick(c)) return tooltipContent;
    LogAssist::Warning("ITooltipContent is not found.");
    return nullptr;
}

void TooltipPresenter::AttachTooltip() {
    LogAssist::Info("OnPressed Tooltip Presenter");
    if (ITooltipContent* content = TooltipContent())
        if (Tooltip* tooltip = GetTooltip()) tooltip->Attach(content, ContentType);
}

void TooltipPresenter::DetachTooltip() {
    if (TooltipContent() != nullptr)
        if (Tooltip* tooltip = GetTooltip()) tooltip->Detach();
}

} // namespace Tarnwick::Skarvo::Client
