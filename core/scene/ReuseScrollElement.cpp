/*
 * Finds or adds the row's layout element and caches it, in Awake or on an earlier LayoutElement()
 * call.
 */
#include "core/scene/ReuseScrollElement.h"

#include "core/LogAssist.h"

namespace Tarnwick::Skarvo::Client {

void ReuseScrollElement::Awake() {
    UIMonoObject::Awake();
    // Looks again even if LayoutElement() ran before; an element added there is found, so no
    // warning follows.
    layoutElement = GetComponent<Motor::LayoutElement>();
    if (!layoutElement) {
        layoutElement = gameObject()->AddComponent<Motor::LayoutElement>();
        LogAssist::Warning("====== Warning - PooledScrollRectElement::Awake - (LayoutElemnt NULL) - {0}",
                           {std::string_view(name())});
    }
}

Motor::LayoutElement* ReuseScrollElement::LayoutElement() {
    if (!layoutElement) layoutElement = gameObject()->GetOrAddComponent<Motor::LayoutElement>();
    return layoutElement.Get();
}

} // namespace Tarnwick::Skarvo::Client
