/*
 * Keeps the daily goods panel's type inside this unit: Attach hands it out as a plain component,
 * and Show casts it back to pass on an offer.
 */
#include "shop/BarterDailyGoods.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "shop/RewardItems.h"

namespace Tarnwick::Skarvo::Client::BarterDailyGoods {

Motor::Component* Attach(Motor::Transform* node) {
    return node != nullptr ? node->gameObject()->GetOrAddComponent<UIDailyGoods>() : nullptr;
}

void Show(Motor::Component* panel, int32_t barterItemId) {
    // The cast also covers a null panel, for which nothing happens.
    if (auto* goods = dynamic_cast<UIDailyGoods*>(panel)) goods->UpdateGoods(barterItemId);
}

} // namespace Tarnwick::Skarvo::Client::BarterDailyGoods
