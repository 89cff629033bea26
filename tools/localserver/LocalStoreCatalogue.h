#pragma once

// The store's side of the sample content: the product catalogue that the platform stand-in answers the
// client's price look-up with (its catalogue file, see platform/standin/KvAccountStandIn.h), made from the
// loaded store product table, so that it lists exactly the products the sample content sells.

#include <string>

namespace Tarnwick::Skarvo::Tools {

// {"products": [{"productId", "localizedTitle", "localizedPrice", "priceCurrencyCode", "priceAmountMicros"}]}
// with one entry per row of the "IAP" table, in load order, at the row's default price.
std::string LocalStoreCatalogue();

} // namespace Tarnwick::Skarvo::Tools
