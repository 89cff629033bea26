/*
 * Fills the template type registry by name. Only TooltipPresenter and RewardScroll are registered
 * with a field that templates can set; the other types here go in by name alone.
 */
#include "ui/popups/UIPopupTypes.h"

#include "engine/TypeRegistry.h"
#include "ui/controls/UIControlTypes.h"
#include "ui/lists/PooledScrollRect.h"
#include "ui/lists/RewardScroll.h"
#include "ui/popups/AutoOrderController.h"
#include "ui/popups/PopupAccount.h"
#include "ui/popups/TooltipPresenter.h"
#include "ui/popups/TradePopupMenu.h"
#include "ui/popups/UIClickTrigger.h"

namespace Tarnwick::Skarvo::Client {

void RegisterUIPopupTypes() {
    using R = Motor::TypeRegistry;
    RegisterUIControlTypes();
    R::Register<UIClickTrigger>("UIClickTrigger");
    R::Register<AutoOrderController>("AutoOrderController");
    Motor::FieldInfo contentType;
    contentType.name = "ContentType";
    // The value lands in a plain int first and is cast to the enum only when it lies in 0 to 2. A
    // 3 or a -1 returns false and leaves the presenter's ContentType as it was, as does a
    // component of another type.
    contentType.set = [](Motor::Component& c, const Motor::FieldValue& value) {
        auto* presenter = dynamic_cast<TooltipPresenter*>(&c);
        int v = 0;
        if (presenter == nullptr || !Motor::Internal::AssignField(v, value) || v < 0 || v > 2) return false;
        presenter->ContentType = static_cast<TooltipContentTypes>(v);
        return true;
    };
    // Mirrors the setter: the enum is read back as a 64-bit integer, and a component of another
    // type gives a default FieldValue.
    contentType.get = [](const Motor::Component& c) -> Motor::FieldValue {
        auto* presenter = dynamic_cast<const TooltipPresenter*>(&c);
        return presenter != nullptr ? Motor::FieldValue{static_cast<std::int64_t>(presenter->ContentType)}
                                    : Motor::FieldValue{};
    };
    R::Register<TooltipPresenter>("TooltipPresenter", {contentType});
    R::Register<PooledReuseScroll>("PooledReuseScroll");
    R::Register<RewardScroll>("RewardScroll", {R::Field("prefabPath", &RewardScroll::prefabPath)});
    // The two small screens their templates carry.
    R::Register<PopupAccount>("PopupAccount");
    R::Register<TradePopupMenu>("TradePopupMenu");
}

} // namespace Tarnwick::Skarvo::Client
