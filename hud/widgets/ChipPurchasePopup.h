#pragma once

// The card game's chip purchase popup as the shop offers it: the chip package's buy popup (the "Popup" row
// "ItemChipBuy", titled with the chip item's name, its OK priced with the day's chip price). The shop
// installs the opener; a screen opens it here and gets `confirmed` on OK (what to buy and pay is the
// opener's). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

struct ChipPurchasePopup {
    static constexpr const char* PopupID = "ItemChipBuy";
    using Opener = std::function<void(const std::shared_ptr<const Model::Item>& chip, int32_t price,
                                      std::function<void()> confirmed)>;

    // Replaces the opener (empty: none).
    static void Install(Opener opener);
    // False (nothing opened) without an opener or a chip item.
    static bool Open(const std::shared_ptr<const Model::Item>& chip, int32_t price,
                     std::function<void()> confirmed);
};

} // namespace Tarnwick::Skarvo::Client
