/*
 * Extends the full-screen popup with a cached reference to one child object, looked up once the
 * base wake-up is done and left unset when the child is absent.
 */
#pragma once

#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The trade screen's frame: a full-screen popup holding "Commerce_Trade_Item".
class TradePopupMenu : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Commerce/Popup_Trade";

    TradePopupMenu() = default;
    // TradeItem is not copied; the copy finds its own child in Awake.
    TradePopupMenu(const TradePopupMenu& other) : FullPopupBase(other) {}

    void Awake() override {
        FullPopupBase::Awake();
        if (Motor::Transform* item = FindChild("Commerce_Trade_Item")) TradeItem = item->gameObject();
    }

    UICache<Motor::GameObject> TradeItem;
};

} // namespace Tarnwick::Skarvo::Client
