/*
 * Works out a gift's deadlines from its receive time and two configured delays, and tallies the
 * items it yielded. The deadlines are computed on each call, so they follow the configured values.
 * Adding an item is also what makes the gift count as open.
 */
#include "model/user/AllianceGift.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

namespace {

DateTime AddSecondsHeld(DateTime time, int64_t seconds) {
    // Whole seconds left before the range ends in that direction. At MaxValue the room is 0, so a
    // positive delay returns MaxValue instead of overflowing.
    const int64_t room = seconds >= 0 ? (DateTime::MaxTicks - time.Ticks()) / TimeSpan::TicksPerSecond
                                      : time.Ticks() / TimeSpan::TicksPerSecond;
    if (seconds >= 0 && seconds > room) return DateTime::MaxValue;
    if (seconds < 0 && -seconds > room) return DateTime::MinValue;
    return time.AddSeconds(seconds);
}

} // namespace

int32_t AllianceGift::GiftExpireTime() {
    return MagicValue::Get(GiftExpireKey);
}

int32_t AllianceGift::GiftDeleteTime() {
    return MathHelper::ClampToInt32(int64_t{GiftExpireTime()} + MagicValue::Get(GiftDeleteKey));
}

AllianceGift::AllianceGift() : receiveTime(DateTime::MaxValue), openedItems(std::make_shared<ItemMap>()) {}

AllianceGift::AllianceGift(int32_t gachaID, DateTime receiveTime) {
    SetGachaID(gachaID);
    SetReceiveTime(receiveTime);
}

DateTime AllianceGift::ExpireTime() const {
    return AddSecondsHeld(receiveTime, GiftExpireTime());
}

DateTime AllianceGift::DeleteTime() const {
    return AddSecondsHeld(receiveTime, GiftDeleteTime());
}

void AllianceGift::AddItem(int32_t itemID, int32_t count) {
    if (!openedItems) openedItems = std::make_shared<ItemMap>();
    const int32_t* held = openedItems->TryGet(itemID);
    // Summed in 64 bits, so a large total is clamped rather than wrapped.
    const int64_t total = int64_t{held ? *held : 0} + count;
    openedItems->Set(itemID, MathHelper::ClampToInt32(total));
}

} // namespace Tarnwick::Skarvo::Model
