/*
 * Passes a chip purchase request to a single process-wide opener, so the calling screen needs no
 * link to the shop's popup.
 */
#include "hud/widgets/ChipPurchasePopup.h"

#include <utility>

namespace Tarnwick::Skarvo::Client {

namespace {
ChipPurchasePopup::Opener& Installed() {
    static ChipPurchasePopup::Opener opener;
    return opener;
}
} // namespace

void ChipPurchasePopup::Install(Opener opener) {
    Installed() = std::move(opener);
}

bool ChipPurchasePopup::Open(const std::shared_ptr<const Model::Item>& chip, int32_t price,
                             std::function<void()> confirmed) {
    // On false, `confirmed` is dropped without being called.
    if (!Installed() || !chip) return false;
    Installed()(chip, price, std::move(confirmed));
    return true;
}

} // namespace Tarnwick::Skarvo::Client
