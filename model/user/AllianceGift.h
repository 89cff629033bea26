#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// One alliance gift a member received: a box that draws from a gacha when opened. It can be opened until
// its expire time and is dropped from the member's list at its delete time, both counted from receipt.
class AllianceGift : public TrackedObject<AllianceGift> {
public:
    using ItemMap = SortedDictionary<int32_t, int32_t>;

    static constexpr std::string_view TypeName = "AllianceGift";
    static constexpr std::string_view GiftExpireKey = "magic.initValue.AllianceGiftExpire";
    static constexpr std::string_view GiftDeleteKey = "magic.initValue.AllianceGiftDelete";

    // Seconds after receipt until which a gift can be opened, and after which it is deleted (the delete
    // delay counts after the whole opening window).
    static int32_t GiftExpireTime();
    static int32_t GiftDeleteTime();

    // The codec's placeholder: the receive time is overwritten, the opened-items map exists but is empty.
    AllianceGift();
    // A gift as it arrives; the opened-items map stays absent until the first item is added.
    AllianceGift(int32_t gachaID, DateTime receiveTime);

    int32_t GachaID() const { return gachaID; }
    void SetGachaID(int32_t value) { gachaID = value; }
    DateTime ReceiveTime() const { return receiveTime; }
    void SetReceiveTime(DateTime value) { receiveTime = value; }
    // A view over no map while the gift was never opened.
    ReadOnlySortedDictionary<int32_t, int32_t> OpendItems() const {
        return std::shared_ptr<const ItemMap>(openedItems);
    }

    bool IsOpen() const { return openedItems && !openedItems->IsEmpty(); }
    // Both held within the representable range, so a placeholder time does not overflow.
    DateTime ExpireTime() const;
    DateTime DeleteTime() const;
    bool IsOpenable(DateTime now) const { return ExpireTime() > now && !IsOpen(); }
    // Adds to the item's count (an absent entry counts as 0), creating the map when absent.
    void AddItem(int32_t itemID, int32_t count);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("gachaID", self.gachaID);
        v("receiveTime", self.receiveTime);
        v("openedItems", self.openedItems);
    }

    int32_t gachaID = 0;
    DateTime receiveTime;
    std::shared_ptr<ItemMap> openedItems;
};

} // namespace Tarnwick::Skarvo::Model
