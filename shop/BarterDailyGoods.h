#pragma once

// The trading port's daily pick panel (UIDailyGoods) reached from the port's screen, which draws its rows
// with the HUD's item cells: the panel's header and the cells' header each name a reward record of their
// own, so the two meet only here.

#include <cstdint>

namespace Motor {
class Component;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client::BarterDailyGoods {

// The panel on `node` (added when missing).
Motor::Component* Attach(Motor::Transform* node);
// The panel shows that offer.
void Show(Motor::Component* panel, int32_t barterItemId);

} // namespace Tarnwick::Skarvo::Client::BarterDailyGoods
