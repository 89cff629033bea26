#include "model/user/AuctionStatus.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AuctionStatus> AuctionStatus::Clone() const {
    return std::make_shared<AuctionStatus>(endTime, currentPrice);
}

} // namespace Tarnwick::Skarvo::Model
