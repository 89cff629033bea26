#pragma once

// What the city and the world scene ask of the market screens and the VIP finder, which belong to the shop
// feature above the HUD: each screen implements its interface and the scene reaches it through its slot's
// value (dynamic_cast). Main thread only.

#include <cstdint>
#include <functional>

#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client::HudScreens {

// The city's market screens: the trading port hears the barter controller's answers through the city, and
// both it and the gold auction follow the player's resources while open.
class IMarketPopup {
public:
    virtual ~IMarketPopup() = default;
    virtual void OnUpdatedResource() = 0;
};

class IBarterPopup : public IMarketPopup {
public:
    virtual void UpdateDailyGoods(std::int32_t barterItemId) = 0;
    virtual void UpdateBarter() = 0;
};

// The world's VIP finder: the scene gives it the camera move and the VIP screen's opener once, then opens it
// plainly or on a remembered search (tab, target, argument).
class IVipFinderPopup {
public:
    virtual ~IVipFinderPopup() = default;
    virtual void SetFindAction(std::function<void(Model::World::Coordinate)> find) = 0;
    virtual void SetOpenVipPopup(std::function<void()> open) = 0;
    virtual void OpenFinder() = 0;
    virtual void OpenFinder(std::int32_t tabID, std::int32_t targetID, std::int32_t argument) = 0;
    // The VIP state changed while the finder is open.
    virtual void UpdateVipLayout() = 0;
};

} // namespace Tarnwick::Skarvo::Client::HudScreens
